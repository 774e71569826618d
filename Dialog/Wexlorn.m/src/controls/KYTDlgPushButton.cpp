/*
 * Passes push button calls to an l_KYTDlgPushButton letter and hands out the notifications that
 * callbacks are registered on. SetStyle and SetSYPColor announce their property once the letter
 * has changed, while SetColor announces nothing here.
 */
#include "wexlorn/controls/KYTDlgPushButton.h"

#include <climits>

#include "wexlorn/controls/l_KYTDlgPushButton.h"
#include "wexlorn/core/Pairing.h"

WEXLORN_DEFINE_WIDGET(KYTDlgPushButton, KYTDlgControl)

KYTDlgPushButton::KYTDlgPushButton(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgPushButton>(father, name, style);
}

KYTDlgPushButton::KYTDlgPushButton() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgPushButton>();
}

void KYTDlgPushButton::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

void KYTDlgPushButton::SetColor(unsigned char red, unsigned char green, unsigned char blue) {
  if (_letter) Letter()->SetColor(red, green, blue);
}

void KYTDlgPushButton::SetSYPColor(KYTDlgSYPColor* colour) {
  if (!_letter) return;
  Letter()->SetSYPColor(colour);
  AnnounceProperty("SYPColor");
}

// Adapts plain char data to SetIconBitmap: the cast changes only the pointer type, not the bytes,
// and the fixed arguments are 255 three times and then 0 three times.
void KYTDlgPushButton::SetPixelImage(const char* bits, int width, int height) {
  SetIconBitmap(reinterpret_cast<const unsigned char*>(bits), width, height, UCHAR_MAX, UCHAR_MAX, UCHAR_MAX, 0, 0, 0);
}

KYTDlgPushBActivateNotification* KYTDlgPushButton::GetPushBActivateNotification() const {
  return Notification<KYTDlgPushBActivateNotification>();
}

KYTDlgPushBRepetitiveNotification* KYTDlgPushButton::GetPushBRepetitiveNotification() const {
  return Notification<KYTDlgPushBRepetitiveNotification>();
}

void KYTDlgPushButtonProtected::SetContextualMenuActiveUnderLeftButton(KYTDlgPushButton* button, unsigned char active) {
  // The downcast needs the button's letter to be an l_KYTDlgPushButton; a null letter ends the
  // call without effect.
  if (auto* letter = static_cast<l_KYTDlgPushButton*>(wexlorn::LetterOf(button))) {
    letter->SetContextualMenuActiveUnderLeftButton(active != 0);
  }
}
