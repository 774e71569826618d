#include "core/Trace.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgCursor.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"

unsigned long l_KYTDialog::SetCursor(unsigned long id) {
  KYTDlgR5MWatcherObject::SetCursor(_cursorId);
  if (id != 0 && !l_KYTDlgCursor::GetCursor(id)) {
    wexlorn::Print("Warning: Invalid cursor %d\r\n", static_cast<int>(id));
    return _cursorId;
  }
  RequestChange(Change::Cursor);
  return std::exchange(_cursorId, id);
}

void l_KYTDialog::ResetCursor() {
  _cursorId = 0;
  RequestChange(Change::Cursor);
}

bool l_KYTDialog::OnSetCursor(CWnd*, UINT, UINT) {
  KYTDlgR5MWatcherObject::SetCursor(_cursorId);
  // TODO(menus): the hover highlight of flat buttons.
  const l_KYTInteractiveApplication* application = The_l_KYTInteractiveApplication;
  if (l_KYTInteractiveApplication::IsInDoDragDrop() || (application && application->IsBusyCursorShown())) return true;

  KYTDlgR5MWatcherObject::SetCursor(_cursorId);
  // TODO(menus): the hidden cursor.
  l_KYTDlgCursor* cursor = l_KYTDlgCursor::GetCursor(_cursorId);
  HCURSOR native = cursor ? cursor->GetNativeCursor() : nullptr;
  if (native) ::SetCursor(native);
  return native != nullptr;
}
