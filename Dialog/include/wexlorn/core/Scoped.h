#pragma once

#include <utility>

namespace wexlorn {

/// Gives a variable a value for the length of a scope, and then its former value back.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, T value) : _variable(variable), _former(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { _variable = std::move(_former); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& _variable;
  T _former;
};

/// Raises a counter for the length of a scope.
class [[nodiscard]] ScopedCount {
 public:
  explicit ScopedCount(int& count) : _count(count) { ++_count; }
  ~ScopedCount() { --_count; }
  ScopedCount(const ScopedCount&) = delete;
  ScopedCount& operator=(const ScopedCount&) = delete;

 private:
  int& _count;
};

}  // namespace wexlorn
