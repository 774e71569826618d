"""The images that the catalog Dialog2 names, as name: (width, height, layers)."""

from canvas import FACE, arc, box, disc, framed, grown, line, moved, polygon, transposed

WHITE, INK, BORDER, RULE = (255, 255, 255), (32, 36, 42), (128, 135, 145), (200, 204, 210)
ACCENT, ACCENT_DARK, TINT, PRESSED = (24, 104, 196), (16, 78, 150), (226, 237, 250), (196, 217, 243)
MUTED, PANEL, WORKSPACE = (170, 175, 183), (248, 249, 250), (214, 219, 226)
WORKSPACE_MARK = (198, 204, 213)
AMBER, AMBER_LIGHT = (240, 176, 32), (255, 204, 84)

TICK = line([(4.5, 8.3), (7, 10.8), (11.5, 5.4)], 1.7)


def icon(layers):
    return 16, 16, layers


def strip(*frames):
    return 16 * len(frames), 16, [layer for i, frame in enumerate(frames) for layer in moved(frame, 16 * i)]


def indicator(shape, mark):
    """Clear, set, then both disabled."""
    return [framed(shape, BORDER, WHITE), [(shape, ACCENT), (mark, WHITE)],
            framed(shape, RULE, FACE), [(shape, MUTED), (mark, FACE)]]


def flat(width, height, colour):
    return width, height, [(box(0, 0, width, height), colour)]


def button(border, fill):
    """The rounding stays inside the corner slices of 6 pixels."""
    return 24, 24, framed(box(0, 0, 24, 24, 4), border, fill)


def upright(image):
    width, height, layers = image
    return height, width, transposed(layers)


def toolbar_slice(offset, width):
    return width, 28, moved(framed(box(0, 0, 16, 28, 4), RULE, PANEL), -offset)


def run_button(colour):
    arrow = [line([(4.5, 8), (11, 8)], 1.5), line([(8.3, 5), (11.3, 8), (8.3, 11)], 1.5)]
    return icon([(box(1, 1, 15, 15, 3), colour)] + [(shape, WHITE) for shape in arrow])


def warning(colour):
    return icon([(grown(polygon([(8, 2.2), (14.2, 13.8), (1.8, 13.8)]), 1.2), colour),
                 (box(7, 5, 9, 10, 0.6), INK), (box(7, 11, 9, 13, 0.8), INK)])


def padlock(colour, opened=False):
    """A padlock whose shackle, when opened, is raised out of the body on its right."""
    lift = 1.4 if opened else 0
    right = 5.5 if opened else 8
    shackle = line([(5.4, 8 - lift)] + arc(8, 5.2 - lift, 2.6, 2.6, 180, 360) + [(10.6, right - lift)], 1.6)
    return icon([(shackle, colour), (box(2.5, 7.5, 13.5, 14.5, 1.5), colour),
                 (box(7.2, 9.5, 8.8, 12.5, 0.8), WHITE)])


def icons():
    """Icons that widgets name themselves, as name: image."""
    return {
        "CheckLock": padlock(ACCENT),
        "CheckUnlock": padlock(BORDER, opened=True),
        # Locked at a level above the user's, where the user cannot unlock it.
        "CheckHighLock": padlock(MUTED),
        # What an icon box shows while it has no button to show: an empty dashed square.
        "KYTDlgBlank": icon([(box(x, y, x + 2, y + 1), BORDER) for x in (3, 7, 11) for y in (2, 13)]
                            + [(box(x, y, x + 1, y + 2), BORDER) for x in (2, 13) for y in (3, 7, 11)]),
    }


def workspace_mark(side):
    """A quiet cube on the colour of the MDI workspace, which the picture's margins take, so that it has no edge."""
    middle, radius = side / 2, side * 0.28
    top, bottom = (middle, middle - radius), (middle, middle + radius)
    left_top, left_bottom = (middle - radius * 0.87, middle - radius / 2), (middle - radius * 0.87, middle + radius / 2)
    right_top, right_bottom = (middle + radius * 0.87, middle - radius / 2), (middle + radius * 0.87, middle + radius / 2)
    edges = [line([top, right_top, right_bottom, bottom, left_bottom, left_top, top], 3),
             line([left_top, (middle, middle), right_top], 3), line([(middle, middle), bottom], 3)]
    return side, side, [(box(0, 0, side, side), WORKSPACE)] + [(edge, WORKSPACE_MARK) for edge in edges]


def images():
    square = box(1, 1, 15, 15, 2.5)
    mixed = framed(square, ACCENT, WHITE) + [(box(4, 7, 12, 9), ACCENT)]
    thumb = 12, 18, [(box(1, 1, 11, 17, 3), ACCENT), (box(5, 5, 7, 13, 1), WHITE)]
    # As thick as the thumb, because the two are aligned by an edge; longer than its two square ends.
    track = 48, 18, [(box(0, 7, 48, 11, 2), MUTED)]
    shade = [(box(0, 0, 16, depth), INK + (8,)) for depth in (1, 2, 3)]
    return {
        "CheckBox": strip(*indicator(square, TICK), mixed),
        "RadioButton": strip(*indicator(disc(8, 8, 7), disc(8, 8, 3))),
        "CheckItem": icon([(TICK, ACCENT)]),
        "Slider": thumb,
        "SliderVert": upright(thumb),
        "SliderBar": track,
        "SliderBarVert": upright(track),
        "OrderUp": (12, 12, [(polygon([(2, 8), (6, 3.5), (10, 8)]), ACCENT)]),
        "OrderDown": (12, 12, [(polygon([(2, 4), (6, 8.5), (10, 4)]), ACCENT)]),
        "PushButtonUp": button(MUTED, WHITE),
        "PushButtonDown": button(ACCENT_DARK, PRESSED),
        "DefaultPushButtonUp": button(ACCENT, TINT),
        "PushButtonOKUp": (12, 12, [(line([(2, 6.5), (4.8, 9.3), (10, 3)], 1.7), ACCENT)]),
        "PushButtonApplyUp": (12, 12, [(line([(1.8, 6), (9.5, 6)], 1.7), ACCENT),
                                       (line([(6.5, 2.5), (10, 6), (6.5, 9.5)], 1.7), ACCENT)]),
        "PushButtonCancelUp": (12, 12, [(line([(2.7, 2.7), (9.3, 9.3)], 1.5), INK),
                                        (line([(9.3, 2.7), (2.7, 9.3)], 1.5), INK)]),
        "PowerInputButton": run_button(ACCENT),
        "PowerInputButtonFocus": run_button(ACCENT_DARK),
        "EasyWarning": warning(AMBER),
        "EasyWarningFocus": warning(AMBER_LIGHT),
        # Bars are tiled whole in one look and by slices of 10 pixels in another, so they have no edge.
        "ToolBarHorBackground": flat(64, 32, FACE),
        "ToolBarVerBackground": flat(32, 64, FACE),
        "RightBottomCornerExterior": flat(10, 10, FACE),
        # Black takes the main window's colour unchanged when the skin is tinted.
        "DockBarBackground": flat(16, 16, (0, 0, 0)),
        "DockBarShade": (16, 4, shade),
        "DockBarShadeTopRightCorner": (4, 4, shade),
        "TaskBarBackground": (44, 32, flat(44, 32, FACE)[2] + framed(box(1, 1, 43, 31, 5), RULE, PANEL)),
        "ToolbarLeft": toolbar_slice(0, 6),
        "ToolbarMiddle": toolbar_slice(6, 4),
        "ToolbarRight": toolbar_slice(10, 6),
        "ToolbarLeftEffect": (2, 28, [(box(1, 4, 2, 24), INK + (10,))]),
        "ToolbarRightEffect": (2, 28, [(box(0, 4, 1, 24), INK + (10,))]),
        "ToolbarGrip": (4, 18, [(box(1, y, 3, y + 2, 0.6), BORDER) for y in (2, 6, 10, 14)]),
        "DialogBackground": (40, 29, flat(40, 29, FACE)[2] + [(box(0, 0, 40, 1), RULE)]),
        "MenuStartBackground": flat(64, 32, TINT),
        "ClientMDIBackground": workspace_mark(128),
    }
