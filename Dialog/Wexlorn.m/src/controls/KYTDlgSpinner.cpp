/*
 * Passes spinner calls to an l_KYTDlgSpinner letter, which can work with a float range or with
 * double bounds and a step. Numeric getters ask the letter for its mode first, so that values of
 * one mode are not read as those of the other. In the wrong mode or without a letter, the float
 * GetRange and GetMinMaxStep leave their outputs untouched, whereas GetValue returns 0. Setters
 * for sensitivity, style and SYP intervals announce their property after the letter has changed.
 */
#include "wexlorn/controls/KYTDlgSpinner.h"

#include <cmath>

#include "wexlorn/controls/l_KYTDlgSpinner.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"

WEXLORN_DEFINE_WIDGET(KYTDlgSpinner, KYTDlgControl)

KYTDlgSpinner::KYTDlgSpinner(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgSpinner>(father, name, style);
}

KYTDlgSpinner::KYTDlgSpinner() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgSpinner>();
}

void KYTDlgSpinner::SetRange(float minimum, float maximum, float steps, int notify) {
  if (_letter) Letter()->SetRange(minimum, maximum, steps, notify != 0);
}

void KYTDlgSpinner::SetRange(float minimum, float maximum, int steps, int notify) {
  // The cast selects the float overload; with an int argument this method would call itself
  // without end. Counts up to 16777216 convert exactly, the limit of a float's 24-bit precision.
  SetRange(minimum, maximum, static_cast<float>(steps), notify);
}

void KYTDlgSpinner::GetRange(float& minimum, float& maximum, float& steps) const {
  if (!_letter || !Letter()->IsRangeMode()) return;
  minimum = Letter()->GetMinimum();
  maximum = Letter()->GetMaximum();
  steps = Letter()->GetSteps();
}

void KYTDlgSpinner::GetRange(float& minimum, float& maximum, int& steps) const {
  steps = 0;
  // Starts at 0 because the float overload may return without writing, which then gives 0 steps
  // and leaves minimum and maximum as they were. A count of 9.6 becomes 10, where a plain cast
  // would give 9.
  float count = 0;
  GetRange(minimum, maximum, count);
  // The number of steps is never negative, so this rounds half up.
  steps = static_cast<int>(std::lround(count));
}

float KYTDlgSpinner::SetCurrentValue(float value, int notify) {
  return _letter ? Letter()->SetCurrentValue(value, notify != 0) : 0;
}

float KYTDlgSpinner::GetCurrentValue() const {
  // Tests for the absence of double mode, not for range mode as GetRange does.
  return _letter && !Letter()->IsDoubleMode() ? Letter()->GetCurrentValue() : 0;
}

void KYTDlgSpinner::SetFormat(const char* format) {
  if (_letter) Letter()->SetRangeFormat(format);
}

const char* KYTDlgSpinner::GetFormat() const {
  // Gives a single space, not null, when there is no letter.
  return _letter ? Letter()->GetRangeFormat() : " ";
}

void KYTDlgSpinner::SetMinMaxStep(double minimum, double maximum, double step, int notify) {
  if (_letter) Letter()->SetMinMaxStep(minimum, maximum, step, notify != 0);
}

// Writes all three outputs or none, so callers should initialise them to notice the second case.
void KYTDlgSpinner::GetMinMaxStep(double& minimum, double& maximum, double& step) const {
  if (!_letter || !Letter()->IsDoubleMode()) return;
  minimum = Letter()->GetDoubleMinimum();
  maximum = Letter()->GetDoubleMaximum();
  step = Letter()->GetDoubleStep();
}

void KYTDlgSpinner::SetValue(double value, int notify) {
  if (_letter) Letter()->SetValue(value, notify != 0);
}

// Double counterpart of GetCurrentValue: a 0 may be the real value, or mean that the spinner is
// not in double mode.
double KYTDlgSpinner::GetValue() const {
  return _letter && Letter()->IsDoubleMode() ? Letter()->GetValue() : 0;
}

void KYTDlgSpinner::SetCurrentText(const KYTUnicodeString& text, int notify) {
  if (_letter) Letter()->SetCurrentText(text, notify != 0);
}

const KYTUnicodeString& KYTDlgSpinner::GetCurrentText() const {
  // A reference result needs an object that outlives the call, hence wexlorn::Empty instead of a
  // temporary string.
  return _letter ? Letter()->GetCurrentText() : wexlorn::Empty<KYTUnicodeString>();
}

void KYTDlgSpinner::SetButtonUpSensitivity(unsigned int sensitivity) {
  if (!_letter) return;
  Letter()->SetButtonUpSensitivity(sensitivity);
  AnnounceProperty("ButtonUpSensitivity");
}

void KYTDlgSpinner::SetButtonDownSensitivity(unsigned int sensitivity) {
  if (!_letter) return;
  Letter()->SetButtonDownSensitivity(sensitivity);
  AnnounceProperty("ButtonDownSensitivity");
}

unsigned int KYTDlgSpinner::GetButtonUpSensitivity() const {
  return _letter ? Letter()->GetButtonUpSensitivity() : 0;
}

unsigned int KYTDlgSpinner::GetButtonDownSensitivity() const {
  return _letter ? Letter()->GetButtonDownSensitivity() : 0;
}

void KYTDlgSpinner::SetVisibleTextWidth(int characters) {
  if (_letter) Letter()->SetVisibleTextWidth(characters);
}

int KYTDlgSpinner::GetVisibleTextWidth() const {
  return _letter ? Letter()->GetVisibleTextWidth() : 0;
}

void KYTDlgSpinner::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

void KYTDlgSpinner::SetSYPRange(KYTDlgSYPInterval* range) {
  if (!_letter) return;
  Letter()->SetSYPRange(range);
  AnnounceProperty("SYPRange");
}

KYTDlgSYPInterval* KYTDlgSpinner::GetSYPRange() const {
  return _letter ? Letter()->GetSYPRange() : nullptr;
}

void KYTDlgSpinner::SetSYPMinMaxStep(KYTDlgSYPInterval* bounds) {
  if (!_letter) return;
  Letter()->SetSYPMinMaxStep(bounds);
  AnnounceProperty("SYPMinMaxStep");
}

KYTDlgSYPInterval* KYTDlgSpinner::GetSYPMinMaxStep() const {
  return _letter ? Letter()->GetSYPMinMaxStep() : nullptr;
}

KYTDlgSpinnerModifyNotification* KYTDlgSpinner::GetSpinnerModifyNotification() const {
  return Notification<KYTDlgSpinnerModifyNotification>();
}

KYTDlgSpinnerBtnUpNotification* KYTDlgSpinner::GetSpinnerBtnUpNotification() const {
  return Notification<KYTDlgSpinnerBtnUpNotification>();
}

KYTDlgSpinnerBtnDownNotification* KYTDlgSpinner::GetSpinnerBtnDownNotification() const {
  return Notification<KYTDlgSpinnerBtnDownNotification>();
}
