/*
 * Arranges children through a layout manager that works either by tabs or as a grid. The
 * attachment methods act on tabs and do nothing under another style, while grid constraints are
 * kept in the child and passed to its father's manager. Changes to the tabs go through
 * RequestLayoutAgain, which asks for a new layout once the first has been done.
 */
#include "core/Trace.h"
#include "platform/objects/KYTBaseUnknown_var.h"
#include "platform/system/Process.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/KYTDlgIndexedConstraints.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"

using namespace wexlorn;

namespace {

// A null result covers both a missing manager and one of another style, so the grid methods below
// ignore the call or answer false.
LayoutMatrix* GridOf(const l_KYTDialog& letter) {
  const l_KYTDlgLayoutManager* manager = letter.GetLayoutManager();
  return manager && manager->getStyle() == l_KYTDlgLayoutManager::Grid ? manager->getMatrix() : nullptr;
}

l_KYTDialog* LetterBehind(const KYTBaseUnknown_var& object) {
  return object ? LetterOf(KYTSysDynamicCast<KYTDialog>(object->GetImpl())) : nullptr;
}

}  // namespace

void l_KYTDialog::MakeLayoutManager(KYTULONG64 style) {
  // Only the grid bit is taken from the argument, and a bit already set stays set.
  _style |= style & KYTDlgGridLayout;
  // A manager that was already there is deleted by this assignment, along with the attachments it
  // held.
  _layoutManager = std::make_unique<l_KYTDlgLayoutManager>(*this, "LM_" + _name);
}

int l_KYTDialog::InitializeLayoutManager() {
  MakeLayoutManager(_style);
  _changes |= Change::Size;
  return 1;
}

l_KYTDlgLayoutManager* l_KYTDialog::LayoutByTabs() const {
  return _layoutManager && _layoutManager->getStyle() == l_KYTDlgLayoutManager::Tabs ? _layoutManager.get() : nullptr;
}

void l_KYTDialog::RequestLayoutAgain() {
  // The manager must exist, which the callers check first. Before the first layout there is
  // nothing to redo.
  if (_layoutManager->isFirstLayoutDone()) RequestChange(Change::Layout);
}

void l_KYTDialog::LeaveFathersLayout() {
  // Destroy calls this before the object is deleted, so that the father's manager does not keep a
  // pointer to it.
  if (_father && _father->_layoutManager) _father->_layoutManager->disconnect(this);
}

// Only a child is sure to leave the layout before it is freed.
bool l_KYTDialog::CanAttach(const l_KYTDialog* child) const {
  if (!_children.Contains(child) || child->IsAnyOf(Kind::Bar, Kind::Menu, Kind::MenuItem)) return false;
  // Windows are placed by themselves, except for dialogs embedded in their father.
  return !child->IsAKindOf(Kind::Window) || (child->IsAKindOf(Kind::Dialog) && child->HasStyle(kEmbeddedDialogStyle));
}

// Attaches the given children to one tab. Those that CanAttach refuses are passed over, but the
// tab still takes the relative setting and alignment.
void l_KYTDialog::SetAttachment(Orientation orientation, int tabIndex, KYTDlgAttachment attachment,
                                const l_KYTDlgList& children) {
  if (!LayoutByTabs() || children.getCount() == 0) return;
  l_KYTDlgTab* tab = _layoutManager->GetTab(tabIndex, orientation);
  tab->setRelative(IsRelative(attachment));
  for (l_KYTDialog* child : children.As<l_KYTDialog>()) {
    if (CanAttach(child)) tab->add(child, AlignmentOf(attachment), 0);
  }
  // InsertAlongTab later reads this alignment for the children it adds.
  tab->setCurrentAlignment(AlignmentOf(attachment));
  RequestLayoutAgain();
}

void l_KYTDialog::Attach(Orientation orientation, int tabIndex, KYTDlgAttachment attachment, l_KYTDialog* child) {
  l_KYTDlgList alone;
  alone.insertTail(child);
  SetAttachment(orientation, tabIndex, attachment, alone);
}

void l_KYTDialog::SetDefaultAttachments() {
  if (_children.Count() == 0) return;
  const Orientation along = _defaultOrientation == Horizontal ? Horizontal : Vertical;
  l_KYTDlgList all;
  for (l_KYTDialog* child : GetChildren()) all.insertTail(child);
  // The children all start from tab 0 in the default direction, and the first child alone is also
  // attached to tab 0 across it.
  SetAttachment(along, 0, TopOrLeft, all);
  Attach(Perpendicular(along), 0, TopOrLeft, GetChildren().front());
}

// Gives the child a cell of its own, spanning the box between two tabs in the default direction
// and lying between its own pair of tabs across it.
void l_KYTDialog::Attach4Sides(l_KYTDialog* child) {
  if (!LayoutByTabs() || !child) return;
  const Orientation along = _defaultOrientation == Horizontal ? Horizontal : Vertical;
  const Orientation across = Perpendicular(along);
  // The count must be read before the first Attach, which may raise it. For the third child it is
  // 2, so the child gets tabs 4 and 5 across.
  const int cell = _layoutManager->GetTab(0, along)->getNbComponents();
  Attach(along, 0, TopOrLeft, child);
  Attach(along, 1, BottomOrRightRelative, child);
  Attach(across, 2 * cell, TopOrLeft, child);
  Attach(across, 2 * cell + 1, BottomOrRightRelative, child);
  if (!_layoutManager->isFirstLayoutDone()) return;

  // The size of the box is settled, so the cells share it equally.
  for (int each = 0; each <= cell; ++each) {
    l_KYTDlgTab* end = _layoutManager->GetTab(2 * each + 1, across);
    // With three cells, tabs 1, 3 and 5 go to 1/3, 2/3 and 1. The 1.0 keeps the division from
    // being done in integers.
    end->relativePosition() = (each + 1.0) / (cell + 1);
    end->relativeIndex() = each;
  }
}

void l_KYTDialog::InsertAlongTab(Orientation orientation, int tabIndex, l_KYTDialog* child, l_KYTDialog* reference,
                                 InsertionMode mode) {
  if (!LayoutByTabs() || !_children.Contains(child) || !reference) return;
  l_KYTDlgTab* tab = _layoutManager->GetTab(tabIndex, orientation);
  // The child is erased first so that inserting it next to the reference does not put it on the
  // tab twice.
  tab->erase(child);
  tab->insert(child, reference, tab->getCurrentAlignment(), 0, mode);
  RequestLayoutAgain();
}

void l_KYTDialog::RemoveAlongTab(Orientation orientation, int tabIndex, l_KYTDialog* child) {
  if (!LayoutByTabs() || !child) return;
  _layoutManager->GetTab(tabIndex, orientation)->erase(child);
  RequestLayoutAgain();
}

void l_KYTDialog::ReplaceKeepAttachments(l_KYTDialog* replacement, l_KYTDialog* replaced) {
  if (!LayoutByTabs() || !_children.Contains(replacement) || !replaced) return;
  _layoutManager->replace(replacement, replaced);
  RequestLayoutAgain();
}

void l_KYTDialog::ResetAttachment(l_KYTDialog* child) {
  // Only the manager's presence is tested, so this works for grids as well as tabs.
  if (!_layoutManager) return;
  _layoutManager->disconnect(child);
  RequestLayoutAgain();
}

int l_KYTDialog::GetTabIndex(Orientation orientation, const l_KYTDialog* child, KYTDlgAttachment attachment) const {
  // -1 means that the children are not laid out by tabs.
  return LayoutByTabs() ? _layoutManager->GetTabIndex(child, AlignmentOf(attachment), orientation) : -1;
}

void l_KYTDialog::SetGridConstraints(const KYTDlgGridConstraints& constraints) {
  if (!_father || !_father->_children.Contains(this)) return;
  if (_father->HasStyle(KYTDlgGridLayout)) {
    // The constraints are stored even if the father has no manager yet, and GetIndexedConstraints
    // reads them from here.
    _gridConstraints = constraints;
    if (_father->_layoutManager) _father->_layoutManager->setConstraints(this, _gridConstraints);
  } else if (KYTDevelopmentStage()) {
    PrintError("Warning : %s'father should have KYTDlgGridLayout style\n", GetTitle().ConvertToChar());
  }
}

void l_KYTDialog::SetGridConstraints(short row, short column, short xSpan, short ySpan, unsigned justification) {
  SetGridConstraints(KYTDlgGridConstraints(row, column, xSpan, ySpan, justification));
}

void l_KYTDialog::SetIndexedConstraints(const KYTBaseUnknown_var& child, const KYTDlgIndexedConstraints* constraints) {
  l_KYTDialog* letter = LetterBehind(child);
  // This runs on the father, which must be a box or a window and the direct father of the given
  // child. Otherwise the call is ignored.
  if (letter && letter->_father == this && constraints && IsAnyOf(Kind::Box, Kind::Window)) {
    letter->SetGridConstraints(constraints->Export());
  }
}

// The "IndexedConstraints" property is read on the widget that sits in a grid, so the answer is this widget's own
// place in its father's grid. The argument only mirrors the setter, which a father is given with the child to place.
KYTDlgIndexedConstraints* l_KYTDialog::GetIndexedConstraints(const KYTBaseUnknown_var&) const {
  return new KYTDlgIndexedConstraints(_gridConstraints);
}

void l_KYTDialog::SetGridColumnResizable(int column, bool resizable) {
  if (LayoutMatrix* grid = GridOf(*this)) grid->SetColumnResizable(column, resizable);
}

void l_KYTDialog::SetGridRowResizable(int row, bool resizable) {
  if (LayoutMatrix* grid = GridOf(*this)) grid->SetRowResizable(row, resizable);
}

bool l_KYTDialog::IsGridColumnResizable(int column) const {
  return GridOf(*this) && GridOf(*this)->IsColumnResizable(column);
}

bool l_KYTDialog::IsGridRowResizable(int row) const {
  return GridOf(*this) && GridOf(*this)->IsRowResizable(row);
}

void l_KYTDialog::RequestUpdateLayout() {
  ForEachChild(&l_KYTDialog::RequestUpdateLayout);
  Print("### Warning: RequestUpdateLayout [%d %%] is not implemented for %s\r\n", GetDPIScaleValue(),
        IsA() ? IsA() : "");
}
