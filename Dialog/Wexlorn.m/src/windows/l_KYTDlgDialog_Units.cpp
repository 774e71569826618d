#include "wexlorn/windows/l_KYTDlgDialog.h"

CSize l_KYTDlgDialog::GetDialogFontSize() {
  static CSize size;
  if (size == CSize() && hFont) size = GetTextMetricsW(hFont);
  return size;
}
