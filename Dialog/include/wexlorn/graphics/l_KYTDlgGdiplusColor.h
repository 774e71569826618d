#pragma once

#include "platform/GdiPlus.h"

/// The opaque GDI+ colour of a COLORREF, whose top byte is ignored. Black by default.
class l_KYTDlgGdiplusColor : public Gdiplus::Color {
 public:
  l_KYTDlgGdiplusColor() = default;
  l_KYTDlgGdiplusColor(COLORREF colour) { SetFromCOLORREF(colour); }
  virtual ~l_KYTDlgGdiplusColor() = default;

  l_KYTDlgGdiplusColor& operator=(COLORREF colour) {
    SetFromCOLORREF(colour);
    return *this;
  }
};
