/*
 * Drives a progress bar by passing calls to its l_KYTDlgProgress letter, which the constructors
 * create. Without a letter, setters do nothing and getters that return a value give 0 or null.
 * SetPos, SetStep and SetSYPRange announce their property after the letter has taken the new
 * value.
 */
#include "wexlorn/controls/KYTDlgProgress.h"

#include "wexlorn/controls/l_KYTDlgProgress.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"

WEXLORN_DEFINE_WIDGET(KYTDlgProgress, KYTDlgControl)

KYTDlgProgress::KYTDlgProgress(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgProgress>(father, name, style);
}

KYTDlgProgress::KYTDlgProgress() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgProgress>();
}

void KYTDlgProgress::SetRange(int minimum, int maximum) {
  if (_letter) Letter()->SetRange(minimum, maximum);
}

// Leaves both outputs untouched when there is no letter, so callers need to give them values
// first.
void KYTDlgProgress::GetRange(int* minimum, int* maximum) const {
  if (_letter) Letter()->GetRange(minimum, maximum);
}

void KYTDlgProgress::SetPos(int position) {
  if (!_letter) return;
  Letter()->SetPos(position);
  AnnounceProperty("Pos");
}

int KYTDlgProgress::GetPos() const {
  return _letter ? Letter()->GetPos() : 0;
}

// Moves the position without announcing Pos here, unlike SetPos.
void KYTDlgProgress::OffsetPos(int delta) {
  if (_letter) Letter()->OffsetPos(delta);
}

void KYTDlgProgress::SetStep(int step) {
  if (!_letter) return;
  Letter()->SetStep(step);
  AnnounceProperty("Step");
}

int KYTDlgProgress::GetStep() const {
  return _letter ? Letter()->GetStep() : 0;
}

void KYTDlgProgress::StepIt() {
  if (_letter) Letter()->StepIt();
}

void KYTDlgProgress::SetSYPRange(KYTDlgSYPInterval* range) {
  if (!_letter) return;
  Letter()->SetSYPRange(range);
  AnnounceProperty("SYPRange");
}

KYTDlgSYPInterval* KYTDlgProgress::GetSYPRange() const {
  return _letter ? Letter()->GetSYPRange() : nullptr;
}
