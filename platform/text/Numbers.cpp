/*
 * Writes and reads numbers without the C library's formatted input and output. For writing, Expand
 * copies the format and hands its first numeric conversion to a callback; WriteInteger or
 * WriteReal then makes bare digits, and Field adds prefix, case and padding. For reading, TakeSign
 * strips blanks and the sign, and the magnitude is parsed on its own. Both ways share
 * TakeConversion, so a format means the same in each. Nothing here keeps state between calls.
 */
#include "platform/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace wexlorn {
namespace {

constexpr int kOctal = 8;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr int kDefaultPrecision = 6;
constexpr int kLowestFixedExponent = -4;
// Bounds width and precision, and with them the size of the buffers and the sum in TakeCount.
constexpr int kLargestField = 4096;
// 64 places, enough for a 64-bit number even in base two.
constexpr int kWidestInteger = std::numeric_limits<std::uint64_t>::digits;
// 308 + 8 = 316 places, to which callers add the precision: the largest double has 309 digits
// before its mark.
constexpr int kWidestReal = std::numeric_limits<double>::max_exponent10 + 8;
constexpr std::string_view kIntegerLetters = "diuoxX";
constexpr std::string_view kRealLetters = "eEfFgG";

bool Has(std::string_view letters, char letter) {
  return letters.find(letter) != std::string_view::npos;
}

/// Removes the run of `letters` that starts `text`, and returns it.
std::string_view TakeRun(std::string_view& text, std::string_view letters) {
  const std::string_view run = text.substr(0, text.find_first_not_of(letters));
  text.remove_prefix(run.size());
  return run;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

int TakeCount(std::string_view& text) {
  int count = 0;
  // The cap applies at each digit, so a long run of digits cannot overflow the int. No digits give
  // 0, as in "%.f".
  for (const char digit : TakeRun(text, "0123456789")) count = std::min(count * kDecimal + digit - '0', kLargestField);
  return count;
}

// The defaults amount to "%d". The flags are a view into the format, so a Conversion must not
// outlive that text.
struct Conversion {
  std::string_view flags;
  int width = 0;
  std::optional<int> precision;
  char letter = 'd';

  bool IsReal() const { return Has(kRealLetters, letter); }
  bool IsSigned() const { return IsReal() || Has("di", letter); }
  int Base() const { return Has("xX", letter) ? kHexadecimal : letter == 'o' ? kOctal : kDecimal; }
};

/// Reads what follows a "%", and leaves `format` alone unless that is a numeric conversion.
std::optional<Conversion> TakeConversion(std::string_view& format) {
  // Works on a copy, so that a failed attempt consumes nothing and Expand can write the text out
  // as it stands.
  std::string_view rest = format;
  Conversion conversion;
  conversion.flags = TakeRun(rest, "-+ #0");
  conversion.width = TakeCount(rest);
  if (TakePrefix(rest, ".")) conversion.precision = TakeCount(rest);
  // Length modifiers are skipped, since the caller's type already settles the size.
  if (!TakePrefix(rest, "I64") && !TakePrefix(rest, "I32")) TakeRun(rest, "hlLjzt");
  if (rest.empty() || !(Has(kIntegerLetters, rest[0]) || Has(kRealLetters, rest[0]))) return std::nullopt;
  conversion.letter = rest[0];
  format = rest.substr(1);
  return conversion;
}

std::string Expand(std::string_view format, const auto& write) {
  std::string text;
  bool written = false;
  while (!format.empty()) {
    const char next = format.front();
    format.remove_prefix(1);
    // The test for "%%" comes before that for written, so that pairs still shrink after the
    // conversion: 5 in "%d of %d%%" gives "5 of %d%".
    const bool opens = next == '%' && !TakePrefix(format, "%") && !written;
    if (const auto conversion = opens ? TakeConversion(format) : std::nullopt) {
      text += write(*conversion);
      written = true;
    } else {
      text += next;
    }
  }
  return text;
}

std::string_view Sign(const Conversion& conversion, bool negative) {
  if (negative) return "-";
  if (!conversion.IsSigned()) return "";
  return Has(conversion.flags, '+') ? "+" : Has(conversion.flags, ' ') ? " " : "";
}

std::string Field(const Conversion& conversion, std::string_view prefix, std::string_view digits, bool zerosAllowed) {
  std::string text = std::string(prefix).append(digits);
  // The capitals reach the prefix too, so "0x" becomes "0X", and "inf" becomes "INF".
  if (Has("XEFG", conversion.letter)) {
    for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const size_t gap = std::max(conversion.width - static_cast<int>(text.size()), 0);
  if (Has(conversion.flags, '-')) return text.append(gap, ' ');
  // Zeros go between prefix and digits: -42 in "%06d" has a gap of 3 and gives "-00042". The '-'
  // flag was tested first, so it wins over '0'.
  if (Has(conversion.flags, '0') && zerosAllowed) return text.insert(prefix.size(), gap, '0');
  return text.insert(0, gap, ' ');
}

std::string Digits(size_t room, auto value, auto... options) {
  std::string digits(room, '\0');
  // std::to_chars writes no terminator; its end pointer gives the length. The caller must pass
  // enough room, as a failure is not checked here.
  digits.resize(std::to_chars(digits.data(), digits.data() + room, value, options...).ptr - digits.data());
  return digits;
}

/// "%#g", which keeps the trailing zeros that the general form drops.
std::string GeneralDigitsWithZeros(double magnitude, int precision) {
  const int decimals = std::max(precision, 1) - 1;
  std::string scientific = Digits(kWidestReal + precision, magnitude, std::chars_format::scientific, decimals);
  // The exponent is read after rounding. At precision 6, 9.9999999 becomes "1.00000e+01", so the
  // fixed form takes 5 - 1 = 4 decimals and gives "10.0000".
  const auto exponent = static_cast<int>(ParseSigned(scientific.substr(scientific.find('e') + 1)).value_or(0));
  if (exponent < kLowestFixedExponent || exponent > decimals) return scientific;
  return Digits(kWidestReal + precision, magnitude, std::chars_format::fixed, decimals - exponent);
}

std::string WriteReal(const Conversion& conversion, double value) {
  const int precision = conversion.precision.value_or(kDefaultPrecision);
  const auto form = Has("eE", conversion.letter)   ? std::chars_format::scientific
                    : Has("fF", conversion.letter) ? std::chars_format::fixed
                                                   : std::chars_format::general;
  const bool keepsMark = Has(conversion.flags, '#') && std::isfinite(value);
  std::string digits = keepsMark && form == std::chars_format::general
                           ? GeneralDigitsWithZeros(std::abs(value), precision)
                           : Digits(kWidestReal + precision, std::abs(value), form, precision);
  // The mark goes before an exponent, or at the end when there is none: "5e+00" becomes "5.e+00",
  // and "5" becomes "5.".
  if (keepsMark && !Has(digits, '.')) digits.insert(std::min(digits.find('e'), digits.size()), ".");
  // The sign comes from the sign bit, so negative zero keeps its minus. Infinity and NaN are
  // padded with blanks even under the '0' flag.
  return Field(conversion, Sign(conversion, std::signbit(value)), digits, std::isfinite(value));
}

std::string WriteInteger(const Conversion& conversion, std::uint64_t magnitude, bool negative) {
  // Zero starts with no digits: the default precision of 1 then makes it "0", while "%.0d" leaves
  // it empty.
  std::string digits = magnitude == 0 ? "" : Digits(kWidestInteger, magnitude, conversion.Base());
  digits.insert(0, std::max(conversion.precision.value_or(1) - static_cast<int>(digits.size()), 0), '0');
  std::string_view prefix = Sign(conversion, negative);
  if (Has(conversion.flags, '#')) {
    // Only unsigned conversions have these bases, so the prefix that is replaced here is empty and
    // no sign is lost.
    if (conversion.Base() == kHexadecimal && magnitude != 0) prefix = "0x";
    if (conversion.Base() == kOctal && !digits.starts_with('0')) prefix = "0";
  }
  // An explicit precision turns the '0' flag off, as in printf.
  return Field(conversion, prefix, digits, !conversion.precision);
}

std::string WriteSigned(const Conversion& conversion, std::int64_t value, int bits) {
  if (conversion.IsReal()) return WriteReal(conversion, static_cast<double>(value));
  const auto pattern = static_cast<std::uint64_t>(value);
  // The negation is done unsigned, because the lowest 64-bit value has no positive counterpart.
  if (conversion.IsSigned()) return WriteInteger(conversion, value < 0 ? 0 - pattern : pattern, value < 0);
  // Shifting up and back clears the bits above the caller's type: -1 from an 8-bit type gives 255
  // in "%u". The clamp keeps the shift below 64, where it would be undefined.
  const int unused = kWidestInteger - std::clamp(bits, 1, kWidestInteger);
  return WriteInteger(conversion, pattern << unused >> unused, false);
}

/// Removes leading blanks and a sign, and tells whether that was a minus.
bool TakeSign(std::string_view& text) {
  TakeRun(text, " \t\r\n\f\v");
  // At most one sign is taken, so "+-5" keeps its minus and the parsers refuse it.
  return !TakePrefix(text, "+") && TakePrefix(text, "-");
}

std::optional<std::uint64_t> ParseMagnitude(std::string_view text, std::string_view format) {
  // Without a '%', npos + 1 wraps to 0 and the format is read from its start, so "x" works like
  // "%x".
  format.remove_prefix(format.find('%') + 1);
  const Conversion conversion = TakeConversion(format).value_or(Conversion{});
  const bool byPrefix = conversion.letter == 'i';
  int base = byPrefix && text.starts_with('0') ? kOctal : conversion.Base();
  // Under "%i", "0x1F" starts as octal and is switched here to 31, while "017" stays octal and
  // gives 15.
  if ((byPrefix || base == kHexadecimal) && (TakePrefix(text, "0x") || TakePrefix(text, "0X"))) base = kHexadecimal;
  std::uint64_t magnitude = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), magnitude, base).ec != std::errc{}) return std::nullopt;
  return magnitude;
}

}  // namespace

std::string FormatSigned(std::int64_t value, std::string_view format, int bits) {
  return Expand(format, [=](const Conversion& conversion) { return WriteSigned(conversion, value, bits); });
}

std::string FormatUnsigned(std::uint64_t value, std::string_view format) {
  return Expand(format, [=](const Conversion& conversion) {
    return conversion.IsReal() ? WriteReal(conversion, static_cast<double>(value))
                               : WriteInteger(conversion, value, false);
  });
}

std::string FormatReal(double value, std::string_view format) {
  return Expand(format, [=](Conversion conversion) {
    if (conversion.IsReal()) return WriteReal(conversion, value);
    // The range is tested before the cast, which is undefined beyond it. The limit rounds to 2^63
    // as a double, hence the strict comparison; NaN fails it too. Thus 1e20 in "%d" is written in
    // full by the real branch below.
    if (std::abs(value) < static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
      return WriteSigned(conversion, static_cast<std::int64_t>(value), kWidestInteger);
    }
    conversion.letter = 'f';
    conversion.precision = 0;
    return WriteReal(conversion, value);
  });
}

std::optional<std::int64_t> ParseSigned(std::string_view text, std::string_view format) {
  const bool negative = TakeSign(text);
  const auto magnitude = ParseMagnitude(text, format);
  constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
  // The negative range reaches one further: 9223372036854775808 is accepted only after a minus.
  if (!magnitude || *magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
  return static_cast<std::int64_t>(negative ? 0 - *magnitude : *magnitude);
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::string_view format) {
  const bool negative = TakeSign(text);
  const auto magnitude = ParseMagnitude(text, format);
  // "-0" is still zero; any other negative number is refused, not wrapped.
  return negative && magnitude != 0U ? std::nullopt : magnitude;
}

std::optional<double> ParseReal(std::string_view text) {
  const bool negative = TakeSign(text);
  double value = 0;
  // std::from_chars takes a minus of its own for reals, so a second sign, as in "--5", has to be
  // refused first.
  if (text.starts_with('-') || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace wexlorn
