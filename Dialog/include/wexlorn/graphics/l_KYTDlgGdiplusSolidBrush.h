/*
 * Fills shapes in a COLORREF's colour: construction and assignment both convert through
 * `l_KYTDlgGdiplusColor`, and the guard, as first base, starts GDI+ before the brush exists.
 */
#pragma once

#include "platform/GdiPlus.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusColor.h"

/// An opaque GDI+ brush of a COLORREF.
class l_KYTDlgGdiplusSolidBrush : l_KYTDlgGdiplus, public Gdiplus::SolidBrush {
 public:
  explicit l_KYTDlgGdiplusSolidBrush(COLORREF colour) : SolidBrush(l_KYTDlgGdiplusColor(colour)) {}

  l_KYTDlgGdiplusSolidBrush& operator=(COLORREF colour) {
    SetColor(l_KYTDlgGdiplusColor(colour));
    return *this;
  }
};
