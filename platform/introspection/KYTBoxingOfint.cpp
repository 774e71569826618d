#include "platform/introspection/KYTBoxingOfint.h"

#include "platform/objects/Ref.h"

WEXLORN_DEFINE_CLASS_IN(KYTBoxingOfint, KYTISYPValues, "System")

KYTBaseUnknown_var KYTBoxingOfint::Box(const int& value) {
  return wexlorn::MakeRef<KYTBoxingOfint>(value);
}

HRESULT KYTBoxingOfint::Unbox(const KYTBaseUnknown_var& box, int& value) {
  const auto* boxed = KYTSysDynamicCast<KYTBoxingOfint>(box.Get());
  if (!boxed) return E_FAIL;
  value = boxed->_value;
  return S_OK;
}

KYTBaseUnknown_var KYTBoxingOfint::BinaryUnstream(KYTSYPCodedInputStream& stream) {
  int value = 0;
  return stream.ReadInt32(value) ? Box(value) : KYTBaseUnknown_var();
}

int KYTBoxingOfint::Equals(const KYTBaseUnknown_var& other) const {
  int value = 0;
  return SUCCEEDED(Unbox(other, value)) && value == _value;
}

const char* KYTBoxingOfint::GetType() const {
  return "int";
}

int KYTBoxingOfint::BinaryStream(KYTSYPCodedOutputStream& stream) const {
  stream.WriteInt32(_value);
  return 0;
}
