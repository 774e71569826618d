#include "wexlorn/graphics/l_KYTDlgGdiplusLineDrawer.h"

#include "wexlorn/application/l_KYTInteractiveApplication.h"

l_KYTDlgGdiplusLineDrawer::l_KYTDlgGdiplusLineDrawer(Gdiplus::Graphics* graphics)
    : _graphics(graphics),
      _pen(Gdiplus::Color::Black, static_cast<float>(l_KYTInteractiveApplication::GetDPIScaleRatio())) {}

l_KYTDlgGdiplusLineDrawer::~l_KYTDlgGdiplusLineDrawer() = default;

void l_KYTDlgGdiplusLineDrawer::MoveTo(double x, double y) {
  _point = Gdiplus::PointF(static_cast<float>(x), static_cast<float>(y));
}

void l_KYTDlgGdiplusLineDrawer::LineTo(double x, double y) {
  const Gdiplus::PointF start = _point;
  MoveTo(x, y);
  if (_graphics) _graphics->DrawLine(&_pen, start, _point);
}

void l_KYTDlgGdiplusLineDrawer::SetColor(const Gdiplus::Color& colour) {
  _pen.SetColor(colour);
}
