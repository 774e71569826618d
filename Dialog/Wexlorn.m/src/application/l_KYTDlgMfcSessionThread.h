#pragma once

#include "platform/wnd/CWinThread.h"
#include "platform/wnd/CWnd.h"

class l_KYTDlgSession;

/// The thread of the session: it answers the broadcasts of Windows and shows the wait cursor for the UI thread.
/// It deletes itself when it ends.
class l_KYTDlgMfcSessionThread : public CWinThread {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSessionThread, CWinThread)

  l_KYTDlgMfcSessionThread(l_KYTDlgSession* session, UINT threadEndMessage, UINT busyCursorMessage, int delay);
  ~l_KYTDlgMfcSessionThread() override;

  BOOL InitInstance() override;

 protected:
  BOOL OnThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static void CALLBACK OnBusyCursorTimer(HWND, UINT, UINT_PTR timer, DWORD);
  void RestartBusyCursorTimer();

  l_KYTDlgSession* _session;
  UINT _threadEndMessage;
  UINT _busyCursorMessage;
  int _delay;
  UINT_PTR _busyCursorTimer = 0;
};

/// The hidden top-level window of the session's thread.
class l_KYTDlgMfcSessionWindow : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSessionWindow, CWnd)

  explicit l_KYTDlgMfcSessionWindow(l_KYTDlgSession* session) : _session(session) {}

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  l_KYTDlgSession* _session;
};
