#include "wexlorn/controls/KYTDlgCheckButton.h"

#include "wexlorn/controls/l_KYTDlgCheckButton.h"
#include "wexlorn/core/Pairing.h"

WEXLORN_DEFINE_WIDGET(KYTDlgCheckButton, KYTDlgControl)

KYTDlgCheckButton::KYTDlgCheckButton(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgCheckButton>(father, name, style);
}

KYTDlgCheckButton::KYTDlgCheckButton() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgCheckButton>();
}

unsigned KYTDlgCheckButton::GetState() const {
  return _letter ? Letter()->GetState() : 0;
}

void KYTDlgCheckButton::SetState(unsigned state, int notify) {
  if (!_letter) return;
  ChangeAndAnnounce("State", [&] { Letter()->SetState(state, notify != 0); });
}

void KYTDlgCheckButton::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

KYTDlgChkBModifyNotification* KYTDlgCheckButton::GetChkBModifyNotification() const {
  return Notification<KYTDlgChkBModifyNotification>();
}

KYTDlgChkBDoubleClickNotification* KYTDlgCheckButton::GetChkBDoubleClickNotification() const {
  return Notification<KYTDlgChkBDoubleClickNotification>();
}
