// The way from an MDI child window to its dialog box.
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcDialogMDI.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

namespace wexlorn {

l_KYTDlgDialog* MDIChildDialog(HWND window) {
  if (!window || !(::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD)) return nullptr;
  if (const auto* child = CWnd::FromHandleAs<l_KYTDlgMfcDialogMDI>(window)) return child->GetDialog();
  l_KYTDialog* letter = LetterLink::LetterOf(window);
  return letter && letter->IsAKindOf(Kind::Dialog) ? static_cast<l_KYTDlgDialog*>(letter) : nullptr;
}

void ShowTabLabel(const l_KYTDlgDialog& dialog, const std::wstring& shown) {
  const l_KYTDlgDocument* document = dialog.GetDocumentWindow();
  CMDIClientAreaWnd* client = document ? document->GetMDIClientArea() : nullptr;
  const HWND window = CWnd::HandleOf(dialog.GetCWnd());
  CMFCTabCtrl* group = client && window ? client->FindTabGroup(window) : nullptr;
  if (group) group->SetTabLabel(group->GetTabFromHwnd(window), shown);
}

}  // namespace wexlorn
