#pragma once

#include "platform/GdiPlus.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

/// A pen with a current point, as wide as the display scale. It starts black, at the origin.
class WEXLORN_API l_KYTDlgGdiplusLineDrawer {
 public:
  /// `graphics` must outlive the drawer. Nothing is drawn when it is null.
  explicit l_KYTDlgGdiplusLineDrawer(Gdiplus::Graphics* graphics);
  virtual ~l_KYTDlgGdiplusLineDrawer();

  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void SetColor(const Gdiplus::Color& colour);

 private:
  l_KYTDlgGdiplus _guard;
  Gdiplus::Graphics* _graphics;
  Gdiplus::Pen _pen;
  Gdiplus::PointF _point;
};
