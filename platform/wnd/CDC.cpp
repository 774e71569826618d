/*
 * Paints solid fills, one-pixel borders and halftone inversions on a device context; borders are
 * built from fills, and inversions share one brush made at first use and kept.
 */
#include "platform/wnd/CDC.h"

#include <array>

#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"

namespace {

HBRUSH CreateHalftoneBrush() {
  constexpr WORD kEven = 0x5555;
  constexpr WORD kOdd = 0xAAAA;
  // Each row takes a whole WORD because CreateBitmap expects rows padded to 16 bits; neighbouring
  // rows have opposite bits, which gives the checkerboard.
  constexpr std::array kRows{kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven, kOdd};
  const wexlorn::UniqueBitmap pattern(::CreateBitmap(kRows.size(), kRows.size(), 1, 1, kRows.data()));
  return ::CreatePatternBrush(pattern);
}

}  // namespace

void CDC::FillSolidRect(const CRect& rect, COLORREF colour) const {
  if (rect.IsRectEmpty()) return;
  const COLORREF previous = ::SetBkColor(_dc, colour);
  ::ExtTextOutW(_dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  ::SetBkColor(_dc, previous);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) const {
  if (rect.IsRectEmpty()) return;
  FillSolidRect(CRect(rect.left, rect.top, rect.right - 1, rect.top + 1), topLeft);
  FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom - 1), topLeft);
  // The last two fills take the shared corners: for (0, 0, 10, 10) the top strip stops at x = 9,
  // and this one covers that column in full.
  FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), bottomRight);
  FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), bottomRight);
}

void CDC::InvertHalftone(const CRect& rect) const {
  const wexlorn::SelectedObject brush(_dc, GetHalftoneBrush());
  ::PatBlt(_dc, rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
}

HBRUSH CDC::GetHalftoneBrush() {
  static HBRUSH brush = CreateHalftoneBrush();
  return brush;
}
