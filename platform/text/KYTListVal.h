#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <list>
#include <unordered_set>
#include <utility>
#include <vector>

/// What a list does with its storage when it is emptied.
struct KYTCollec {
  enum MemoryHandling { ReleaseAllocation, KeepAllocation };
};

/// A list of values whose positions run from 1 to Size(); 0 means "no position".
template <class Value>
class KYTListVal {
 public:
  using value_type = Value;
  using iterator = typename std::vector<Value>::iterator;
  using const_iterator = typename std::vector<Value>::const_iterator;

  KYTListVal() = default;
  explicit KYTListVal(int capacity) { _values.reserve(std::max(capacity, 0)); }
  KYTListVal(std::initializer_list<Value> values) : _values(values) {}

  int Size() const { return static_cast<int>(_values.size()); }
  bool IsEmpty() const { return _values.empty(); }

  /// Throws std::out_of_range for a position outside the list.
  Value& operator[](int position) { return _values.at(Index(position)); }
  const Value& operator[](int position) const { return _values.at(Index(position)); }

  void Append(Value value) { _values.push_back(std::move(value)); }
  void Append(const KYTListVal& others) {
    // By index, since a list may be appended to itself.
    for (size_t index = 0, count = others._values.size(); index < count; ++index) Append(others._values[index]);
  }

  /// The value takes `position`; one outside the list stands for the nearer end.
  void InsertAt(int position, Value value) {
    _values.insert(begin() + Index(std::clamp(position, 1, Size() + 1)), std::move(value));
  }

  /// The first position at or after `start` that holds an equal value, or 0.
  int Locate(const Value& value, int start = 1) const {
    const auto found = std::find(begin() + Index(std::clamp(start, 1, Size() + 1)), end(), value);
    return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
  }

  /// Does nothing for a position outside the list.
  void RemovePosition(int position) {
    if (position >= 1 && position <= Size()) _values.erase(begin() + Index(position));
  }

  /// Removes the first equal value and returns the position that it had, or 0.
  int RemoveValue(const Value& value) {
    const int position = Locate(value);
    RemovePosition(position);
    return position;
  }

  void RemoveAll(KYTCollec::MemoryHandling handling = KYTCollec::ReleaseAllocation) {
    _values.clear();
    if (handling == KYTCollec::ReleaseAllocation) _values.shrink_to_fit();
  }

  /// Keeps the first copy of each value, in order, and returns how many were removed.
  int RemoveDuplicates()
    requires requires(const Value& value) { std::hash<Value>{}(value); }
  {
    std::unordered_set<Value> seen;
    return static_cast<int>(std::erase_if(_values, [&](const Value& value) { return !seen.insert(value).second; }));
  }

  /// `compare` takes pointers to two values, and is negative when the first goes first. Equal values keep their order.
  template <class Comparison>
  void QuickSort(Comparison compare) {
    // A merge sort stays in bounds whatever the comparison answers.
    std::list<Value> sorted(std::make_move_iterator(begin()), std::make_move_iterator(end()));
    sorted.sort([&](Value& left, Value& right) { return compare(&left, &right) < 0; });
    std::move(sorted.begin(), sorted.end(), begin());
  }

  iterator begin() { return _values.begin(); }
  iterator end() { return _values.end(); }
  const_iterator begin() const { return _values.begin(); }
  const_iterator end() const { return _values.end(); }
  size_t size() const { return _values.size(); }

  friend bool operator==(const KYTListVal& left, const KYTListVal& right) { return left._values == right._values; }

 private:
  static size_t Index(int position) { return static_cast<size_t>(position) - 1; }

  std::vector<Value> _values;
};
