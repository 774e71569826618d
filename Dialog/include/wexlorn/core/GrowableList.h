#pragma once

#include <algorithm>
#include <new>

namespace wexlorn {

/// A 0-based array with a cursor, which needs no heap block for its first `kInlineCapacity` elements.
///
/// The cursor is -1 (no current element), an index, or the count once an iteration has run to its end. An insertion
/// that finds no memory leaves the list as it was.
template <class T, int kInlineCapacity>
class GrowableList {
 public:
  /// Where `insertCurrent` puts the value, seen from the cursor.
  enum MODE { before = 0, after = 1 };

  GrowableList() = default;

  /// Starts with room for `size` elements and grows by `step`; a number below 1 stands for the default.
  GrowableList(int size, int step) : _step(step > 0 ? step : kInlineCapacity) {
    Reallocate(size > 0 ? size : kInlineCapacity);
  }

  GrowableList(const GrowableList&) = delete;
  GrowableList& operator=(const GrowableList&) = delete;
  ~GrowableList() { FreeBlock(); }

  /// Appends, in amortised constant time. The cursor does not move.
  void insertTail(T value) {
    if (_count == _capacity) _step = std::max(_step, _count);
    InsertAt(_count, value);
  }

  /// Prepends. The cursor stays on its element.
  void insertHead(T value) {
    if (InsertAt(0, value) && _current != kNoCursor) ++_current;
  }

  /// Inserts before the cursor, which stays on its element, or after it, and then the new element is current.
  /// Appends when there is no current element; a cursor at the end stays there when inserting before it.
  void insertCurrent(T value, int mode) {
    if (_current == kNoCursor || (_current == _count && mode != before)) {
      insertTail(value);
    } else if (InsertAt(mode == before ? _current : _current + 1, value)) {
      ++_current;
    }
  }

  void operator+=(T value) { insertCurrent(value, after); }

  /// Removes the current element, if there is one, and moves the cursor back by one.
  void deleteCurrent() { DeleteFromCursor(1); }

  /// Replaces an element; does nothing out of range.
  void SetValue(int index, T value) {
    if (IsIndex(index)) _data[index] = value;
  }

  /// The index is not checked.
  T& operator[](int index) { return _data[index]; }
  const T& operator[](int index) const { return _data[index]; }

  /// Removes every element and keeps the buffer.
  void empty() {
    _count = 0;
    _current = kNoCursor;
  }

  int getCount() const { return _count; }
  int getCapacity() const { return _capacity; }
  int getCursor() const { return _current; }

  /// A range-for leaves the cursor alone. The list must not change during it.
  T* begin() { return _data; }
  T* end() { return _data + _count; }
  const T* begin() const { return _data; }
  const T* end() const { return _data + _count; }

 protected:
  static constexpr int kNoCursor = -1;

  bool IsIndex(int index) const { return index >= 0 && index < _count; }
  bool HasCurrent() const { return IsIndex(_current); }
  void MoveCursor(int index) { _current = IsIndex(index) ? index : kNoCursor; }

  void DeleteFromCursor(int wanted) {
    if (!HasCurrent() || wanted <= 0) return;
    const int removed = std::min(wanted, _count - _current);
    std::copy(_data + _current + removed, end(), _data + _current);
    _count -= removed;
    --_current;
  }

  int _count = 0;
  int _current = kNoCursor;

 private:
  bool InsertAt(int index, T value) {
    if (_count == _capacity && !Reallocate(_capacity + _step)) return false;
    std::copy_backward(_data + index, end(), end() + 1);
    _data[index] = value;
    ++_count;
    return true;
  }

  bool Reallocate(int capacity) {
    T* block = new (std::nothrow) T[capacity];
    if (!block) return false;
    std::copy(begin(), end(), block);
    FreeBlock();
    _data = block;
    _capacity = capacity;
    return true;
  }

  void FreeBlock() {
    if (_data != _shortBuffer) delete[] _data;
  }

  int _capacity = kInlineCapacity;
  int _step = kInlineCapacity;
  T _shortBuffer[kInlineCapacity] = {};
  T* _data = _shortBuffer;
};

}  // namespace wexlorn
