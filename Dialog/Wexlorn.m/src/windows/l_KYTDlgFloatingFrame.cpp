#include "wexlorn/windows/l_KYTDlgFloatingFrame.h"

#include <optional>
#include <utility>

#include "platform/wnd/CDC.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/KeyboardFocus.h"

namespace {

/// Posted to itself by a frame whose dock bar was emptied, so that the message that emptied it ends first.
constexpr UINT kDestroyNow = WM_APP + 0x164;
/// The strips along the edges that resize a resizable frame, and the reach of its corners along the edges.
constexpr int kEdge = 5;
constexpr int kCorner = 20;

/// The cursor over a resizing edge or corner of the frame, or null elsewhere.
LPCWSTR ResizeCursor(UINT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
    default: return nullptr;
  }
}

}  // namespace

l_KYTDlgFloatingFrame::l_KYTDlgFloatingFrame() = default;

void l_KYTDlgFloatingFrame::ActivateMainFrame() const {
  if (const HWND top = GetAncestor(GetSafeHwnd(), GA_ROOTOWNER); top && top != GetSafeHwnd()) ::SetActiveWindow(top);
}

l_KYTDlgFloatingFrame::~l_KYTDlgFloatingFrame() {
  _dockBar.DestroyWindow();
}

BOOL l_KYTDlgFloatingFrame::PreCreateWindow(CREATESTRUCTW& creation) {
  creation.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS, LoadCursorW(nullptr, IDC_ARROW), nullptr);
  return CFrameWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgFloatingFrame", nullptr);
}

l_KYTDlgFloatingFrame* l_KYTDlgFloatingFrame::Make(CWnd* parent, bool noSystemMenu) {
  auto* frame = new l_KYTDlgFloatingFrame;
  // A frame whose window the system refused has deleted itself already; one whose bar it refused goes with its window.
  if (!frame->CreateFrame(parent, noSystemMenu)) return nullptr;
  if (frame->CreateDockBar()) return frame;
  frame->DestroyWindow();
  return nullptr;
}

BOOL l_KYTDlgFloatingFrame::CreateFrame(CWnd* parent, bool noSystemMenu) {
  const DWORD style = noSystemMenu ? kStyleWithoutSystemMenu : kStyle;
  if (!CFrameWnd::Create(nullptr, L"", style, rectDefault, CWnd::HandleOf(parent), nullptr, kExtendedStyle))
    return FALSE;
  if (HMENU menu = GetSystemMenu(GetSafeHwnd(), FALSE)) {
    for (const UINT item : {SC_SIZE, SC_MOVE, SC_RESTORE, SC_MAXIMIZE, SC_MINIMIZE})
      DeleteMenu(menu, item, MF_BYCOMMAND);
  }
  return TRUE;
}

BOOL l_KYTDlgFloatingFrame::CreateDockBar() {
  if (!_dockBar.Create(this, l_KYTDlgDockBar::kAlignTop, l_KYTDlgDockBar::Float)) return FALSE;
  _dockBar.SetFloatingFrame(this);
  _dockBar.ShowWindow(SW_SHOWNA);
  return TRUE;
}

void l_KYTDlgFloatingFrame::CalcBorders(CRect& rect) {
  // The frame's own borders and caption, as the system sizes them at this scale, and no fixed margins: a frame is
  // placed where its outline was dropped, and margins other than its borders would move it away from the pointer,
  // by their difference, at every move of it.
  AdjustWindowRectEx(&rect, kStyle, FALSE, kExtendedStyle);
}

BOOL l_KYTDlgFloatingFrame::DestroyWindow() {
  if (!GetSafeHwnd()) return FALSE;
  ShowWindow(SW_HIDE);
  ::PostMessageW(GetSafeHwnd(), kDestroyNow, 0, 0);
  return TRUE;
}

bool l_KYTDlgFloatingFrame::IsBorderless() const {
  const l_KYTDlgToolBar* bar = GetToolBar();
  return bar && (bar->GetDockState() & l_KYTDlgToolBar::kInIconBox) != 0;
}

void l_KYTDlgFloatingFrame::RecalcLayout(BOOL /*notify*/) {
  l_KYTDlgToolBar* bar = GetToolBar();
  if (!bar || !bar->GetDockContext() || !GetSafeHwnd()) return;
  const DWORD alignments = _dockBar.GetAlignments();
  bar->SetBarAlignment(alignments | 1U);
  const bool horizontal = (alignments & (l_KYTDlgDockBar::kAlignTop | l_KYTDlgDockBar::kAlignBottom)) != 0;
  const CSize size = _dockBar.CalcFixedLayout(false, horizontal);
  _dockBar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  CRect frame(0, 0, size.cx, size.cy);
  if (!IsBorderless()) {
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(GetSafeHwnd(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(GetSafeHwnd(), GWL_EXSTYLE)));
  }
  // The borders come and go as an icon box's palette leaves the box or returns into it.
  SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void l_KYTDlgFloatingFrame::SetPosition(CPoint point, bool keepVisible) {
  if (!GetSafeHwnd()) return;
  if (keepVisible) {
    const CRect now = GetWindowRect();
    DRECT rect{point.x, point.y, now.Width(), now.Height()};
    l_KYTDialog::MakeRectVisible(rect, false);
    point = CPoint(rect.x, rect.y);
  }
  SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT l_KYTDlgFloatingFrame::ResizeZone(CPoint screenPoint) const {
  const CRect window = GetWindowRect();
  const int x = screenPoint.x;
  const int y = screenPoint.y;
  const int l = window.left;
  const int t = window.top;
  const int r = window.right;
  const int b = window.bottom;
  const auto in = [](int value, int low, int high) { return low <= value && value <= high; };
  if ((in(x, l, l + kCorner) && in(y, t, t + kEdge)) || (in(x, l, l + kEdge) && in(y, t + kEdge, t + kCorner)))
    return HTTOPLEFT;
  if (in(x, r - kCorner, r) && in(y, t, t + kEdge)) return HTTOPRIGHT;
  if (in(x, l + kCorner, r - kCorner) && in(y, t, t + kEdge)) return HTTOP;
  if (in(x, r - kEdge, r) && in(y, t + kEdge, t + kCorner)) return HTTOPRIGHT;
  if (in(x, r - kEdge, r) && in(y, t + kCorner, b - kCorner)) return HTRIGHT;
  if (in(x, r - kEdge, r) && in(y, b - kCorner, b - kEdge)) return HTBOTTOMRIGHT;
  if (in(x, r - kCorner, r) && in(y, b - kEdge, b)) return HTBOTTOMRIGHT;
  if (in(x, l + kCorner, r - kCorner) && in(y, b - kEdge, b)) return HTBOTTOM;
  if (in(x, l, l + kCorner) && in(y, b - kEdge, b)) return HTBOTTOMLEFT;
  if (in(x, l, l + kEdge) && in(y, b - kCorner, b - kEdge)) return HTBOTTOMLEFT;
  if (in(x, l, l + kEdge) && in(y, t + kCorner, b - kCorner)) return HTLEFT;
  return HTNOWHERE;
}

void l_KYTDlgFloatingFrame::PaintBorders() {
  const HDC dc = GetWindowDC(GetSafeHwnd());
  if (!dc) return;
  WINDOWINFO info{};
  info.cbSize = sizeof(info);
  GetWindowInfo(GetSafeHwnd(), &info);
  const int thickness = static_cast<int>(info.rcClient.left - info.rcWindow.left);
  const CRect outer(0, 0, info.rcWindow.right - info.rcWindow.left, info.rcWindow.bottom - info.rcWindow.top);
  if (thickness > 0) {
    const HBRUSH brush = CreateSolidBrush(l_KYTDlgRsc::BorderColor);
    const CRect strips[] = {{outer.left, outer.top, outer.right, outer.top + thickness},
                            {outer.left, outer.bottom - thickness, outer.right, outer.bottom},
                            {outer.left, outer.top, outer.left + thickness, outer.bottom},
                            {outer.right - thickness, outer.top, outer.right, outer.bottom}};
    for (const CRect& strip : strips) FillRect(dc, &strip, brush);
    DeleteObject(brush);
  }
  ReleaseDC(GetSafeHwnd(), dc);
}

void l_KYTDlgFloatingFrame::PaintCaption(bool active) {
  if (IsBorderless()) return;
  DefWindowProc(WM_NCACTIVATE, active, 0);
  if (l_KYTInteractiveApplication::LookY3) PaintBorders();
}

void l_KYTDlgFloatingFrame::OnChildPressed(UINT event, CPoint point) {
  l_KYTDlgToolBar* bar = GetToolBar();
  l_KYTDlgDockContext* context = bar ? bar->GetDockContext() : nullptr;
  if (event == WM_RBUTTONDOWN && bar) {
    bar->OpenContextualMenu(this, HeldKeyFlags(), point);
  } else if (event == WM_LBUTTONDOWN && context && bar->GetDockState() != l_KYTDlgToolBar::kFloating &&
             context->IsNotDetachable()) {
    // An icon box's palette that cannot be torn off comes to the top when pressed.
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
}

BOOL l_KYTDlgFloatingFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Closing the bar, or its help, reaches the host, which may end the bar meanwhile.
  const l_KYTDialog::Hold hold(GetToolBar());
  std::optional<LRESULT> answer = OnBarMessage(message, wParam, lParam);
  if (!answer) answer = OnLookMessage(message, wParam, lParam);
  if (!answer) answer = OnPointerMessage(message, wParam, lParam);
  if (!answer) return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
  *result = *answer;
  return TRUE;
}

std::optional<LRESULT> l_KYTDlgFloatingFrame::OnBarMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  l_KYTDlgToolBar* bar = GetToolBar();
  switch (message) {
    case kDestroyNow: CFrameWnd::DestroyWindow(); return 0;
    case WM_CLOSE:
      // Closing closes or hides the bar; the frame goes when its dock bar is left empty.
      if (bar && !l_KYTDlgToolBar::ToolBarsAreLocked()) bar->close();
      return 0;
    case WM_HELP: {
      l_KYTDlgDocument* document = bar ? bar->GetDocumentWindow() : nullptr;
      return document ? document->ExecuteHelp() : 0;
    }
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      const CPoint twice(2 * GetSystemMetrics(SM_CXSCREEN), 2 * GetSystemMetrics(SM_CYSCREEN));
      limits->ptMaxSize = twice;
      limits->ptMaxTrackSize = twice;
      return 0;
    }
    case WM_SHOWWINDOW:
      if (wParam && bar && (bar->GetVisibility() & KYTDlgHide)) return 0;
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<LRESULT> l_KYTDlgFloatingFrame::OnLookMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
      if (IsBorderless()) return 0;
      return std::nullopt;
    case kFloatStatusMessage:
      // The frame's caption looks as active as the main window's, whichever of the two the user works in.
      if (wParam & (FloatActivate | FloatDeactivate)) PaintCaption((wParam & FloatActivate) != 0);
      return (wParam & FloatSyncActive) != 0;
    case WM_NCACTIVATE: PaintCaption(wParam != 0); return TRUE;
    case WM_WINDOWPOSCHANGING:
      // A frame that appears while the main window is active looks active from the start.
      if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW)
        PaintCaption(IsFamilyActive(GetSafeHwnd()));
      return std::nullopt;
    case WM_NCPAINT: {
      if (IsBorderless()) return 0;
      if (!l_KYTInteractiveApplication::LookY3) return std::nullopt;
      const LRESULT painted = DefWindowProc(message, wParam, lParam);
      PaintBorders();
      return painted;
    }
    default: return std::nullopt;
  }
}

std::optional<LRESULT> l_KYTDlgFloatingFrame::OnPointerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  l_KYTDlgToolBar* bar = GetToolBar();
  l_KYTDlgDockContext* context = bar ? bar->GetDockContext() : nullptr;
  const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (message) {
    case WM_NCHITTEST:
      if (bar && bar->IsResizable()) {
        const UINT zone = ResizeZone(point);
        if (zone != HTNOWHERE) return zone;
      }
      return std::nullopt;
    case WM_SETCURSOR: {
      const LPCWSTR cursor = ResizeCursor(LOWORD(lParam));
      if (!cursor) return std::nullopt;
      SetCursor(LoadCursorW(nullptr, cursor));
      return TRUE;
    }
    case WM_NCLBUTTONDOWN:
      if (!context) return std::nullopt;
      if (wParam == HTCAPTION) {
        ActivateMainFrame();
        context->StartDrag(point);
        return 0;
      }
      if (wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT) {
        context->StartResize(static_cast<int>(wParam), point);
        return 0;
      }
      return std::nullopt;
    case WM_NCLBUTTONDBLCLK:
      if (!context || wParam != HTCAPTION) return std::nullopt;
      ActivateMainFrame();
      context->ToggleDocking();
      return 0;
    case WM_PARENTNOTIFY: OnChildPressed(LOWORD(wParam), point); return std::nullopt;
    default: return std::nullopt;
  }
}
