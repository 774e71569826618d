/*
 * Runs a hidden window on a thread of its own, offers that window's messages to the session, and
 * shows the wait cursor when the application stays busy. InitInstance stays in the window's modal
 * loop for as long as the session runs. The busy message starts a one-shot timer, whose callback
 * finds the thread through runningThread and checks the wait count before it sets the cursor.
 */
#include "application/l_KYTDlgMfcSessionThread.h"

#include <mutex>

#include "platform/wnd/CWinApp.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/application/l_KYTDlgSession.h"
#include "wexlorn/application/l_KYTMfcInteractiveApplication.h"

namespace {

/// A thread timer knows no object, and there is one session thread.
l_KYTDlgMfcSessionThread* runningThread = nullptr;

}  // namespace

l_KYTDlgMfcSessionThread::l_KYTDlgMfcSessionThread(l_KYTDlgSession* session, UINT threadEndMessage,
                                                   UINT busyCursorMessage, int delay)
    : _session(session), _threadEndMessage(threadEndMessage), _busyCursorMessage(busyCursorMessage), _delay(delay) {}

l_KYTDlgMfcSessionThread::~l_KYTDlgMfcSessionThread() {
  if (_busyCursorTimer) KillTimer(nullptr, _busyCursorTimer);
  if (runningThread == this) runningThread = nullptr;
}

BOOL l_KYTDlgMfcSessionThread::InitInstance() {
  runningThread = this;
  // Lives on the stack, which works because the modal loop runs inside this method. The main
  // window is reset before it goes.
  l_KYTDlgMfcSessionWindow window(_session);
  const wchar_t* className = AfxRegisterWndClass(0);
  if (!className || !window.CreateEx(0, className, L"ZELKASessionWnd", 0, 0, 0, 0, 0, nullptr, nullptr)) return FALSE;
  SetMainWnd(&window);
  window.RunModalLoop();
  SetMainWnd(nullptr);
  window.DestroyWindow();
  return TRUE;
}

BOOL l_KYTDlgMfcSessionThread::OnThreadMessage(UINT message, WPARAM, LPARAM) {
  // An identifier of 0 means no message; without the second test WM_NULL would match it.
  if (message == _threadEndMessage && message != 0) {
    AfxEndThread(0);
    return TRUE;
  }
  if (message == _busyCursorMessage && message != 0) {
    RestartBusyCursorTimer();
    return TRUE;
  }
  return FALSE;
}

// The delay counts from the last time that the wait count stayed positive.
void l_KYTDlgMfcSessionThread::RestartBusyCursorTimer() {
  if (_busyCursorTimer) KillTimer(nullptr, _busyCursorTimer);
  // Without a window the system picks the timer's identifier, so the returned one must be kept for
  // KillTimer.
  _busyCursorTimer = SetTimer(nullptr, 0, static_cast<UINT>(_delay), OnBusyCursorTimer);
}

void CALLBACK l_KYTDlgMfcSessionThread::OnBusyCursorTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  // Cleared only if it is still this timer, so that a newer one remains known and can be killed.
  if (runningThread && runningThread->_busyCursorTimer == timer) runningThread->_busyCursorTimer = 0;
  auto* application = dynamic_cast<l_KYTMfcInteractiveApplication*>(AfxGetApp());
  if (!application) return;
  // Held to the end, so the count is read and the cursor set under one lock.
  const std::scoped_lock lock(application->WaitCountLock());
  if (application->GetWaitCursorCount() <= 0) return;
  // A thread sets the cursor of the windows whose input it shares.
  const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  const DWORD own = GetCurrentThreadId();
  const bool attached = foreground && foreground != own && AttachThreadInput(own, foreground, TRUE);
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  // Undone at once, as attached threads share their input state.
  if (attached) AttachThreadInput(own, foreground, FALSE);
}

BOOL l_KYTDlgMfcSessionWindow::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The session comes first; what it handles does not reach the default processing.
  if (_session && _session->HandleBroadcast(message, wParam, lParam, result)) return TRUE;
  return CWnd::OnWndMsg(message, wParam, lParam, result);
}
