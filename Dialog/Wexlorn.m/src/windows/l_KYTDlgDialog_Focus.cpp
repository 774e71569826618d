#include <algorithm>
#include <span>

#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"

using namespace wexlorn;

namespace {

CWnd* TabstopOf(const l_KYTDialog* letter) {
  return letter && letter->IsBuilt() ? letter->GetTabstopCWnd() : nullptr;
}

}  // namespace

void l_KYTDlgDialog::SetFocusOn(l_KYTDialog* widget) {
  setFocusOn(widget);
  RequestChange(Change::FocusTarget);
}

CWnd* l_KYTDlgDialog::GetFocusTargetWindow() const {
  return TabstopOf(getFocusOn());
}

void l_KYTDlgDialog::FocusTarget() {
  if (CWnd* window = GetFocusTargetWindow()) window->SetFocus();
}

l_KYTDialog* l_KYTDlgDialog::GetFocus() {
  CWnd* focus = CWnd::FromHandle(::GetFocus());
  if (!focus || !GetHwnd() || !GetCWnd()->IsWindowEnabled()) return nullptr;
  FillFocusListOrdered();
  if (lstFocus.getPosition(focus) < 0) return nullptr;

  l_KYTDlgList there;
  FindDlgUnderCursor(focus->GetWindowRect().CenterPoint(), there);
  for (l_KYTDialog* letter : there.As<l_KYTDialog>()) {
    if (letter->GetCWnd() == focus) return letter;
  }
  return nullptr;
}

l_KYTDlgDialog* l_KYTDlgDialog::GetCurrentFocusOwner() {
  const HWND focus = ::GetFocus();
  const auto* popup = focus ? CWnd::FromHandleAs<l_KYTDlgMfcDialog>(GetAncestor(focus, GA_ROOT)) : nullptr;
  return popup ? popup->GetDialog() : nullptr;
}

void l_KYTDlgDialog::setFocusOnFirstEditable() {
  if (_childToGiveFocus && IsWindow(_childToGiveFocus)) {
    SetFocus(_childToGiveFocus);
    return;
  }
  if (!IsShown()) return;
  MarkDefaultButton();
  if (CWnd* window = ChooseFirstFocus()) window->SetFocus();
}

CWnd* l_KYTDlgDialog::ChooseFirstFocus() {
  using enum Role;
  if (CWnd* window = GetFocusTargetWindow()) return window;
  if (CWnd* window = TabstopOf(GetFirstEditable())) return window;
  CWnd* defaultButton = GetButtonWindow(_defaultButton);
  if (defaultButton && defaultButton->IsWindowEnabled() && !(_wizard && _defaultButton == KYTDlgWndOK))
    return defaultButton;

  static constexpr std::array kOrder = {OK, Cancel, Close, Preview, Apply, Help};
  static constexpr std::array kWizardOrder = {Cancel, Previous, Next};
  for (const Role role : _wizard ? std::span<const Role>(kWizardOrder) : std::span<const Role>(kOrder)) {
    if (CWnd* window = GetUsableButton(role)) return window;
  }
  if (defaultButton) return defaultButton;
  FillFocusListOrdered();
  return static_cast<CWnd*>(lstFocus.at(0));
}

void l_KYTDlgDialog::setFocusOnViewer() {
  // TODO(main-window): the focus goes to the panel before this one in the document's GetPanelList; failing that, to the
  // first viewer of the active MDI child. Without a document, Windows gives it to the owner.
}

void l_KYTDlgDialog::GetPanelList(l_KYTDlgList& panels) {
  if (!HasStyle(KYTDlgHide | KYTDlgDisable)) panels.insertTail(this);
}
