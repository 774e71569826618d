/*
 * Reads the background colour of a square icon and paints the icon onto larger canvases for its
 * selected, shifted and pressed looks. GetIconBackGround and Run both check the size first, then
 * view the raw bytes as DlgRGB pixels and leave the pixel work to BackgroundOf and PaintCanvas.
 */
#include "wexlorn/graphics/mkIcons.h"

#include <cstddef>
#include <span>

#include "core/Trace.h"
#include "graphics/ImageFiles.h"
#include "graphics/PixelEffects.h"

using namespace wexlorn;

namespace {

constexpr int kWrongSize = 1;

bool CheckSize(int width, int height) {
  if (mkIcons::IsIconSize(width, height)) return true;
  PrintError("  Image size should be 22x22 or 16x16 not %dx%d !!!\n", width, height);
  return false;
}

// Copies nothing: rgb must hold side * side pixels, 256 for a side of 16, and outlive the span.
std::span<const DlgRGB> PixelsOf(const unsigned char* rgb, std::size_t side) {
  return {reinterpret_cast<const DlgRGB*>(rgb), side * side};
}

}  // namespace

bool mkIcons::IsIconSize(int width, int height) {
  return width == height && (width == kSmallIconSide || width == kNormalIconSide);
}

int mkIcons::GetIconBackGround(const unsigned char* rgb, int width, int height, DlgRGB* background) {
  if (!CheckSize(width, height)) return kWrongSize;
  if (background) *background = BackgroundOf(PixelsOf(rgb, width), width);
  return 0;
}

// A wrong size leaves every output as it was. A null canvas is skipped, yet the canvas sizes are
// still set, so a caller can ask for the sizes alone.
int mkIcons::Run(const unsigned char* rgb, int width, int height, int& canvasWidth, int& canvasHeight,
                 unsigned char* selected, unsigned char* shifted, unsigned char* pressed) {
  if (!CheckSize(width, height)) return kWrongSize;
  const auto paint = [&](unsigned char* canvas, Tint tint, CanvasCorner corner) {
    if (canvas) PaintCanvas(PixelsOf(rgb, width), width, tint, corner, reinterpret_cast<DlgRGB*>(canvas));
  };
  paint(selected, Untinted, CanvasCorner::TopLeft);
  paint(shifted, Untinted, CanvasCorner::BottomRight);
  paint(pressed, Orange, CanvasCorner::BottomRight);
  canvasWidth = canvasHeight = width + kCanvasMargin;
  return 0;
}
