#include "wexlorn/controls/l_KYTDlgCheckButton.h"

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"

using namespace wexlorn;

namespace {

constexpr int kTraceLabelWidth = 21;
/// What a double click records in the place of the state: a signed 0.
constexpr int kNoState = 0;

bool IsRecorded(const KYTNotification* notification) {
  return IsOneOf<KYTDlgChkBModifyNotification, KYTDlgChkBDoubleClickNotification>(notification);
}

/// Reads the 0 of a double click. Records made before it was signed hold an unsigned one, and still replay.
void SkipDoubleClickZero(KYTMarshal& stream) {
  stream.ReadNextLength();
  if (stream.MshLastDataType() == KYTMarshal::kUnsignedInt) {
    unsigned unused = 0;
    RestoreValues(stream, unused);
  } else {
    int unused = kNoState;
    RestoreValues(stream, unused);
  }
}

}  // namespace

l_KYTDlgCheckButton::l_KYTDlgCheckButton(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                         KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::CheckButton) {
  ReplaceStyle(KYTDlgBtnNoIndicator, style & KYTDlgBtnNoIndicator);
}

l_KYTDlgMfcPushButton* l_KYTDlgCheckButton::Button() const {
  return static_cast<l_KYTDlgMfcPushButton*>(GetCWnd());
}

void l_KYTDlgCheckButton::Build() {
  if (BeginBuild()) {
    SetUpdateStateFlag(Change::State | Change::Visibility);
    const bool newerY2 = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() && l_KYTInteractiveApplication::LookY2;
    MakeToggleWindow(WS_TABSTOP | (HasStyle(KYTDlgBtnNoIndicator) || newerY2 ? BS_OWNERDRAW : BS_3STATE));
  }
  update(0);
}

void l_KYTDlgCheckButton::SetState(unsigned state, bool notify) {
  if (state == _state) return;
  _state = state == KYTDlgCheck ? KYTDlgCheck : KYTDlgUncheck;
  RequestChange(Change::State);
  if (notify) Advise(GetChkBModifyNotification());
}

void l_KYTDlgCheckButton::update(std::uint64_t forced) {
  if (!IsBuilt() || !Button()) return;
  const WatcherUpdateScope scope(*this);
  if (GetParent() && TakeChange(Change::Sensitivity)) ApplySensitivity();
  if (GetParent() && TakeChange(Change::State)) ApplyState();
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgCheckButton::ApplySensitivity() {
  l_KYTDlgMfcPushButton& button = *Button();
  const bool enabled = !HasStyle(KYTDlgDisable) && GetParent()->IsGloballySensitive();
  button.EnableWindow(enabled);
  if (enabled && !HasIcon()) {
    button.SendMessage(BM_SETCHECK, HasStyle(KYTDlgUndefined) ? BST_INDETERMINATE : IsChecked());
    // The face of a button without mark shows the state too, and the state step is skipped.
    button.SetCheckedState(IsChecked());
    ClearUpdateStateFlag(Change::State);
  }
  ClearWindow(&button, true);
  RefreshIconBox();
}

void l_KYTDlgCheckButton::ApplyState() {
  Button()->SendMessage(BM_SETCHECK, IsChecked());
  Button()->SetCheckedState(IsChecked());
  RefreshIconBox();
}

void l_KYTDlgCheckButton::RefreshIconBox() {
  if (GetOriginalFather()) GetOriginalFather()->ForceCheck(IsChecked());
}

bool l_KYTDlgCheckButton::DispatchEvent(int code, HWND) {
  using enum l_KYTDlgMfcPushButton::Code;
  if (code != BN_CLICKED && code != kAccelerator && code != kRepeat) return false;
  // The first click of a double click has chosen the button in its icon box; the second would report that again.
  if (code != kRepeat && GetOriginalFather()) GetOriginalFather()->SetSelect1(Button(), 1);
  KYTNotification* notification = GetChkBDoubleClickNotification();
  if (code != kRepeat) {
    _state = IsChecked() ? KYTDlgUncheck : KYTDlgCheck;
    notification = GetChkBModifyNotification();
  }
  SetUpdateStateFlag(Change::State);
  // The mark shows the new state before any callback runs.
  update(0);
  Advise(notification);
  return true;
}

void l_KYTDlgCheckButton::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (list && GetAPIObject()) list->Append(KYTDlgSpeechControl(GetAPIObject(), "KYTDlgCheckButton"));
  l_KYTDlgControl::BuildSpeechDlgList(list);
}

int l_KYTDlgCheckButton::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (IsOneOf<KYTDlgChkBModifyNotification>(notification)) return SavePayload(*this, stream, _state);
  if (IsOneOf<KYTDlgChkBDoubleClickNotification>(notification)) return SavePayload(*this, stream, kNoState);
  return l_KYTDlgControl::SaveState(notification, stream);
}

int l_KYTDlgCheckButton::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (IsOneOf<KYTDlgPushBActivateNotification>(notification)) return RestorePushActivation(notification, stream);
  if (!IsRecorded(notification)) return l_KYTDlgControl::RestoreState(notification, stream);

  const bool isModify = IsOneOf<KYTDlgChkBModifyNotification>(notification);
  ShowReplayBubble(*this, KYTUnicodeString(isModify ? "Click" : "Double click") + " on " + GetTitle());
  if (isModify) {
    RestorePayload(*this, stream, _state);
    RequestChange(Change::State);
  } else {
    RestorePayload(*this, stream);
    SkipDoubleClickZero(stream);
  }
  // The replay trace is read by tools that follow a run: each replayed record of a button prints its line, and at the
  // most detailed level the state that it brought back.
  TraceRestore("KYTDlgCheckButton", *this, *notification, kTraceLabelWidth);
  if (isModify) TraceRecord(3, "/REPLAY/ RestoreState                      state= %u\n", _state);
  return AdviseRestored(*this, notification);
}

// A record made while the button was shown as a push button holds a click, which checks it.
int l_KYTDlgCheckButton::RestorePushActivation(KYTNotification* notification, KYTMarshal& stream) {
  int unused = 0;
  RestoreValues(stream, unused);
  _state = KYTDlgCheck;
  RequestChange(Change::State);
  // Marked apart in the trace, since the record names another notification than the one sent.
  TraceRestore("KYTDlgCheckButton(Pu)", *this, *notification, kTraceLabelWidth);
  return AdviseRestored(*this, GetChkBModifyNotification());
}
