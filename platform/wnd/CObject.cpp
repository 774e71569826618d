#include "platform/wnd/CObject.h"

#include <cstring>

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* other) const {
  if (!other) return false;
  // Every module has its own copy of a run-time class, so the name is its identity.
  for (const CRuntimeClass* candidate = this; candidate; candidate = candidate->base) {
    if (candidate == other || std::strcmp(candidate->name, other->name) == 0) return true;
  }
  return false;
}

CObject::~CObject() = default;

const CRuntimeClass* CObject::GetThisClass() {
  static constexpr CRuntimeClass kRuntimeClass{"CObject", nullptr};
  return &kRuntimeClass;
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
  return GetThisClass();
}
