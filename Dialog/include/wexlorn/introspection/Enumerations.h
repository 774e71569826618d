#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/Win32.h"
#include "platform/introspection/KYTSYPFactoryResult.h"
#include "platform/objects/KYTBaseUnknown_var.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

/// Calls `X(Identifier)` for each enumeration that the introspection layer sees by its names.
#define WEXLORN_DESCRIBED_ENUMERATIONS(X) \
  X(KYTDialog__KYTDlgCursor)              \
  X(KYTDlgControl__KYTDlgMagnitude)       \
  X(KYTDlgControl__KYTDlgUnit)            \
  X(Orientation)                          \
  X(Sensitivity)                          \
  X(State)                                \
  X(Visibility)

// What the introspection layer finds by name for each of them, such as `KYTSYPKYTDlgControl__KYTDlgUnitFactory`. A
// value travels boxed as a `KYTBoxingOfint`, and its text is its name, such as "Millimeter" or "KYTDlgDisable".
//
// - `EnumValues` gives the names, which live as long as the library, in the order of their positions.
// - `Factory` reads a name, or the decimal position of one; anything else fails with code 9 and a message that lists
//   the names.
// - `Serializer` writes the value's name, and `JsonBuilder` makes a JSON string of it. Both answer E_FAIL for a value
//   that is not a boxed integer of the enumeration. The serializers of the cursors, magnitudes, units and orientations
//   then leave the text empty, and the others leave it as it was.
#pragma clang diagnostic push
// These return C++ values; C linkage only keeps their names plain for GetProcAddress.
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#define WEXLORN_DECLARE_ENUMERATION(E)                                                                     \
  WEXLORN_C_API const KYTUnicodeString* KYTSYP##E##EnumValues(const KYTUnicodeString*& names, int& count); \
  WEXLORN_C_API KYTSYPFactoryResult KYTSYP##E##Factory(const KYTUnicodeString& text);                      \
  WEXLORN_C_API HRESULT KYTSYP##E##Serializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text);    \
  WEXLORN_C_API HRESULT KYTSYP##E##JsonBuilder(const KYTBaseUnknown_var& value, nlohmann::json& json);
WEXLORN_DESCRIBED_ENUMERATIONS(WEXLORN_DECLARE_ENUMERATION)
#undef WEXLORN_DECLARE_ENUMERATION
#pragma clang diagnostic pop
