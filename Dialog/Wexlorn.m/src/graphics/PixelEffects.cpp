/*
 * Tints single colours for the disabled and pressed looks, and paints an icon onto a slightly
 * larger canvas. PaintCanvas takes the tint as a plain function and leaves pixels of the
 * background colour untouched, so the canvas and the icon's surroundings stay one even area.
 */
#include "graphics/PixelEffects.h"

#include <algorithm>
#include <cstddef>

namespace wexlorn {
namespace {

constexpr unsigned char kFull = 255;

DlgRGB Grey(int level) {
  const auto channel = static_cast<unsigned char>(level);
  return {channel, channel, channel};
}

}  // namespace

DlgRGB GreyOfMean(DlgRGB color) {
  // Averaging with 255 halves the contrast: (200, 100, 0) has the mean 100 and gives (100 + 255) /
  // 2 = 177.
  return Grey(((color.red + color.green + color.blue) / 3 + kFull) / 2);
}

DlgRGB GreyOfBrightest(DlgRGB color) {
  constexpr int kDarkest = 110;
  constexpr int kRange = 100;
  return Grey(kDarkest + kRange * std::max({color.red, color.green, color.blue}) / kFull);
}

DlgRGB Orange(DlgRGB color) {
  constexpr DlgRGB kOrange = {kFull, 115, 0};
  constexpr float kRedWeight = 0.27F, kGreenWeight = 0.65F, kBlueWeight = 0.08F;
  constexpr float kLightFrom = 166;
  constexpr float kBlueSlope = 2.865168F;

  // Grey 200 is 34 above the threshold, so green becomes 34 * 140 / 89 + 115 = 168 and blue 34 *
  // 2.865 = 97.
  const float light = kRedWeight * color.red + kGreenWeight * color.green + kBlueWeight * color.blue - kLightFrom;
  if (light < 0) return kOrange;
  const float green = light * (kFull - kOrange.green) / (kFull - kLightFrom) + kOrange.green;
  // The slope falls a hair short of white at the top of the range.
  const float blue = light >= kFull - kLightFrom ? kFull : light * kBlueSlope;
  return {kFull, static_cast<unsigned char>(green), static_cast<unsigned char>(blue)};
}

void PaintCanvas(std::span<const DlgRGB> icon, int width, Tint tint, CanvasCorner corner, DlgRGB* canvas) {
  const DlgRGB background = BackgroundOf(icon, width);
  const std::size_t height = icon.size() / width;
  const std::size_t canvasWidth = width + kCanvasMargin;
  std::fill_n(canvas, canvasWidth * (height + kCanvasMargin), background);

  // Rows run bottom-up, so the top-left corner is reached by skipping rows at the start of the
  // canvas, and the bottom-right one by skipping columns.
  DlgRGB* origin = canvas + (corner == CanvasCorner::TopLeft ? kCanvasMargin * canvasWidth : kCanvasMargin);
  for (std::size_t row = 0; row < height; ++row) {
    std::ranges::transform(icon.subspan(row * width, width), origin + row * canvasWidth,
                           [&](DlgRGB pixel) { return pixel == background ? pixel : tint(pixel); });
  }
}

}  // namespace wexlorn
