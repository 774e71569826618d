// The dialog box as a child of an MDI main window.
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

void l_KYTDlgDialog::SetMDIState(int state) {
  const auto wanted = static_cast<MDIState>(state);
  if (wanted >= MDIState::Maximized && wanted <= MDIState::Normal) _mdiState = wanted;
}

void l_KYTDlgDialog::updateSize() {
  if (!std::exchange(_sizeToUpdate, false) || !GetHwnd()) return;
  const CRect client = GetCWnd()->GetClientRect();
  resize(client.Width(), client.Height());
}

void l_KYTDlgDialog::OnMDIActivate(int active, CWnd*, CWnd*) {
  // TODO(mdi): nothing while the main window inhibits this; Change::MDIActivation in place of the notification during
  // a click on a tab; then the main window's hybrid active window and ActiveMDIChildChanged.
  if (active && !_mdiFake) Advise<KYTDlgMDIActivateNotification>();
}

void l_KYTDlgDialog::OnMDIActivateMaximized() {
  l_KYTDlgDocument* main = GetDocumentWindow();
  if (!main) return;
  if (!_viewerColor) return main->UnSetSpecialBackgroundColor();
  main->SetSpecialBackgroundColor(GetRValue(*_viewerColor), GetGValue(*_viewerColor), GetBValue(*_viewerColor));
}

void l_KYTDlgDialog::SetViewer(KYTDialog* viewer) {
  _viewer = viewer;
}

l_KYTDialog* l_KYTDlgDialog::GetViewerAuxiliaryWindow() const {
  const l_KYTDialog* viewer = IsMDIChild() ? LetterOf(_viewer.Get()) : nullptr;
  if (!viewer) return nullptr;
  for (l_KYTDialog* child : viewer->GetChildren()) {
    if (child->IsAKindOf(Kind::ForeignHost)) return child;
  }
  return nullptr;
}

void l_KYTDlgDialog::SetViewerBackgroundColor(unsigned char red, unsigned char green, unsigned char blue) {
  _viewerColor = RGB(red, green, blue);
  if (IsMaximized()) OnMDIActivateMaximized();
}

bool l_KYTDlgDialog::GetViewerBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const {
  const COLORREF colour = _viewerColor.value_or(0);
  red = GetRValue(colour);
  green = GetGValue(colour);
  blue = GetBValue(colour);
  return _viewerColor.has_value();
}
