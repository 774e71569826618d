#pragma once

#include "platform/Win32.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/CWnd.h"

/// The device context of a WM_PAINT handler. Making one validates the update region.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(const CWnd* window) : CDC(nullptr), _window(window->GetSafeHwnd()) {
    _dc = ::BeginPaint(_window, &_paint);
  }
  ~CPaintDC() { ::EndPaint(_window, &_paint); }

  /// What needs painting, in client coordinates.
  CRect GetPaintRect() const { return _paint.rcPaint; }

 private:
  HWND _window;
  PAINTSTRUCT _paint{};
};
