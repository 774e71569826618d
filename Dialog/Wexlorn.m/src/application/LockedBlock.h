#pragma once

#include <cstddef>
#include <span>

#include "platform/Win32.h"

namespace wexlorn {

/// A global block that is locked for the length of a scope.
class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block) : _block(block), _data(block ? GlobalLock(block) : nullptr) {}
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  ~LockedBlock() {
    if (_data) GlobalUnlock(_block);
  }

  /// Null when the block could not be locked.
  void* Data() const { return _data; }
  std::size_t Size() const { return GlobalSize(_block); }
  /// Empty when the block could not be locked.
  std::span<const std::byte> Bytes() const {
    return _data ? std::span(static_cast<const std::byte*>(_data), Size()) : std::span<const std::byte>();
  }

 private:
  HGLOBAL _block;
  void* _data;
};

}  // namespace wexlorn
