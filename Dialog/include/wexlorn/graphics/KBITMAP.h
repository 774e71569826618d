#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/Win32.h"
#include "wexlorn/Api.h"

namespace Gdiplus {
class Bitmap;
}

/// A colour, and a pixel of an RGB buffer.
struct DlgRGB {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;

  static constexpr DlgRGB From(COLORREF color) { return {GetRValue(color), GetGValue(color), GetBValue(color)}; }
  bool operator==(const DlgRGB&) const = default;
};

/// An image of the older image path: a bottom-up device-independent bitmap, or a GDI+ bitmap for a PNG icon.
class WEXLORN_API KBITMAP {
 public:
  KBITMAP();
  /// A zeroed header, followed by room for a palette.
  explicit KBITMAP(int paletteBytes);
  /// Copies each block whose size is positive, and takes over the others, which come from `new unsigned char[]`.
  KBITMAP(BITMAPINFO* info, unsigned char* pixels, int paletteBytes, int pixelBytes);
  /// Takes the bitmap over.
  explicit KBITMAP(Gdiplus::Bitmap* bitmap);
  ~KBITMAP();

  /// A zeroed, uncompressed image with a whole palette for 8 bits or fewer; null when the size is unreasonable.
  static std::unique_ptr<KBITMAP> Create(int width, int height, int bitCount);
  /// The bytes of one row, padding included.
  static constexpr std::size_t Stride(int width, int bitCount) {
    constexpr std::size_t kAlignmentBits = 32;
    return (static_cast<std::size_t>(width) * bitCount + kAlignmentBits - 1) / kAlignmentBits * sizeof(DWORD);
  }

  /// Null for a PNG icon.
  BITMAPINFO* GetInfo() const { return reinterpret_cast<BITMAPINFO*>(_header.get()); }
  std::span<unsigned char> GetPixels() const { return {_pixels.get(), _pixelBytes}; }
  std::span<RGBQUAD> GetPalette() const;
  /// Null unless this is a PNG icon.
  Gdiplus::Bitmap* GetGdiplusBitmap() const { return _bitmap.get(); }
  int GetWidth() const;
  int GetHeight() const;

  /// A shared image stands in two slots, and is to be deleted once.
  bool IsShared() const { return _shared; }
  void SetShared(bool shared) { _shared = shared; }

 private:
  std::unique_ptr<unsigned char[]> _pixels;
  std::unique_ptr<unsigned char[]> _header;
  std::unique_ptr<Gdiplus::Bitmap> _bitmap;
  std::size_t _pixelBytes = 0;
  std::size_t _paletteEntries = 0;
  bool _shared = false;
};
