// The way from an MDI child window to its dialog box.
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

namespace wexlorn {

l_KYTDlgDialog* MDIChildDialog(HWND window) {
  if (!window || !(::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD)) return nullptr;
  // TODO(mdi): an l_KYTDlgMfcDialogMDI keeps its letter in a field of its own, which this reads in place of the link.
  l_KYTDialog* letter = LetterLink::LetterOf(window);
  return letter && letter->IsAKindOf(Kind::Dialog) ? static_cast<l_KYTDlgDialog*>(letter) : nullptr;
}

}  // namespace wexlorn
