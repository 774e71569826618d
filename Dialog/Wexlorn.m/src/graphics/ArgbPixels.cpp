/*
 * Moves 32-bit ARGB pixels between GDI+ bitmaps and a plain buffer that can be cropped or
 * extended. Sizes that `IsReasonableSize` rejects give an empty buffer or a null bitmap instead of
 * an exception.
 */
#include "graphics/ArgbPixels.h"

#include <algorithm>
#include <cstddef>

#include "graphics/ImageFiles.h"

namespace wexlorn {
namespace {

/// Copies between a bitmap and a buffer of its size, in the direction that `mode` gives.
void Transfer(Gdiplus::Bitmap& bitmap, Gdiplus::ImageLockMode mode, const ArgbPixels& pixels) {
  Gdiplus::BitmapData data = {};
  data.Width = pixels.width;
  data.Height = pixels.height;
  // Rows are packed without padding: a width of 10 gives 40 bytes.
  data.Stride = static_cast<INT>(pixels.width * sizeof(Gdiplus::ARGB));
  data.PixelFormat = PixelFormat32bppARGB;
  // In read mode GDI+ writes through this pointer, so the buffer must then belong to a non-const
  // object, as it does in the constructor.
  data.Scan0 = const_cast<Gdiplus::ARGB*>(pixels.values.data());
  const Gdiplus::Rect whole(0, 0, pixels.width, pixels.height);
  // With a user buffer, reading fills it during the lock, while writing reaches the bitmap at the
  // unlock.
  if (bitmap.LockBits(&whole, mode | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppARGB, &data) == Gdiplus::Ok) {
    bitmap.UnlockBits(&data);
  }
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> NewArgbBitmap(int width, int height) {
  if (!IsReasonableSize(width, height)) return nullptr;
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppARGB);
  return bitmap->GetLastStatus() == Gdiplus::Ok ? std::move(bitmap) : nullptr;
}

ArgbPixels::ArgbPixels(int width, int height)
    : width(width),
      height(height),
      values(IsReasonableSize(width, height) ? static_cast<std::size_t>(width) * height : 0) {}

ArgbPixels::ArgbPixels(Gdiplus::Bitmap& bitmap)
    : ArgbPixels(static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight())) {
  if (!values.empty()) Transfer(bitmap, Gdiplus::ImageLockModeRead, *this);
}

ArgbPixels ArgbPixels::Resized(int newWidth, int newHeight) const {
  ArgbPixels resized(newWidth, newHeight);
  if (values.empty() || resized.values.empty()) return resized;
  for (std::ptrdiff_t row = 0; row < std::min(height, newHeight); ++row) {
    // Nothing is scaled: going from 4x4 to 2x6 copies 2 pixels from each of 4 rows.
    std::copy_n(values.begin() + row * width, std::min(width, newWidth), resized.values.begin() + row * newWidth);
  }
  return resized;
}

std::unique_ptr<Gdiplus::Bitmap> ArgbPixels::ToBitmap() const {
  auto bitmap = NewArgbBitmap(width, height);
  if (bitmap) Transfer(*bitmap, Gdiplus::ImageLockModeWrite, *this);
  return bitmap;
}

}  // namespace wexlorn
