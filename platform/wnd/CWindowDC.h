#pragma once

#include "platform/Win32.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/CWnd.h"

/// The device context of a whole window, frame included; of the screen for a null window.
class CWindowDC : public CDC {
 public:
  explicit CWindowDC(const CWnd* window) : CDC(nullptr), _window(CWnd::HandleOf(window)) {
    _dc = ::GetWindowDC(_window);
  }
  ~CWindowDC() { ::ReleaseDC(_window, _dc); }

 private:
  HWND _window;
};
