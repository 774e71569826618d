/*
 * Builds and describes an image held either as a GDI+ bitmap or as a DIB header, palette and
 * pixels. The header and the palette share one block, with the palette right after the
 * BITMAPINFOHEADER, while the pixels have their own. Whether a constructor copies or adopts its
 * input depends on the byte counts it gets.
 */
#include "wexlorn/graphics/KBITMAP.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "graphics/ImageFiles.h"
#include "platform/GdiPlus.h"

namespace {

// Depth 4 gives 16 entries and depth 8 gives 256; deeper images have none.
std::size_t PaletteEntries(int bitCount) {
  return bitCount <= CHAR_BIT ? std::size_t{1} << bitCount : 0;
}

std::unique_ptr<unsigned char[]> CopyOf(const void* bytes, std::size_t size) {
  auto copy = std::make_unique_for_overwrite<unsigned char[]>(size);
  std::memcpy(copy.get(), bytes, size);
  return copy;
}

}  // namespace

KBITMAP::KBITMAP() = default;

KBITMAP::KBITMAP(int paletteBytes)
    : _header(std::make_unique<unsigned char[]>(sizeof(BITMAPINFOHEADER) + std::max(paletteBytes, 0))),
      _paletteEntries(std::max(paletteBytes, 0) / sizeof(RGBQUAD)) {}

// A positive byte count means copy, and the caller keeps its block. Otherwise the object takes the
// block over and frees it with `delete[]`, so it must come from `new unsigned char[]`. Header and
// pixels are decided separately.
KBITMAP::KBITMAP(BITMAPINFO* info, unsigned char* pixels, int paletteBytes, int pixelBytes) {
  if (info && paletteBytes > 0) {
    _header = CopyOf(info, sizeof(BITMAPINFOHEADER) + paletteBytes);
    _paletteEntries = paletteBytes / sizeof(RGBQUAD);
  } else if (info) {
    _header.reset(reinterpret_cast<unsigned char*>(info));
    _paletteEntries = PaletteEntries(info->bmiHeader.biBitCount);
    // An adopted header may come with a shortened palette, so the count must not exceed what is
    // there.
    if (info->bmiHeader.biClrUsed) _paletteEntries = std::min<std::size_t>(_paletteEntries, info->bmiHeader.biClrUsed);
  }

  if (pixels && pixelBytes > 0) {
    _pixels = CopyOf(pixels, pixelBytes);
    _pixelBytes = pixelBytes;
  } else if (pixels) {
    _pixels.reset(pixels);
    // Without a header there is nothing to work the size out from.
    if (!info) return;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // Uncompressed images may leave `biSizeImage` at zero.
    _pixelBytes = header.biSizeImage ? header.biSizeImage : Stride(header.biWidth, header.biBitCount) * header.biHeight;
  }
}

KBITMAP::KBITMAP(Gdiplus::Bitmap* bitmap) : _bitmap(bitmap) {}

KBITMAP::~KBITMAP() = default;

std::unique_ptr<KBITMAP> KBITMAP::Create(int width, int height, int bitCount) {
  if (!wexlorn::IsReasonableSize(width, height)) return nullptr;
  // The block starts zeroed, so the palette is all black until the caller fills it, and
  // `biClrUsed` stays 0, which stands for a full palette.
  auto image = std::make_unique<KBITMAP>(static_cast<int>(PaletteEntries(bitCount) * sizeof(RGBQUAD)));
  image->_pixelBytes = Stride(width, bitCount) * height;
  image->_pixels = std::make_unique<unsigned char[]>(image->_pixelBytes);

  BITMAPINFOHEADER& header = image->GetInfo()->bmiHeader;
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(bitCount);
  header.biSizeImage = static_cast<DWORD>(image->_pixelBytes);
  return image;
}

// The span points into the header block: writing to it changes the image, and it must not outlive
// it.
std::span<RGBQUAD> KBITMAP::GetPalette() const {
  if (!_header) return {};
  return {reinterpret_cast<RGBQUAD*>(_header.get() + sizeof(BITMAPINFOHEADER)), _paletteEntries};
}

int KBITMAP::GetWidth() const {
  // The GDI+ bitmap goes before the header when both are there; with neither, the size is 0.
  if (_bitmap) return static_cast<int>(_bitmap->GetWidth());
  return _header ? GetInfo()->bmiHeader.biWidth : 0;
}

int KBITMAP::GetHeight() const {
  if (_bitmap) return static_cast<int>(_bitmap->GetHeight());
  return _header ? GetInfo()->bmiHeader.biHeight : 0;
}
