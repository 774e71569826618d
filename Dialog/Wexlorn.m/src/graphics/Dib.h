#pragma once

#include <climits>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/graphics/KBITMAP.h"

// The pixels of a KBITMAP. Rows count from the bottom, as they are stored.
namespace wexlorn {

constexpr DlgRGB kWhitePixel = {255, 255, 255};
constexpr int kRgbBits = 24;
static_assert(sizeof(DlgRGB) * CHAR_BIT == kRgbBits);

struct RgbImage {
  RgbImage(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(pixels.data()); }
  DlgRGB At(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }

  int width;
  int height;
  std::vector<DlgRGB> pixels;
};

constexpr RGBQUAD ToQuad(DlgRGB color) {
  return {color.blue, color.green, color.red, 0};
}

bool IsSupportedDepth(int bitCount);
/// Whether the image has a palette, and all the pixels that its header promises.
bool IsPaletteImage(const KBITMAP* image);
int IndexAt(const KBITMAP& image, int x, int row);
void SetIndex(KBITMAP& image, int x, int row, int index);
inline int CornerIndex(const KBITMAP& image) {
  return IndexAt(image, 0, image.GetHeight() - 1);
}

/// Nothing when the image is null or lacks pixels.
std::optional<RgbImage> ToRgb(const KBITMAP* image);
std::unique_ptr<KBITMAP> FromRgb(const DlgRGB* pixels, int width, int height);

/// A 32-bit section for `dc` whose rows count from the top, all zeros, with `bits` at its pixels; null when it cannot
/// be made.
UniqueBitmap NewTopDownSection(HDC dc, SIZE size, void*& bits);

}  // namespace wexlorn
