#pragma once

#include <concepts>
#include <utility>

#include "platform/Api.h"
#include "platform/objects/KYTBaseUnknown.h"
#include "platform/objects/Ref.h"

/// A counted reference to any object, or to none.
class WEXLORN_PLATFORM_API KYTBaseUnknown_var {
 public:
  KYTBaseUnknown_var() = default;
  /// Takes a reference of its own.
  KYTBaseUnknown_var(KYTBaseUnknown* object) : _object(object) {}
  /// With wexlorn::MakeRef, the variable holds the only reference.
  template <std::derived_from<KYTBaseUnknown> T>
  KYTBaseUnknown_var(wexlorn::Ref<T> object) : _object(std::move(object)) {}

  KYTBaseUnknown* Get() const { return _object.Get(); }
  /// Calls ThrowErrorNullVar when empty.
  KYTBaseUnknown* operator->() const;
  explicit operator bool() const { return Get() != nullptr; }

  /// Non-zero when both are empty or designate one component.
  int equal_to(const KYTBaseUnknown* other) const;
  bool operator==(const KYTBaseUnknown_var& other) const { return equal_to(other.Get()) != 0; }

  /// Reports the use of an empty variable as a failed check, and throws std::logic_error.
  [[noreturn]] static void ThrowErrorNullVar();

 private:
  wexlorn::Ref<KYTBaseUnknown> _object;
};

namespace wexlorn {

/// A reference to one interface of an object; empty when the object does not offer it.
/// Each interface has its alias: `using KYTIFoo_var = wexlorn::InterfaceVar<KYTIFoo>`.
template <class Interface>
class InterfaceVar : public KYTBaseUnknown_var {
 public:
  InterfaceVar() = default;
  InterfaceVar(KYTBaseUnknown* object)
      : KYTBaseUnknown_var(object ? dynamic_cast<Interface*>(object->FindInterface(*Interface::MetaObject()))
                                  : nullptr) {}
  InterfaceVar(const KYTBaseUnknown_var& object) : InterfaceVar(object.Get()) {}

  Interface* Get() const { return static_cast<Interface*>(KYTBaseUnknown_var::Get()); }
  Interface* operator->() const { return static_cast<Interface*>(KYTBaseUnknown_var::operator->()); }
};

}  // namespace wexlorn
