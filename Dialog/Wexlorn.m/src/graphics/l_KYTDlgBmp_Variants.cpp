/*
 * Derives masks and disabled pictures from an icon's normal image, and changes its background in
 * place. The Compute methods work on an RGB copy, return null if the conversion fails, and
 * otherwise return a new image that the caller must delete. Brightness decides which pixels
 * ComputeDisable treats as ink.
 */
#include <utility>

#include "graphics/Dib.h"
#include "graphics/PixelEffects.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

using namespace wexlorn;

// Three parts weighted luma to one part plain mean, which lifts blue: pure blue has luma 29 and
// mean 85, so the result is (87 + 85) / 4 = 43.
int l_KYTDlgBmp::Brightness(int red, int green, int blue) {
  constexpr double kRedWeight = 0.299, kGreenWeight = 0.587, kBlueWeight = 0.114;
  const int luma = static_cast<int>(kRedWeight * red + kGreenWeight * green + kBlueWeight * blue);
  return (3 * luma + (red + green + blue) / 3) / 4;
}

void l_KYTDlgBmp::ChangeBackgroundColor(KBITMAP* image, const DlgRGB* background) {
  if (!background || !IsPaletteImage(image)) return;
  const int corner = CornerIndex(*image);
  // Changes a palette entry, not pixels, so each pixel with that index takes the colour, inside
  // the icon as well.
  if (std::cmp_less(corner, image->GetPalette().size())) image->GetPalette()[corner] = ToQuad(*background);
}

KBITMAP* l_KYTDlgBmp::ComputeMask(const KBITMAP* image, const DlgRGB* background, bool showBackground) {
  const auto rgb = ToRgb(image);
  if (!rgb) return nullptr;
  const bool byIndex = IsPaletteImage(image);
  const int keyIndex = byIndex ? CornerIndex(*image) : 0;
  const DlgRGB keyColor = background ? *background : BackgroundOf(rgb->pixels, rgb->width);

  auto mask = KBITMAP::Create(rgb->width, rgb->height, 1);
  mask->GetPalette()[1] = ToQuad(showBackground && background ? *background : kWhitePixel);
  for (int row = 0; row < rgb->height; ++row) {
    for (int x = 0; x < rgb->width; ++x) {
      // Set bits mark the background. A palette image goes by index, so after recolouring to
      // white, white parts with another index stay out of the mask.
      SetIndex(*mask, x, row, byIndex ? IndexAt(*image, x, row) == keyIndex : rgb->At(x, row) == keyColor);
    }
  }
  return mask.release();
}

KBITMAP* l_KYTDlgBmp::ComputeDisable(const KBITMAP* image, const DlgRGB* background) {
  enum Ink { Face, Shadow, Highlight };
  constexpr int kDepth = 4;
  const auto rgb = ToRgb(image);
  if (!rgb) return nullptr;

  auto embossed = KBITMAP::Create(rgb->width, rgb->height, kDepth);
  const auto palette = embossed->GetPalette();
  palette[Face] = ToQuad(background ? *background : DlgRGB::From(GetSysColor(COLOR_BTNFACE)));
  palette[Shadow] = ToQuad(DlgRGB::From(GetSysColor(COLOR_BTNSHADOW)));
  palette[Highlight] = ToQuad(DlgRGB::From(GetSysColor(COLOR_BTNHIGHLIGHT)));

  // From the top down, so that a shadow overwrites the highlight that the row above left.
  for (int row = rgb->height - 1; row >= 0; --row) {
    for (int x = 0; x < rgb->width; ++x) {
      const DlgRGB pixel = rgb->At(x, row);
      if (Brightness(pixel.red, pixel.green, pixel.blue) >= ColorThreshold) continue;
      SetIndex(*embossed, x, row, Shadow);
      // Row 0 is the bottom one, so the highlight falls one pixel right and one down: a dark pixel
      // at (3, 5) lights (4, 4), unless that is dark itself.
      if (row > 0 && x + 1 < rgb->width) SetIndex(*embossed, x + 1, row - 1, Highlight);
    }
  }
  return embossed.release();
}

KBITMAP* l_KYTDlgBmp::ComputeNewDisabled(const KBITMAP* image) {
  const auto rgb = ToRgb(image);
  if (!rgb) return nullptr;
  // The result is wider and higher than the icon by kCanvasMargin.
  RgbImage canvas(rgb->width + kCanvasMargin, rgb->height + kCanvasMargin);
  PaintCanvas(rgb->pixels, rgb->width, GreyOfBrightest, CanvasCorner::TopLeft, canvas.pixels.data());
  return FromRgb(canvas.pixels.data(), canvas.width, canvas.height).release();
}
