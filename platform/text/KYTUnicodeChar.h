#pragma once

#include <climits>
#include <compare>

/// One UTF-16 unit, such as a mnemonic or a separator. The default is the null character.
class KYTUnicodeChar {
 public:
  constexpr KYTUnicodeChar() = default;
  constexpr KYTUnicodeChar(wchar_t character) : _value(character) {}
  constexpr KYTUnicodeChar(char character) : _value(static_cast<unsigned char>(character)) {}
  constexpr KYTUnicodeChar(unsigned char high, unsigned char low)
      : _value(static_cast<wchar_t>(high << CHAR_BIT | low)) {}

  constexpr wchar_t ConvertToWChar() const { return _value; }
  constexpr bool IsNull() const { return _value == 0; }

  /// True for "0" to "9" only.
  constexpr bool IsDigit() const { return _value >= L'0' && _value <= L'9'; }

  friend constexpr auto operator<=>(const KYTUnicodeChar&, const KYTUnicodeChar&) = default;

 private:
  wchar_t _value = 0;
};
