/*
 * Forwards the label's style to its l_KYTDlgLabel letter, which both constructors create; the
 * default one places it under a hidden root. A style change is announced after the letter has it.
 */
#include "wexlorn/controls/KYTDlgLabel.h"

#include "wexlorn/controls/l_KYTDlgLabel.h"
#include "wexlorn/core/Pairing.h"

WEXLORN_DEFINE_WIDGET(KYTDlgLabel, KYTDlgControl)

KYTDlgLabel::KYTDlgLabel(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgLabel>(father, name, style);
}

KYTDlgLabel::KYTDlgLabel() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgLabel>();
}

void KYTDlgLabel::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}
