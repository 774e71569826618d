#include "platform/objects/KYTSysWeakRef.h"

#include "platform/objects/KYTBaseUnknown.h"

KYTBaseUnknown* KYTSysWeakRef::GetComponent() const {
  if (_component) _component->AddRef();
  return _component;
}

ULONG KYTSysWeakRef::AddRef() {
  return ++_references;
}

ULONG KYTSysWeakRef::Release() {
  const ULONG left = --_references;
  if (left == 0) delete this;
  return left;
}
