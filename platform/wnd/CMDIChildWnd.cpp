#include "platform/wnd/CMDIChildWnd.h"

BOOL CMDIChildWnd::CreateChild(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle,
                               const CRect& rect, HWND client) {
  if (!client) return FALSE;
  const auto side = [](LONG first, LONG last) {
    return first == CW_USEDEFAULT && last == 0 ? CW_USEDEFAULT : static_cast<int>(last - first);
  };
  return CreateEx(exStyle | WS_EX_MDICHILD, className, title, style | WS_CHILD, rect.left, rect.top,
                  side(rect.left, rect.right), side(rect.top, rect.bottom), client, nullptr);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!GetSafeHwnd()) return 0;
  return ::DefMDIChildProcW(GetSafeHwnd(), message, wParam, lParam);
}
