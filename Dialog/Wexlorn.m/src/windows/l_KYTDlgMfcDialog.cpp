#include "wexlorn/windows/l_KYTDlgMfcDialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/scripting/KYTVBAApplication.h"
#include "platform/wnd/CFrameWnd.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/controls/l_KYTDlgRadioButton.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"
#include "wexlorn/graphics/l_KYTDlgMfcAdvancedAPI.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/WindowTitle.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/l_KYTDlgMfcDocument.h"

using namespace wexlorn;

namespace {

constexpr UINT_PTR kRepaintTimerId = 1;
constexpr UINT kRepaintDelay = 100;
constexpr int kMinimumSizeSlack = 5;
/// The window style with which a floating window's caption follows that of its frame.
constexpr DWORD kSyncActiveStyle = 0x100;

}  // namespace

l_KYTDlgMfcDialog::l_KYTDlgMfcDialog(l_KYTDlgDialog* letter) : l_KYTDlgMfcCommonClass(letter) {}

l_KYTDlgDialog* l_KYTDlgMfcDialog::GetDialog() const {
  return static_cast<l_KYTDlgDialog*>(GetLetter());
}

BOOL l_KYTDlgMfcDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_SETTEXT:
      _title.Set(reinterpret_cast<const wchar_t*>(lParam));
      *result = ShowTitle();
      return TRUE;
    case WM_GETTEXT: *result = _title.CopyTo(reinterpret_cast<wchar_t*>(lParam), wParam); return TRUE;
    case WM_GETTEXTLENGTH: *result = static_cast<LRESULT>(_title.Get().size()); return TRUE;

    case WM_SIZING: KeepRatioWhileSizing(wParam, *reinterpret_cast<RECT*>(lParam)); return FALSE;
    case WM_INITMENUPOPUP:
      if (HIWORD(lParam)) PruneSystemMenu(reinterpret_cast<HMENU>(wParam));
      return TRUE;
    case WM_ENTERMENULOOP: OnEnterMenuLoop(); return TRUE;
    case WM_HELP: *result = OnHelp(); return TRUE;
    case kDisableModalMessage: *result = TRUE; return TRUE;
    case CFrameWnd::kFloatStatusMessage: *result = OnFloatStatus(wParam); return TRUE;

    case WM_DPICHANGED:
    case WM_DPICHANGED_BEFOREPARENT:
    case WM_DPICHANGED_AFTERPARENT:
    case WM_GETDPISCALEDSIZE:
      TraceDpiMessage("l_KYTDlgMfcDialog", message, wParam, lParam);
      *result = Default();
      if (message == WM_DPICHANGED && GetDialog()) GetDialog()->OnDPIChanged(l_KYTDlgWindow::SystemDPI);
      return TRUE;
    default: return l_KYTDlgMfcCommonClass::OnWndMsg(message, wParam, lParam, result);
  }
}

int l_KYTDlgMfcDialog::OnCreate(CREATESTRUCTW* creation) {
  if (creation->lpszName) _title.Set(creation->lpszName);
  return CDialog::OnCreate(creation);
}

void l_KYTDlgMfcDialog::PostNcDestroy() {
  if (GetDialog()) GetDialog()->ResetCWnd();
}

void l_KYTDlgMfcDialog::OnActivate(UINT state, HWND other, BOOL minimized) {
  KYTVBAApplication* scripting = KYTVBAApplication::SharedInstance();
  if (scripting && FAILED(scripting->BeforeOnActivate(state, other, minimized))) return;

  // The letter is held during a message, and so is this object.
  l_KYTDlgDialog* dialog = GetDialog();
  const bool active = state != WA_INACTIVE;
  if (dialog) dialog->SetLastCalledEvent(l_KYTDlgWindow::ActivationEvent);
  // Only a dialog box of a main window is watched: the monitor keeps it in front of that window.
  if (l_KYTDlgDocument* document = dialog ? dialog->GetDocumentWindow() : nullptr) {
    if (active) {
      document->SetHybridActiveWindow(dialog);
      dialog->StartMonitor();
    } else {
      if ((!other || !IsLibraryTopLevel(other)) && document->GetHybridActiveWindow() == dialog) {
        document->SetHybridActiveWindow(nullptr);
      }
      if (other && GetWindowThreadProcessId(other, nullptr) == GetCurrentThreadId() && !IsOwnAncestor(other)) {
        dialog->StopMonitor();
      }
    }
    document->SetActiveWindow(dialog, active);
  }
  if (active && dialog && !dialog->IsShown() && !IsWindowVisible() && ::IsWindowVisible(other)) {
    SetActiveWindow(other);
    Default();
  } else if (active) {
    ActivateKeepingRadioGroup();
  } else {
    if (const HWND focus = GetFocus(); RadioButtonOf(focus)) _savedFocus = focus;
    Default();
  }

  if (active && dialog && IsDoubleBuffered()) dialog->RedrawDefaultPushButton();
  if (scripting) scripting->AfterOnActivate(state, other, minimized);
  if (!dialog) return;
  if (const KYTDialog* object = dialog->GetAPIObject(); object && !object->IsCapture() && !object->IsReplay()) {
    active ? dialog->Advise<KYTDiaActivateNotification>() : dialog->Advise<KYTDiaDeactivateNotification>();
  }
  dialog->SetLastCalledEvent(l_KYTDlgWindow::NoEvent);
}

l_KYTDlgRadioButton* l_KYTDlgMfcDialog::RadioButtonOf(HWND window) const {
  if (!window || !::IsChild(GetSafeHwnd(), window) || !FromHandleAs<l_KYTDlgMfcPushButton>(window)) return nullptr;
  l_KYTDialog* letter = LetterLink::LetterOf(window);
  return letter && letter->IsAKindOf(Kind::RadioButton) ? static_cast<l_KYTDlgRadioButton*>(letter) : nullptr;
}

// The system clicks an automatic radio button that gets the focus back, which would change its group.
void l_KYTDlgMfcDialog::ActivateKeepingRadioGroup() {
  const WeakLetter<l_KYTDlgRadioButton> saved = RadioButtonOf(_savedFocus);
  l_KYTDialog* father = saved ? saved->GetParent() : nullptr;
  const WeakLetter<> checked = father ? father->GetSelectedBrother(saved->GetNumChild()) : nullptr;
  const bool inhibits = saved && checked.Get() != saved.Get();
  if (inhibits) saved->SetInhibated(true);
  Default();
  if (!inhibits) return;
  if (checked && checked->IsAKindOf(Kind::RadioButton)) {
    auto& radio = static_cast<l_KYTDlgRadioButton&>(*checked);
    radio.SetState(KYTDlgCheck, false);
    radio.ShowStateAgain();
  }
  if (saved) {
    saved->SetInhibated(false);
    saved->ShowStateAgain();
  }
}

LRESULT l_KYTDlgMfcDialog::OnHelp() {
  l_KYTDlgDocument* document = GetDialog() ? GetDialog()->GetDocumentWindow() : nullptr;
  return document ? document->ExecuteHelp() : 0;
}

void l_KYTDlgMfcDialog::OnClose() {
  if (!GetDialog()) return;
  GetDialog()->SetResponse(l_KYTDlgDialog::Response::Close);
  GetDialog()->close();
}

void l_KYTDlgMfcDialog::OnMove(int x, int y) {
  if (GetDialog()) GetDialog()->OnMove(x, y);
}

void l_KYTDlgMfcDialog::OnSize(UINT, int width, int height) {
  if (!GetDialog()) return;
  // The older image path draws a bar that stretches with the window.
  if (!IsDoubleBuffered()) Invalidate(FALSE);
  Default();
  GetDialog()->OnSize(width, height);
}

void l_KYTDlgMfcDialog::OnGetMinMaxInfo(MINMAXINFO* limits) {
  Default();
  if (!GetDialog()) return;
  const CSize frame = GetWindowRect().Size() - GetClientRect().Size();
  // A host may ask for any minimum; a window is at most 16 bits wide and high.
  constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
  const CSize asked = GetDialog()->GetMinSize();
  const CSize least = CSize(std::clamp<int>(asked.cx, 0, kLargest), std::clamp<int>(asked.cy, 0, kLargest)) + frame +
                      CSize(kMinimumSizeSlack, kMinimumSizeSlack);
  limits->ptMinTrackSize =
      CPoint(std::max(limits->ptMinTrackSize.x, least.cx), std::max(limits->ptMinTrackSize.y, least.cy));
  if (!GetDialog()->GetFullScreen()) return;
  limits->ptMaxSize = limits->ptMaxTrackSize =
      CPoint(2 * GetSystemMetrics(SM_CXSCREEN), 2 * GetSystemMetrics(SM_CYSCREEN));
}

void l_KYTDlgMfcDialog::KeepRatioWhileSizing(WPARAM edge, RECT& drag) const {
  const float ratio = GetDialog() && GetDialog()->HasStyle(KYTDlgWndKeepRatio) ? GetDialog()->GetRatioSize() : 0;
  if (ratio == 0) return;
  const CSize client = GetClientRect().Size();
  CSize growth = CSize(static_cast<int>(static_cast<float>(client.cy) * ratio),
                       static_cast<int>(static_cast<float>(client.cx) / ratio)) -
                 client;
  if (edge == WMSZ_LEFT || edge == WMSZ_RIGHT) {
    growth.cx = 0;
  } else if (edge == WMSZ_TOP || edge == WMSZ_BOTTOM) {
    growth.cy = 0;
  } else {
    growth = CSize(std::max<int>(growth.cx, 0), std::max<int>(growth.cy, 0));
  }

  const bool movesLeft = edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT;
  const bool movesTop = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
  movesLeft ? drag.left -= growth.cx : drag.right += growth.cx;
  movesTop ? drag.top -= growth.cy : drag.bottom += growth.cy;
}

void l_KYTDlgMfcDialog::OnWindowPosChanged(WINDOWPOS*) {
  if (_title.IsStale(GetSafeHwnd(), GetDialog())) ShowTitle();
  RaiseWhileMonitored();
  Default();
}

void l_KYTDlgMfcDialog::OnShowWindow(BOOL show, UINT) {
  // Windows shows the popups of an owner that is restored, also one that the host has hidden meanwhile.
  if (!show || !GetDialog() || GetDialog()->IsShown()) Default();
}

void l_KYTDlgMfcDialog::OnSysCommand(UINT command, LPARAM lParam) {
  l_KYTDlgDialog* dialog = GetDialog();
  if (dialog && command == SC_CONTEXTHELP && dialog->HasStyle(KYTDlgWndTitleBarHelp)) {
    SendMessage(WM_NCACTIVATE, TRUE);
    dialog->OnButtonSelected(KYTDlgWndHELP);
  } else {
    Default();
  }
  if (dialog) dialog->OnSysCommand(command, lParam);
}

void l_KYTDlgMfcDialog::PruneSystemMenu(HMENU menu) const {
  if (!GetDialog()) return;
  if (!GetDialog()->HasStyle(KYTDlgWndNoButton)) DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
  if (!GetDialog()->HasStyle(KYTDlgWndNoResize)) return;
  for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE}) DeleteMenu(menu, command, MF_BYCOMMAND);
}

void l_KYTDlgMfcDialog::OnEnterMenuLoop() {
  l_KYTInteractiveApplication* application = l_KYTDialog::GetApplication();
  if (!application || !GetDialog()) return;
  AfxGetApp()->DoWaitCursor(-1);
  GetDialog()->DispatchCallbacks(KYTDlgDocumentProtected::MenuSelected());
  application->UpdateDisplay();
}

LRESULT l_KYTDlgMfcDialog::OnFloatStatus(WPARAM request) {
  if (!GetDialog() || !GetDialog()->HasStyle(KYTDlgWndNoDecoration)) return Default();
  if (request & (CFrameWnd::FloatShow | CFrameWnd::FloatHide)) {
    const UINT visibility = request & CFrameWnd::FloatShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    SetWindowPos(nullptr, 0, 0, 0, 0, visibility | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (request & (CFrameWnd::FloatActivate | CFrameWnd::FloatDeactivate)) {
    ModifyStyle(kSyncActiveStyle, 0);
    SendMessage(WM_NCACTIVATE, (request & CFrameWnd::FloatActivate) != 0);
    ModifyStyle(0, kSyncActiveStyle);
  }
  return (request & CFrameWnd::FloatSyncActive) != 0;
}

LRESULT l_KYTDlgMfcDialog::ShowTitle() {
  const std::wstring text = _title.Shown(GetSafeHwnd(), GetDialog());
  return DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void l_KYTDlgMfcDialog::StartRepaintTimer() {
  if (_repaintTimer != RepaintTimer::NotStarted) return;
  if (SetTimer(GetSafeHwnd(), kRepaintTimerId, kRepaintDelay, nullptr)) _repaintTimer = RepaintTimer::Running;
}

void l_KYTDlgMfcDialog::OnTimer(UINT_PTR id) {
  if (id != kRepaintTimerId || _repaintTimer != RepaintTimer::Running) return CDialog::OnTimer(id);
  KillTimer(GetSafeHwnd(), id);
  _repaintTimer = RepaintTimer::Fired;
  Invalidate();
}

bool l_KYTDlgMfcDialog::IsOwnAncestor(HWND window) const {
  for (HWND self = GetSafeHwnd(); self; self = ::GetParent(self)) {
    if (self == window) return true;
  }
  return false;
}

void l_KYTDlgMfcDialog::RaiseWhileMonitored() {
  const l_KYTDlgDialog* dialog = GetDialog();
  if (!dialog || !dialog->IsMonitorStarted() || _raising || !IsWindowVisible() || !IsWindowEnabled()) return;
  const wexlorn::ScopedValue raising(_raising, true);
  if (dialog->HasStyle(KYTDlgWndModal)) {
    SetForegroundWindow(GetSafeHwnd());
    return;
  }
  const HWND foreground = GetForegroundWindow();
  const CWnd* main = AfxGetMainWnd();
  const bool ours = GetWindowThreadProcessId(foreground, nullptr) == GetCurrentThreadId() ||
                    (foreground && (foreground == KYTDlgWindowMonitor::GhostOf(GetSafeHwnd()) ||
                                    foreground == KYTDlgWindowMonitor::GhostOf(CWnd::HandleOf(main))));
  if (!ours) return;
  constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
  ::SetWindowPos(GetSafeHwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
}
