#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "controls/TypedNumbers.h"
#include "platform/text/Numbers.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

namespace {

using wexlorn::IsBlank;
using wexlorn::RemoveBlanks;
using wexlorn::StartsWithSign;
using wexlorn::WithoutBlanks;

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
/// Decimals of an inch go down to thousandths.
constexpr std::size_t kDecimalDigits = 3;
/// The fractions of an inch that a typed denominator may give.
constexpr std::array<int, 6> kDenominators = {2, 4, 8, 16, 32, 64};

/// The last digit that a positive or a negative 32-bit integer may end with, after 214748364.
constexpr std::int64_t kLastTen = 214748364;
constexpr int kLastPositiveDigit = 7;
constexpr int kLastNegativeDigit = 8;

constexpr auto npos = std::string_view::npos;

/// The one text that `WriteStringValue` returns, valid until its next call.
std::string writtenText;

/// Takes off a leading sign, and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
  if (!StartsWithSign(text)) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

/// The classification of the C locale, whatever the host's, so that no byte of a multi-byte character passes for a
/// letter.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

/// What a number is written with, so that a blank between two of them splits it.
bool IsInsideANumber(char c) {
  return IsDigit(c) || c == '.';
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

/// The number that starts a text, read in the C form whatever the locale, and what follows it. A number too small for
/// a double reads as 0. A hexadecimal form is no number here: nobody types a length as 0x10.
struct LeadingNumber {
  double value = 0;
  std::string_view rest;
  bool tooLarge = false;
};

LeadingNumber ReadLeadingNumber(std::string_view text) {
  LeadingNumber read{.rest = text};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read.value);
  if (error == std::errc::invalid_argument) return read;
  const std::string_view number(text.data(), end);
  read.rest = std::string_view(end, text.data() + text.size());
  if (error == std::errc::result_out_of_range) {
    // Within the length limit, only a number with an exponent leaves the range, and its sign tells which way.
    const auto exponent = number.find_first_of("eE");
    read.tooLarge = exponent == npos || number.find('-', exponent) == npos;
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

/// Where the first mark of each kind stands in a feet-and-inch text, or npos.
struct Marks {
  explicit Marks(std::string_view text)
      : feet(text.find(kFeetMark)), inch(text.find(kInchMark)), point(text.find('.')), slash(text.find('/')) {}

  std::size_t feet;
  std::size_t inch;
  std::size_t point;
  std::size_t slash;
};

/// The inches of up to three decimals. None is valid only at the end of a text being typed.
std::optional<double> DecimalInches(std::string_view digits, bool mayBeEmpty) {
  if (digits.size() > kDecimalDigits || (digits.empty() && !mayBeEmpty)) return std::nullopt;
  const auto number = DigitField(digits, 0, digits.size());
  if (!number) return std::nullopt;
  return *number / std::pow(10.0, static_cast<double>(digits.size()));
}

/// The decimals after the point, closed by an inch mark or still being typed. No fraction may follow them.
std::optional<double> Decimals(std::string_view text, const Marks& marks) {
  if (marks.inch == npos) return DecimalInches(text.substr(marks.point + 1), true);
  if (marks.inch < marks.point) return std::nullopt;
  const auto after = DigitField(text, marks.inch + 1, text.size());
  if (!after || *after > 0) return std::nullopt;
  return DecimalInches(text.substr(marks.point + 1, marks.inch - marks.point - 1), false);
}

/// The fraction after the inch mark. A numerator without its denominator is being typed, and a denominator other
/// than a power of two up to 64 is taken for a slip; neither adds anything.
std::optional<double> Fraction(std::string_view text, const Marks& marks) {
  if (marks.slash == npos) {
    if (!DigitField(text, marks.inch + 1, text.size())) return std::nullopt;
    return 0.0;
  }
  const auto numerator = DigitField(text, marks.inch + 1, marks.slash);
  const auto denominator = DigitField(text, marks.slash + 1, text.size());
  if (!numerator || !denominator) return std::nullopt;
  for (const int known : kDenominators) {
    if (*denominator == known) return *numerator / known;
  }
  return 0.0;
}

/// The inches of a text without blanks or sign: 1'3"1/2, 1'3.25", 3", 3.5 (inches) or 12 (feet). The marks come in
/// that order, and each field may be empty while it is being typed.
std::optional<double> ReadInches(std::string_view text) {
  const Marks marks(text);
  if (marks.slash != npos && (marks.point != npos || marks.inch == npos)) return std::nullopt;
  if (marks.feet == npos && marks.inch == npos && marks.point == npos) {
    const auto feet = DigitField(text, 0, text.size());
    if (!feet) return std::nullopt;
    return *feet * kInchesPerFoot;
  }

  double feet = 0;
  std::size_t start = 0;
  if (marks.feet != npos) {
    const auto field = DigitField(text, 0, marks.feet);
    if (!field) return std::nullopt;
    feet = *field;
    start = marks.feet + 1;
  }
  const auto inches = DigitField(text, start, std::min({marks.point, marks.inch, text.size()}));
  if (!inches) return std::nullopt;
  std::optional<double> part = 0.0;
  if (marks.point != npos) {
    part = Decimals(text, marks);
  } else if (marks.inch != npos) {
    part = Fraction(text, marks);
  }
  if (!part) return std::nullopt;
  return feet * kInchesPerFoot + *inches + *part;
}

/// A length typed in feet and inches, in metres.
std::optional<double> ReadFeetAndInches(std::string_view typed) {
  if (typed.size() > kLongestText) return std::nullopt;
  const std::optional<std::string> copy = WithoutBlanks(typed);
  if (!copy) return std::nullopt;
  std::string_view text = *copy;
  const double sign = TakeSign(text) ? -1 : 1;
  if (text.empty()) return 0.0;
  const auto inches = ReadInches(text);
  if (!inches) return std::nullopt;
  const double length = *inches * kMetersPerInch * sign;
  if (!std::isfinite(length)) return std::nullopt;
  return length + 0.0;
}

/// How finely a feet-and-inch unit divides an inch.
int PartsOfAnInch(Unit unit) {
  constexpr int kThousandths = 1000;
  constexpr int kSixtyFourths = 64;
  constexpr int kSixteenths = 16;
  if (unit == KYTDlgControl::FeetInchDecimal) return kThousandths;
  return unit == KYTDlgControl::FeetInchFraction64 ? kSixtyFourths : kSixteenths;
}

/// The text of a length in whole feet, inches and a fraction of an inch: 1' 3" 1/2, 2.005", 1'.
std::string WriteFeetAndInches(double length, Unit unit) {
  const double inches = std::fabs(length) / kMetersPerInch;
  const int parts = PartsOfAnInch(unit);
  auto whole = static_cast<std::int64_t>(inches);
  auto part = static_cast<std::int64_t>(std::floor((inches - static_cast<double>(whole)) * parts + 0.5));
  whole += part / parts;
  part %= parts;
  const std::int64_t feet = whole / kInchesPerFoot;
  const std::int64_t inch = whole % kInchesPerFoot;

  // A negative length keeps its sign even where it rounds to nothing, as -0".
  std::string text = length < 0 ? "-" : "";
  if (feet == 0) {
    text += std::to_string(inch);
  } else if (inch == 0 && part == 0) {
    return text + std::to_string(feet) + kFeetMark;
  } else {
    text += std::to_string(feet) + kFeetMark + ' ' + std::to_string(inch);
  }
  if (unit == KYTDlgControl::FeetInchDecimal) {
    if (part != 0) {
      std::string decimals = std::to_string(part);
      decimals.insert(0, kDecimalDigits - decimals.size(), '0');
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
  const std::optional<std::string> copy = WithoutBlanks(typed);
  if (!copy) return 0;
  std::string_view number = *copy;
  const double sign = TakeSign(number) ? -1 : 1;
  if (number == ".") return 1;

  const std::string_view unit = symbol ? symbol : "";
  if (!unit.empty() && number.size() > unit.size() && number.ends_with(unit)) number.remove_suffix(unit.size());
  // The sign is taken once; a second one is a typing error, not a double negation.
  if (StartsWithSign(number)) return 0;

  const LeadingNumber read = ReadLeadingNumber(number);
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
    if (!RemoveBlanks(text).ends_with(feet)) {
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

namespace wexlorn {

std::string RemoveBlanks(std::string_view text) {
  std::string copy;
  copy.reserve(text.size());
  for (const char c : text) {
    if (!IsBlank(c)) copy += c;
  }
  return copy;
}

std::optional<std::string> WithoutBlanks(std::string_view text) {
  std::string copy;
  copy.reserve(text.size());
  bool blanksBefore = false;
  for (const char c : text) {
    if (IsBlank(c)) {
      blanksBefore = !copy.empty();
      continue;
    }
    if (blanksBefore && IsInsideANumber(c) && IsInsideANumber(copy.back())) return std::nullopt;
    blanksBefore = false;
    copy += c;
  }
  return copy;
}

}  // namespace wexlorn
