#include <cstdlib>
#include <optional>
#include <utility>

#include "wexlorn/core/l_KYTDialog.h"
#include "windows/l_KYTDlgMfcDocument.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

namespace {

/// A touch gesture and the tab it pressed.
enum class Touch { None, Starting, Pressed };

struct TabState {
  Touch touch = Touch::None;
  CPoint touchPress;
  bool tabPress = false;
};

TabState& State() {
  static TabState state;
  return state;
}

/// How far a tab pressed by touch must be dragged before it may leave its group, in drag widths.
constexpr int kTouchDragFactor = 10;

/// A Windows drag rectangle: the frame of `rect`, `thickness` wide, inverted.
void InvertFrame(const CDC& dc, const CRect& rect, int thickness) {
  if (rect.IsRectEmpty()) return;
  if (rect.Width() <= 2 * thickness || rect.Height() <= 2 * thickness) return dc.InvertHalftone(rect);
  dc.InvertHalftone(CRect(rect.left, rect.top, rect.right, rect.top + thickness));
  dc.InvertHalftone(CRect(rect.left, rect.bottom - thickness, rect.right, rect.bottom));
  dc.InvertHalftone(CRect(rect.left, rect.top + thickness, rect.left + thickness, rect.bottom - thickness));
  dc.InvertHalftone(CRect(rect.right - thickness, rect.top + thickness, rect.right, rect.bottom - thickness));
}

/// Moves drag rectangles on the desktop: the old place is inverted back before the new one is inverted.
void MoveDragRect(const CRect& newRect, const CRect& oldRect, int thickness) {
  const HWND desktop = ::GetDesktopWindow();
  const HDC screen = ::GetDCEx(desktop, nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
  if (!screen) return;
  const CDC dc(screen);
  InvertFrame(dc, oldRect, thickness);
  InvertFrame(dc, newRect, thickness);
  ::ReleaseDC(desktop, screen);
}

}  // namespace

bool l_KYTDlgMfcMDITabCtrl::IsTabPressInProgress() {
  return State().tabPress;
}

l_KYTDlgMfcMDITabCtrl::ResizeDragState& l_KYTDlgMfcMDITabCtrl::ResizeDrag() {
  static ResizeDragState state;
  return state;
}

LRESULT l_KYTDlgMfcMDITabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  TabState& state = State();
  switch (message) {
    case WM_CREATE: {
      const LRESULT result = CMFCTabCtrl::WindowProc(message, wParam, lParam);
      // The tabs speak in the library's font, which follows the display's scale.
      if (result != -1 && l_KYTDialog::hFont) SetFont(l_KYTDialog::hFont, FALSE);
      return result;
    }
    case WM_GESTURENOTIFY: state.touch = Touch::Starting; break;
    case WM_LBUTTONDOWN: {
      if (state.touch == Touch::Starting) {
        state.touch = Touch::Pressed;
        ::GetCursorPos(&state.touchPress);
      }
      const bool outer = std::exchange(state.tabPress, true);
      const LRESULT result = CMFCTabCtrl::WindowProc(message, wParam, lParam);
      state.tabPress = outer;
      return result;
    }
    case WM_LBUTTONUP: {
      state.touch = Touch::None;
      l_KYTDlgMfcDocumentMDI* frame = wexlorn::MDIFrameAround(GetSafeHwnd());
      const Watch alive(frame);
      if (frame) frame->SetTabReleaseInProgress(true);
      const LRESULT result = CMFCTabCtrl::WindowProc(message, wParam, lParam);
      if (alive) static_cast<l_KYTDlgMfcDocumentMDI*>(alive.Get())->SetTabReleaseInProgress(false);
      return result;
    }
    default: break;
  }
  return CMFCTabCtrl::WindowProc(message, wParam, lParam);
}

BOOL l_KYTDlgMfcMDITabCtrl::IsMDITabGroup() const {
  if (!CMFCTabCtrl::IsMDITabGroup()) return FALSE;
  const TabState& state = State();
  if (state.touch != Touch::Pressed) return TRUE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  const bool nearby = std::abs(cursor.x - state.touchPress.x) < kTouchDragFactor * ::GetSystemMetrics(SM_CXDRAG) &&
                      std::abs(cursor.y - state.touchPress.y) < kTouchDragFactor * ::GetSystemMetrics(SM_CXDRAG);
  return !nearby;
}

void l_KYTDlgMfcMDITabCtrl::DrawResizeDragRect(CRect newRect, CRect oldRect) {
  const bool sideBySide = GetResizeBar() == ResizeBar::Right;
  const CRect bar = GetResizeBarRect();
  const int thickness = (sideBySide ? bar.Width() : bar.Height()) / 2 + 1;
  MoveDragRect(newRect, oldRect, thickness);

  ResizeDragState& drag = ResizeDrag();
  const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
  if (ctrl && oldRect.IsRectEmpty()) drag.ctrlAtStart = true;
  if (!ctrl) drag.ctrlAtStart = false;
  drag.ctrlMode = ctrl && drag.ctrlAtStart;

  const auto farEdge = [sideBySide](const CRect& rect) { return sideBySide ? rect.right : rect.bottom; };
  const auto nearEdge = [sideBySide](const CRect& rect) { return sideBySide ? rect.left : rect.top; };
  const CRect own = GetWindowRect();
  const int d = newRect.IsRectEmpty() ? 0 : farEdge(newRect) - farEdge(own);
  const auto* client = FromHandleAs<CMDIClientAreaWnd>(::GetParent(GetSafeHwnd()));
  const int m = client ? client->GetGroupMinExtent() : 0;
  std::optional<int> secondFar;
  if (drag.ctrlMode && !newRect.IsRectEmpty() && !oldRect.IsRectEmpty() && d != 0 && client) {
    const CMFCTabCtrl* next = client->GetNextTabWnd(this);
    if (d < 0 && next && client->GetNextTabWnd(next)) {
      secondFar = farEdge(next->GetWindowRect()) - d;
      if (!drag.bounds.IsRectEmpty()) secondFar = std::min<int>(*secondFar, farEdge(drag.bounds) + m);
    } else if (d > 0 && client->GetNextTabWnd(this, true)) {
      secondFar = nearEdge(own) - d;
      if (!drag.bounds.IsRectEmpty()) secondFar = std::max<int>(*secondFar, nearEdge(drag.bounds) - m);
    }
  }
  if (secondFar) {
    CRect second = newRect;
    if (sideBySide) {
      second.OffsetRect(*secondFar - second.right, 0);
    } else {
      second.OffsetRect(0, *secondFar - second.bottom);
    }
    MoveDragRect(second, drag.lastSecond, thickness);
    drag.lastSecond = second;
    return;
  }
  if (!drag.lastSecond.IsRectEmpty()) MoveDragRect(CRect(), drag.lastSecond, thickness);
  drag.previousSecond = drag.lastSecond;
  drag.lastSecond = CRect();
}
