#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Numbers.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

namespace {

using Unit = KYTDlgControl::KYTDlgUnit;

/// Longer texts are refused before they are read. No number of a dialog needs more, and it keeps every digit field
/// of a feet-and-inch text far from the range of a double.
constexpr std::size_t kLongestText = 255;
constexpr double kLargestFloat = 3.40282347e38;
constexpr double kSmallestFloat = 1.17549435e-38;
constexpr const char* kDefaultFormat = "%.5g %s";
/// Records made before this level expect a blank after a number that has no symbol.
constexpr int kFirstLevelWithoutTrailingBlank = 29;

constexpr double kMetersPerInch = 0.0254;
constexpr std::int64_t kInchesPerFoot = 12;
constexpr char kFeetMark = '\'';
constexpr char kInchMark = '"';
/// Beyond this many inches, a length is written in decimal feet.
constexpr double kMostInches = 2147483647;
/// The fractions of an inch that a typed denominator may give.
constexpr std::array<int, 6> kDenominators = {2, 4, 8, 16, 32, 64};

/// The last digit that a positive or a negative 32-bit integer may end with, after 214748364.
constexpr std::int64_t kLastTen = 214748364;
constexpr int kLastPositiveDigit = 7;
constexpr int kLastNegativeDigit = 8;

/// The one text that `WriteStringValue` returns, valid until its next call.
std::string writtenText;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string WithoutBlanks(std::string_view text) {
  std::string copy;
  copy.reserve(text.size());
  for (const char c : text) {
    if (!IsBlank(c)) copy += c;
  }
  return copy;
}

/// Takes off a leading sign, and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
  if (!text.starts_with('+') && !text.starts_with('-')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

bool StartsWithSign(std::string_view text) {
  return text.starts_with('+') || text.starts_with('-');
}

/// The classification of the C locale, whatever the host's, so that no byte of a multi-byte character passes for a
/// letter.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int EachCharacterIs(const char* text, bool (*classify)(char)) {
  if (!text) return 0;
  for (const char* c = text; *c; ++c) {
    if (!classify(*c)) return 0;
  }
  return 1;
}

/// What a user may have typed of an exponent so far; the number before it stands.
bool IsOpenExponent(std::string_view rest) {
  return rest == "e" || rest == "E" || rest == "e+" || rest == "e-" || rest == "E+" || rest == "E-";
}

/// Reads a decimal number in the C form, whatever the locale. Nothing when the number is out of range upwards; a
/// number too small for a double is 0.
struct ReadNumber {
  double value = 0;
  std::string_view rest;
  bool tooLarge = false;
};

ReadNumber ReadLeadingNumber(std::string_view text) {
  ReadNumber read{.rest = text};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read.value);
  if (error == std::errc::invalid_argument) return read;
  const std::string_view number(text.data(), end);
  read.rest = std::string_view(end, text.data() + text.size());
  if (error == std::errc::result_out_of_range) {
    // Within the length limit, only a number with an exponent leaves the range, and its sign tells which way.
    const auto exponent = number.find_first_of("eE");
    read.tooLarge = exponent == std::string_view::npos || number.find('-', exponent) == std::string_view::npos;
    read.value = 0;
  }
  return read;
}

/// A field of a feet-and-inch text: digits only, read as a whole number. An empty field is 0.
std::optional<double> DigitField(std::string_view text, std::size_t from, std::size_t to) {
  if (from > to || to > text.size()) return std::nullopt;
  double number = 0;
  for (const char c : text.substr(from, to - from)) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

/// One to three decimal digits of an inch, as thousandths.
std::optional<double> Thousandths(std::string_view digits, bool mayBeEmpty) {
  if (digits.empty()) return mayBeEmpty ? std::optional(0.0) : std::nullopt;
  if (digits.size() > 3) return std::nullopt;
  const auto number = DigitField(digits, 0, digits.size());
  if (!number) return std::nullopt;
  return *number * std::pow(10.0, static_cast<double>(3 - digits.size()));
}

/// A length typed in feet and inches: 1'3"1/2, 1'3.25", 3", 3.5 (inches) or 12 (feet). The marks come in that
/// order; each field may be empty while it is being typed, except the decimals before an inch mark.
std::optional<double> ReadFeetAndInches(std::string_view typed) {
  if (typed.size() > kLongestText) return std::nullopt;
  const std::string copy = WithoutBlanks(typed);
  std::string_view text = copy;
  const double sign = TakeSign(text) ? -1 : 1;
  if (text.empty()) return 0.0;

  constexpr auto npos = std::string_view::npos;
  const std::size_t feetMark = text.find(kFeetMark);
  const std::size_t inchMark = text.find(kInchMark);
  const std::size_t point = text.find('.');
  const std::size_t slash = text.find('/');
  if (point != npos && slash != npos) return std::nullopt;
  if (slash != npos && inchMark == npos) return std::nullopt;

  double feet = 0;
  double inches = 0;
  double thousandths = 0;
  double numerator = 0;
  std::size_t start = 0;
  if (feetMark != npos) {
    const auto field = DigitField(text, 0, feetMark);
    if (!field) return std::nullopt;
    feet = *field;
    start = feetMark + 1;
  }

  // The last field's meaning depends on the last mark before it.
  enum class Last { Feet, Inches, Decimals, Numerator, Denominator };
  Last last = feetMark != npos ? Last::Inches : Last::Feet;
  std::size_t lastStart = start;
  const auto inchesUpTo = [&](std::size_t end) {
    const auto field = DigitField(text, start, end);
    if (field) inches = *field;
    return field.has_value();
  };
  if (point != npos) {
    if (!inchesUpTo(point)) return std::nullopt;
    if (inchMark != npos) {
      if (inchMark < point) return std::nullopt;
      const auto decimals = Thousandths(text.substr(point + 1, inchMark - point - 1), false);
      if (!decimals) return std::nullopt;
      thousandths = *decimals;
      last = Last::Numerator;
      lastStart = inchMark + 1;
    } else {
      last = Last::Decimals;
      lastStart = point + 1;
    }
  } else if (inchMark != npos) {
    if (!inchesUpTo(inchMark)) return std::nullopt;
    last = Last::Numerator;
    lastStart = inchMark + 1;
  }
  if (slash != npos) {
    const auto field = DigitField(text, inchMark + 1, slash);
    if (!field) return std::nullopt;
    numerator = *field;
    last = Last::Denominator;
    lastStart = slash + 1;
  }

  const auto lastField = DigitField(text, lastStart, text.size());
  if (!lastField) return std::nullopt;
  double fraction = 0;
  switch (last) {
    case Last::Feet: feet = *lastField; break;
    case Last::Inches: inches = *lastField; break;
    case Last::Decimals: {
      const auto decimals = Thousandths(text.substr(lastStart), true);
      if (!decimals) return std::nullopt;
      thousandths = *decimals;
      break;
    }
    case Last::Numerator:
      // A fraction cannot follow decimals; elsewhere the numerator waits for its denominator.
      if (point != npos && *lastField > 0) return std::nullopt;
      break;
    case Last::Denominator:
      for (const int denominator : kDenominators) {
        if (*lastField == denominator) fraction = numerator / denominator;
      }
      break;
  }
  const double total = (feet * kInchesPerFoot + inches + thousandths * 0.001 + fraction) * kMetersPerInch * sign;
  if (!std::isfinite(total)) return std::nullopt;
  return total + 0.0;
}

/// The text of a length in whole feet, inches and a fraction of an inch: 1' 3" 1/2, 2.005", 1'.
std::string WriteFeetAndInches(double length, Unit unit) {
  const double inches = std::fabs(length) / kMetersPerInch;
  const int parts = unit == KYTDlgControl::FeetInchDecimal ? 1000 : unit == KYTDlgControl::FeetInchFraction64 ? 64 : 16;
  auto whole = static_cast<std::int64_t>(inches);
  auto part = static_cast<std::int64_t>(std::floor((inches - static_cast<double>(whole)) * parts + 0.5));
  whole += part / parts;
  part %= parts;
  const std::int64_t feet = whole / kInchesPerFoot;
  const std::int64_t inch = whole % kInchesPerFoot;

  // A length that rounds to nothing has no sign.
  std::string text = length < 0 && (whole != 0 || part != 0) ? "-" : "";
  if (feet == 0) {
    text += std::to_string(inch);
  } else if (inch == 0 && part == 0) {
    return text + std::to_string(feet) + kFeetMark;
  } else {
    text += std::to_string(feet) + kFeetMark + ' ' + std::to_string(inch);
  }
  if (unit == KYTDlgControl::FeetInchDecimal) {
    if (part != 0) {
      std::string decimals = std::to_string(part + parts).substr(1);
      decimals.erase(decimals.find_last_not_of('0') + 1);
      text += '.' + decimals;
    }
    return text + kInchMark;
  }
  text += kInchMark;
  if (part != 0) {
    const std::int64_t common = std::gcd(part, static_cast<std::int64_t>(parts));
    text += ' ' + std::to_string(part / common) + '/' + std::to_string(parts / common);
  }
  return text;
}

/// Puts the symbol in the place of the format's "%s", so that the platform's formatter, which reads only the number,
/// can take it.
std::string WithSymbol(std::string_view format, std::string_view symbol) {
  std::string result;
  bool placed = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == '%' || (format[i + 1] == 's' && placed)) {
        result += format.substr(i, 2);
        ++i;
        continue;
      }
      if (format[i + 1] == 's') {
        for (const char c : symbol) result += c == '%' ? "%%" : std::string(1, c);
        placed = true;
        ++i;
        continue;
      }
    }
    result += format[i];
  }
  return result;
}

}  // namespace

int l_KYTDlgControl::Evaluate(const char* text, double* value, const char* symbol) {
  *value = 0;
  const std::string_view typed(text);
  if (typed.size() > kLongestText) return 0;
  const std::string copy = WithoutBlanks(typed);
  std::string_view number = copy;
  const double sign = TakeSign(number) ? -1 : 1;
  if (number == ".") return 1;

  const std::string_view unit = symbol ? symbol : "";
  if (!unit.empty() && number.size() > unit.size() && number.ends_with(unit)) number.remove_suffix(unit.size());
  // The sign is taken once; a second one is a typing error, not a double negation.
  if (StartsWithSign(number)) return 0;

  const ReadNumber read = ReadLeadingNumber(number);
  if (read.tooLarge || !std::isfinite(read.value)) return 0;
  const std::string_view rest = read.rest;
  if (!rest.empty() && !IsOpenExponent(rest)) {
    // A leftover is the beginning of the symbol while the user is typing it.
    if (unit.empty() || rest.size() > unit.size() || !unit.starts_with(rest)) return 0;
  }
  *value = read.value * sign + 0.0;
  return 1;
}

int l_KYTDlgControl::IsReal(const char* text, double* value, const char* symbol) {
  if (!value) return 0;
  *value = 0;
  if (!text) return 0;
  std::string_view rest(text);
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
  if (StartsWithSign(rest)) {
    rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  }
  if (rest.empty()) return 1;
  return Evaluate(text, value, symbol);
}

int l_KYTDlgControl::IsDouble(const char* text, double* value, Unit unit) {
  if (!value) return 0;
  *value = 0;
  if (!text || !GetUnitName(unit)) return 0;
  const char* symbol = GetUnitSymbol(unit);
  if (!symbol) {
    // A length too long for inches is written in decimal feet, and so read back.
    const char* feet = GetUnitSymbol(KYTDlgControl::Foot);
    if (!WithoutBlanks(text).ends_with(feet)) {
      const auto length = ReadFeetAndInches(text);
      if (length) *value = *length;
      return length.has_value();
    }
    unit = KYTDlgControl::Foot;
    symbol = feet;
  }
  double shown = 0;
  if (!IsReal(text, &shown, symbol)) return 0;
  const double si = shown / GetUnitFactor(unit) - GetUnitOffset(unit);
  if (!std::isfinite(si)) return 0;
  *value = si + 0.0;
  return 1;
}

int l_KYTDlgControl::IsFloat(const char* text, float* value) {
  if (!value) return 0;
  *value = 0;
  double number = 0;
  if (!IsReal(text, &number, "")) return 0;
  const double size = std::fabs(number);
  if (size < kSmallestFloat) return 1;
  if (size >= kLargestFloat) return 0;
  *value = static_cast<float>(number);
  return 1;
}

int l_KYTDlgControl::IsInteger(const char* text, int* value) {
  if (!value) return 0;
  *value = 0;
  if (!text) return 0;
  std::string_view rest(text);
  const auto skipBlanks = [&rest] {
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  };
  skipBlanks();
  const bool negative = TakeSign(rest);
  skipBlanks();
  std::int64_t number = 0;
  while (!rest.empty() && IsDigit(rest.front())) {
    const int digit = rest.front() - '0';
    if (number > kLastTen || (number == kLastTen && digit > (negative ? kLastNegativeDigit : kLastPositiveDigit))) {
      return 0;
    }
    number = number * 10 + digit;
    rest.remove_prefix(1);
  }
  skipBlanks();
  if (!rest.empty()) return 0;
  *value = static_cast<int>(negative ? -number : number);
  return 1;
}

int l_KYTDlgControl::IsAlphabetical(const char* text) {
  return EachCharacterIs(text, IsLetter);
}

int l_KYTDlgControl::IsAlphanumerical(const char* text) {
  return EachCharacterIs(text, [](char c) { return IsLetter(c) || IsDigit(c); });
}

int l_KYTDlgControl::IsNumerical(const char* text) {
  return EachCharacterIs(text, IsDigit);
}

const char* l_KYTDlgControl::WriteStringValue(double value, Unit unit, const char* format, unsigned char integer) {
  if (!GetUnitName(unit)) unit = KYTDlgControl::Number;
  if (std::isnan(value)) value = 0;
  const std::string_view pattern = format ? format : kDefaultFormat;
  const char* symbol = GetUnitSymbol(unit);
  if (!symbol && std::fabs(value) / kMetersPerInch > kMostInches) {
    return WriteStringValue(value, KYTDlgControl::Foot, format, integer);
  }
  if (!symbol) {
    writtenText = WriteFeetAndInches(value, unit);
    return writtenText.c_str();
  }

  double shown = (value + GetUnitOffset(unit)) * GetUnitFactor(unit);
  if (std::isnan(shown)) shown = 0;
  if (integer) shown = std::trunc(shown) + 0.0;
  const bool keepBlank = IsReplay() && GetIADRecordLevel() < kFirstLevelWithoutTrailingBlank;
  const std::string_view used = *symbol || keepBlank ? pattern : pattern.substr(0, pattern.find(' '));
  writtenText = wexlorn::FormatReal(shown, WithSymbol(used, symbol));
  return writtenText.c_str();
}
