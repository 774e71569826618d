// What menu items and contextual menus write to a record, and do with it at replay.
#include "platform/wnd/CWinThread.h"
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"
#include "wexlorn/bars/l_KYTDlgMenuItem.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/replay/Payload.h"

using namespace wexlorn;

namespace {

constexpr int kTraceLabelWidth = 21;

}  // namespace

void l_KYTDlgMenuItem::ShowClickBubble() const {
  if (!KYTBubbleDebug::IsVisualDebug()) return;
  KYTUnicodeString path = const_cast<l_KYTDlgMenuItem*>(this)->GetTitle();
  bool inContextualMenu = false;
  for (l_KYTDialog* menu = GetParent(); menu && menu->IsAKindOf(Kind::Menu); menu = menu->GetParent()) {
    if (menu->IsAKindOf(Kind::ContextualMenu)) inContextualMenu = true;
    if (menu->IsAKindOf(Kind::SubMenu)) path = menu->GetTitle() + " -> " + path;
  }
  const CWnd* mainWindow = AfxGetMainWnd();
  ShowReplayBubble(CWnd::HandleOf(mainWindow), KYTUnicodeString("Click on menu : ") + path, {.swap = inContextualMenu});
}

int l_KYTDlgPushItem::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsOneOf<KYTDlgMenuIActivateNotification>(notification)) return KYTRecord::kNotSaved;
  return SavePayload(*this, stream, 0);
}

int l_KYTDlgPushItem::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification) return KYTRecord::kNotRestored;
  const bool expected = IsOneOf<KYTDlgMenuIActivateNotification>(notification);
  if (expected) ShowClickBubble();
  if (!expected) return KYTRecord::kNotRestored;
  int unused = 0;
  RestorePayload(*this, stream, unused);
  TraceRestore("KYTDlgPushItem", *this, *notification, kTraceLabelWidth);
  return AdviseRestored(*this, notification);
}

int l_KYTDlgCheckItem::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsOneOf<KYTDlgChkIModifyNotification>(notification)) return KYTRecord::kNotSaved;
  return SavePayload(*this, stream, _state);
}

int l_KYTDlgCheckItem::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification) return KYTRecord::kNotRestored;
  ShowClickBubble();
  if (!IsOneOf<KYTDlgChkIModifyNotification>(notification)) return KYTRecord::kNotRestored;
  RestorePayload(*this, stream, _state);
  TraceRestore("KYTDlgCheckItem", *this, *notification, kTraceLabelWidth);
  TraceRestoreDetail("state= %u\n", _state);
  RequestChange(Change::State);
  return AdviseRestored(*this, notification);
}

int l_KYTDlgRadioItem::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsOneOf<KYTDlgRadIModifyNotification>(notification)) return KYTRecord::kNotSaved;
  return SavePayload(*this, stream, _state);
}

int l_KYTDlgRadioItem::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification) return KYTRecord::kNotRestored;
  const bool expected = IsOneOf<KYTDlgRadIModifyNotification>(notification);
  if (expected) ShowClickBubble();
  if (!expected) return KYTRecord::kNotRestored;
  RestorePayload(*this, stream, _state);
  if (_state == KYTDlgCheck && GetParent()) GetParent()->DeselectAllBrothers(GetNumChild(), true);
  TraceRestore("KYTDlgRadioItem", *this, *notification, kTraceLabelWidth);
  TraceRestoreDetail("_state= %u\n", _state);
  RequestChange(Change::State);
  return AdviseRestored(*this, notification);
}

int l_KYTDlgContextualMenu::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsOneOf<KYTDlgVisibilityNotification>(notification) || IsNoSaveState()) return KYTRecord::kNotSaved;
  SaveStyle(stream, IsA(), GetStyle());
  SaveValues(stream, static_cast<int>(sOpen));
  l_KYTDlgMarshalling::SaveValue(stream, GetUpdateState(), true);
  return KYTRecord::kSaved;
}

int l_KYTDlgContextualMenu::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsOneOf<KYTDlgVisibilityNotification>(notification)) return KYTRecord::kNotRestored;
  // The check leaves out the visibility of a contextual menu, which is its own business.
  ReplayCheck(l_KYTDialog::RestoreStyle(stream));
  int open = 0;
  std::uint64_t mask = 0;
  RestoreValues(stream, open);
  l_KYTDlgMarshalling::RestoreValue(stream, mask, true);
  ResetUpdateState();
  SetUpdateStateFlag(mask);
  TraceRestore("KYTDlgContextualMenu", *this, *notification, kTraceLabelWidth);
  TraceRestoreDetail("Style= %d State= %lld\n", open, static_cast<long long>(mask));
  ShowReplayBubble(*this, KYTUnicodeString(open ? "Open " : "Close ") + "contextual menu", {.swap = true});
  ReplaceStyle(kVisibilityBits, open ? KYTDlgShow : KYTDlgHide);
  Advise(notification);
  if (open) {
    ClearUpdateStateFlag(Change::MenuContents);
    update(0);
    SetUpdateStateFlag(Change::MenuContents);
  } else if (HasStyle(KYTDlgCtxEmpty)) {
    const std::span<l_KYTDialog* const> children = GetChildren();
    const std::vector<l_KYTDialog*> snapshot(children.rbegin(), children.rend());
    for (l_KYTDialog* child : snapshot) delete child->GetAPIObject();
  }
  return KYTRecord::kRestored;
}
