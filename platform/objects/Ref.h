#pragma once

#include <concepts>
#include <utility>

#include "platform/objects/KYTSysWeakRef.h"

namespace wexlorn {

/// Holds one reference to an object. It does not protect from a plain `delete`: hold widgets and other commands by
/// WeakRef across anything that may run a host's code.
template <class T>
class Ref {
 public:
  Ref() = default;
  /// Takes a reference of its own.
  explicit Ref(T* object) : _object(object) {
    if (_object) _object->AddRef();
  }
  Ref(const Ref& other) : Ref(other._object) {}
  Ref(Ref&& other) noexcept : _object(other.Detach()) {}
  template <std::derived_from<T> Derived>
  Ref(Ref<Derived> other) : _object(other.Detach()) {}
  ~Ref() {
    if (_object) _object->Release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }

  /// Takes over the caller's reference.
  static Ref Adopt(T* object) {
    Ref adopted;
    adopted._object = object;
    return adopted;
  }

  /// Hands the reference over to the caller.
  [[nodiscard]] T* Detach() { return std::exchange(_object, nullptr); }
  void Reset() { *this = Ref(); }

  T* Get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  explicit operator bool() const { return _object != nullptr; }
  bool operator==(const Ref&) const = default;

 private:
  T* _object = nullptr;
};

/// A new object, of which the answer holds the only reference.
template <class T, class... Arguments>
Ref<T> MakeRef(Arguments&&... arguments) {
  return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// A pointer that turns null when its object ends, whether by Release, `delete` or the end of its scope.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object)
      : _object(object), _weak(Ref<KYTSysWeakRef>::Adopt(object ? object->GetComponentWeakRef() : nullptr)) {}

  /// The object or null; no reference is taken.
  T* Get() const { return _weak && _weak->IsAlive() ? _object : nullptr; }
  Ref<T> Lock() const { return Ref<T>(Get()); }
  void Reset() { *this = WeakRef(); }

  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* _object = nullptr;
  Ref<KYTSysWeakRef> _weak;
};

}  // namespace wexlorn
