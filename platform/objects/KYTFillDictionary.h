#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/objects/KYTBaseUnknown.h"

/// The process-wide dictionary: which classes offer which interfaces, and what can be created by name. Modules fill it
/// while they load, and stay loaded. A later entry replaces an earlier one for the same thing.
class WEXLORN_PLATFORM_API KYTFillDictionary {
 public:
  /// Answers a new extension for the component, the component itself, or null to decline.
  using InterfaceCreator = std::function<KYTBaseUnknown*(KYTBaseUnknown* component)>;
  /// Answers a new object, with a reference for the caller.
  using NamedCreator = std::function<KYTBaseUnknown*(void* argument)>;

  /// Declares that objects of a class and of its subclasses offer an interface. The class is `implementation`, or the
  /// one it extends when it is an extension. The creator runs at an object's first query; without one the object
  /// derives from the interface itself.
  static void Register(const KYTMetaClass* implementation, const KYTMetaClass* offered, InterfaceCreator creator);

  /// Declares a class that is created by name.
  static void Register(const char* className, NamedCreator creator);
  template <std::invocable Creator>
  static void Register(const char* className, Creator creator) {
    Register(className, NamedCreator([creator = std::move(creator)](void*) { return creator(); }));
  }

  /// Declares an identifier of an interface.
  static void Register(const IID& id, const KYTMetaClass* identified);

  /// The interface with that identifier, or null.
  static const KYTMetaClass* FindInterface(const IID& id);
  /// Runs the creator registered for the nearest class of the component; null when there is none.
  static KYTBaseUnknown* CreateImplementation(const KYTMetaClass& offered, KYTBaseUnknown& component);
  /// The creator of that name; empty when there is none.
  static NamedCreator FindCreator(const char* className);
};

/// The body of a creator for a class that derives from its interface. Answers `object` when it is of the class
/// `implementation` already; else a new adapter, attached to `outer` or, without one, to `object`.
WEXLORN_PLATFORM_API KYTBaseUnknown* ToCreateBOA(KYTBaseUnknown* object, KYTBaseUnknown* outer,
                                                 const KYTMetaClass* implementation, const IID& id,
                                                 KYTBaseUnknown* (*create)());

/// Creates an object by class name and hands it `argument`. An unknown class is looked for again once `module` is
/// loaded (see LoadSharedModule), which either registers it or exports `KYTBaseUnknown* fctCreate<className>(void*)`.
/// Answers the object with a reference for the caller, or null.
WEXLORN_PLATFORM_API KYTBaseUnknown* KYTCreateExternalObject(const char* className, const char* unused,
                                                             const char* module, void* argument);
