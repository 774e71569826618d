// The way from a message to its handler, and what the handlers do until they are overridden.
#include "platform/wnd/CDC.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/CurrentMessage.h"

using wexlorn::CurrentMessage;

namespace {

template <typename Pointer>
Pointer As(UINT_PTR argument) {
  return reinterpret_cast<Pointer>(argument);
}

/// Lends a message's device context to its handler.
class MessageDC : CDC {
 public:
  explicit MessageDC(WPARAM wParam) : CDC(As<HDC>(wParam)) {}
  CDC* OrNull() { return _dc ? this : nullptr; }
};

}  // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const Watch alive(this);
  LRESULT result = 0;
  if (OnWndMsg(message, wParam, lParam, &result) || !alive) return result;
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!_handle) return 0;
  if (!_classProcedure || _classProcedure == ::DefWindowProcW)
    return ::DefWindowProcW(_handle, message, wParam, lParam);
  return ::CallWindowProcW(_classProcedure, _handle, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  CurrentMessage* current = CurrentMessage::Get();
  if (!current) return 0;
  const MSG& sent = current->message;
  if (CWnd* window = current->target.Get(); window && window->_handle == sent.hwnd) {
    current->defaultResult = window->DefWindowProc(sent.message, sent.wParam, sent.lParam);
  } else if (::IsWindow(sent.hwnd)) {
    current->defaultResult =
        ::CallWindowProcW(current->classProcedure, sent.hwnd, sent.message, sent.wParam, sent.lParam);
  }
  return current->defaultResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto answer = [result](LRESULT value) {
    *result = value;
    return TRUE;
  };
  const auto word = static_cast<UINT>(wParam);
  const CPoint point(lParam);

  switch (message) {
    case WM_COMMAND: return OnCommand(wParam, lParam) && answer(TRUE);
    case WM_NOTIFY: return OnNotify(wParam, lParam, result);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return answer(reinterpret_cast<LRESULT>(
          OnCtlColor(MessageDC(wParam).OrNull(), As<HWND>(lParam), message - WM_CTLCOLORMSGBOX)));
    case WM_DRAWITEM: OnDrawItem(static_cast<int>(wParam), As<DRAWITEMSTRUCT*>(lParam)); return answer(TRUE);
    case WM_MEASUREITEM: OnMeasureItem(static_cast<int>(wParam), As<MEASUREITEMSTRUCT*>(lParam)); return answer(TRUE);
    // A list box that asks its owner what a key does then does what it does by default; a dialog box's own class
    // would answer 0, which moves to the first line.
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: return answer(-1);

    case WM_CREATE: return answer(OnCreate(As<CREATESTRUCTW*>(lParam)));
    case WM_CLOSE: OnClose(); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_SHOWWINDOW: OnShowWindow(wParam != 0, static_cast<UINT>(lParam)); break;
    case WM_ENABLE: OnEnable(wParam != 0); break;
    case WM_ACTIVATE: OnActivate(LOWORD(wParam), As<HWND>(lParam), HIWORD(wParam) != 0); break;
    case WM_SETFOCUS: OnSetFocus(As<HWND>(wParam)); break;
    case WM_KILLFOCUS: OnKillFocus(As<HWND>(wParam)); break;
    case WM_CANCELMODE: OnCancelMode(); break;
    case WM_TIMER: OnTimer(wParam); break;
    case WM_SYSCOMMAND: OnSysCommand(word, lParam); break;
    case WM_MENUSELECT: OnMenuSelect(LOWORD(wParam), HIWORD(wParam), As<HMENU>(lParam)); break;
    case WM_PARENTNOTIFY: OnParentNotify(word, lParam); break;

    case WM_MOVE: OnMove(point.x, point.y); break;
    case WM_SIZE: OnSize(word, LOWORD(lParam), HIWORD(lParam)); break;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(As<MINMAXINFO*>(lParam)); break;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(As<WINDOWPOS*>(lParam)); break;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(As<WINDOWPOS*>(lParam)); break;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam), As<HWND>(lParam)); break;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam), As<HWND>(lParam)); break;

    case WM_ERASEBKGND: return answer(OnEraseBkgnd(MessageDC(wParam).OrNull()));
    case WM_PAINT: OnPaint(); break;
    case WM_PRINTCLIENT:
    case WM_PRINT: return answer(OnPrint(MessageDC(wParam).OrNull(), static_cast<UINT>(lParam)));
    case WM_NCPAINT: OnNcPaint(); break;

    case WM_NCHITTEST: return answer(OnNcHitTest(point));
    case WM_SETCURSOR: return answer(OnSetCursor(As<HWND>(wParam), static_cast<short>(LOWORD(lParam)), HIWORD(lParam)));
    case WM_MOUSEACTIVATE:
      return answer(OnMouseActivate(As<HWND>(wParam), static_cast<short>(LOWORD(lParam)), HIWORD(lParam)));
    case WM_MOUSEMOVE: OnMouseMove(word, point); break;
    case WM_MOUSELEAVE: OnMouseLeave(); break;
    case WM_MOUSEWHEEL: return answer(OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), point));
    case WM_LBUTTONDOWN: OnLButtonDown(word, point); break;
    case WM_LBUTTONUP: OnLButtonUp(word, point); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(word, point); break;
    case WM_MBUTTONDOWN: OnMButtonDown(word, point); break;
    case WM_RBUTTONDOWN: OnRButtonDown(word, point); break;
    case WM_RBUTTONUP: OnRButtonUp(word, point); break;
    case WM_CAPTURECHANGED: OnCaptureChanged(As<HWND>(lParam)); break;

    case WM_GETDLGCODE: return answer(OnGetDlgCode());
    case WM_KEYDOWN: OnKeyDown(word, LOWORD(lParam), HIWORD(lParam)); break;
    case WM_KEYUP: OnKeyUp(word, LOWORD(lParam), HIWORD(lParam)); break;
    case WM_CHAR: OnChar(word, LOWORD(lParam), HIWORD(lParam)); break;

    default: return FALSE;
  }
  const CurrentMessage* current = CurrentMessage::Get();
  return answer(current ? current->defaultResult : 0);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  CWnd* control = FromHandlePermanent(As<HWND>(lParam));
  return control && control->OnReflectedCommand(HIWORD(wParam));
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = As<NMHDR*>(lParam);
  CWnd* control = header ? FromHandlePermanent(header->hwndFrom) : nullptr;
  return control && control->OnReflectedNotify(header, result);
}

HBRUSH CWnd::OnCtlColor(CDC* dc, HWND control, UINT type) {
  CWnd* window = dc ? FromHandlePermanent(control) : nullptr;
  HBRUSH brush = window ? window->CtlColor(dc, type) : nullptr;
  return brush ? brush : As<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT* item) {
  if (CWnd* control = item->CtlType == ODT_MENU ? nullptr : FromHandlePermanent(item->hwndItem)) {
    control->DrawItem(item);
  } else {
    Default();
  }
}

void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT* item) {
  HWND handle = item->CtlType == ODT_MENU ? nullptr : ::GetDlgItem(_handle, static_cast<int>(item->CtlID));
  if (CWnd* control = FromHandlePermanent(handle)) {
    control->MeasureItem(item);
  } else {
    Default();
  }
}

BOOL CWnd::OnReflectedCommand(UINT) {
  return FALSE;
}
BOOL CWnd::OnReflectedNotify(NMHDR*, LRESULT*) {
  return FALSE;
}
HBRUSH CWnd::CtlColor(CDC*, UINT) {
  return nullptr;
}
void CWnd::DrawItem(DRAWITEMSTRUCT*) {}
void CWnd::MeasureItem(MEASUREITEMSTRUCT*) {}

int CWnd::OnCreate(CREATESTRUCTW*) {
  return static_cast<int>(Default());
}
void CWnd::OnClose() {
  Default();
}
void CWnd::OnDestroy() {
  Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
  Default();
}
void CWnd::OnEnable(BOOL) {
  Default();
}
void CWnd::OnActivate(UINT, HWND, BOOL) {
  Default();
}
void CWnd::OnSetFocus(HWND) {
  Default();
}
void CWnd::OnKillFocus(HWND) {
  Default();
}
void CWnd::OnCancelMode() {
  Default();
}
void CWnd::OnTimer(UINT_PTR) {
  Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
  Default();
}
void CWnd::OnMenuSelect(UINT, UINT, HMENU) {
  Default();
}
void CWnd::OnParentNotify(UINT, LPARAM) {
  Default();
}

void CWnd::OnMove(int, int) {
  Default();
}
void CWnd::OnSize(UINT, int, int) {
  Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
  Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*) {
  Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
  Default();
}
void CWnd::OnHScroll(UINT, UINT, HWND) {
  Default();
}
void CWnd::OnVScroll(UINT, UINT, HWND) {
  Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*) {
  return static_cast<BOOL>(Default());
}
void CWnd::OnPaint() {
  Default();
}
LRESULT CWnd::OnPrint(CDC*, UINT) {
  return Default();
}
void CWnd::OnNcPaint() {
  Default();
}

LRESULT CWnd::OnNcHitTest(CPoint) {
  return Default();
}
BOOL CWnd::OnSetCursor(HWND, UINT, UINT) {
  return static_cast<BOOL>(Default());
}
int CWnd::OnMouseActivate(HWND, UINT, UINT) {
  return static_cast<int>(Default());
}
void CWnd::OnMouseMove(UINT, CPoint) {
  Default();
}
void CWnd::OnMouseLeave() {
  Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
  return static_cast<BOOL>(Default());
}
void CWnd::OnLButtonDown(UINT, CPoint) {
  Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
  Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
  Default();
}
void CWnd::OnMButtonDown(UINT, CPoint) {
  Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
  Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
  Default();
}
void CWnd::OnCaptureChanged(HWND) {
  Default();
}

UINT CWnd::OnGetDlgCode() {
  return static_cast<UINT>(Default());
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
  Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
  Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
  Default();
}
