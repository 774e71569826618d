#include "wexlorn/application/KYTDlgSession.h"

#include "wexlorn/application/l_KYTDlgSession.h"

KYTDlgSession::KYTDlgSession() : _letter(new l_KYTDlgSession) {}

KYTDlgSession::~KYTDlgSession() {
  delete _letter;
}

KYTDlgSession::KYTDlgSessionState KYTDlgSession::GetState() const {
  return _letter ? _letter->GetState() : KYTDlgNoSessionEvent;
}

bool KYTDlgSession::CanPromptUser() const {
  return _letter && _letter->CanPromptUser();
}

void KYTDlgSession::Complete(KYTDlgCompletionStatus status) {
  if (_letter) _letter->Complete(status);
}

KYTDlgSession::KYTDlgCompletionStatus KYTDlgSession::GetStatus() const {
  return _letter ? _letter->GetStatus() : KYTDlgNoAnswer;
}
