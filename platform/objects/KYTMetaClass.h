#pragma once

#include <cstddef>
#include <string>

#include "platform/Api.h"
#include "platform/Win32.h"

/// Describes a class at run time. There is one for each class name; it is made on first use and never destroyed, so
/// metaclasses compare by address and their texts stay valid.
class WEXLORN_PLATFORM_API KYTMetaClass {
 public:
  enum Kind { Implementation = 1, DataExtension = 2, Interface = 3 };

  /// The extended class of whatever is not an extension.
  static constexpr const char* kNoClass = "KYTNull";

  KYTMetaClass(const char* name, Kind kind, const KYTMetaClass* base, const char* extendedClass, const char* framework,
               std::size_t size, const GUID& id);
  KYTMetaClass(const KYTMetaClass&) = delete;
  KYTMetaClass& operator=(const KYTMetaClass&) = delete;

  /// The metaclass of that name or identifier; null until the class has been used.
  static const KYTMetaClass* Find(const char* name);
  static const KYTMetaClass* Find(const GUID& id);

  /// The class name.
  const char* IsA() const { return _name.c_str(); }
  /// Non-zero when this class or one of its bases is the given one.
  int IsAKindOf(const char* name) const;
  int IsAKindOf(const KYTMetaClass& other) const;

  /// An interface's declared identifier; for a class, one derived from its name, the same in every run.
  const GUID& GetClassId() const { return _id; }
  Kind GetKind() const { return _kind; }
  const KYTMetaClass* GetBaseClass() const { return _base; }
  const char* GetExtendedClass() const { return _extendedClass.c_str(); }
  const char* GetFramework() const { return _framework.c_str(); }
  std::size_t GetSize() const { return _size; }

 private:
  std::string _name;
  Kind _kind;
  const KYTMetaClass* _base;
  std::string _extendedClass;
  std::string _framework;
  std::size_t _size;
  GUID _id;
};

namespace qzy::internal {

/// Holds the process-wide lock of the metaclasses and the dictionary. A thread may take it again.
class WEXLORN_PLATFORM_API om_guard {
 public:
  om_guard();
  ~om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};

/// The metaclass called `name`, which the first call makes. Takes the lock itself.
WEXLORN_PLATFORM_API const KYTMetaClass* fct_RetrieveMetaObject(const char* name, int kind, const KYTMetaClass* base,
                                                                const char* extendedClass, const char* framework,
                                                                std::size_t size);

/// The same for an interface.
WEXLORN_PLATFORM_API const KYTMetaClass* fct_InitMetaObjectItf(const IID& id, const KYTMetaClass* base,
                                                               const char* name, const char* framework);

}  // namespace qzy::internal

/// Gives a class or an interface its run-time identity. Write it first in the class; what follows is public.
#define WEXLORN_DECLARE_CLASS              \
 public:                                   \
  static const KYTMetaClass* MetaObject(); \
  static const char* ClassName() {         \
    return MetaObject()->IsA();            \
  }                                        \
  static const CLSID& ClassId() {          \
    return MetaObject()->GetClassId();     \
  }                                        \
  static KYTBaseUnknown* CreateItself() {  \
    return nullptr;                        \
  }                                        \
  const KYTMetaClass* GetMetaObject() const override

// The WEXLORN_DEFINE_ macros go in the class's source file, and need no semicolon.

/// A class of the toolkit.
#define WEXLORN_DEFINE_CLASS(Class, Base) WEXLORN_DEFINE_CLASS_IN(Class, Base, "Dialog")

/// A class of the platform or of a host.
#define WEXLORN_DEFINE_CLASS_IN(Class, Base, framework)                                                             \
  WEXLORN_DEFINE_METAOBJECT(Class, fct_RetrieveMetaObject(#Class, KYTMetaClass::Implementation, Base::MetaObject(), \
                                                          KYTMetaClass::kNoClass, framework, sizeof(Class)))

/// A class whose instances add an interface, and the data behind it, to objects of the class `Extended`.
#define WEXLORN_DEFINE_EXTENSION(Class, Base, Extended, framework)                                                 \
  WEXLORN_DEFINE_METAOBJECT(Class, fct_RetrieveMetaObject(#Class, KYTMetaClass::DataExtension, Base::MetaObject(), \
                                                          #Extended, framework, sizeof(Class)))

/// An interface with the identifier `id`.
#define WEXLORN_DEFINE_INTERFACE(Class, Base, id, framework) \
  WEXLORN_DEFINE_METAOBJECT(Class, fct_InitMetaObjectItf(id, Base::MetaObject(), #Class, framework))

#define WEXLORN_DEFINE_METAOBJECT(Class, retrieval)                   \
  const KYTMetaClass* Class::MetaObject() {                           \
    static const KYTMetaClass* const meta = qzy::internal::retrieval; \
    return meta;                                                      \
  }                                                                   \
  const KYTMetaClass* Class::GetMetaObject() const {                  \
    return MetaObject();                                              \
  }
