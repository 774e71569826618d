#pragma once

#include "platform/Win32.h"
#include "platform/wnd/CCriticalSection.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/Api.h"
#include "wexlorn/application/KYTDlgSession.h"

/// The letter of the session. Its thread owns the hidden window "ZELKASessionWnd", which receives the end-of-session
/// and power broadcasts, posts "ZELKASessionMsg" to the main window, and waits for the answer.
/// The same thread shows the wait cursor while the UI thread is busy.
class WEXLORN_API l_KYTDlgSession {
 public:
  using State = KYTDlgSession::KYTDlgSessionState;
  using Status = KYTDlgSession::KYTDlgCompletionStatus;

  l_KYTDlgSession();
  l_KYTDlgSession(const l_KYTDlgSession&) = delete;
  l_KYTDlgSession& operator=(const l_KYTDlgSession&) = delete;
  virtual ~l_KYTDlgSession();

  State GetState() const;
  bool CanPromptUser() const;
  void Complete(Status status);
  Status GetStatus() const;

  /// What the main window recognises as the session's message.
  UINT GetSessionMessage() const { return _sessionMessage; }
  /// Milliseconds before the wait cursor shows; below 1, the UI thread shows it at once.
  int GetBusyCursorDelay() const { return _busyCursorDelay; }
  bool ShowsBusyCursor() const { return _busyCursorDelay > 0; }
  /// Has the session's thread show the wait cursor after the delay, unless the wait count is 0 by then.
  void PostBusyCursor() const;

  /// On the session's thread: takes a broadcast and answers it, once the host has completed. False for any other
  /// message.
  bool HandleBroadcast(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 private:
  UINT _sessionMessage;
  UINT _threadEndMessage;
  UINT _busyCursorMessage = 0;
  HWND _mainWindow = nullptr;
  wexlorn::UniqueKernelHandle _syncEvent;
  mutable CCriticalSection _lock;
  int _busyCursorDelay;
  DWORD _threadId = 0;  ///< Its object deletes itself when it ends.
  wexlorn::UniqueKernelHandle _threadHandle;
  bool _ending = false;
  Status _status = KYTDlgSession::KYTDlgNoAnswer;
  State _state = KYTDlgSession::KYTDlgNoSessionEvent;
  bool _canPromptUser = true;
};
