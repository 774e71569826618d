#pragma once

// MDI children of bare Win32, for the tests of what an MDI client does with any child.

#include "platform/Win32.h"

namespace wexlorn::test {

/// A window class whose windows are plain MDI children, registered on first use.
inline const wchar_t* PlainMDIChildClass() {
  static const wchar_t* name = [] {
    WNDCLASSW child{};
    child.lpfnWndProc = DefMDIChildProcW;
    child.hInstance = GetModuleHandleW(nullptr);
    child.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    child.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    child.lpszClassName = L"PlainMDIChild";
    RegisterClassW(&child);
    return child.lpszClassName;
  }();
  return name;
}

/// Makes a visible child in an MDI client, through the client as the system does.
inline HWND OpenPlainMDIChild(HWND client, const wchar_t* title) {
  MDICREATESTRUCTW creation{PlainMDIChildClass(), title,         GetModuleHandleW(nullptr),
                            CW_USEDEFAULT,        CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT,        WS_VISIBLE,    0};
  return reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&creation)));
}

}  // namespace wexlorn::test
