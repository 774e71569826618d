/*
 * Keeps a frame and the popups it owns looking like one active window, and turns key messages into
 * accelerator commands. A change of activation reaches OnWndMsg, which passes the newly active
 * window to FollowActivation. That finds the root frame, asks the active window whether it follows
 * the frame, stores the answer in the root and tells the root and its popups how to paint.
 */
#include "platform/wnd/CFrameWnd.h"

namespace {

/// A side that the rectangle leaves to the system stays CW_USEDEFAULT; subtracting it would overflow.
int SideOf(LONG first, LONG last) {
  // The sides 10 and 110 give 100; CW_USEDEFAULT and 0 give CW_USEDEFAULT.
  return first == CW_USEDEFAULT && last == 0 ? CW_USEDEFAULT : static_cast<int>(last - first);
}

/// The frame that owns, directly or not, the top-level window `handle`: the window itself when it has no owner.
CFrameWnd* RootFrameOf(HWND handle) {
  return dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(GetAncestor(handle, GA_ROOTOWNER)));
}

}  // namespace

BOOL CFrameWnd::Create(const wchar_t* className, const wchar_t* title, DWORD style, const CRect& rect, HWND parent,
                       HMENU menu, DWORD exStyle) {
  return CreateEx(exStyle, className, title, style, rect.left, rect.top, SideOf(rect.left, rect.right),
                  SideOf(rect.top, rect.bottom), parent, menu);
}

CFrameWnd* CFrameWnd::ParentFrameOf(HWND window) {
  // GetParent answers with the owner for an owned popup, so the walk also leads from a floating
  // window to the frame that owns it.
  for (HWND parent = ::GetParent(window); parent; parent = ::GetParent(parent)) {
    if (auto* frame = FromHandleAs<CFrameWnd>(parent)) return frame;
  }
  return nullptr;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message) {
  if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST || !_accelerators) return FALSE;
  return ::TranslateAcceleratorW(GetSafeHwnd(), _accelerators, message) != 0;
}

BOOL CFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // A child frame has no activation of its own to share, so it skips all that follows.
  if ((GetStyle() & WS_CHILD) != 0) return CWnd::OnWndMsg(message, wParam, lParam, result);
  if (message == WM_NCACTIVATE && !wParam && _captionStaysActive && IsWindowEnabled()) {
    *result = DefWindowProc(message, TRUE, lParam);
    return TRUE;
  }
  const BOOL handled = CWnd::OnWndMsg(message, wParam, lParam, result);
  // On deactivation lParam names the window that becomes active, or is null when the system does
  // not know it.
  if (message == WM_ACTIVATE)
    FollowActivation(LOWORD(wParam) != WA_INACTIVE ? GetSafeHwnd() : reinterpret_cast<HWND>(lParam));
  return handled;
}

namespace {

bool LeadsOrFollows(HWND active, HWND root) {
  if (!active || GetAncestor(active, GA_ROOTOWNER) != root) return false;
  // The root counts at once; another window of the family counts if it answers the query with a
  // nonzero value.
  return active == root || ::SendMessageW(active, CFrameWnd::kFloatStatusMessage, CFrameWnd::FloatSyncActive, 0) != 0;
}

}  // namespace

bool CFrameWnd::IsFamilyActive(HWND window) {
  const CFrameWnd* root = RootFrameOf(window);
  return root && LeadsOrFollows(GetActiveWindow(), root->GetSafeHwnd());
}

void CFrameWnd::FollowActivation(HWND active) const {
  CFrameWnd* root = RootFrameOf(GetSafeHwnd());
  if (!root) return;
  const HWND rootHandle = root->GetSafeHwnd();
  const bool stays = LeadsOrFollows(active, rootHandle);
  // The flag is set before the message goes out: a stale true would make OnWndMsg turn the
  // inactive caption back into an active one.
  root->_captionStaysActive = stays && ::IsWindowEnabled(rootHandle);
  ::SendMessageW(rootHandle, WM_NCACTIVATE, root->_captionStaysActive, 0);
  struct Followers {
    HWND root;
    WPARAM status;
  } followers{rootHandle, stays ? FloatActivate : FloatDeactivate};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) {
        const auto* family = reinterpret_cast<const Followers*>(data);
        // The root was told through WM_NCACTIVATE, so it is left out here.
        if (window != family->root && GetAncestor(window, GA_ROOTOWNER) == family->root)
          ::SendMessageW(window, kFloatStatusMessage, family->status, 0);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&followers));
}
