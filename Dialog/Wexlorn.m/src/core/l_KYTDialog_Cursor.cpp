#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"

unsigned long l_KYTDialog::SetCursor(unsigned long id) {
  // TODO(core): tell the watcher the previous id.
  // TODO(graphics): refuse an id that the cursor registry does not know.
  RequestChange(Change::Cursor);
  return std::exchange(_cursorId, id);
}

void l_KYTDialog::ResetCursor() {
  _cursorId = 0;
  RequestChange(Change::Cursor);
}

bool l_KYTDialog::OnSetCursor(CWnd*, UINT, UINT) {
  // TODO(core): tell the watcher the cursor id.
  // TODO(graphics): set the object's native cursor, unless the busy cursor or a drag cursor shows.
  // TODO(menus): the hover highlight of flat buttons, and the hidden cursor.
  return false;
}
