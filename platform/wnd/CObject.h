#pragma once

#include "platform/Api.h"

/// The name and the base of a class derived from CObject.
struct WEXLORN_PLATFORM_API CRuntimeClass {
  const char* name;
  const CRuntimeClass* base;

  /// True for `other` itself and for its descendants.
  bool IsDerivedFrom(const CRuntimeClass* other) const;
};

/// Gives a class its own run-time class. Write it in the public section.
#define WEXLORN_RUNTIME_CLASS(Class, Base)                                 \
  static const CRuntimeClass* GetThisClass() {                             \
    static const CRuntimeClass runtimeClass{#Class, Base::GetThisClass()}; \
    return &runtimeClass;                                                  \
  }                                                                        \
  const CRuntimeClass* GetRuntimeClass() const override {                  \
    return GetThisClass();                                                 \
  }

/// The run-time class of `Class`, for CObject::IsKindOf.
#define RUNTIME_CLASS(Class) (Class::GetThisClass())

/// The root of the classes that know their name at run time. Such objects have an identity and are never copied.
class WEXLORN_PLATFORM_API CObject {
 public:
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
  virtual ~CObject();

  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* runtimeClass) const { return GetRuntimeClass()->IsDerivedFrom(runtimeClass); }

 protected:
  CObject() = default;
};
