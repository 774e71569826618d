#pragma once

// What the containers' letters and windows share.

#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/Win32.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace wexlorn {

/// A child window's rectangle in its parent's client coordinates.
inline CRect RectInParent(const CWnd& child) {
  CRect rect = child.GetWindowRect();
  MapWindowPoints(nullptr, ::GetParent(child.GetSafeHwnd()), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

/// A line of one pixel through the points.
inline void DrawPolyline(HDC dc, COLORREF colour, std::initializer_list<POINT> points) {
  const UniquePen pen(CreatePen(PS_SOLID, 1, colour));
  const SelectedObject selected(dc, pen.Get());
  const std::vector<POINT> path(points);
  Polyline(dc, path.data(), static_cast<int>(path.size()));
}

/// `units` at the display scale, rounded up to a whole pixel.
inline int ScaledUp(double units) {
  return static_cast<int>(std::ceil(units * l_KYTInteractiveApplication::GetDPIScaleRatio()));
}

/// The layout of frames of the newer image path, which sizes titles and borders with the display.
inline bool IsNewFrameLayout() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() && l_KYTDlgVersioning::IsNewFrameLayoutActivated();
}

}  // namespace wexlorn
