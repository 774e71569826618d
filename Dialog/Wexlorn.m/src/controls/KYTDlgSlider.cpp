/*
 * Passes the slider's float range, step count, value and decimals to its l_KYTDlgSlider letter and
 * reads them back from there. Without a letter, setters change nothing and getters that return a
 * value give 0 or null. Only SetStyle and SetSYPRange announce a property here, each after the
 * letter has changed.
 */
#include "wexlorn/controls/KYTDlgSlider.h"

#include "wexlorn/controls/l_KYTDlgSlider.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"

WEXLORN_DEFINE_WIDGET(KYTDlgSlider, KYTDlgControl)

KYTDlgSlider::KYTDlgSlider(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgSlider>(father, name, style);
}

KYTDlgSlider::KYTDlgSlider() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgSlider>();
}

void KYTDlgSlider::SetRange(float minimum, float maximum, int steps) {
  if (_letter) Letter()->SetRange(minimum, maximum, steps);
}

// The three outputs are left to the letter; without one they keep what the caller put there.
void KYTDlgSlider::GetRange(float& minimum, float& maximum, int& steps) const {
  if (_letter) Letter()->GetRange(minimum, maximum, steps);
}

// Returns what the letter answers rather than the value argument, and 0 without a letter; a
// nonzero notify becomes true.
float KYTDlgSlider::SetCurrentValue(float value, int notify) {
  return _letter ? Letter()->SetCurrentValue(value, notify != 0) : 0;
}

float KYTDlgSlider::GetCurrentValue() const {
  return _letter ? Letter()->GetCurrentValue() : 0;
}

void KYTDlgSlider::SetDecimalPoint(int decimals) {
  if (_letter) Letter()->SetDecimalPoint(decimals);
}

int KYTDlgSlider::GetDecimalPoint() const {
  return _letter ? Letter()->GetDecimalPoint() : 0;
}

void KYTDlgSlider::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

void KYTDlgSlider::SetSYPRange(KYTDlgSYPInterval* range) {
  if (!_letter) return;
  Letter()->SetSYPRange(range);
  AnnounceProperty("SYPRange");
}

KYTDlgSYPInterval* KYTDlgSlider::GetSYPRange() const {
  return _letter ? Letter()->GetSYPRange() : nullptr;
}

KYTDlgSliderModifyNotification* KYTDlgSlider::GetSliderModifyNotification() const {
  return Notification<KYTDlgSliderModifyNotification>();
}

KYTDlgSliderDragNotification* KYTDlgSlider::GetSliderDragNotification() const {
  return Notification<KYTDlgSliderDragNotification>();
}
