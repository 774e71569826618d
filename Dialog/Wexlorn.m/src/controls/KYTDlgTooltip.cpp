/*
 * Forwards both calls to l_KYTDlgTooltip; callers keep Show's result to pass to Hide.
 */
#include "wexlorn/controls/KYTDlgTooltip.h"

#include "wexlorn/controls/l_KYTDlgTooltip.h"

int KYTDlgTooltip::Show(KYTDialog* widget, const KYTUnicodeString& text) {
  return l_KYTDlgTooltip::Show(widget, text);
}

void KYTDlgTooltip::Hide(int id) {
  l_KYTDlgTooltip::Hide(id);
}
