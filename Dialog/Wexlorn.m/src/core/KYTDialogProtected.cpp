#include "wexlorn/core/KYTDialogProtected.h"

#include "wexlorn/core/Pairing.h"

using namespace wexlorn;

const char* KYTDialogProtected::CursorDefinitionChanged() {
  return DeclareEvent("KYTDialogProtectedCursorDefinitionChangedEvt");
}

KYTDlgCursorDefinitionChangedNotification* KYTDialogProtected::GetCursorDefinitionChangedNotification(
    KYTDialog* object) {
  return LetterOf(object) ? l_KYTDialog::GetCursorDefinitionChangedNotification() : nullptr;
}

KYTDlgTitleChangedNotification* KYTDialogProtected::GetTitleChangedNotification(KYTDialog* object) {
  return LetterOf(object) ? l_KYTDialog::GetTitleChangedNotification() : nullptr;
}
