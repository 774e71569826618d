/*
 * Covers areas with copies of an image, either by drawing each tile or by building a bitmap that
 * already holds a grid of tinted copies. `ShowTiledImage` picks the origin and leaves the drawing
 * to `TileImageInRect`. `PaintPreTiledImage` tints each source row once and copies it to all the
 * lines where it recurs.
 */
#include "wexlorn/graphics/ImageTiling.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

namespace {

constexpr int kPreTiledCopies = 10;

// Blends from the value to its inverse as the tint grows: tint 0 keeps it, 255 inverts it, and
// black becomes the tint itself. Value 100 with tint 50 gives (20500 + 7750) / 255 = 110.
BYTE Tinted(int value, int tint) {
  return static_cast<BYTE>(((UCHAR_MAX - tint) * value + (UCHAR_MAX - value) * tint) / UCHAR_MAX);
}

std::vector<Gdiplus::ARGB> TintedRow(Gdiplus::Bitmap& source, int y, const Gdiplus::Color& tint) {
  std::vector<Gdiplus::ARGB> row(source.GetWidth());
  for (int x = 0; Gdiplus::ARGB & tinted : row) {
    Gdiplus::Color pixel;
    // An unreadable pixel counts as black and so takes the plain tint. The result is opaque,
    // whatever the source's alpha.
    if (source.GetPixel(x++, y, &pixel) != Gdiplus::Ok) pixel = Gdiplus::Color::Black;
    tinted = Gdiplus::Color(Tinted(pixel.GetR(), tint.GetR()), Tinted(pixel.GetG(), tint.GetG()),
                            Tinted(pixel.GetB(), tint.GetB()))
                 .GetValue();
  }
  return row;
}

/// Fills line `y` of locked 32-bit pixels with copies of `row`.
void RepeatAcross(const Gdiplus::BitmapData& pixels, int y, std::span<const Gdiplus::ARGB> row) {
  // Steps in bytes, as the stride may include padding or be negative.
  auto* next =
      reinterpret_cast<Gdiplus::ARGB*>(static_cast<std::byte*>(pixels.Scan0) + std::ptrdiff_t{y} * pixels.Stride);
  for (int copy = 0; copy < kPreTiledCopies; ++copy) next = std::ranges::copy(row, next).out;
}

}  // namespace

Gdiplus::Status TileImageInRect(Gdiplus::Graphics* graphics, Gdiplus::Image* image, int x, int y, int width, int height,
                                int sourceX, int sourceY, int tileWidth, int tileHeight) {
  Gdiplus::Status status = Gdiplus::GenericError;
  // A tile side of zero or less would keep the loops below from advancing.
  if (!graphics || !image || tileWidth <= 0 || tileHeight <= 0) return status;
  for (int across = 0; across < width; across += tileWidth) {
    for (int down = 0; down < height; down += tileHeight) {
      // The last tiles are cut, not scaled: width 250 with tiles of 100 gives pieces of 100, 100
      // and 50.
      const Gdiplus::Rect piece(x + across, y + down, std::min(tileWidth, width - across),
                                std::min(tileHeight, height - down));
      status = graphics->DrawImage(image, piece, sourceX, sourceY, piece.Width, piece.Height, Gdiplus::UnitPixel);
    }
  }
  // This is the status of the last piece drawn, or the initial error when the area is empty.
  return status;
}

void ShowTiledImage(CDC* dc, Gdiplus::Bitmap* image, CWnd* window) {
  if (!dc || !image || !window) return;
  const CSize tile(static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight()));
  if (tile.cx == 0 || tile.cy == 0) return;
  const CSize client = window->GetClientRect().Size();
  const CSize overhang(client.cx % tile.cx, client.cy % tile.cy);

  const l_KYTDlgGdiplus guard;
  Gdiplus::Graphics graphics(dc->GetSafeHdc());
  // Starting outside the window puts the cut tiles at the left and top. For a client width of 250
  // and tiles of 100, drawing runs from -50 over 300 pixels and ends exactly at the right edge.
  TileImageInRect(&graphics, image, -overhang.cx, -overhang.cy, client.cx + overhang.cx, client.cy + overhang.cy, 0, 0,
                  tile.cx, tile.cy);
}

void PaintPreTiledImage(const Gdiplus::Color& tint, Gdiplus::Bitmap* source, Gdiplus::Bitmap*& result) {
  // An earlier bitmap in `result` is not freed. On success the caller owns the new one; otherwise
  // it stays null.
  result = nullptr;
  // Keeps the multiplied sides within an int.
  if (!source || std::max(source->GetWidth(), source->GetHeight()) > INT_MAX / kPreTiledCopies) return;
  const l_KYTDlgGdiplus guard;
  const int height = static_cast<int>(source->GetHeight());
  const Gdiplus::Rect all(0, 0, static_cast<int>(source->GetWidth()) * kPreTiledCopies, height * kPreTiledCopies);
  auto tiled = std::make_unique<Gdiplus::Bitmap>(all.Width, all.Height, PixelFormat32bppARGB);
  Gdiplus::BitmapData pixels{};
  if (tiled->LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &pixels) != Gdiplus::Ok) return;

  for (int y = 0; y < height; ++y) {
    const std::vector<Gdiplus::ARGB> row = TintedRow(*source, y, tint);
    for (int line = y; line < all.Height; line += height) RepeatAcross(pixels, line, row);
  }
  // The bitmap is handed over only once its pixels are written back.
  if (tiled->UnlockBits(&pixels) == Gdiplus::Ok) result = tiled.release();
}
