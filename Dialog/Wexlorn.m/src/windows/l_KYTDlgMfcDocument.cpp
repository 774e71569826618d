/*
 * Turns the native messages of the application's main window into calls on its document object,
 * for a single-document and an MDI frame alike. OnWndMsg answers some messages itself, such as
 * those for the title, dropped files and settings, and passes the rest to the common base class.
 * The document can let go of the frame while the native window still exists, so the handlers test
 * GetDocument before they use it. Closing, enabling and activating are bracketed by scripting
 * hooks, of which a failing first one stops the handler. The popup father at the end passes keys
 * and activation on to the window that owns it.
 */
#include "windows/l_KYTDlgMfcDocument.h"

#include <shellapi.h>

#include <utility>
#include <vector>

#include "application/StartUp.h"
#include "core/RecordLevels.h"
#include "core/Switches.h"
#include "platform/scripting/KYTVBAApplication.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/CEdit.h"
#include "platform/wnd/CWinThread.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTDlgSession.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"
#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/windows/MarkWindowAsUnpinnable.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgMfcClientMDI.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"

namespace wexlorn {
namespace {

bool IsSessionMessage(UINT message) {
  const l_KYTInteractiveApplication* application = The_l_KYTInteractiveApplication;
  const KYTDlgSession* session = application ? application->GetSession() : nullptr;
  // The number of this message is known only at run time, so OnWndMsg compares it before its
  // switch. Without an application, session or letter no message matches.
  return session && session->GetLetter() && message == session->GetLetter()->GetSessionMessage();
}

constexpr UINT kHeartbeatPeriod = 250;
/// The low bits of a system command are the system's own.
constexpr UINT kSystemCommandMask = 0xFFF0;
// OnMenuSelect takes an item from here up for a system command, so the application's own menu ids
// must stay below it.
constexpr UINT kFirstSystemCommand = 0xF000;
/// Child windows without an id of their own for context help.
constexpr int kStaticControlId = 0xFFFF;

bool IsSkippedForContextHelp(HWND window) {
  const CWnd* object = CWnd::FromHandlePermanent(window);
  if (!object) return false;
  const std::string_view name = object->GetRuntimeClass()->name;
  // RunContextHelpAt does not search inside these two, but asks for help with their own id. A
  // window without a permanent object is searched like any other.
  return name == "l_KYTDlgMfcCombo" || name == "l_KYTDlgMfcSpinner";
}

}  // namespace

const KYTUnicodeString* SystemCommandHelp(UINT command) {
  if (!Static) return nullptr;
  const auto& help = Static->systemMenuHelp;
  // Windows uses the low four bits for details such as the edge being dragged: 0xF012 & 0xFFF0
  // gives 0xF010, which is SC_MOVE. The pointer returned leads into Static and is good only as
  // long as that lives.
  switch (command & kSystemCommandMask) {
    case SC_SIZE: return &help.size;
    case SC_MOVE: return &help.move;
    case SC_MINIMIZE: return &help.minimize;
    case SC_MAXIMIZE: return &help.maximize;
    case SC_NEXTWINDOW: return &help.nextWindow;
    case SC_PREVWINDOW: return &help.previousWindow;
    case SC_CLOSE: return &help.close;
    case SC_RESTORE: return &help.restore;
    case SC_TASKLIST: return &help.taskList;
    default: return nullptr;
  }
}

bool IsLibraryTopLevel(HWND window) {
  const CWnd* object = CWnd::FromHandlePermanent(window);
  // The popup father is none of these kinds, so an activation that goes to it counts in OnActivate
  // as leaving the library's windows.
  return object &&
         (object->IsKindOf(RUNTIME_CLASS(l_KYTDlgMfcDialog)) || object->IsKindOf(RUNTIME_CLASS(l_KYTDlgMfcDocument)) ||
          object->IsKindOf(RUNTIME_CLASS(l_KYTDlgMfcDocumentMDI)));
}

HWND& LastFocusedWindow() {
  // One slot serves the whole process. The handle may outlive its window, so OnActivate asks
  // IsWindow before it gives the focus back.
  static HWND window = nullptr;
  return window;
}

template <class Base>
DocumentFrame<Base>::~DocumentFrame() {
  if (GetDocument()) GetDocument()->ResetCWnd();
}

template <class Base>
BOOL DocumentFrame<Base>::PreTranslateMessage(MSG* message) {
  l_KYTDlgDocument* document = GetDocument();
  if (!message || !document) return FALSE;
  // A dialog box and the popup father hand their keys over before the walk up their owners reaches the frame.
  const auto same = [message](const MSG& seen) {
    return seen.hwnd == message->hwnd && seen.message == message->message && seen.wParam == message->wParam &&
           seen.lParam == message->lParam && seen.time == message->time && CPoint(seen.pt) == CPoint(message->pt);
  };
  // The time and the mouse position are compared too, so that a repeated press of the same key
  // still counts as a new message.
  if (_lastTranslated && same(*_lastTranslated)) return FALSE;
  // Recorded before the translation, so that the same message is also turned away when it comes
  // back while its handler is still running.
  _lastTranslated = *message;

  const l_KYTDialog::Hold hold(document);
  // An answer of FALSE ends the translation here as well; the base class is asked only when there
  // is no answer at all.
  if (const std::optional<BOOL> answer = TranslateForDocument(*this, *document, *message)) return *answer;
  return Base::PreTranslateMessage(message);
}

template <class Base>
BOOL DocumentFrame<Base>::PreCreateWindow(CREATESTRUCTW& creation) {
  // Worked out once for each of the two frame classes, so a later change of the switch or the
  // record level has no effect.
  static const bool clientEdge = [] {
    if (IsSwitchSet<"KYTDlgForceClientEdge">()) return true;
    return l_KYTDialog::IsReplay() && RecordLevel("KYTDlgRemoveClientEdge") == 0;
  }();
  // The base class goes first because it may add the client edge itself, which the next line then
  // takes away.
  if (!Base::PreCreateWindow(creation)) return FALSE;
  if (!clientEdge) creation.dwExStyle &= ~WS_EX_CLIENTEDGE;
  return l_KYTDlgMfcPreCreateWindow(creation, kNativeClassName, GetDocument());
}

template <class Base>
BOOL DocumentFrame<Base>::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  l_KYTDlgDocument* document = GetDocument();
  // The session's thread waits until the host has heard of the end of the Windows session, and completed it.
  if (IsSessionMessage(message)) {
    if (document) document->OnSessionEvent();
    return TRUE;
  }
  switch (message) {
    // The plain title is kept in _title, and the native window gets the text made from it for
    // display. The two cases below answer from _title, so a caller reads back what it set and not
    // the displayed form. A null text keeps the title and shows it again.
    case WM_SETTEXT:
      if (lParam) _title.Set(reinterpret_cast<const wchar_t*>(lParam));
      *result = ShowTitle();
      return TRUE;
    case WM_GETTEXT: *result = _title.CopyTo(reinterpret_cast<wchar_t*>(lParam), wParam); return TRUE;
    case WM_GETTEXTLENGTH: *result = static_cast<LRESULT>(_title.Get().size()); return TRUE;
    case WM_HELP:
      *result = 0;
      if (document) {
        document->SetCurrentKeyboardCombination(KYTUnicodeString());
        *result = document->ExecuteHelp();
      }
      return TRUE;
    // OnActivateApp runs the default handling itself, unlike OnSettingChange, after which it is
    // run here; adding it to this case would run it twice.
    case WM_ACTIVATEAPP: OnActivateApp(wParam != 0); return TRUE;
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return TRUE;
    case WM_SETTINGCHANGE:
      OnSettingChange(static_cast<UINT>(wParam));
      *result = this->Default();
      return TRUE;
    case WM_MENUCHAR: {
      // The MDI frame passes over the system menu and the caption buttons of a maximized child in its menu bar.
      const auto menu = reinterpret_cast<HMENU>(lParam);
      const bool skip = kIsMDI && document && document->GetMenuBar() && menu == ::GetMenu(this->GetSafeHwnd()) &&
                        document->GetMenuBar()->GetPositionOffset() > 0;
      if (this->AnswerMenuChar(wParam, lParam, skip, *result)) return TRUE;
      *result = this->Default();
      return TRUE;
    }
    case WM_PAINT:
      // The tab strips of a frame restored from the taskbar paint over a menu bar that the system left as it was.
      if (kIsMDI && document && l_KYTInteractiveApplication::IsTabbedMDI() &&
          std::exchange(_menuBarRedrawPending, false))
        ::DrawMenuBar(this->GetSafeHwnd());
      return l_KYTDlgMfcCommonClass<Base>::OnWndMsg(message, wParam, lParam, result);
    case WM_FONTCHANGE:
      RemakeMenuAndStatusFonts();
      *result = this->Default();
      return TRUE;
    case WM_DPICHANGED:
    case WM_DPICHANGED_BEFOREPARENT:
    case WM_DPICHANGED_AFTERPARENT:
    case WM_GETDPISCALEDSIZE:
      TraceDpiMessage("l_KYTDlgMfcDocumentMDI", message, wParam, lParam);
      *result = this->Default();
      // Of these four messages the document hears of this one alone, after the default handling.
      if (message == WM_DPICHANGED && document) document->OnDPIChanged(l_KYTDlgWindow::SystemDPI);
      return TRUE;
    default: return l_KYTDlgMfcCommonClass<Base>::OnWndMsg(message, wParam, lParam, result);
  }
}

template <class Base>
LRESULT DocumentFrame<Base>::ShowTitle() {
  const std::wstring shown = _title.Shown(this->GetSafeHwnd(), GetDocument());
  // This goes straight to the default procedure. Setting the text in the usual way would send
  // WM_SETTEXT back to OnWndMsg, which would store the displayed form as the title and call this
  // again without end.
  return this->DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
}

template <class Base>
int DocumentFrame<Base>::OnCreate(CREATESTRUCTW* creation) {
  // Windows does not send WM_SETTEXT for the name given at creation, so without this a query for
  // the title would find none until someone set it.
  if (creation->lpszName) _title.Set(creation->lpszName);
  MarkWindowAsUnpinnable(this->GetSafeHwnd());
  SetTimer(this->GetSafeHwnd(), kHeartbeatTimer, kHeartbeatPeriod, nullptr);
  return Base::OnCreate(creation);
}

template <class Base>
void DocumentFrame<Base>::PostNcDestroy() {
  if (l_KYTDlgDocument* document = GetDocument()) {
    // The link to the document is cut while the frame still exists, and the local pointer serves
    // for the last call. No member may be touched after that call.
    this->ForgetLetter();
    // This deletes the frame.
    document->ResetCWnd();
  }
}

template <class Base>
void DocumentFrame<Base>::OnClose() {
  l_KYTDlgDocument* document = GetDocument();
  if (!document) return;
  KYTVBAApplication* scripting = KYTVBAApplication::SharedInstance();
  // The first hook is asked only for the application's main window, and its failure keeps the
  // window open.
  if (scripting && AfxGetMainWnd() == this && FAILED(scripting->BeforeOnClose())) return;
  // The default handling, which would destroy the window at once, is left out: the document
  // decides. The frame may be gone afterwards, so what follows uses a local only.
  document->close();
  if (scripting) scripting->AfterOnClose();
}

template <class Base>
void DocumentFrame<Base>::OnEnable(BOOL enable) {
  KYTVBAApplication* scripting = KYTVBAApplication::SharedInstance();
  // A failure skips both the default handling and the closing hook.
  if (scripting && FAILED(scripting->BeforeOnEnable(enable))) return;
  this->Default();
  if (scripting) scripting->AfterOnEnable(enable);
}

template <class Base>
void DocumentFrame<Base>::OnActivate(UINT state, HWND other, BOOL minimized) {
  // The application's own scripting hooks never refuse an activation, so no refusal is handed back to Windows.
  KYTVBAApplication* scripting = KYTVBAApplication::SharedInstance();
  if (scripting && FAILED(scripting->BeforeOnActivate(state, other, minimized))) return;
  l_KYTDlgDocument* document = GetDocument();
  const bool active = state != WA_INACTIVE;
  if (document && active) {
    document->SetHybridActiveWindow(kIsMDI ? document->ActiveMDIChild() : nullptr);
  } else if (document && (!other || !IsLibraryTopLevel(other))) {
    // When another dialog box or frame of the library becomes active, the old entry stays for that
    // window to replace. Otherwise the single-document frame clears it only if it names the
    // document itself, and the MDI frame only if it names an MDI child.
    const l_KYTDlgWindow* held = document->GetHybridActiveWindow();
    if (!kIsMDI && held == document) document->SetHybridActiveWindow(nullptr);
    if (kIsMDI && held && held->HasStyle(KYTDlgWndChildMDI)) document->SetHybridActiveWindow(nullptr);
  }
  this->Default();

  // The focus is handled after the default procedure, which on activation puts it on the frame
  // itself and would undo the restoring. An MDI frame keeps the earlier window when nothing has
  // the focus, while a single-document frame stores even null. If the MDI frame has no window to
  // return to, the last entry of _focusThieves gets the focus.
  if (!active) {
    const HWND focus = ::GetFocus();
    if constexpr (kIsMDI) {
      if (focus) LastFocusedWindow() = focus;
    } else {
      _focusToRestore = focus;
    }
  } else if (const HWND back = kIsMDI ? LastFocusedWindow() : _focusToRestore; back && IsWindow(back)) {
    ::SetFocus(back);
  } else if (kIsMDI && !l_KYTDlgEditor::_focusThieves.empty()) {
    ::SetFocus(l_KYTDlgEditor::_focusThieves.back());
  }
  if (scripting) scripting->AfterOnActivate(state, other, minimized);
}

template <class Base>
void DocumentFrame<Base>::OnActivateApp(bool active) {
  this->Default();
  if (active) {
    const HWND window = GetActiveWindow();
    // An owned dialog box is not a child in this sense, so while one is active the frame is not
    // raised here.
    if (window && (window == this->GetSafeHwnd() || IsChild(this->GetSafeHwnd(), window))) {
      this->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  } else if (const HWND focus = ::GetFocus(); kIsMDI && focus) {
    LastFocusedWindow() = focus;
  }
  if constexpr (kIsMDI) {
    // The cast relies on l_KYTDlgMfcDocumentMDI being the class built on this instantiation; a
    // second class derived from it would break this line.
    static_cast<l_KYTDlgMfcDocumentMDI*>(this)->ForgetTaskbarActivation();
    // The redraw waits for the next WM_PAINT, since a minimized frame shows no menu bar.
    if (active && ::IsIconic(this->GetSafeHwnd())) _menuBarRedrawPending = true;
  }
  if (GetDocument() && l_KYTDialog::GetApplication()) l_KYTDialog::GetApplication()->OnActivate(active);
}

template <class Base>
void DocumentFrame<Base>::OnSize(UINT type, int width, int height) {
  l_KYTDlgDocument* document = GetDocument();
  if (!document) {
    this->Default();
    return;
  }
  if constexpr (kIsMDI) {
    const bool childMaximized = document->IsActiveChildMaximized();
    if (!childMaximized) document->ChildIsNotMaximized();
    if (l_KYTInteractiveApplication::sImmersiveUI) {
      if (type == SIZE_RESTORED || type == SIZE_MINIMIZED) document->ConditionalShowRegularUI(true);
      if (type == SIZE_MAXIMIZED && childMaximized && !document->IsUIShowPending())
        document->ConditionalShowRegularUI(false);
    }
  }
  // A minimized window reports a size of 0 by 0, to which the document's contents must not be
  // fitted.
  if (type != SIZE_MINIMIZED) document->Resize(width, height);
}

template <class Base>
void DocumentFrame<Base>::OnMove(int x, int y) {
  // Windows parks a minimized window far off screen, and the document must not take that for its
  // position.
  if (GetDocument() && !(this->GetStyle() & WS_MINIMIZE)) GetDocument()->OnMove(x, y);
}

template <class Base>
void DocumentFrame<Base>::OnGetMinMaxInfo(MINMAXINFO* limits) {
  this->Default();
  const l_KYTDlgDocument* document = GetDocument();
  if (!document) return;
  if constexpr (!kIsMDI) {
    const CSize least = document->GetMinSize();
    // The document's minimum can raise the limit that Windows proposes, but not lower it.
    limits->ptMinTrackSize.x = std::max<LONG>(limits->ptMinTrackSize.x, least.cx);
    limits->ptMinTrackSize.y = std::max<LONG>(limits->ptMinTrackSize.y, least.cy);
  }
  if (document->GetFullScreen() || (!kIsMDI && l_KYTDialog::KYTNlsTestIsActivated())) {
    // Twice the screen, so that the frame may grow past its edges: a screen of 1920 by 1080 allows
    // 3840 by 2160.
    limits->ptMaxSize = limits->ptMaxTrackSize =
        CPoint(2 * GetSystemMetrics(SM_CXSCREEN), 2 * GetSystemMetrics(SM_CYSCREEN));
  }
}

template <class Base>
void DocumentFrame<Base>::OnSysCommand(UINT command, LPARAM lParam) {
  this->Default();
  // The document is fetched after the default handling, because a command such as closing may have
  // parted it from the frame by then.
  if (GetDocument()) GetDocument()->OnSysCommand(command, lParam);
}

template <class Base>
void DocumentFrame<Base>::OnTimer(UINT_PTR) {
  // The timer's id is not looked at, so a second timer set on this window would also reach the
  // document's OnTimer.
  if (GetDocument()) GetDocument()->OnTimer();
  this->Default();
}

template <class Base>
void DocumentFrame<Base>::OnMenuSelect(UINT item, UINT flags, HMENU) {
  l_KYTDlgDocument* document = GetDocument();
  if (!document) return;
  if (item < kFirstSystemCommand) {
    // For a popup the item is a position and not an id, so it only clears the help text. The
    // closing of a menu comes with flags 0xFFFF, which contain both bits, and clears it too.
    if (!(flags & (MF_POPUP | MF_SYSMENU))) {
      document->OnEvent(static_cast<int>(item), l_KYTDialog::kMenuSelectCode, nullptr);
    } else {
      document->SetStatusBarTemporaryText(KYTUnicodeString());
    }
    return;
  }
  // Only the library's own fields commit on it; a foreign field keeps its focus and hears nothing.
  if (const HWND focus = ::GetFocus(); focus && CWnd::FromHandleAs<CEdit>(focus))
    ::SendMessageW(focus, WM_KILLFOCUS, 0, 0);
  const KYTUnicodeString* help = SystemCommandHelp(item);
  document->SetStatusBarTemporaryText(help ? *help : KYTUnicodeString());
}

template <class Base>
void DocumentFrame<Base>::OnDropFiles(HDROP drop) {
  // The drop's handle comes whole on 64-bit Windows, so it needs none of the repairs of a handle cut to 32 bits.
  ::SetActiveWindow(this->GetSafeHwnd());
  // The index 0xFFFFFFFF asks for the number of files.
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT index = 0; index < count; ++index) {
    // A path is taken at its full length, which may exceed MAX_PATH.
    std::vector<wchar_t> path(DragQueryFileW(drop, index, nullptr, 0) + 1);
    DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size()));
    if (GetDocument()) GetDocument()->WindowsDroppedFile(path.data());
  }
  // Frees the drop's memory, so it has to follow the last query.
  DragFinish(drop);
}

template <class Base>
void DocumentFrame<Base>::OnSettingChange(UINT setting) {
  // A frame maximized without borders is fitted to the work area again when that changes, for
  // instance when the taskbar moves.
  if (setting != SPI_SETWORKAREA || !IsDocumentMaximizedWithoutBorders() || !(this->GetStyle() & WS_MAXIMIZE)) return;
  CRect workArea;
  if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0)) {
    this->SetWindowPos(nullptr, workArea.left, workArea.top, workArea.Width(), workArea.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

template <class Base>
void DocumentFrame<Base>::OnLButtonDown(UINT, CPoint point) {
  // The capture marks context-help mode; a click without it is an ordinary one.
  if (GetCapture() != this->GetSafeHwnd()) {
    this->Default();
    return;
  }
  // Releasing the capture calls OnCaptureChanged at once, which ends help mode before the search
  // starts.
  ReleaseCapture();
  l_KYTInteractiveApplication::m_bHelpOnContext = 0;
  _contextHelpPoint = this->ClientToScreen(point);
  struct Search {
    DocumentFrame* frame;
    bool found;
  } search{this, false};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM parameter) {
        auto& each = *reinterpret_cast<Search*>(parameter);
        if (IsWindowVisible(window)) each.found = each.frame->RunContextHelpAt(window, each.frame->_contextHelpPoint);
        // FALSE stops the enumeration, so a later window cannot overwrite a hit.
        return each.found ? FALSE : TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
}

template <class Base>
bool DocumentFrame<Base>::RunContextHelpAt(HWND window, CPoint point) {
  const auto holds = [point](HWND each) {
    CRect rect;
    return GetWindowRect(each, &rect) && rect.PtInRect(point);
  };
  if ((GetWindowLongW(window, GWL_STYLE) & WS_POPUP) && holds(window) && IsWindowVisible(window)) return true;
  // The children are listed before any help runs, as a handler may change the windows. They are
  // then tried from the bottom of the stacking order up.
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const int id = GetDlgCtrlID(*child);
    if (id == kStaticControlId || !IsWindowVisible(*child) || !holds(*child)) continue;
    // The innermost control goes first. With a button of id 1200 in a panel of id 40, 1200 is
    // asked, and 40 only if that had no help. Ids 0 and 1 are never asked.
    if (!IsSkippedForContextHelp(*child) && RunContextHelpAt(*child, point)) return true;
    if (id > 1 && GetDocument() && GetDocument()->OnEventSensitiveHelp(id)) return true;
  }
  return false;
}

template <class Base>
void DocumentFrame<Base>::OnCaptureChanged(HWND) {
  l_KYTInteractiveApplication::m_bHelpOnContext = 0;
  this->Default();
}

template <class Base>
void DocumentFrame<Base>::OnSetFocus(HWND previous) {
  l_KYTDlgDocument* document = GetDocument();
  if (!kIsMDI && document && IsFrameProjectModeActive()) {
    const l_KYTDialog* first = l_KYTDialog::FindWindowExW(document, nullptr, KYTString(), KYTString(), {});
    // In project mode the frame does not keep the focus but hands it to the first window found
    // under the document.
    if (first && first->GetHwnd()) return first->GetCWnd()->SetFocus();
  }
  Base::OnSetFocus(previous);
}

template <class Base>
void DocumentFrame<Base>::OnWindowPosChanged(WINDOWPOS* position) {
  // The suffix follows the DPI of the monitor on which the frame now lies.
  if (_title.IsStale(this->GetSafeHwnd(), GetDocument())) ShowTitle();
  Base::OnWindowPosChanged(position);
}

template <class Base>
COLORREF DocumentFrame<Base>::BackgroundColour() const {
  if (!kIsMDI && l_KYTInteractiveApplication::LookY2) {
    // 0 stands for a missing resource here, so a black one also falls back to the system colour.
    if (const COLORREF look = l_KYTDlgRsc::GetRGBRsc("SDIMainWindowBackground.color", 0, 0, 0); look != 0) return look;
  }
  return GetSysColor(COLOR_BTNFACE);
}

template <class Base>
BOOL DocumentFrame<Base>::OnEraseBkgnd(CDC* dc) {
  // TRUE tells Windows that the background is done, although nothing was painted, and so prevents
  // a further erase.
  if (kIsMDI || !GetDocument() || l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return TRUE;
  if (!dc) return FALSE;
  if (l_KYTInteractiveApplication::LookY2)
    ExcludeChildrenFromClip(this->GetSafeHwnd(), this->GetSafeHwnd(), nullptr, dc->GetSafeHdc());
  dc->FillSolidRect(this->GetClientRect(), BackgroundColour());
  return TRUE;
}

template <class Base>
LRESULT DocumentFrame<Base>::OnPrint(CDC* dc, UINT flags) {
  if (!GetDocument() || !l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return Base::OnPrint(dc, flags);
  // OnEraseBkgnd paints nothing on this path, so the background has to be filled here.
  if (dc) PrintHook(dc->GetSafeHdc());
  return 0;
}

template <class Base>
bool DocumentFrame<Base>::PrintHook(HDC dc) {
  CDC(dc).FillSolidRect(this->GetClientRect(), BackgroundColour());
  return true;
}

// The header declares both instantiations extern and the bodies are in this file, so a frame on
// another base class needs a line in both places.
template class DocumentFrame<CFrameWnd>;
template class DocumentFrame<CMDIFrameWndEx>;

}  // namespace wexlorn

BOOL l_KYTDlgMfcPopupFather::PreTranslateMessage(MSG* message) {
  CWnd* frame = CWnd::FromHandlePermanent(GetWindow(GetSafeHwnd(), GW_OWNER));
  // A frame disabled by a modal dialog box gets no keys. The frame remembers a message passed on
  // here and ignores it when it arrives a second time.
  return frame && frame->IsWindowEnabled() && frame->PreTranslateMessage(message);
}

void l_KYTDlgMfcPopupFather::OnActivate(UINT state, HWND, BOOL) {
  Default();
  if (state == WA_INACTIVE) return;
  if (const HWND owner = GetWindow(GetSafeHwnd(), GW_OWNER)) ::SetActiveWindow(owner);
}

void l_KYTDlgMfcPopupFather::OnWindowPosChanging(WINDOWPOS* position) {
  // The request is rewritten before the default handling sees it, so no caller can move the window
  // into view; its size is left as asked.
  position->x = kPlace.x;
  position->y = kPlace.y;
  Default();
}
