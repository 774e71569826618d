#pragma once

#include "platform/Win32.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/CWnd.h"

/// The device context of a window's client area; of the screen for a null window.
class CClientDC : public CDC {
 public:
  explicit CClientDC(const CWnd* window) : CDC(nullptr), _window(CWnd::HandleOf(window)) { _dc = ::GetDC(_window); }
  ~CClientDC() { ::ReleaseDC(_window, _dc); }

 private:
  HWND _window;
};
