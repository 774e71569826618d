#pragma once

#include <string_view>

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"

/// A modeless window of the system's dialog class, which remembers the focus while it is inactive. It has no keyboard
/// handling of its own.
class WEXLORN_PLATFORM_API CDialog : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CDialog, CWnd)

  /// Creates the window from a template without controls, position or size. It takes no focus.
  BOOL CreateEmpty(DWORD style, std::wstring_view caption, HWND owner);
};
