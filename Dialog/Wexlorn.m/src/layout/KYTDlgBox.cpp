/*
 * Serves as the shared base of the container widgets: its constructor makes no letter and leaves
 * that to the derived classes, and a style change is forwarded and announced once a letter exists.
 */
#include "wexlorn/layout/KYTDlgBox.h"

#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/l_KYTDlgBox.h"

WEXLORN_DEFINE_WIDGET(KYTDlgBox, KYTDialog)

KYTDlgBox::KYTDlgBox(KYTDialog* father, const KYTString& name, KYTULONG64 style) : KYTDialog(father, name, style) {}

void KYTDlgBox::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

KYTDlgContextualMenu* KYTDlgBox::GetContextualMenu() const {
  return wexlorn::PublicContextualMenuOf(_letter);
}
