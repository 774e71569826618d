/*
 * Finds the long help of a widget, or the nearest one up to its enclosing window, and opens it at
 * the cursor.
 */
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/core/l_KYTDialog.h"

KYTUnicodeString* l_KYTDialog::GetNearestLongHelp() {
  for (l_KYTDialog* object = this; object; object = object->GetParent()) {
    if (KYTUnicodeString& help = object->GetLongHelp(); !help.IsEmpty()) return &help;
    // A window ends the search, whatever lies above it.
    if (object->IsAKindOf(wexlorn::Kind::Window)) return nullptr;
  }
  return nullptr;
}

void l_KYTDialog::KYTDlgHelp(int option, int adviseWhenNone, int nearest) {
  // Without nearest the pointer is never null, even for an empty text, so adviseWhenNone has an
  // effect only together with nearest.
  const KYTUnicodeString* help = nearest ? GetNearestLongHelp() : &GetLongHelp();
  if (help) {
    POINT cursor{};
    GetCursorPos(&cursor);
    l_KYTDlgMfcLongHelp::ShowLongHelpWindow(this, cursor, option);
  } else if (adviseWhenNone) {
    Advise(GetHelpNotification());
  }
}
