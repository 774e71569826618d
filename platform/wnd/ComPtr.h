#pragma once

#include <utility>

#include "platform/Win32.h"

namespace wexlorn {

/// Holds one reference on a COM interface.
template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  /// Adds a reference of its own; see Adopt.
  explicit ComPtr(Interface* object) : _object(object) {
    if (_object) _object->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other._object) {}
  ComPtr(ComPtr&& other) noexcept : _object(other.Detach()) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }
  ~ComPtr() { Reset(); }

  /// Takes over the caller's reference.
  static ComPtr Adopt(Interface* object) {
    ComPtr owner;
    owner._object = object;
    return owner;
  }

  Interface* Get() const { return _object; }
  Interface* operator->() const { return _object; }
  explicit operator bool() const { return _object != nullptr; }

  void Reset() {
    if (Interface* object = Detach()) object->Release();
  }

  /// Hands the reference to the caller.
  [[nodiscard]] Interface* Detach() { return std::exchange(_object, nullptr); }

  /// Releases the interface held so far, and returns the place where a COM call stores the next one.
  Interface** Put() {
    Reset();
    return &_object;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  /// Another interface of the same object; null when it has none.
  template <typename Other>
  ComPtr<Other> As() const {
    ComPtr<Other> other;
    if (_object) _object->QueryInterface(__uuidof(Other), other.PutVoid());
    return other;
  }

 private:
  Interface* _object = nullptr;
};

}  // namespace wexlorn
