#pragma once

#include "platform/scripting/KYTVBAApplication.h"
#include "platform/wnd/CCriticalSection.h"
#include "wexlorn/Api.h"

class l_KYTInteractiveApplication;

/// The application as the message loop sees it: start-up, idle time, double clicks, the wait cursor and the exit.
class WEXLORN_API l_KYTMfcInteractiveApplication : public KYTVBAApplication {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTMfcInteractiveApplication, CWinApp)

  /// What `InitInstance` answers when the host has shown no window yet. The message loop runs all the same.
  static constexpr BOOL kStartedWithoutMainWindow = 2;

  BOOL InitInstance() override;
  BOOL PreTranslateMessage(MSG* message) override;
  BOOL OnIdle(LONG count) override;
  int ExitInstance() override;
  void DoWaitCursor(int code) override;
  /// Held while the wait count changes or is read, when the session's thread shows the wait cursor.
  CCriticalSection& WaitCountLock() { return _waitCountLock; }

 private:
  void StartScripting();
  void StartToolkit();
  void StartSession();
  bool CompletesDoubleClick(const MSG& press) const;

  l_KYTInteractiveApplication* _letter = nullptr;
  UINT_PTR _regularTimer = 0;
  MSG _lastPress{};
  CCriticalSection _waitCountLock;
};
