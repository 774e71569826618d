#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"

unsigned long l_KYTDialog::SetCursor(unsigned long id) {
  KYTDlgR5MWatcherObject::SetCursor(_cursorId);
  // TODO(graphics): refuse an id that the cursor registry does not know.
  RequestChange(Change::Cursor);
  return std::exchange(_cursorId, id);
}

void l_KYTDialog::ResetCursor() {
  _cursorId = 0;
  RequestChange(Change::Cursor);
}

bool l_KYTDialog::OnSetCursor(CWnd*, UINT, UINT) {
  KYTDlgR5MWatcherObject::SetCursor(_cursorId);
  // TODO(graphics): unless the busy cursor or a drag cursor shows, tell the watcher again and set the native cursor.
  // TODO(menus): the hover highlight of flat buttons, and the hidden cursor.
  return false;
}
