/*
 * Passes the state and style of a radio button to its l_KYTDlgRadioButton letter; without one,
 * GetState returns 0 and the setters do nothing.
 */
#include "wexlorn/controls/KYTDlgRadioButton.h"

#include "wexlorn/controls/l_KYTDlgRadioButton.h"
#include "wexlorn/core/Pairing.h"

WEXLORN_DEFINE_WIDGET(KYTDlgRadioButton, KYTDlgControl)

KYTDlgRadioButton::KYTDlgRadioButton(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgRadioButton>(father, name, style);
}

KYTDlgRadioButton::KYTDlgRadioButton() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgRadioButton>();
}

unsigned KYTDlgRadioButton::GetState() const {
  return _letter ? Letter()->GetState() : 0;
}

void KYTDlgRadioButton::SetState(unsigned state, int notify) {
  if (!_letter) return;
  // The change goes in as a callable, so ChangeAndAnnounce controls when it runs. It captures
  // state and notify by reference and must therefore run before SetState returns.
  ChangeAndAnnounce("State", [&] { Letter()->SetState(state, notify != 0); });
}

void KYTDlgRadioButton::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

KYTDlgRadBModifyNotification* KYTDlgRadioButton::GetRadBModifyNotification() const {
  return Notification<KYTDlgRadBModifyNotification>();
}
