#!/usr/bin/env python3
"""Draws the look's images and the standard cursors into Dialog/resources/graphic, and the cursor that the library
keeps as a resource into its sources. Commit what it writes."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import cursors
import look
from canvas import bmp, cur, png, render

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "Dialog/resources/graphic/normal"
CONTEXT_HELP = ROOT / "Dialog/Wexlorn.m/src/application/ContextHelp.cur"
SCALES = {1: "", 2: "@2x"}


def write_look():
    for name, image in look.images().items():
        for scale, mark in SCALES.items():
            (FOLDER / f"I_Look{name}{mark}.png").write_bytes(png(render(*image, scale)))
        # GDI drawing reads bitmaps; the shades and the toolbar dressing need their alpha.
        if not name.startswith(("DockBarShade", "Toolbar", "PushButton", "DefaultPushButton")):
            (FOLDER / f"I_Look{name}.bmp").write_bytes(bmp(render(*image)))


def write_icons():
    for name, image in look.icons().items():
        for scale, mark in SCALES.items():
            (FOLDER / f"{name}{mark}.png").write_bytes(png(render(*image, scale)))
        (FOLDER / f"{name}.bmp").write_bytes(bmp(render(*image)))


def write_cursors():
    for name, ((x, y), layers) in cursors.images().items():
        for scale, mark in SCALES.items():
            (FOLDER / f"I_Cursor{name}{mark}.png").write_bytes(png(render(cursors.SIZE, cursors.SIZE, layers, scale)))
            (FOLDER / f"I_Cursor{name}{mark}.hotspot").write_bytes(f"{x * scale} {y * scale}\n".encode())
    (x, y), layers = cursors.context_help()
    CONTEXT_HELP.write_bytes(cur([((x * scale, y * scale), render(cursors.SIZE, cursors.SIZE, layers, scale))
                                  for scale in SCALES]))


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    write_look()
    write_icons()
    write_cursors()
