#pragma once

#include "platform/Types.h"
#include "platform/Win32.h"
#include "platform/introspection/BitFields.h"
#include "platform/introspection/KYTSYPDynArray.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/introspection/StyleTable.h"

namespace wexlorn {

/// What the style set of `KYTDialog` derives from.
struct NoBaseStyle {};

/// The flags of one widget class. It holds only bits that the class knows, and converts them to and from their names
/// joined by "|". Each set has a value of its own: seen as its base, a derived set is empty.
template <StyleClass kClass, class Base>
class StyleSet : public Base {
 public:
  /// The widget class whose flags these are.
  static constexpr StyleClass kStyleClass = kClass;

  StyleSet() = default;

  /// Unknown bits are reported and dropped.
  StyleSet(KYTULONG64 value) : _value(Table().Filter(value, "constructor")) {}

  /// Unknown bits are reported and dropped.
  StyleSet& operator=(const KYTULONG64& value) {
    _value = Table().Filter(value, "operator=");
    return *this;
  }

  const KYTULONG64& GetValue() const { return _value; }

  /// The names of the bits held, lowest bit first; empty for 0.
  KYTUnicodeString GetString() const {
    KYTUnicodeString text;
    GetStringFromValue(_value, text);
    return text;
  }

  /// Fails with `E_FAIL`, and leaves `text` alone, when the value has an unknown bit.
  static HRESULT GetStringFromValue(const KYTULONG64& value, KYTUnicodeString& text) {
    return KYTSYPBitFieldGetStringFromValue_KYTULONG64(Table().valueToName, value, text);
  }

  /// Fails with `E_FAIL`, and leaves `value` alone, when the text has an unknown name.
  static HRESULT GetValueFromString(const KYTUnicodeString& text, KYTULONG64& value) {
    return KYTSYPBitFieldGetValueFromString_KYTULONG64(Table().nameToValue, text, value);
  }

  /// True when the class knows every bit of the value.
  static unsigned char CheckValid(const KYTULONG64& value) {
    return KYTSYPBitFieldCheckValid_KYTULONG64(Table().availableValues, value);
  }

  /// One name for each bit that the class knows.
  static const KYTSYPDynArray<KYTUnicodeString>& GetStringsList() { return Table().strings; }

 protected:
  static KYTULONG64& GetAvailableValues() { return Table().availableValues; }
  static BitFieldNames& GetValueToStringHashMap() { return Table().valueToName; }
  static BitFieldValues& GetStringToValueHashMap() { return Table().nameToValue; }

 private:
  static StyleTable& Table() { return StyleTable::Of(kClass); }

  KYTULONG64 _value = 0;
};

}  // namespace wexlorn
