#pragma once

// What the readers of typed numbers share: the blanks and signs around a number.

#include <optional>
#include <string>
#include <string_view>

namespace wexlorn {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

inline bool StartsWithSign(std::string_view text) {
  return text.starts_with('+') || text.starts_with('-');
}

/// The text without any of its blanks.
std::string RemoveBlanks(std::string_view text);

/// The text without its blanks, which may stand before and after a number, its sign, its symbol and the marks of feet
/// and inches. A blank between two digits (or a digit and a point) makes the text no number: closed up, "25.4 30" in a
/// millimetre field would be taken as 25.43 mm and "12 6" in feet as 126 ft, a plausible but wrong length made of a
/// slip of the keyboard. Refused, the text is rejected as any other typing error, and the field keeps its last value.
std::optional<std::string> WithoutBlanks(std::string_view text);

}  // namespace wexlorn
