#include "wexlorn/layout/l_KYTDlgTab.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "layout/Axis.h"
#include "layout/LayoutTrace.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"

using namespace wexlorn;

namespace {

constexpr int kSpreadSpacing = 6;
constexpr int kShrinkWithoutChildren = 2048;
constexpr const char* kTraceDashes = "-----------------------------------------------";

int MinimumSize(l_KYTDialog& child, Axis axis) {
  DRECT minimum;
  child.GetMinRectDimensions(&minimum.dy, &minimum.dx);
  return minimum.*axis.size;
}

void ForgetTab(l_KYTDialog& child, const l_KYTDlgTab& tab) {
  const Orientation orientation = tab.getOrientation();
  if (child.getFirstTab(orientation) == &tab) {
    child.setFirstTab(nullptr, orientation);
  } else if (child.getSecondTab(orientation) == &tab) {
    child.setSecondTab(nullptr, orientation);
  }
}

}  // namespace

l_KYTDlgTab::l_KYTDlgTab(KYTString name, l_KYTDlgLayoutManager& manager, Orientation orientation, int index)
    : _name(std::move(name)),
      _manager(&manager),
      _orientation(orientation),
      _index(index),
      _spacing(IsLayoutSpread() ? kSpreadSpacing : 0),
      _next_component_position(manager.GetStart(Perpendicular(orientation))) {
  manager.AddDialog(this);
}

l_KYTDlgTab::~l_KYTDlgTab() {
  for (const auto& entry : _entries) ForgetTab(*entry->component, *this);
}

void l_KYTDlgTab::add(l_KYTDialog* child, Alignment alignment, int offset) {
  if (!child) return;
  auto entry = std::make_unique<ComponentInfo>();
  entry->component = child;
  entry->alignment = alignment;
  entry->offset = offset;
  entry->rank = getNbComponents();
  _manager->addTabbedComponent(entry.get(), this);
  _entryOfChild.try_emplace(child, entry.get());
  _entries.push_back(std::move(entry));

  TRACE_TAB("--------------> %s->add <-----------------\n", _name.c_str());
  TraceEntries(kTraceDots);
}

void l_KYTDlgTab::insert(l_KYTDialog* child, l_KYTDialog* reference, Alignment alignment, int offset,
                         InsertionMode mode) {
  if (!child) return;
  const ComponentInfo* anchor = getComponentInfo(reference);
  add(child, alignment, offset);
  TRACE_TAB("--------------> %s->insert <-----------------\n", _name.c_str());
  TraceEntries(kTraceDots);
  if (!anchor) return;

  const int rank = mode == InsertAfter ? anchor->rank + 1 : anchor->rank;
  std::rotate(_entries.begin() + rank, _entries.end() - 1, _entries.end());
  Reindex();
  TraceEntries(kTraceDashes);
}

void l_KYTDlgTab::erase(l_KYTDialog* child, Alignment) {
  if (!child) return;
  if (const ComponentInfo* entry = getComponentInfo(child)) {
    const bool hasRepeats = _entryOfChild.size() < _entries.size();
    _entryOfChild.erase(child);
    const auto slot = _entries.begin() + entry->rank;
    _manager->Retire(std::move(*slot));
    for (auto later = _entries.erase(slot); later != _entries.end(); ++later) --(*later)->rank;
    if (hasRepeats) Reindex();
  } else {
    TRACE_TAB("%s n'est pas accroche a %s\n", child->GetName().c_str(), _name.c_str());
  }
  ForgetTab(*child, *this);

  TRACE_TAB("--------------> %s->erase() <------------------\n", _name.c_str());
  TraceEntries(kTraceDots);
}

void l_KYTDlgTab::replace(l_KYTDialog* newChild, l_KYTDialog* oldChild) {
  if (!newChild || !oldChild) return;
  ComponentInfo* entry = getComponentInfo(oldChild);
  if (!entry) return TRACE_TAB("%s n'est pas accroche a %s\n", oldChild->GetName().c_str(), _name.c_str());

  entry->component = newChild;
  entry->half = entry->size = 0;
  entry->mark = 0;
  entry->rect = {};
  Reindex();
  TRACE_TAB("%s est deccroche de %s\n", oldChild->GetName().c_str(), _name.c_str());
}

void l_KYTDlgTab::Reindex() {
  _entryOfChild.clear();
  for (int rank = 0; const auto& entry : _entries) {
    entry->rank = rank++;
    _entryOfChild.try_emplace(entry->component, entry.get());
  }
}

void l_KYTDlgTab::TraceEntries(const char* rule) const {
  if (!AreTabsTraced()) return;
  for (const auto& entry : _entries) Print("%d -> %s\n", entry->rank, entry->component->GetName().c_str());
  Print("%s\n", rule);
}

ComponentInfo* l_KYTDlgTab::getComponentInfo(int rank) const {
  return rank >= 0 && rank < getNbComponents() ? _entries[rank].get() : nullptr;
}

ComponentInfo* l_KYTDlgTab::getComponentInfo(const l_KYTDialog* child) const {
  const auto found = _entryOfChild.find(child);
  return found == _entryOfChild.end() ? nullptr : found->second;
}

// A child that is not on the tab counts as lying beyond its end.
int l_KYTDlgTab::RankOf(const l_KYTDialog* child) const {
  const ComponentInfo* entry = getComponentInfo(child);
  return entry ? entry->rank : getNbComponents();
}

l_KYTDialog* l_KYTDlgTab::getPreviousComponent(const ComponentInfo* entry) const {
  const ComponentInfo* own = entry ? getComponentInfo(entry->component) : nullptr;
  return own && own->rank > 0 ? _entries[own->rank - 1]->component : nullptr;
}

l_KYTDlgTab* l_KYTDlgTab::getNextTab(const l_KYTDialog* child) const {
  const Orientation perpendicular = Perpendicular(_orientation);
  for (const auto& entry : _entries | std::views::take(RankOf(child) + 1) | std::views::reverse) {
    const l_KYTDlgTab* last = entry->component->getSecondTab(perpendicular);
    if (!last) last = entry->component->getFirstTab(perpendicular);
    if (last) return _manager->getNextTab(last);
  }
  return nullptr;
}

void l_KYTDlgTab::setRelative(bool relative) {
  _relative = relative;
  if (!relative) _relativePosition = kUnset;
}

int l_KYTDlgTab::setPosition(int position) {
  if (position <= _position) return 0;
  TRACE_TAB("Set pour %s, position = %d\n", _name.c_str(), position);
  return position - std::exchange(_position, position);
}

void l_KYTDlgTab::setLayoutManager(l_KYTDlgLayoutManager* manager) {
  if (manager) _manager = manager;
}

void l_KYTDlgTab::movePosition(int delta, int) {
  _position += delta;
  TRACE_TAB("Move pour %s, position = %d\n", _name.c_str(), _position);
}

void l_KYTDlgTab::resetPosition() {
  _position = _max_size = 0;
  _relativePositionComputed = false;
  _next_component_position = _manager->GetStart(Perpendicular(_orientation));
  for (const auto& entry : _entries) entry->rect.x = entry->rect.y = 0;
}

DRECT l_KYTDlgTab::getCellSize(l_KYTDialog& child) const {
  LayoutCell* cell = _manager->FindCell(child);
  if (cell && cell->GetRect() != LayoutCell::kUnplaced) return cell->GetRect();
  DRECT rect;
  child.GetRectDimensions(&rect);
  if (cell) cell->SetRect(rect);
  return rect;
}

void l_KYTDlgTab::setCellPosition(l_KYTDialog& child, const DRECT& rect) const {
  if (LayoutCell* cell = _manager->FindCell(child)) {
    const DRECT current = getCellSize(child);
    cell->SetRect({rect.x, rect.y, current.dx, current.dy});
  } else {
    child.SetRectPosition(rect.x, rect.y, true, true);
  }
}

void l_KYTDlgTab::setCellSize(l_KYTDialog& child, const DRECT& rect, bool immediate) const {
  TRACE_TAB("l_KYTDlgTab::setCellSize(%s, %d, %d, %d, %d, %d)\n", child.GetName().c_str(), rect.x, rect.y, rect.dx,
            rect.dy, immediate);
  if (LayoutCell* cell = _manager->FindCell(child)) {
    cell->SetRect(rect);
  } else {
    child.SetRectDimensions(rect.x, rect.y, rect.dy, rect.dx, immediate, true);
  }
}

int l_KYTDlgTab::getMaxShrinkBack() const {
  const Axis across = Across(_orientation);
  std::optional<int> least;
  for (const auto& entry : _entries) {
    l_KYTDialog& child = *entry->component;
    if (!child.IsBuilt()) continue;
    const int spare = getCellSize(child).*across.size - MinimumSize(child, across);
    least = std::min(least.value_or(spare), spare);
  }
  return least.value_or(kShrinkWithoutChildren);
}

bool l_KYTDlgTab::SplitterMoved(int delta) {
  if (!_relative || !commitNewSashPosition(delta)) return false;
  _manager->splitterLayout(this, delta);
  return true;
}

bool l_KYTDlgTab::commitNewSashPosition(int& delta) {
  if (_entries.empty()) return false;
  l_KYTDialog& before = *_entries.front()->component;
  const l_KYTDlgTab* row = before.getFirstTab(Perpendicular(_orientation));
  if (!row) return false;
  const ComponentInfo* next = row->getComponentInfo(row->RankOf(&before) + 1);
  if (!next) return true;
  l_KYTDialog& after = *next->component;

  const Axis across = Across(_orientation);
  DRECT beforeRect = getCellSize(before);
  DRECT afterRect = getCellSize(after);
  const int beforeLacks = MinimumSize(before, across) + kMinimumSlack - (beforeRect.*across.size + delta);
  const int afterLacks = MinimumSize(after, across) + kMinimumSlack - (afterRect.*across.size - delta);
  const int correction = afterLacks > 0 ? -afterLacks : std::max(beforeLacks, 0);
  delta += correction;
  _position += correction;

  beforeRect.*across.size += delta;
  afterRect.*across.size -= delta;
  setCellSize(after, afterRect, after.IsAKindOf(Kind::Box));
  setCellSize(before, beforeRect, before.IsAKindOf(Kind::Box));
  return true;
}
