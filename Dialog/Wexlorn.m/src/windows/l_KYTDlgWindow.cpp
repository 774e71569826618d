#include "wexlorn/windows/l_KYTDlgWindow.h"

#include "wexlorn/application/l_KYTInteractiveApplication.h"

l_KYTDlgList l_KYTDlgWindow::sWindowsList;
l_KYTDlgList l_KYTDlgWindow::sModalWindows;

bool KYTDlgAModalWindowIsDisplayed() {
  return l_KYTDlgWindow::GetModalWindowsCount() != 0;
}

l_KYTDlgWindow::l_KYTDlgWindow(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                               Kind kind)
    : l_KYTDialog(father, name, object, style, kind) {
  MakeLayoutManager(style);
  SetUpdateStateFlag(Change::Size);
  sWindowsList.insertTail(this);
}

l_KYTDlgWindow::l_KYTDlgWindow(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object,
                               KYTULONG64 style, Kind kind)
    : l_KYTDlgWindow(static_cast<l_KYTDialog*>(nullptr), name, object, style, kind) {
  _isMainWindow = true;
  application->AddWindow(this);
}

l_KYTDlgWindow::~l_KYTDlgWindow() {
  if (_isMainWindow && GetApplication()) GetApplication()->RemoveWindow(this);
  sWindowsList -= this;
  sModalWindows -= this;
}

void l_KYTDlgWindow::SetVisibility(unsigned long visibility) {
  if (IsBuilt() && visibility == KYTDlgShow && IsShown()) {
    if (GetHwnd()) GetCWnd()->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    return;
  }
  const Hold hold(this);
  l_KYTDialog::SetVisibility(visibility);
  RequestChange(Change::BuildWindow);
  if (IsShown() && GetApplication()) GetApplication()->SetGlobalUpdateToStop();
}

bool l_KYTDlgWindow::LiesInFatherAt(CPoint screenPoint) const {
  if (IsAnyOf(Kind::Document, Kind::File, Kind::Notify)) return false;
  if (IsAKindOf(Kind::Dialog) && !HasStyle(kEmbeddedDialogStyle)) return false;
  return l_KYTDialog::LiesInFatherAt(screenPoint);
}
