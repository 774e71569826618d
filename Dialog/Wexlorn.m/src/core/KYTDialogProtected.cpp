#include "wexlorn/core/KYTDialogProtected.h"

#include "core/RecordLevels.h"
#include "platform/record/KYTRecord.h"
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

bool KYTDialogProtected::PngPriorityOnBmp() {
  constexpr const char* kLevel = "Q7PngBmpPriority";
  const KYTRecord* record = KYTRecord::GetMain();
  if (!record) return false;
  StoreRecordLevel(kLevel, 1);
  return !record->IsReplay() || RecordLevel(kLevel) == 1;
}
