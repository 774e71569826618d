#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "wexlorn/core/GrowableList.h"

/// A list of untyped pointers. It does not own what they point to.
class l_KYTDlgList : public wexlorn::GrowableList<void*, 4> {
 public:
  using GrowableList::GrowableList;

  /// Makes an element current and returns it; out of range, clears the cursor and returns null.
  void* at(int index) {
    MoveCursor(index);
    return HasCurrent() ? (*this)[index] : nullptr;
  }

  /// Rewinds the cursor to the first element.
  void operator!() { MoveCursor(0); }

  /// Returns the current element and advances; null at the end. Without a cursor it rewinds and returns null.
  void* operator++() {
    if (HasCurrent()) return (*this)[_current++];
    if (_current == kNoCursor) MoveCursor(0);
    return nullptr;
  }

  /// Removes every occurrence. The cursor stays on its element, or falls back to the one before it.
  void operator-=(const void* value) {
    _current -= static_cast<int>(std::count(begin(), begin() + std::min(_current + 1, _count), value));
    _count = static_cast<int>(std::remove(begin(), end(), value) - begin());
  }

  /// The index of the first occurrence, or -1.
  int getPosition(const void* value) const {
    const auto* found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  /// Drops the last element. A cursor left without an element is cleared.
  void deleteTail() {
    if (_count == 0) return;
    --_count;
    MoveCursor(_current);
  }

  /// The elements as the `T*` that they were inserted as: `for (Tab* tab : tabs.As<Tab>())`.
  template <class T>
  auto As() const {
    return std::ranges::subrange(begin(), end()) |
           std::views::transform([](void* element) { return static_cast<T*>(element); });
  }

  /// A copy of `As<T>()`, for a loop that changes the list.
  template <class T>
  std::vector<T*> Snapshot() const {
    const auto elements = As<T>();
    return std::vector<T*>(elements.begin(), elements.end());
  }
};
