/*
 * Creates a child frame in an MDI client and reports its activation and taskbar text to the client
 * object, when the client has one. Choosing the taskbar thumbnail takes the opposite way: the
 * client selects the child's tab, then the frame comes forward and is told.
 */
#include "platform/wnd/CMDIChildWnd.h"

#include "platform/wnd/CMDIClientAreaWnd.h"
#include "platform/wnd/CMFCTabCtrl.h"

BOOL CMDIChildWnd::CreateChild(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle,
                               const CRect& rect, HWND client) {
  if (!client) return FALSE;
  // Default sides stay default, as 0 minus CW_USEDEFAULT would overflow; 20 and 320 give 300.
  const auto side = [](LONG first, LONG last) {
    return first == CW_USEDEFAULT && last == 0 ? CW_USEDEFAULT : static_cast<int>(last - first);
  };
  return CreateEx(exStyle | WS_EX_MDICHILD, className, title, style | WS_CHILD, rect.left, rect.top,
                  side(rect.left, rect.right), side(rect.top, rect.bottom), client, nullptr);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!GetSafeHwnd()) return 0;
  // The system sends this message to the child that loses activation as well as to the one that
  // gains it. lParam names the gaining one, so the client hears of each change from that child
  // alone.
  if (message == WM_MDIACTIVATE && reinterpret_cast<HWND>(lParam) == GetSafeHwnd()) {
    if (auto* client = FromHandleAs<CMDIClientAreaWnd>(GetMDIClient())) client->OnChildActivated(GetSafeHwnd());
  }
  return ::DefMDIChildProcW(GetSafeHwnd(), message, wParam, lParam);
}

void CMDIChildWnd::SetTaskbarTabText(const std::wstring& text) {
  if (text == _taskbarTabText) return;
  _taskbarTabText = text;
  if (auto* client = FromHandleAs<CMDIClientAreaWnd>(GetMDIClient())) client->OnTaskbarTabTextChanged(*this);
}

void CMDIChildWnd::OnTaskbarTabThumbnailClose() {
  // This takes the same route as the system menu's Close, so the child's own handling of closing
  // applies.
  SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}

void CMDIChildWnd::OnTaskbarTabThumbnailActivate(UINT state, HWND, BOOL) {
  const HWND frame = GetMDIClient() ? ::GetParent(GetMDIClient()) : nullptr;
  if (state == WA_INACTIVE || !frame) return;
  if (::IsIconic(frame)) ::ShowWindow(frame, SW_RESTORE);
  // Without a client object, or when the child is in none of its tab groups, plain MDI activation
  // takes over.
  if (auto* client = FromHandleAs<CMDIClientAreaWnd>(GetMDIClient()); !client || !client->SetActiveTab(GetSafeHwnd())) {
    MDIActivate();
  }
  ::SetForegroundWindow(frame);
  ::SendMessageW(frame, AFX_WM_AFTER_TASKBAR_ACTIVATE, 0, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

int CMDIChildWnd::OnTaskbarTabThumbnailMouseActivate(HWND, UINT, UINT) {
  return MA_ACTIVATE;
}
