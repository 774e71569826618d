// A collision walk carries the move of one tab to the children and the tabs that lie behind it. Marks keep it from
// moving anything twice.

#include "layout/Axis.h"
#include "layout/LayoutTrace.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/layout/l_KYTDlgTab.h"

using namespace wexlorn;

bool l_KYTDlgTab::IsMarked() const {
  return _mark == _manager->GetCurrentMark();
}

void l_KYTDlgTab::Mark() {
  _mark = _manager->GetCurrentMark();
}

void l_KYTDlgTab::markObjects() {
  _mark = 0;
  for (const auto& entry : _entries) entry->mark = 0;
}

void l_KYTDlgTab::detectCollision(int delta, const l_KYTDialog* stop, const l_KYTDialog* start) {
  for (int rank = start ? RankOf(start) : 0; ComponentInfo* entry = getComponentInfo(rank); ++rank) {
    l_KYTDialog& child = *entry->component;
    if (&child == stop) return;
    if (l_KYTDlgTab* perpendicular = child.getFirstTab(Perpendicular(_orientation))) {
      perpendicular->transmitOffset(delta, &child, this);
    } else if (child.getFirstTab(_orientation) == this) {
      Shift(*entry, _orientation, delta);
    }
  }
}

// Without `from`, nothing on this tab moved, so nothing follows.
void l_KYTDlgTab::transmitOffset(int delta, const l_KYTDialog* from, const l_KYTDlgTab* origin) {
  if (!from) return;
  TRACE_TAB("Transmission d'un decalage = %d le long de la tabulation : %s, a partir du composant : %s\n", delta,
            _name.c_str(), from->GetName().c_str());
  const Orientation perpendicular = Perpendicular(_orientation);
  const Axis along = Along(_orientation);

  std::optional<int> end;
  for (int rank = RankOf(from); ComponentInfo* entry = getComponentInfo(rank); ++rank) {
    l_KYTDialog& child = *entry->component;
    l_KYTDlgTab* second = child.getSecondTab(perpendicular);
    if (std::exchange(entry->mark, _manager->GetCurrentMark()) != _manager->GetCurrentMark()) {
      if (&child == from && second == origin) {
        Stretch(*entry, delta);
      } else {
        // Only vertical tabs have laid their children out by the time of the first walks.
        if (_orientation == Horizontal) entry->rect.x = getCellSize(child).x;
        Shift(*entry, perpendicular, delta);
      }
    }
    if (&child != from && !Drag(child.getFirstTab(perpendicular), delta)) return;
    if (!Drag(second, delta)) return;
    end = entry->rect.*along.start + entry->rect.*along.size;
  }

  l_KYTDlgTab* next = end ? getNextTab(getLastComponent()) : nullptr;
  if (next && !next->IsMarked() && next->setPosition(*end + _spacing) != 0) next->Mark();
}

// Moves a child as a tab of the orientation `direction` moves.
void l_KYTDlgTab::Shift(ComponentInfo& entry, Orientation direction, int delta) const {
  const auto start = Across(direction).start;
  DRECT rect = getCellSize(*entry.component);
  rect.*start = entry.rect.*start += delta;
  setCellPosition(*entry.component, rect);
  TRACE_TAB(direction == Vertical ? "On decale : %s en x=%d\n" : "On decale : %s en y=%d\n",
            entry.component->GetName().c_str(), rect.*start);
}

void l_KYTDlgTab::Stretch(const ComponentInfo& entry, int delta) const {
  const auto size = Along(_orientation).size;
  DRECT rect = getCellSize(*entry.component);
  rect.*size += delta;
  setCellSize(*entry.component, rect, true);
  TRACE_TAB(_orientation == Vertical ? "On redimensionne : %s en h=%d\n" : "On redimensionne : %s en w=%d\n",
            entry.component->GetName().c_str(), rect.*size);
}

// Takes a tab along, once in a walk. False at one whose place the size of the box decides: the walk ends there.
bool l_KYTDlgTab::Drag(l_KYTDlgTab* tab, int delta) {
  if (!tab) return true;
  if (tab->isRelativelyPositionned()) return false;
  if (!tab->IsMarked()) {
    tab->movePosition(delta);
    tab->Mark();
  }
  return true;
}
