#include "platform/objects/KYTBaseUnknown_var.h"

#include <stdexcept>

#include "platform/system/Checks.h"

KYTBaseUnknown* KYTBaseUnknown_var::operator->() const {
  if (!_object) ThrowErrorNullVar();
  return _object.Get();
}

int KYTBaseUnknown_var::equal_to(const KYTBaseUnknown* other) const {
  return _object ? _object->IsEqual(other) : other == nullptr;
}

void KYTBaseUnknown_var::ThrowErrorNullVar() {
  constexpr const char* kMessage = "Use of an empty KYTBaseUnknown_var";
  WEXLORN_CHECK_FAILED(kMessage);
  throw std::logic_error(kMessage);
}
