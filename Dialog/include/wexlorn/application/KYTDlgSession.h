#pragma once

#include "wexlorn/Api.h"

class l_KYTDlgSession;

/// The end of the user's Windows session and the suspension of the machine, as the main window's session notification
/// reports them. A thread of its own answers Windows, and waits for `Complete` before it does: the host's callback may
/// ask the user first, and must always complete.
class WEXLORN_API KYTDlgSession {
 public:
  /// What Windows last asked or said.
  enum KYTDlgSessionState : unsigned {
    KYTDlgNoSessionEvent = 0,
    KYTDlgQueryEndSession = 1,
    KYTDlgEndSession = 2,
    KYTDlgQuerySuspend = 3,
    KYTDlgSuspend = 4,
    KYTDlgQuerySuspendFailed = 5,
    KYTDlgResumeCritical = 6,
    KYTDlgResumeSuspend = 7,
  };

  /// The host's answer to a query. Any status but `KYTDlgRefuse` lets it pass.
  enum KYTDlgCompletionStatus : unsigned {
    KYTDlgNoAnswer = 0,
    KYTDlgAccept = 1,
    KYTDlgRefuse = 2,
  };

  KYTDlgSession();
  KYTDlgSession(const KYTDlgSession&) = delete;
  KYTDlgSession& operator=(const KYTDlgSession&) = delete;
  virtual ~KYTDlgSession();

  KYTDlgSessionState GetState() const;
  /// Whether the host may ask the user before it completes.
  bool CanPromptUser() const;
  /// Answers the event that the notification reported. Nothing happens before the first event.
  void Complete(KYTDlgCompletionStatus status);
  KYTDlgCompletionStatus GetStatus() const;

  l_KYTDlgSession* GetLetter() const { return _letter; }

 private:
  l_KYTDlgSession* _letter;
};
