/*
 * Does the work that waits until the application is idle: deferred destruction, window updates,
 * requested drags and the removal of the busy cursor. OnIdle runs the cleanup first and the drag
 * last; ExplicitCleanUp runs the same cleanup on demand, and UpdateDisplay follows it with a drain
 * of the message queue. Once `_destroyHappened` is set, the cleanup finishes the application
 * instead of updating its windows.
 */
#include <algorithm>

#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/commands/KYTNotifier.h"
#include "wexlorn/application/StubMode.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/l_KYTDlgMarshalling.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

constexpr int kTotalUpdatePasses = 100;
constexpr UINT_PTR kEarlyRemovalTimerId = 0xCAFEFADD;

UINT_PTR earlyRemovalTimer = 0;

/// A viewer that hears the mouse leave in the middle of a command would capture an event that the replay never has.
bool IsViewerMouseLeave(const MSG& message) {
  if (message.message != WM_MOUSELEAVE) return false;
  const HWND parent = GetParent(message.hwnd);
  const l_KYTDialog* host = LetterLink::LetterOf(parent);
  return host && host->IsAKindOf(Kind::BlackBox) && CWnd::FromHandle(parent)->GetWindowText() == L"MotifObject";
}

/// Whether the message stays out of `UpdateDisplay`. A paint is never dropped: the system hands it out again until the
/// window is painted, so the loop would never end; that spares a look-up of the property for each window painted.
bool IsDropped(const MSG& message) {
  if (!message.hwnd) return true;
  return message.message != WM_PAINT && GetPropW(message.hwnd, L"NO_UPDATE_DISPLAY");
}

void DispatchWaitingMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    // In stub mode this message is all there is of `Destroy`: no idle pass will post it again.
    if (message.message == WM_QUIT && KYTDlgBouchon) return PostQuitMessage(static_cast<int>(message.wParam));
    // This also discards the ticks of timers that have no window, such as the early removal timer,
    // so an UpdateDisplay in the middle of a command does not take the busy cursor down.
    if (IsDropped(message)) continue;
    if (l_KYTDialog::IsCapture() && IsViewerMouseLeave(message)) {
      Print(
          "/RECORD CAPTURE/ WARNING / l_KYTInteractiveApplication::UpdateDisplay. "
          "WM_MOUSELEAVE message skipped for window handle=%p \n",
          static_cast<void*>(message.hwnd));
    } else {
      DispatchMessageW(&message);
    }
  }
}

}  // namespace

int l_KYTInteractiveApplication::m_BusyCursor = 1;

void l_KYTInteractiveApplication::OnIdle(int) {
  if (!_destroyHappened) KYTNotifier::ExecWorkProcCB();
  OnIdleCleanup();
  OnIdleDrag();
}

void l_KYTInteractiveApplication::OnIdleCleanup() {
  OnIdleCleanupSync();
  l_KYTDlgMarshalling::Cleanup();
}

void l_KYTInteractiveApplication::OnIdleCleanupSync() {
  ZombifyObjects();
  // A cleanup can be asked for from inside a global update, whose objects must then survive until
  // it is over.
  if (_globalUpdatesRunning <= 0) DestroyObject();
  if (_destroyHappened) {
    FinishApplication();
  } else {
    RunUpdatePasses();
  }
}

void l_KYTInteractiveApplication::RunUpdatePasses() {
  const int passes = IsSwitchSet<"KYTDlgTotalUpdate">() ? kTotalUpdatePasses : 1;
  for (int pass = 0; pass < passes; ++pass) {
    // Cleared before the pass, so that afterwards it tells whether the pass itself asked for
    // another. With the switch set, requests made in passes 1 and 2 but not in 3 end the loop
    // after 3.
    _updateRegistered = false;
    UpdateWindows(0);
    if (!_updateRegistered || _globalUpdateToStop) break;
  }
  _globalUpdateToStop = false;
}

void l_KYTInteractiveApplication::UpdateWindows(std::uint64_t forced) {
  // An update can open or close windows, so the loop walks a snapshot and skips null entries.
  for (l_KYTDlgWindow* window : SnapshotWindows()) {
    if (window) window->globalUpdate(forced);
  }
}

// Does nothing when called from within itself or while a message box is up. Unlike OnIdle it
// starts no drag.
void l_KYTInteractiveApplication::ExplicitCleanUp() {
  if (_explicitCleanUpRunning || sMessageBoxDisplayedOnWindows) return;
  const ScopedValue running(_explicitCleanUpRunning, true);
  OnIdleCleanup();
}

// The cleanup goes first, so that the paints it causes are among the messages dispatched. In a
// replay the queue is left alone unless a switch asks for it.
void l_KYTInteractiveApplication::UpdateDisplay() {
  ExplicitCleanUp();
  if (!l_KYTDialog::IsReplay() || IsSwitchSet<"KYTDlgUpdateDisplayEventLoopExecutedOnReplay">()) {
    DispatchWaitingMessages();
    if (!IsSwitchSet<"KYTDlgUpdateDisplayNoPendingDrawTriggering">()) {
      _callbacks.DispatchCallbacks(KYTInteractiveApplication_UPDATEDISPLAY_AFTERMESSAGELOOP_Evt, nullptr, nullptr);
    }
  }
  KYTDlgR5MWatcherObject::UpdateDisplay();
}

void CALLBACK l_KYTInteractiveApplication::RegularTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  l_KYTDlgMfcShortHelp::CheckPowerInput();
  l_KYTDlgMfcPushButton::CoolHotButtonIfLeft();
  if (The_l_KYTInteractiveApplication) The_l_KYTInteractiveApplication->RemoveBusyCursor(false);
}

void l_KYTInteractiveApplication::SetBusyCursor() {
  if (IsDragging() || l_KYTDialog::ThereIsAtLeastOneObjecWithCursorHidden()) return;
  KYTDlgR5MWatcherObject::SetBusyCursor();
  const HWND mainWindow = CWnd::HandleOf(_mfcApplication.GetMainWnd());
  const bool isTrackingMouse = mainWindow && GetCapture() == mainWindow;
  if (!IsBusyCursorShown() && !isTrackingMouse) _mfcApplication.DoWaitCursor(1);
  if (_removesBusyCursorEarly && !earlyRemovalTimer) {
    // With a null window SetTimer chooses the id itself, so its return value is kept. The tick is
    // delivered only when messages are dispatched again, normally after the command has returned
    // to the message loop.
    earlyRemovalTimer = SetTimer(nullptr, kEarlyRemovalTimerId, 0, EarlyRemoveBusyTimerProc);
  }
}

void CALLBACK l_KYTInteractiveApplication::EarlyRemoveBusyTimerProc(HWND, UINT, UINT_PTR timer, DWORD) {
  // SetTimer repeats until it is killed; one tick is enough.
  KillTimer(nullptr, timer);
  earlyRemovalTimer = 0;
  if (The_l_KYTInteractiveApplication) The_l_KYTInteractiveApplication->_mfcApplication.DoWaitCursor(-1);
}

void l_KYTInteractiveApplication::RemoveBusyCursor(bool force) {
  KYTDlgR5MWatcherObject::SetCursor(0);
  if (!IsBusyCursorShown() || IsDragging() || m_bHelpOnContext) return;
  // Unless forced, the cursor stays until every window is up to date, and RegularTimerProc keeps
  // trying. With no windows at all the condition holds at once.
  if (force || std::ranges::all_of(_windows, &l_KYTDialog::IsUpToDate)) _mfcApplication.DoWaitCursor(-1);
}
