#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/objects/KYTMetaClass.h"

class KYTSysWeakRef;

/// The root of the object model: a reference count, a metaclass, interfaces and weak references.
///
/// An object starts with one reference, its creator's. It ends with its last Release, with a plain `delete`, or with
/// its scope. The last two do not wait for other references, so what does not control an object's life holds a weak
/// one. Counting is thread-safe; everything else belongs to one thread.
///
/// An interface is an abstract class derived from this one. An object offers it by deriving from it, or through an
/// *extension*: a second object, derived from the interface, that shares the life and the count of its *component*.
class WEXLORN_PLATFORM_API KYTBaseUnknown {
 public:
  KYTBaseUnknown();
  /// A copy is a new object: references and extensions stay with the original.
  KYTBaseUnknown(const KYTBaseUnknown& other);
  KYTBaseUnknown& operator=(const KYTBaseUnknown& other);
  virtual ~KYTBaseUnknown();

  static const KYTMetaClass* MetaObject();
  static const char* ClassName() { return MetaObject()->IsA(); }
  static const CLSID& ClassId() { return MetaObject()->GetClassId(); }
  static KYTBaseUnknown* CreateItself() { return nullptr; }
  virtual const KYTMetaClass* GetMetaObject() const;
  /// The class name.
  virtual const char* IsA() const;
  /// Non-zero when the object's class or one of its bases has that name.
  virtual int IsAKindOf(const char* className) const;

  /// Both answer the new count. The last Release deletes the object, unless it is on the stack.
  virtual ULONG AddRef();
  virtual ULONG Release();

  /// S_OK and the interface, with a reference for the caller; or E_NOINTERFACE and null.
  virtual HRESULT QueryInterface(const IID& id, void** result);
  /// The same by name; null when the interface is not offered.
  KYTBaseUnknown* QueryInterface(const char* interfaceName);
  /// What offers the interface: the component, one of its extensions, or a new extension from the dictionary; or null.
  /// No reference is taken.
  KYTBaseUnknown* FindInterface(const KYTMetaClass& wanted);

  /// Makes the component offer an interface through `extension`, a new object that it owns from now on. The latest
  /// extension for an interface is the one found.
  void AttachExtension(const KYTMetaClass& offered, KYTBaseUnknown* extension);

  /// With 1, the object that implements this interface pointer, be it an extension; with 0, its component.
  virtual KYTBaseUnknown* GetImpl(int implementation = 0);
  /// Non-zero when both belong to one component.
  virtual int IsEqual(const KYTBaseUnknown* other) const;

  /// A weak reference to the component, which the caller releases.
  KYTSysWeakRef* GetComponentWeakRef();

 protected:
  /// Makes weak references answer null from now on. A destructor that runs foreign code calls it first.
  void ExpireWeakReferences();

 private:
  struct Links;

  Links& NeedLinks();
  KYTBaseUnknown* Component() const;

  std::atomic<ULONG> _references{1};
  bool _expired = false;
  std::unique_ptr<Links> _links;
};

/// The object when its class is `meta` or derives from it, else null. The name stands in for a null metaclass.
WEXLORN_PLATFORM_API KYTBaseUnknown* KYTSysDynamicCast(const KYTMetaClass* meta, KYTBaseUnknown* object,
                                                       const char* className);

/// The typed form.
template <class Class>
Class* KYTSysDynamicCast(KYTBaseUnknown* object) {
  return dynamic_cast<Class*>(object);
}
