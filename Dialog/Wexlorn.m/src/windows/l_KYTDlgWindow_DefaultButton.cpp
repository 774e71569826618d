#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

namespace {

/// Null once the handle is no button of ours any more.
l_KYTDlgMfcPushButton* ButtonOf(HWND handle) {
  return CWnd::FromHandleAs<l_KYTDlgMfcPushButton>(handle);
}

/// On the newer image path, a change of the button's style repaints it.
void Repaint(HWND button) {
  if (ButtonOf(button) && l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) InvalidateRect(button, nullptr, TRUE);
}

}  // namespace

l_KYTDlgMfcPushButton* l_KYTDlgWindow::GetDefaultPushButton() const {
  return ButtonOf(_temporaryDefaultButton ? _temporaryDefaultButton : _defaultButton);
}

l_KYTDlgMfcPushButton* l_KYTDlgWindow::GetTemporaryDefaultPushButton() const {
  return ButtonOf(_temporaryDefaultButton);
}

l_KYTDlgMfcPushButton* l_KYTDlgWindow::GetEnterPushButton() const {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? GetDefaultPushButton() : ButtonOf(_defaultButton);
}

void l_KYTDlgWindow::SetDefaultPushButton(l_KYTDlgMfcPushButton* button) {
  const HWND former = std::exchange(_defaultButton, CWnd::HandleOf(button));
  if (former == _defaultButton || _temporaryDefaultButton) return;
  Repaint(former);
  Repaint(_defaultButton);
}

void l_KYTDlgWindow::SetTemporaryDefaultPushButton(l_KYTDlgMfcPushButton* button) {
  const HWND former = std::exchange(_temporaryDefaultButton, CWnd::HandleOf(button));
  if (former == _temporaryDefaultButton) return;
  Repaint(former ? former : _defaultButton);
  Repaint(_temporaryDefaultButton ? _temporaryDefaultButton : _defaultButton);
}

void l_KYTDlgWindow::ForgetDefaultPushButton(const l_KYTDlgMfcPushButton& button) {
  if (_temporaryDefaultButton == button.GetSafeHwnd()) SetTemporaryDefaultPushButton(nullptr);
  if (_defaultButton == button.GetSafeHwnd()) SetDefaultPushButton(nullptr);
}

void l_KYTDlgWindow::ChangeCurrentDefaultPushButton(l_KYTDlgMfcPushButton* button) {
  l_KYTDlgMfcPushButton* former = GetDefaultPushButton();
  SetTemporaryDefaultPushButton(nullptr);
  if (GetDefaultPushButton() != button) SetTemporaryDefaultPushButton(button);

  l_KYTDlgMfcPushButton* current = GetDefaultPushButton();
  if (current && current->GetButtonStyle() == BS_PUSHBUTTON) {
    current->SetDefaultButtonStyle();
    current->Invalidate();
  }
  if (former && former != current && former->GetButtonStyle() == BS_DEFPUSHBUTTON) {
    former->SetNormalButtonStyle();
    former->Invalidate();
  }
}

void l_KYTDlgWindow::RedrawDefaultPushButton() {
  if (!_temporaryDefaultButton && ButtonOf(_defaultButton)) InvalidateRect(_defaultButton, nullptr, TRUE);
}
