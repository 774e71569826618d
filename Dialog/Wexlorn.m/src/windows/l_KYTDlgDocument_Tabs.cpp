// The tab groups of tabbed MDI, as the main window asks for them.
#include <vector>

#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

KYTDlgDialog* PublicDialogOf(const l_KYTDlgDialog* dialog) {
  return dialog ? dynamic_cast<KYTDlgDialog*>(dialog->GetAPIObject()) : nullptr;
}

}  // namespace

void l_KYTDlgDocument::ExtendedTileInGroups(std::span<KYTDlgDialog* const>, int) {
  // TODO(mdi): the tabs are gathered, then each listed child from the last to the first gets a group of its own.
}

void l_KYTDlgDocument::GlobalTile() {
  // TODO(mdi): every tab but the first of each group gets a group of its own, when they fit.
}

void l_KYTDlgDocument::MDITabNewGroup(bool) {
  // TODO(mdi): the MDI client area makes a new tab group of the active tab, and the tab-group notification follows.
}

bool l_KYTDlgDocument::IsNewTabGroupAuthorized(bool) const {
  // TODO(mdi): as the client area's tab menu allows, and with a filler tab only as the filler's group allows.
  return false;
}

void l_KYTDlgDocument::MoveChildrenInOneGroup(bool) {
  // TODO(mdi): every tab of the later groups moves into the first group.
}

bool l_KYTDlgDocument::IsTabMoveAuthorized(int, int) const {
  // TODO(mdi): false while a dragged tab lies over the Vindrel bar.
  return true;
}

KYTDlgDialog* l_KYTDlgDocument::CreateFillerTab() {
  // TODO(mdi): the hidden "FillerMDITab" child of one-eyed MDI, before the newest child.
  return nullptr;
}

void l_KYTDlgDocument::DestroyFillerTab() {
  // TODO(mdi): the filler tab goes to delayed destruction.
}

l_KYTDlgContextualMenu* l_KYTDlgDocument::GetContextualMenuByPosition(CPoint point) {
  // TODO(mdi): over a tab of an MDI tab control, the tab menu with the items that apply, and none over the filler tab.
  return l_KYTDlgWindow::GetContextualMenuByPosition(point);
}

void l_KYTDlgDocument::PushCB(KYTCommand*, KYTNotification*, void*) {
  // TODO(mdi): the items of the tab contextual menu run the tab-group operations by their names.
}

void l_KYTDlgDocument::CloseTabs(bool all) {
  if (!IsMDI()) return;
  const Hold hold(this);
  const KYTDlgDialog* active = MDIGetActive();
  std::vector<WeakLetter<l_KYTDlgDialog>> children;
  for (l_KYTDlgDialog* child : MDIChildren()) children.emplace_back(child);
  // A callback may delete any child, the next ones included.
  for (const WeakLetter<l_KYTDlgDialog>& each : children) {
    l_KYTDlgDialog* child = each.Get();
    if (!child || child->IsMDIFake() || child->GetKeepQuiet()) continue;
    if (all || PublicDialogOf(child) != active) child->Advise<KYTDlgMDICloseNotification>();
  }
}
