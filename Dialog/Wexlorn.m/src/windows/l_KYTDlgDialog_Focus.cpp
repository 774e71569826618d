/*
 * Decides which window of a dialog box gets the keyboard focus, and finds out which letter or
 * dialog box has it. A wish for a certain widget is stored first and resolved to a window only
 * when the focus is applied, so the widget may be built in between. When a box opens, a chain of
 * choices runs from that widget over the first editable field to the buttons. When a box with the
 * focus is hidden, the focus passes to another panel of the main window or to a viewer in the
 * active MDI child. Several of these methods refill the shared list lstFocus before they read it.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"
#include "windows/KeyboardFocus.h"

using namespace wexlorn;

namespace {

// A letter that is not built yet gives null, so callers fall through to their next choice.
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
  // A disabled box takes no input, so none of its letters is reported as having the focus.
  if (!focus || !GetHwnd() || !GetCWnd()->IsWindowEnabled()) return nullptr;
  FillFocusListOrdered();
  if (lstFocus.getPosition(focus) < 0) return nullptr;

  l_KYTDlgList there;
  // The search goes by place: it collects the letters under the centre of the focused window, and
  // as several can lie there, the one that owns exactly this window is picked.
  FindDlgUnderCursor(focus->GetWindowRect().CenterPoint(), there);
  for (l_KYTDialog* letter : there.As<l_KYTDialog>()) {
    if (letter->GetCWnd() == focus) return letter;
  }
  return nullptr;
}

// Climbs from the focused control to its top-level window, so a control in an embedded pane leads
// to the popup around it.
l_KYTDlgDialog* l_KYTDlgDialog::GetCurrentFocusOwner() {
  const HWND focus = ::GetFocus();
  const auto* popup = focus ? CWnd::FromHandleAs<l_KYTDlgMfcDialog>(GetAncestor(focus, GA_ROOT)) : nullptr;
  return popup ? popup->GetDialog() : nullptr;
}

void l_KYTDlgDialog::setFocusOnFirstEditable() {
  // A window named for the focus wins even before the box is shown. IsWindow guards against a
  // handle whose window is gone.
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
  // In a wizard, OK is the place of Finish. It is passed over here, so that Enter does not end the
  // wizard at once while Cancel, Previous or Next can be used.
  if (defaultButton && defaultButton->IsWindowEnabled() && !(_wizard && _defaultButton == KYTDlgWndOK))
    return defaultButton;

  static constexpr std::array kOrder = {OK, Cancel, Close, Preview, Apply, Help};
  static constexpr std::array kWizardOrder = {Cancel, Previous, Next};
  for (const Role role : _wizard ? std::span<const Role>(kWizardOrder) : std::span<const Role>(kOrder)) {
    if (CWnd* window = GetUsableButton(role)) return window;
  }
  // Reached when no button in the order is usable; the default is then taken even if it is
  // disabled or is Finish.
  if (defaultButton) return defaultButton;
  FillFocusListOrdered();
  return static_cast<CWnd*>(lstFocus.at(0));
}

void l_KYTDlgDialog::setFocusOnViewer() {
  // Without a main window, Windows gives the focus to the owner.
  l_KYTDlgDocument* document = GetDocumentWindow();
  if (!document) return;
  l_KYTDlgList panels;
  document->GetPanelList(panels);
  const std::vector<l_KYTDlgDialog*> list = panels.Snapshot<l_KYTDlgDialog>();
  if (list.empty()) return;

  FillFocusListOrdered();
  std::vector<HWND> stops;
  for (const CWnd* window : lstFocus.As<CWnd>()) stops.push_back(window->GetSafeHwnd());
  for (const CWnd* button : GetButtonWindows()) stops.push_back(button->GetSafeHwnd());
  const HWND focus = ::GetFocus();
  const bool focusedHere = std::ranges::find(stops, focus) != stops.end();
  bool unable = false;
  if (focusedHere) {
    const auto self = std::ranges::find(list, this);
    // Takes the panel before this one and wraps around: with A, B and C, B hands over to A, and A
    // to C. A box that is not in the list hands over to the last.
    l_KYTDlgDialog* previous = self == list.begin() || self == list.end() ? list.back() : *(self - 1);
    unable = !previous->GetHwnd() || !previous->GetCWnd()->IsWindowEnabled() || previous->IsMDIChild();
    if (!unable) {
      // The panel's own window gets the focus first, since setFocusOnFirstEditable may find no
      // control to give it to.
      previous->GetCWnd()->SetFocus();
      previous->setFocusOnFirstEditable();
    }
  }
  // The viewers are the fallback when the chosen panel cannot take the focus, or when the focus is
  // outside this box but inside the main frame. A focus in some other top-level window is left
  // alone.
  if (document->IsMDI() && (unable || (!focusedHere && GetAncestor(focus, GA_ROOT) == document->GetFrameHwnd()))) {
    const l_KYTDlgDialog* active = document->ActiveMDIChild();
    std::vector<HWND> viewers;
    if (active && active->GetHwnd()) CollectViewerWindows(active->GetHwnd(), viewers);
    SortWindowsByPosition(viewers);
    if (!viewers.empty()) ::SetFocus(viewers.front());
  }
}

void l_KYTDlgDialog::GetPanelList(l_KYTDlgList& panels) {
  if (!HasStyle(KYTDlgHide | KYTDlgDisable)) panels.insertTail(this);
}
