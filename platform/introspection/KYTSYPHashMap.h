#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <unordered_map>
#include <utility>

#include "platform/Types.h"
#include "platform/system/Checks.h"
#include "platform/text/KYTUnicodeString.h"

using KYTSYPHashMapHasherKYTUnicodeString = std::hash<KYTUnicodeString>;

/// Folds the high half of the key onto its low half.
struct KYTSYPHashMapHasherKYTULONG64 {
  std::size_t operator()(KYTULONG64 key) const noexcept {
    constexpr int kHalfBits = 32;
    return static_cast<std::uint32_t>((key >> kHalfBits) ^ key);
  }
};

/// A map whose pairs come in no particular order.
template <class Key, class Value, class Hasher = std::hash<Key>, class Comparator = std::equal_to<Key>>
class KYTSYPHashMap {
 public:
  /// Returns 1 when the pair was added, 0 when the key's value was replaced, and -1, after a report, on failure.
  int Insert(const Key& key, const Value& value) {
    try {
      return _pairs.insert_or_assign(key, value).second ? 1 : 0;
    } catch (const std::bad_alloc&) {
      WEXLORN_CHECK_FAILED("Failed to add the element");
      return -1;
    }
  }

  /// The key's value, or null.
  const Value* Find(const Key& key) const {
    const auto found = _pairs.find(key);
    return found == _pairs.end() ? nullptr : &found->second;
  }

  int Size() const { return static_cast<int>(_pairs.size()); }
  void RemoveAll() { _pairs.clear(); }

  auto begin() const { return _pairs.begin(); }
  auto end() const { return _pairs.end(); }

 private:
  std::unordered_map<Key, Value, Hasher, Comparator> _pairs;
};

/// Walks the (key, value) pairs of a map, which must not change meanwhile.
template <class Map>
class KYTSYPHashMapBaseIterator {
 public:
  explicit KYTSYPHashMapBaseIterator(const Map& map) : _current(map.begin()), _end(map.end()) {}

  bool IsDone() const { return _current == _end; }
  void Next() { ++_current; }
  const auto& CurrentItem() const { return *_current; }

 private:
  decltype(std::declval<const Map&>().begin()) _current, _end;
};
