#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "wexlorn/Api.h"

class l_KYTDialog;

namespace wexlorn {

/// The children of a letter, in order. Appending, removing and finding a child take constant time: a removal leaves a
/// gap, and the gaps are closed together when the order is next read. A letter is in one list at most.
///
/// Each child bears a number, which is its 1-based place unless one was given to it. A given number holds until the
/// list numbers the child again: when it, or a child before it, leaves, and when the list is put in a new order.
class WEXLORN_API ChildList {
 public:
  static constexpr int kAbsent = -1;

  int Count() const { return _count; }
  bool Contains(const l_KYTDialog* child) const;
  /// The 0-based position of `child`, or `kAbsent`.
  int IndexOf(const l_KYTDialog* child) const;
  /// The child's number; 0 when it is not in the list.
  int NumberOf(const l_KYTDialog* child) const;
  /// Gives a child of the list a number of its own.
  void SetNumber(const l_KYTDialog& child, int number);
  /// Valid until the list changes.
  std::span<l_KYTDialog* const> View() const;

  void Append(l_KYTDialog& child);
  void Remove(const l_KYTDialog& child);
  /// Takes `order` as the new order. Ignored unless it holds each child exactly once.
  void Reorder(std::span<l_KYTDialog* const> order);

 private:
  void Compact() const;
  void ForgetNumbersFrom(const l_KYTDialog& child);

  mutable std::vector<l_KYTDialog*> _slots;  ///< Null where a child was removed.
  mutable int _first = 0;                    ///< The slots before this one are all empty.
  int _count = 0;
  /// The numbers that were given, which most lists never have.
  std::unordered_map<const l_KYTDialog*, int> _givenNumbers;
};

}  // namespace wexlorn
