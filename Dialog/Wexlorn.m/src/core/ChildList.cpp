/*
 * Keeps the children of a dialog in a vector of slots, with each child storing its own slot
 * number, so a membership test is one index check. Removal leaves a null gap: trailing gaps are
 * popped, leading ones are skipped through _first, and inner ones stay until View or Append
 * compacts the vector. Numbers given explicitly live in a separate map and take precedence over
 * the number derived from the position.
 */
#include "wexlorn/core/ChildList.h"

#include <algorithm>
#include <unordered_set>

#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn {

bool ChildList::Contains(const l_KYTDialog* child) const {
  return child && child->_slot < std::ssize(_slots) && _slots[child->_slot] == child;
}

int ChildList::IndexOf(const l_KYTDialog* child) const {
  if (!Contains(child)) return kAbsent;
  View();
  return child->_slot - _first;
}

int ChildList::NumberOf(const l_KYTDialog* child) const {
  if (!Contains(child)) return 0;
  const auto given = _givenNumbers.find(child);
  return given != _givenNumbers.end() ? given->second : IndexOf(child) + 1;
}

void ChildList::SetNumber(const l_KYTDialog& child, int number) {
  if (Contains(&child)) _givenNumbers[&child] = number;
}

std::span<l_KYTDialog* const> ChildList::View() const {
  // With slots [null, A, null, B], _first is 1 and _count is 2; 1 + 2 differs from 4, so a gap
  // lies between children.
  const bool hasInnerGaps = _first + _count != std::ssize(_slots);
  if (hasInnerGaps) Compact();
  return std::span(_slots).subspan(_first);
}

void ChildList::Append(l_KYTDialog& child) {
  if (Contains(&child)) return;
  const bool mostlyGaps = std::ssize(_slots) > 2 * std::ptrdiff_t{_count};
  if (mostlyGaps) Compact();
  child._slot = static_cast<int>(_slots.size());
  _slots.push_back(&child);
  ++_count;
}

void ChildList::Remove(const l_KYTDialog& child) {
  if (!Contains(&child)) return;
  ForgetNumbersFrom(child);
  _slots[child._slot] = nullptr;
  --_count;

  // Gaps at either end cost nothing to close, which keeps "remove the first until none is left" linear.
  while (!_slots.empty() && !_slots.back()) _slots.pop_back();
  // The loop below does not run for an empty list, so a stale _first would make View see a gap.
  if (_slots.empty()) _first = 0;
  while (_count > 0 && !_slots[_first]) ++_first;
}

void ChildList::Reorder(std::span<l_KYTDialog* const> order) {
  const std::unordered_set distinct(order.begin(), order.end());
  // Null, foreign, repeated or left-out children reject the whole order.
  const bool isPermutation = std::ssize(order) == _count && distinct.size() == order.size() &&
                             std::ranges::all_of(order, [this](const l_KYTDialog* child) { return Contains(child); });
  if (!isPermutation) return;
  _slots = std::vector(order.begin(), order.end());
  _givenNumbers.clear();
  Compact();
}

// Slots keep their order across gaps, so those after the child's slot are the children that follow it.
void ChildList::ForgetNumbersFrom(const l_KYTDialog& child) {
  std::erase_if(_givenNumbers, [&child](const auto& given) { return given.first->_slot >= child._slot; });
}

void ChildList::Compact() const {
  std::erase(_slots, nullptr);
  _first = 0;
  for (int slot = 0; l_KYTDialog * child : _slots) child->_slot = slot++;
}

}  // namespace wexlorn
