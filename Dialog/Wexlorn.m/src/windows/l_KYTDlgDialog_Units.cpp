#include "wexlorn/windows/l_KYTDlgDialog.h"

CSize l_KYTDlgDialog::GetDialogFontSize() {
  return sDialogCharacterSize;
}
