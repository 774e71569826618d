/*
 * Converts between stored KBITMAP pixels and plain RGB rows, and gives access to single palette
 * indexes. `ToRgb` tests header, depth and size first, then picks the palette or the true-colour
 * path; the helpers behind it rely on those tests and repeat few of them. `FromRgb` goes the other
 * way, always to 24 bits. Rows keep their stored order in both directions.
 */
#include "graphics/Dib.h"

#include <algorithm>
#include <array>
#include <span>

#include "graphics/ImageFiles.h"

namespace wexlorn {
namespace {

int DepthOf(const KBITMAP& image) {
  return image.GetInfo()->bmiHeader.biBitCount;
}

std::size_t StrideOf(const KBITMAP& image) {
  return KBITMAP::Stride(image.GetWidth(), DepthOf(image));
}

bool HasUsableHeader(const KBITMAP* image) {
  return image && image->GetInfo() && IsSupportedDepth(DepthOf(*image)) &&
         IsReasonableSize(image->GetWidth(), image->GetHeight());
}

/// Where the bits of one palette index lie.
struct IndexPlace {
  // Leftmost pixels lie in the highest bits. At depth 4, x = 3 falls in byte 12 / 8 = 1 with shift
  // 8 - 4 - 12 % 8 = 0 and mask 0x0F; at depth 1, x = 10 falls in byte 1 with shift 5 and mask
  // 0x20. Neither `x` nor `row` is checked.
  IndexPlace(const KBITMAP& image, int x, int row)
      : byte(image.GetPixels()[row * StrideOf(image) + x * DepthOf(image) / CHAR_BIT]),
        shift(CHAR_BIT - DepthOf(image) - x * DepthOf(image) % CHAR_BIT),
        mask(((1 << DepthOf(image)) - 1) << shift) {}

  unsigned char& byte;
  int shift;
  int mask;
};

RgbImage PaletteToRgb(const KBITMAP& image) {
  std::span<const RGBQUAD> palette = image.GetPalette();
  const std::size_t used = image.GetInfo()->bmiHeader.biClrUsed;
  if (used != 0 && used < palette.size()) palette = palette.first(used);

  RgbImage rgb(image.GetWidth(), image.GetHeight());
  auto pixel = rgb.pixels.begin();
  for (int row = 0; row < rgb.height; ++row) {
    for (int x = 0; x < rgb.width; ++x) {
      const std::size_t index = IndexAt(image, x, row);
      // An index beyond the palette takes entry 0, which exists because `IsPaletteImage` refuses
      // an empty palette.
      const RGBQUAD color = palette[index < palette.size() ? index : 0];
      *pixel++ = {color.rgbRed, color.rgbGreen, color.rgbBlue};
    }
  }
  return rgb;
}

std::optional<RgbImage> TrueColorToRgb(const KBITMAP& image) {
  const std::span<const unsigned char> bytes = image.GetPixels();
  const std::size_t pixelBytes = DepthOf(image) / CHAR_BIT;
  const std::size_t stride = StrideOf(image);
  // A caller's image may still have its optional colour table in front of the pixels.
  const std::size_t first = image.GetInfo()->bmiHeader.biClrUsed * sizeof(RGBQUAD);
  // One row must be present, though its padding may be missing. This also keeps the wrap below
  // from reading beyond the end.
  if (first + image.GetWidth() * pixelBytes > bytes.size()) return std::nullopt;

  RgbImage rgb(image.GetWidth(), image.GetHeight());
  auto pixel = rgb.pixels.begin();
  for (std::size_t start = first; pixel != rgb.pixels.end(); start += stride) {
    // When the stored rows run out, reading starts over at the first: four rows with data for two
    // come out as 0, 1, 0, 1.
    if (start + rgb.width * pixelBytes > bytes.size()) start = first;
    for (int x = 0; x < rgb.width; ++x) {
      const unsigned char* source = &bytes[start + x * pixelBytes];
      *pixel++ = {source[2], source[1], source[0]};
    }
  }
  return rgb;
}

}  // namespace

bool IsSupportedDepth(int bitCount) {
  constexpr std::array kDepths = {1, 4, 8, 24, 32};
  return std::ranges::count(kDepths, bitCount) != 0;
}

bool IsPaletteImage(const KBITMAP* image) {
  return HasUsableHeader(image) && DepthOf(*image) <= CHAR_BIT && !image->GetPalette().empty() &&
         image->GetPixels().size() >= StrideOf(*image) * image->GetHeight();
}

int IndexAt(const KBITMAP& image, int x, int row) {
  const IndexPlace place(image, x, row);
  return (place.byte & place.mask) >> place.shift;
}

// `index` is not masked, so it must be below 2 to the power of the depth, or it spills into
// neighbouring pixels.
void SetIndex(KBITMAP& image, int x, int row, int index) {
  const IndexPlace place(image, x, row);
  place.byte = static_cast<unsigned char>((place.byte & ~place.mask) | index << place.shift);
}

std::optional<RgbImage> ToRgb(const KBITMAP* image) {
  if (IsPaletteImage(image)) return PaletteToRgb(*image);
  // A palette image that failed the test above is too shallow for this one, and so gives nothing.
  if (HasUsableHeader(image) && DepthOf(*image) >= kRgbBits) return TrueColorToRgb(*image);
  return std::nullopt;
}

std::unique_ptr<KBITMAP> FromRgb(const DlgRGB* pixels, int width, int height) {
  auto image = pixels ? KBITMAP::Create(width, height, kRgbBits) : nullptr;
  if (!image) return nullptr;
  for (int row = 0; row < height; ++row) {
    // Each row starts from the stride, not from where the last one ended, which skips the padding.
    unsigned char* target = &image->GetPixels()[row * StrideOf(*image)];
    for (int x = 0; x < width; ++x, ++pixels) {
      target = std::ranges::copy(std::array{pixels->blue, pixels->green, pixels->red}, target).out;
    }
  }
  return image;
}

UniqueBitmap NewTopDownSection(HDC dc, SIZE size, void*& bits) {
  constexpr WORD kBits = 32;
  BITMAPINFO info{};
  BITMAPINFOHEADER& header = info.bmiHeader;
  header.biSize = sizeof header;
  header.biWidth = size.cx;
  // A negative height makes the rows count from the top.
  header.biHeight = -size.cy;
  header.biPlanes = 1;
  header.biBitCount = kBits;
  header.biCompression = BI_RGB;
  bits = nullptr;
  // The section owns the memory behind `bits`, so the pointer is good only as long as the returned
  // handle lives.
  UniqueBitmap section(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bits) section.Reset();
  return section;
}

}  // namespace wexlorn
