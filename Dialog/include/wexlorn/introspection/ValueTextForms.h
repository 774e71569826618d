#pragma once

#include "platform/Win32.h"
#include "platform/introspection/KYTSYPFactoryResult.h"
#include "platform/objects/KYTBaseUnknown_var.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

// The text forms of the introspection value types, which the introspection layer finds by name. A text form is a row
// of "Key=value" attributes separated by one blank, such as "Red=255 Green=128 Blue=0".
//
// A factory fails only with code 8, when an attribute has no "=". Otherwise it answers a new value: keys that name no
// field are ignored, a later key wins over an earlier one, a number that does not read counts as 0, and a value that
// lacks one of the keys that it needs keeps its defaults. The keys, and the ones that each value needs:
//
//   KYTDlgSYPColor             Red, Green, Blue (all three; each keeps its low 8 bits)
//   KYTDlgSYPIconName          Normal (needed), Selected, Focused, Disabled, ForceSmall
//   KYTDlgSYPInterval          Begin or X, End or Y (both), Increment or Fraction
//   KYTDlgSYPPoint             X or Row, Y or Column (both)
//   KYTDlgSYPRectDimensions    X, Y, Dx, Dy (all four)
//   KYTDlgIndexedConstraints   Row, Column, xSpan, ySpan, Justification (names such as "Top|Left"; none needed)
//
// A serializer writes the value's attributes in that order and answers 0; it answers E_FAIL, and leaves the text
// alone, when the value is of another class, or is an icon name without a normal name.

#pragma clang diagnostic push
// These return C++ values; C linkage only keeps their names plain for GetProcAddress.
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
WEXLORN_C_API KYTSYPFactoryResult KYTSYPKYTDlgSYPColorFactory(const KYTUnicodeString& text);
WEXLORN_C_API HRESULT KYTSYPKYTDlgSYPColorSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text);
WEXLORN_C_API KYTSYPFactoryResult KYTSYPKYTDlgSYPIconNameFactory(const KYTUnicodeString& text);
WEXLORN_C_API HRESULT KYTSYPKYTDlgSYPIconNameSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text);
WEXLORN_C_API KYTSYPFactoryResult KYTSYPKYTDlgSYPIntervalFactory(const KYTUnicodeString& text);
WEXLORN_C_API HRESULT KYTSYPKYTDlgSYPIntervalSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text);
WEXLORN_C_API KYTSYPFactoryResult KYTSYPKYTDlgSYPPointFactory(const KYTUnicodeString& text);
WEXLORN_C_API HRESULT KYTSYPKYTDlgSYPPointSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text);
WEXLORN_C_API KYTSYPFactoryResult KYTSYPKYTDlgSYPRectDimensionsFactory(const KYTUnicodeString& text);
WEXLORN_C_API HRESULT KYTSYPKYTDlgSYPRectDimensionsSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text);
WEXLORN_C_API KYTSYPFactoryResult KYTSYPKYTDlgIndexedConstraintsFactory(const KYTUnicodeString& text);
WEXLORN_C_API HRESULT KYTSYPKYTDlgIndexedConstraintsSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text);
#pragma clang diagnostic pop
