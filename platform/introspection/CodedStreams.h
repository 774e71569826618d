#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

/// Receives the binary form of boxed values.
class KYTSYPCodedOutputStream {
 public:
  void WriteInt32(int value) {
    const auto bytes = std::as_bytes(std::span(&value, 1));
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
  }

  std::span<const std::byte> GetBytes() const { return _bytes; }

 private:
  std::vector<std::byte> _bytes;
};

/// Reads what a `KYTSYPCodedOutputStream` received. The bytes must outlive it.
class KYTSYPCodedInputStream {
 public:
  explicit KYTSYPCodedInputStream(std::span<const std::byte> bytes) : _rest(bytes) {}

  /// False, with `value` untouched, when too few bytes are left.
  bool ReadInt32(int& value) {
    if (_rest.size() < sizeof value) return false;
    std::memcpy(&value, _rest.data(), sizeof value);
    _rest = _rest.subspan(sizeof value);
    return true;
  }

 private:
  std::span<const std::byte> _rest;
};
