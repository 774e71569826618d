#include "core/Trace.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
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

int l_KYTDialog::sObjectsWithHiddenCursorNumber = 0;

void l_KYTDialog::HideCursor() {
  if (_cursorHidden) return;
  ++sObjectsWithHiddenCursorNumber;
  _cursorHidden = true;
  RequestChange(Change::Cursor);
}

void l_KYTDialog::RestoreCursor() {
  if (!_cursorHidden) return;
  --sObjectsWithHiddenCursorNumber;
  _cursorHidden = false;
  RequestChange(Change::Cursor);
}

void l_KYTDialog::GetCursorImage(int& width, int& height, int& hotX, int& hotY, unsigned char*& picture) const {
  width = height = hotX = hotY = -1;
  picture = nullptr;
  if (l_KYTDlgCursor* cursor = _cursorId ? l_KYTDlgCursor::GetCursor(_cursorId) : nullptr) {
    cursor->GetCursorImage(width, height, hotX, hotY, picture);
  }
}

bool l_KYTDialog::OnSetCursor(CWnd* window, UINT, UINT) {
  KYTDlgR5MWatcherObject::SetCursor(_cursorId);
  l_KYTDlgMfcPushButton::TrackHotButton(window);
  const l_KYTInteractiveApplication* application = The_l_KYTInteractiveApplication;
  if (l_KYTInteractiveApplication::IsInDoDragDrop() || (application && application->IsBusyCursorShown())) return true;

  KYTDlgR5MWatcherObject::SetCursor(_cursorId);
  if (_cursorHidden) {
    ::SetCursor(nullptr);
    return true;
  }
  l_KYTDlgCursor* cursor = l_KYTDlgCursor::GetCursor(_cursorId);
  HCURSOR native = cursor ? cursor->GetNativeCursor() : nullptr;
  if (native) ::SetCursor(native);
  return native != nullptr;
}
