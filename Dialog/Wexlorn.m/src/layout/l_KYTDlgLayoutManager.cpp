/*
 * Keeps the tabs that the children of one dialog element are attached to, and the sizes that
 * result from them. Vertical tabs are lines at an x position, so the vertical axis carries x and
 * widths, and the horizontal axis carries y and heights. Tabs are held by index for each axis and
 * belong to the manager, while a child knows at most a first and a second tab per axis. Attaching,
 * detaching and replacing a child therefore have to keep both sides in step. A grid layout holds a
 * cell matrix as well.
 */
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"

#include <cstdio>
#include <string>

#include "core/Switches.h"
#include "layout/LayoutTrace.h"
#include "wexlorn/core/l_KYTDialog.h"

using namespace wexlorn;

namespace {

constexpr int kDefaultStart = 1;
constexpr int kSpreadMargin = 5;

int SpreadStart(int start) {
  // With spreading on, a start of 1 becomes 6.
  return IsLayoutSpread() ? start + kSpreadMargin : start;
}

void ReportConflict(const char* message, const l_KYTDialog& child, const l_KYTDlgTab& first,
                    const l_KYTDlgTab* second) {
  std::printf("%s\nComponent name = %s\nFirst tab name = %s\n", message, child.GetName().c_str(),
              first.GetName().c_str());
  if (second) std::printf("Secnd tab name = %s\n", second->GetName().c_str());
}

bool IsAttachedAs(const l_KYTDialog& child, const l_KYTDlgTab* tab, Alignment alignment) {
  // A missing tab, or one that does not hold the child, counts as not attached.
  const ComponentInfo* entry = tab ? tab->getComponentInfo(&child) : nullptr;
  return entry && entry->alignment == alignment;
}

/// Reports what is wrong with attaching a child that has a first tab already to `tab`.
void ReportConflicts(const l_KYTDialog& child, const l_KYTDlgTab& tab, Alignment alignment) {
  using enum Alignment;
  // The caller makes sure that a first tab exists, which the far-edge message relies on. Nothing
  // is refused here; conflicts are just printed.
  const l_KYTDlgTab* first = child.getFirstTab(tab.getOrientation());
  const l_KYTDlgTab* second = child.getSecondTab(tab.getOrientation());
  const bool isCentred = IsAttachedAs(child, first, Center);
  const auto report = [&](const char* message) { ReportConflict(message, child, tab, first); };

  switch (alignment) {
    case RightOrBottom:
      if (isCentred) report("Can't cummulate 2 Tabs on the same component with Center & RightOrBottom alignments");
      if (IsAttachedAs(child, first, RightOrBottom) || IsAttachedAs(child, second, RightOrBottom)) {
        ReportConflict("Can't set 2 Tabs on the same component with the same alignment : RightOrBottom", child, *first,
                       second);
      }
      break;
    case Center:
      report(isCentred ? "Can't set 2 Tabs on the same component with the same alignment : Center"
                       : "Can't set 2 Tabs on the same component with the alignment : Center & anyone else");
      break;
    case TopOrLeft:
      if (IsAttachedAs(child, first, TopOrLeft)) {
        report("Can't set 2 Tabs on the same component with the same alignment : TopOrLeft");
      }
      if (isCentred) report("Can't cummulate 2 Tabs on the same component with TopOrLeft & Center alignments");
      break;
  }
}

}  // namespace

bool l_KYTDlgLayoutAPI::IsNewLayoutAPIActivated() {
  return IsSwitchSet<"KYTDlgNewLayoutAPI">();
}

l_KYTDlgLayoutManager::l_KYTDlgLayoutManager(l_KYTDialog& owner, KYTString name)
    : _owner(owner),
      _name(std::move(name)),
      _style(owner.HasStyle(KYTDlgGridLayout) ? Grid : Tabs),
      _matrix(_style == Grid ? std::make_unique<LayoutMatrix>(0, 0) : nullptr),
      _replaying(l_KYTDialog::IsReplay()) {
  initX(kDefaultStart);
  initY(kDefaultStart);
}

l_KYTDlgLayoutManager::~l_KYTDlgLayoutManager() = default;

l_KYTDlgLayoutManager::Placing::~Placing() {
  // Placings can nest. Only when the outermost one ends are the retired entries freed, since an
  // outer loop may still be using them.
  if (--_manager._placing == 0) _manager._retired.clear();
}

void l_KYTDlgLayoutManager::Retire(std::unique_ptr<ComponentInfo> entry) {
  // Outside a placing the entry is destroyed as this call ends; during one it is kept until the
  // placing is over.
  if (_placing > 0) _retired.push_back(std::move(entry));
}

void l_KYTDlgLayoutManager::SetRatioSize(float ratio) {
  // A negative ratio is ignored and the earlier one stays.
  if (ratio >= 0) _ratioSize = ratio;
}

void l_KYTDlgLayoutManager::initX(int x) {
  _axes[Vertical].start = SpreadStart(x);
}

void l_KYTDlgLayoutManager::initY(int y) {
  _axes[Horizontal].start = SpreadStart(y);
}

void l_KYTDlgLayoutManager::GetRectPosition(int* x, int* y) const {
  if (x) *x = _axes[Vertical].start;
  if (y) *y = _axes[Horizontal].start;
}

void l_KYTDlgLayoutManager::getSize(int& width, int& height) const {
  width = _axes[Vertical].size;
  height = _axes[Horizontal].size;
}

void l_KYTDlgLayoutManager::getRequestedSize(int& width, int& height) const {
  width = _axes[Vertical].requestedSize;
  height = _axes[Horizontal].requestedSize;
}

void l_KYTDlgLayoutManager::adoptRequestedSize(int width, int height) {
  // Two values of -1 stand for the requested size; any other pair is taken as given.
  if (width == -1 && height == -1) getRequestedSize(width, height);
  _axes[Vertical].size = width;
  _axes[Horizontal].size = height;
}

void l_KYTDlgLayoutManager::getBoundingBoxSize(int& width, int& height) const {
  width = _axes[Vertical].relativeExtent;
  height = _axes[Horizontal].relativeExtent;
}

// Makes the tab on first use, so asking for an index also creates it. Index 3 on the vertical axis
// is named vert_3.
l_KYTDlgTab* l_KYTDlgLayoutManager::GetTab(int index, Orientation orientation) {
  const auto& tabs = _axes[orientation].tabs;
  if (!tabs.contains(index)) {
    const bool vertical = orientation == Vertical;
    // The tab joins this manager as it is made, and is deleted with it.
    new l_KYTDlgTab((vertical ? "vert_" : "hori_") + std::to_string(index), *this, vertical ? Vertical : Horizontal,
                    index);
  }
  // The reference above is to the live map, so it now contains a tab that has just joined.
  l_KYTDlgTab* tab = tabs.at(index).get();
  if (IsLayoutTraced()) {
    Print("--------------> %s->GetTab <-----------------\n", _name.c_str());
    for (int rank = 0; const l_KYTDlgTab& each : GetTabs(orientation)) {
      Print("%d:%d -> %s\n", rank++, each.getIndex(), each.GetName().c_str());
    }
    Print("%s\n", kTraceDots);
  }
  return tab;
}

// Takes ownership of the tab. A tab that its present manager already owns stays there, and an
// occupied index keeps the tab it has. The tab must already point to a manager, as that one is
// asked first.
void l_KYTDlgLayoutManager::AddDialog(l_KYTDlgTab* tab) {
  if (!tab || tab->_manager->Owns(*tab)) return;
  std::unique_ptr<l_KYTDlgTab>& place = _axes[tab->getOrientation()].tabs[tab->getIndex()];
  if (place) return;
  place.reset(tab);
  tab->setLayoutManager(this);
}

bool l_KYTDlgLayoutManager::Owns(const l_KYTDlgTab& tab) const {
  const auto& tabs = _axes[tab.getOrientation()].tabs;
  const auto found = tabs.find(tab.getIndex());
  // The index alone is not enough: another tab may hold the same place, so the pointers are
  // compared.
  return found != tabs.end() && found->second.get() == &tab;
}

int l_KYTDlgLayoutManager::GetTabIndex(const l_KYTDialog* child, Alignment alignment, Orientation orientation) const {
  // The answer is -1 for no child, for a child of another element and for a child without such a
  // tab.
  if (!child || child->GetParent() != &_owner) return -1;
  l_KYTDlgTab* tab =
      alignment == Alignment::RightOrBottom ? child->getSecondTab(orientation) : child->getFirstTab(orientation);
  if (!tab) return -1;
  return AtLoad().xmlDump ? tab->getPosition() : tab->getIndex();
}

l_KYTDlgTab* l_KYTDlgLayoutManager::LastTab(Orientation orientation) const {
  const auto& tabs = _axes[orientation].tabs;
  // The map is sorted by index, so the last entry is the highest one.
  return tabs.empty() ? nullptr : tabs.rbegin()->second.get();
}

l_KYTDlgTab* l_KYTDlgLayoutManager::getNextTab(const l_KYTDlgTab* tab) const {
  if (!tab) return nullptr;
  const auto& tabs = _axes[tab->getOrientation()].tabs;
  auto found = tabs.find(tab->getIndex());
  // The order of the tests matters: the iterator moves on only once it is known to stand on this
  // very tab.
  if (found == tabs.end() || found->second.get() != tab || ++found == tabs.end()) return nullptr;
  return found->second.get();
}

// Tells the child about the tab that is taking it. A conflict is reported, and the attachment made all the same.
void l_KYTDlgLayoutManager::addTabbedComponent(const ComponentInfo* entry, l_KYTDlgTab* tab) {
  l_KYTDialog& child = *entry->component;
  const Orientation orientation = tab->getOrientation();
  const bool isFarEdge = entry->alignment == Alignment::RightOrBottom;
  // An empty tab takes its side from its first component, and later ones are compared with that.
  // The call therefore has to come before the component is added.
  if (tab->getNbComponents() == 0) {
    if (isFarEdge) tab->isRightOrBottom() = true;
  } else if (tab->isRightOrBottom() != isFarEdge) {
    std::printf("Can't use the same Tab with TopOrLeft && RightOrBottom attachment\n");
    std::printf("Current component name = %s\n", child.GetName().c_str());
    std::printf("tab name               = %s\n", tab->GetName().c_str());
  }

  l_KYTDlgTab* first = child.getFirstTab(orientation);
  // Reported before the slots change, as the report reads the child's present tabs.
  if (first) ReportConflicts(child, *tab, entry->alignment);
  // The near edge goes to the first slot and the far edge to the second. A far edge takes the
  // first slot only when the second is filled and the first is free. A further near edge pushes
  // the earlier first tab into the second slot. A centred attachment on a child that has a first
  // tab changes neither slot.
  if (isFarEdge && (first || !child.getSecondTab(orientation))) {
    child.setSecondTab(tab, orientation);
  } else if (!first) {
    child.setFirstTab(tab, orientation);
  } else if (entry->alignment == Alignment::TopOrLeft) {
    child.setSecondTab(first, orientation);
    child.setFirstTab(tab, orientation);
  }
}

void l_KYTDlgLayoutManager::disconnect(l_KYTDialog* child) {
  // Conflicting attachments leave a child on more tabs than the two that it knows of.
  for (const Orientation orientation : {Vertical, Horizontal}) {
    // All tabs are searched rather than the child's two slots, and a tab is asked repeatedly
    // because it may hold the child more than once.
    for (l_KYTDlgTab& tab : GetTabs(orientation)) {
      while (tab.isMember(child)) tab.erase(child);
    }
  }
  if (_matrix) _matrix->DeleteCell(child);
}

void l_KYTDlgLayoutManager::replace(l_KYTDialog* newChild, l_KYTDialog* oldChild) {
  // Only a child of this manager's owner can be replaced, and replacing one by itself does
  // nothing.
  if (!newChild || !oldChild || newChild == oldChild || oldChild->GetParent() != &_owner) return;
  for (const Orientation orientation : {Vertical, Horizontal}) {
    if (l_KYTDlgTab* first = oldChild->getFirstTab(orientation)) {
      // The tab swaps its entry first; then the slot passes from the old child to the new one, so
      // both sides agree again and the old child no longer points to the tab.
      first->replace(newChild, oldChild);
      oldChild->setFirstTab(nullptr, orientation);
      newChild->setFirstTab(first, orientation);
    }
    if (l_KYTDlgTab* second = oldChild->getSecondTab(orientation)) {
      second->replace(newChild, oldChild);
      oldChild->setSecondTab(nullptr, orientation);
      newChild->setSecondTab(second, orientation);
    }
  }
}
