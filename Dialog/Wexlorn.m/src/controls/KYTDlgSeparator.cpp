/*
 * Gives the separator an l_KYTDlgSeparator letter, under its father or under a hidden root, and
 * forwards style changes to it. The Style property is announced only after the letter has changed.
 */
#include "wexlorn/controls/KYTDlgSeparator.h"

#include "wexlorn/controls/l_KYTDlgSeparator.h"
#include "wexlorn/core/Pairing.h"

WEXLORN_DEFINE_WIDGET(KYTDlgSeparator, KYTDlgControl)

KYTDlgSeparator::KYTDlgSeparator(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgSeparator>(father, name, style);
}

KYTDlgSeparator::KYTDlgSeparator() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgSeparator>();
}

void KYTDlgSeparator::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}
