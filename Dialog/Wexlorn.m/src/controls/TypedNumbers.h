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
/// and inches; nothing for a blank inside a number, since "25.4 30" is two numbers and no 25.43.
std::optional<std::string> WithoutBlanks(std::string_view text);

}  // namespace wexlorn
