#pragma once

#include <memory>
#include <vector>

#include "platform/GdiPlus.h"

namespace wexlorn {

constexpr Gdiplus::ARGB kOpaque = 0xFF000000;

/// A transparent 32-bit bitmap; null when the size is unreasonable.
std::unique_ptr<Gdiplus::Bitmap> NewArgbBitmap(int width, int height);

/// A bitmap's pixels as plain values, top row first.
struct ArgbPixels {
  /// Transparent. Empty when the size is unreasonable.
  ArgbPixels(int width, int height);
  /// Transparent when the bitmap cannot be read.
  explicit ArgbPixels(Gdiplus::Bitmap& bitmap);

  /// Crops, or pads with transparency, at the right and the bottom.
  ArgbPixels Resized(int newWidth, int newHeight) const;
  /// Null when empty.
  std::unique_ptr<Gdiplus::Bitmap> ToBitmap() const;

  int width;
  int height;
  std::vector<Gdiplus::ARGB> values;
};

}  // namespace wexlorn
