#pragma once

#include <span>

#include "wexlorn/graphics/KBITMAP.h"

namespace wexlorn {

using Tint = DlgRGB (*)(DlgRGB);

/// The disabled look of the newer image path: from 127 for black to 255 for white.
DlgRGB GreyOfMean(DlgRGB color);
/// The disabled look of the older image path: from 110 to 210.
DlgRGB GreyOfBrightest(DlgRGB color);
/// The pressed look: dark colours turn orange, and light ones run from orange to white.
DlgRGB Orange(DlgRGB color);
inline DlgRGB Untinted(DlgRGB color) {
  return color;
}

/// A canvas is wider and taller than its icon by this much, so that the icon can move on it.
constexpr int kCanvasMargin = 2;
enum class CanvasCorner { TopLeft, BottomRight };

/// The background of an icon whose rows run bottom-up: its top-left pixel.
inline DlgRGB BackgroundOf(std::span<const DlgRGB> icon, int width) {
  return icon[icon.size() - width];
}

/// Fills a canvas with the icon's background, and paints the icon's other pixels, tinted, into a corner.
void PaintCanvas(std::span<const DlgRGB> icon, int width, Tint tint, CanvasCorner corner, DlgRGB* canvas);

}  // namespace wexlorn
