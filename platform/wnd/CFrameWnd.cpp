#include "platform/wnd/CFrameWnd.h"

namespace {

/// A side that the rectangle leaves to the system stays CW_USEDEFAULT; subtracting it would overflow.
int SideOf(LONG first, LONG last) {
  return first == CW_USEDEFAULT && last == 0 ? CW_USEDEFAULT : static_cast<int>(last - first);
}

}  // namespace

BOOL CFrameWnd::Create(const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect, HWND parent,
                       HMENU menu, DWORD exStyle) {
  return CreateEx(exStyle, className, title, style, rect.left, rect.top, SideOf(rect.left, rect.right),
                  SideOf(rect.top, rect.bottom), parent, menu);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message) {
  if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST || !_accelerators) return FALSE;
  return ::TranslateAcceleratorW(GetSafeHwnd(), _accelerators, message) != 0;
}
