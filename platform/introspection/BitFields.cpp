#include "platform/introspection/BitFields.h"

#include <string_view>

#include "platform/introspection/Attributes.h"
#include "platform/system/Checks.h"

namespace {

std::wstring_view WithoutOuterBlanks(std::wstring_view text) {
  constexpr std::wstring_view kBlanks = L" \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::wstring_view() : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

void KYTSYPBitFieldAssertValueInput_KYTULONG64(KYTULONG64 value, const KYTUnicodeString& className,
                                               const KYTUnicodeString& operation) {
  KYTSYPBitFieldAssertStringInput(KYTUnicodeString().BuildFromNum(value, "0x%llx"), className, operation);
}

void KYTSYPBitFieldAssertStringInput(const KYTUnicodeString& text, const KYTUnicodeString& className,
                                     const KYTUnicodeString& context) {
  const KYTUnicodeString message = "Invalid value '" + text + "' given to " + className + " " + context;
  WEXLORN_CHECK_FAILED(message.ConvertToChar());
}

HRESULT KYTSYPBitFieldGetStringFromValue_KYTULONG64(const wexlorn::BitFieldNames& names, KYTULONG64 value,
                                                    KYTUnicodeString& text) {
  KYTUnicodeString joined;
  for (KYTULONG64 bit = 1; bit != 0; bit <<= 1) {
    if (!(value & bit)) continue;
    const KYTUnicodeString* name = names.Find(bit);
    if (!name) return E_FAIL;
    if (!joined.IsEmpty()) joined += wexlorn::kBitFieldSeparator;
    joined += *name;
  }
  text = joined;
  return S_OK;
}

HRESULT KYTSYPBitFieldGetValueFromString_KYTULONG64(const wexlorn::BitFieldValues& values, const KYTUnicodeString& text,
                                                    KYTULONG64& value) {
  KYTListValKYTUnicodeString members;
  KYTGetMembers(text, members, wexlorn::kBitFieldSeparator);
  KYTULONG64 bits = 0;
  for (const KYTUnicodeString& member : members) {
    const std::wstring_view name = WithoutOuterBlanks(member.View());
    if (name.empty()) continue;
    const KYTULONG64* bit = values.Find(name);
    if (!bit) return E_FAIL;
    bits |= *bit;
  }
  value = bits;
  return S_OK;
}
