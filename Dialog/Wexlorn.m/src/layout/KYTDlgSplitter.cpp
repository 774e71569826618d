/*
 * Forwards the splitter's style, sash position and child swap to its letter, and does nothing
 * while there is none. Of these changes, the style alone is announced here.
 */
#include "wexlorn/layout/KYTDlgSplitter.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/l_KYTDlgSplitter.h"

WEXLORN_DEFINE_WIDGET(KYTDlgSplitter, KYTDlgBox)

KYTDlgSplitter::KYTDlgSplitter(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBox(father, name, style) {
  MakeLetter<l_KYTDlgSplitter>(father, name, style);
}

KYTDlgSplitter::KYTDlgSplitter() : KYTDlgBox(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgSplitter>();
}

void KYTDlgSplitter::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

void KYTDlgSplitter::GetSashPosition(double& ratio) const {
  // Without a letter the ratio is left as it was, so the caller should set it beforehand.
  if (_letter) Letter()->GetSashPosition(ratio);
}

void KYTDlgSplitter::SetSashPosition(double ratio) {
  if (_letter) Letter()->SetSashPosition(ratio);
}

void KYTDlgSplitter::SwitchChildren() {
  if (_letter) Letter()->SwitchChildren();
}
