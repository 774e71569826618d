#pragma once

#include "platform/Api.h"
#include "platform/Types.h"
#include "platform/Win32.h"
#include "platform/introspection/KYTSYPHashMap.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {

inline constexpr char kBitFieldSeparator[] = "|";

using BitFieldNames = KYTSYPHashMap<KYTULONG64, KYTUnicodeString, KYTSYPHashMapHasherKYTULONG64>;
using BitFieldValues = KYTSYPHashMap<KYTUnicodeString, KYTULONG64, KYTSYPHashMapHasherKYTUnicodeString>;

}  // namespace wexlorn

/// True when `value` has no bit outside `mask`.
constexpr bool KYTSYPBitFieldCheckValid_KYTULONG64(KYTULONG64 mask, KYTULONG64 value) {
  return (value & ~mask) == 0;
}

/// Reports, as a failed check, that an operation of a class was given an invalid value.
WEXLORN_PLATFORM_API void KYTSYPBitFieldAssertValueInput_KYTULONG64(KYTULONG64 value, const KYTUnicodeString& className,
                                                                    const KYTUnicodeString& operation);

/// The same report for a text.
WEXLORN_PLATFORM_API void KYTSYPBitFieldAssertStringInput(const KYTUnicodeString& text,
                                                          const KYTUnicodeString& className,
                                                          const KYTUnicodeString& context);

/// Writes the names of the value's bits, lowest first, joined by "|"; 0 gives the empty text. A bit without a name
/// gives `E_FAIL` and leaves `text` alone.
WEXLORN_PLATFORM_API HRESULT KYTSYPBitFieldGetStringFromValue_KYTULONG64(const wexlorn::BitFieldNames& names,
                                                                         KYTULONG64 value, KYTUnicodeString& text);

/// Reads names joined by "|", ignoring the blanks around them; the empty text gives 0. An unknown name gives `E_FAIL`
/// and leaves `value` alone.
WEXLORN_PLATFORM_API HRESULT KYTSYPBitFieldGetValueFromString_KYTULONG64(const wexlorn::BitFieldValues& values,
                                                                         const KYTUnicodeString& text,
                                                                         KYTULONG64& value);
