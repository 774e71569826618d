// Capture and replay of an icon box.
#include "wexlorn/lists/l_KYTDlgIconBox.h"
#include "wexlorn/replay/Payload.h"

using namespace wexlorn;

namespace {

constexpr int kTraceLabelWidth = 21;

}  // namespace

int l_KYTDlgIconBox::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (IsOneOf<KYTDlgIconBoxSelectNotification>(notification)) return SavePayload(*this, stream, _selection);
  // The 0 fills the place of the int that RestoreState reads and drops for this notification.
  if (IsOneOf<KYTDlgIconBoxModifyNotification>(notification)) return SavePayload(*this, stream, 0);
  return l_KYTDlgBox::SaveState(notification, stream) == KYTRecord::kSaved ? KYTRecord::kSaved : KYTRecord::kNotSaved;
}

// Only the icon box's own two notifications are checked here; a drag checks itself in the base.
int l_KYTDlgIconBox::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  const bool isSelect = IsOneOf<KYTDlgIconBoxSelectNotification>(notification);
  if (!isSelect && !IsOneOf<KYTDlgIconBoxModifyNotification>(notification)) {
    const int restored = l_KYTDlgBox::RestoreState(notification, stream);
    return restored == KYTRecord::kRestored ? restored : KYTRecord::kNotRestored;
  }
  const Hold hold(this);
  // The style is read ahead of the value, and the stream allows no other order.
  ReplayCheck(RestoreStyle(stream));
  KYTUnicodeString bubble = "Click maintained : Modify Icon Box";
  if (isSelect) {
    RestoreValues(stream, _selection);
    RequestChange(Change::ShownButton);
    // A restored selection may name no button. With three buttons, 0 to 2 give a title in the
    // bubble, while -1 or 3 gives the plain text.
    const bool named = _selection >= 0 && _selection < static_cast<int>(_buttons.size());
    bubble = named ? KYTUnicodeString("Click on ") + _buttons[_selection]->GetTitle() : KYTUnicodeString("Click");
  } else {
    Restored<int>(stream);
  }
  ShowReplayBubble(*this, bubble);
  TraceRestore("KYTDlgIconBox", *this, *notification, kTraceLabelWidth);
  if (isSelect) TraceRestoreDetail("_currentSelection= %d\n", _selection);
  // Advising comes last, so that whoever is told of the notification finds the restored selection
  // in place.
  return AdviseRestored(*this, notification);
}
