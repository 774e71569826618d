#include "platform/wnd/CMDIFrameWnd.h"

namespace {

/// The id of the first MDI child in the Window menu, above every command id of the library.
constexpr UINT kFirstChildId = 0xFF00;

}  // namespace

HWND CMDIFrameWnd::MDIGetActive(BOOL* maximized) const {
  return reinterpret_cast<HWND>(SendToClient(WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximized)));
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* message) {
  if (_client && MDIGetActive() && ::TranslateMDISysAccel(_client, message)) return TRUE;
  return CFrameWnd::PreTranslateMessage(message);
}

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCTW& creation) {
  creation.dwExStyle |= WS_EX_CLIENTEDGE;
  return CFrameWnd::PreCreateWindow(creation);
}

int CMDIFrameWnd::OnCreate(CREATESTRUCTW* creation) {
  if (CFrameWnd::OnCreate(creation) == -1) return -1;
  return OnCreateClient(creation) ? 0 : -1;
}

BOOL CMDIFrameWnd::OnCreateClient(CREATESTRUCTW* creation) {
  return CreateClient(creation, nullptr);
}

BOOL CMDIFrameWnd::CreateClient(CREATESTRUCTW* creation, HMENU windowMenu) {
  if (_client) return TRUE;
  CLIENTCREATESTRUCT client{.hWindowMenu = windowMenu, .idFirstChild = kFirstChildId};
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL;
  const DWORD edge = creation ? creation->dwExStyle & WS_EX_CLIENTEDGE : 0;
  _client = ::CreateWindowExW(edge, L"MDICLIENT", nullptr, style, 0, 0, 0, 0, GetSafeHwnd(), nullptr,
                              AfxGetInstanceHandle(), &client);
  if (edge) ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  return _client != nullptr;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!GetSafeHwnd()) return 0;
  // The client dies with the frame, and a later message must not reach a recycled handle.
  if (message == WM_NCDESTROY) _client = nullptr;
  return ::DefFrameProcW(GetSafeHwnd(), _client, message, wParam, lParam);
}
