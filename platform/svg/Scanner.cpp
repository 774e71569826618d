/*
 * Reads attribute text from the front by shrinking a view, without copying it. Callers take words
 * and numbers in turn; a word or number that does not match stays in place, so another reading can
 * be tried.
 */
#include "platform/svg/Scanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace wexlorn::svg {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kSeparators = " \t\r\n,";

std::string_view Without(std::string_view leading, std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(leading), text.size()));
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  // For text of blanks only, npos + 1 wraps to 0 and the result is empty.
  return Without(kBlanks, text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

std::string_view Scanner::Rest() {
  return _rest = Without(kSeparators, _rest);
}

bool Scanner::Take(std::string_view word) {
  if (!Rest().starts_with(word)) return false;
  _rest.remove_prefix(word.size());
  return true;
}

std::optional<float> Scanner::Number() {
  // from_chars accepts no leading plus. Even without one, this call matters, because it skips the
  // separators.
  Take("+");
  float number = 0;
  const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  _rest.remove_prefix(end - _rest.data());
  return number;
}

bool Scanner::Fill(std::span<float> numbers) {
  for (float& number : numbers) {
    const std::optional<float> next = Number();
    if (!next) return false;
    number = *next;
  }
  return true;
}

}  // namespace wexlorn::svg
