#include "wexlorn/controls/l_KYTDlgRadioButton.h"

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"

using namespace wexlorn;

namespace {

constexpr int kTraceLabelWidth = 21;

}  // namespace

l_KYTDlgRadioButton::l_KYTDlgRadioButton(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                         KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::RadioButton) {
  ReplaceStyle(KYTDlgBtnNoIndicator, style & KYTDlgBtnNoIndicator);
}

l_KYTDlgMfcPushButton* l_KYTDlgRadioButton::Button() const {
  return static_cast<l_KYTDlgMfcPushButton*>(GetCWnd());
}

void l_KYTDlgRadioButton::Build() {
  if (BeginBuild()) {
    SetUpdateStateFlag(Change::Visibility | Change::RadioState);
    const bool noIndicator = HasStyle(KYTDlgBtnNoIndicator);
    DWORD style = noIndicator ? BS_OWNERDRAW : BS_AUTORADIOBUTTON;
    if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() && l_KYTInteractiveApplication::LookY2 && !noIndicator)
      style = BS_OWNERDRAW;
    // Only the checked button of a group is a tab stop.
    if (IsCheckedRadio()) style |= WS_TABSTOP;
    // A group starts at the father's first child, whatever number the host gave that child.
    const auto brothers = GetParent() ? GetParent()->GetChildren() : std::span<l_KYTDialog* const>();
    if (!brothers.empty() && brothers.front() == this) style |= WS_GROUP;
    MakeToggleWindow(style);
  }
  update(0);
}

void l_KYTDlgRadioButton::SetState(unsigned state, bool notify) {
  if (_inhibited || state == _state) return;
  if (state == KYTDlgCheck) {
    _state = KYTDlgCheck;
    UncheckGroup(notify);
  } else {
    _state = KYTDlgUncheck;
  }
  if (Button()) {
    Button()->ModifyStyle(IsCheckedRadio() ? 0 : WS_TABSTOP, IsCheckedRadio() ? WS_TABSTOP : 0);
  }
  SetUpdateStateFlag(Change::RadioState);
  update(0);
  if (notify) Advise(GetRadBModifyNotification());
}

void l_KYTDlgRadioButton::ShowStateAgain() {
  SetUpdateStateFlag(Change::RadioState);
  update(0);
}

void l_KYTDlgRadioButton::UncheckGroup(bool notify) {
  if (l_KYTDialog* father = GetParent()) father->DeselectAllBrothers(GetNumChild(), notify);
}

void l_KYTDlgRadioButton::update(std::uint64_t forced) {
  if (!IsBuilt() || !Button()) return;
  const WatcherUpdateScope scope(*this);
  if (TakeChange(Change::RadioState)) ApplyState();
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgRadioButton::ApplyState() {
  l_KYTDlgMfcPushButton& button = *Button();
  button.SendMessage(BM_SETCHECK, IsCheckedRadio());
  button.SetCheckedState(IsCheckedRadio());
  // The focus follows the check within the window.
  const HWND focus = GetFocus();
  if (IsCheckedRadio() && focus && focus != button.GetSafeHwnd() &&
      ::GetParent(focus) == ::GetParent(button.GetSafeHwnd()))
    button.SetFocus();
}

bool l_KYTDlgRadioButton::DispatchEvent(int code, HWND) {
  if (code != BN_CLICKED && code != l_KYTDlgMfcPushButton::kAccelerator) return false;
  // A radio button of an icon box is chosen from its palette through this click, as push and check buttons are; the
  // icon box shows it and tells its host, also when it was checked already.
  if (GetOriginalFather()) GetOriginalFather()->SetSelect1(GetCWnd(), 1);
  if (IsCheckedRadio()) return true;
  // The system clicks a native radio button that the focus reaches; with all these bits that check tells nobody. The
  // first is the style's lowest bit, which a radio button reads for nothing else.
  constexpr KYTULONG64 kQuietWhenFocused = 0x1;
  constexpr KYTULONG64 kQuietFocusClick = kQuietWhenFocused | KYTDlgShow | KYTDlgEnable;
  const bool byFocus = Button() && Button()->IsTakingFocus() && (GetStyle() & kQuietFocusClick) == kQuietFocusClick;
  SetState(KYTDlgCheck, !byFocus);
  return true;
}

void l_KYTDlgRadioButton::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (list && GetAPIObject()) list->Append(KYTDlgSpeechControl(GetAPIObject(), "KYTDlgRadioButton"));
  l_KYTDlgControl::BuildSpeechDlgList(list);
}

int l_KYTDlgRadioButton::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || IsNoSaveState()) return KYTRecord::kNotSaved;
  if (IsOneOf<KYTDlgRadBModifyNotification>(notification)) return SavePayload(*this, stream, _state);
  return l_KYTDlgControl::SaveState(notification, stream) != KYTRecord::kSaved ? KYTRecord::kNotSaved
                                                                               : KYTRecord::kSaved;
}

// A replayed check is not inhibited, and leaves the tab stops alone.
int l_KYTDlgRadioButton::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification) return KYTRecord::kNotRestored;
  if (!IsOneOf<KYTDlgRadBModifyNotification>(notification)) {
    return l_KYTDlgControl::RestoreState(notification, stream) > 0 ? KYTRecord::kNotRestored : KYTRecord::kRestored;
  }
  ShowReplayBubble(*this, "Click on " + GetTitle());
  RestorePayload(*this, stream, _state);
  if (IsCheckedRadio()) UncheckGroup(true);
  RequestChange(Change::RadioState);
  TraceRestore("KYTDlgRadioButton", *this, *notification, kTraceLabelWidth);
  TraceRestoreDetail("_state= %u\n", _state);
  return AdviseRestored(*this, notification);
}
