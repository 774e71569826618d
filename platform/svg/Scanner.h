#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace wexlorn::svg {

std::string_view Trimmed(std::string_view text);

/// Takes numbers and words off the front of an attribute's value, skipping the blanks and commas before each.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  /// What has not been taken yet.
  std::string_view Rest();

  /// Takes `word` if it comes next.
  bool Take(std::string_view word);

  /// A finite number, whatever the locale.
  std::optional<float> Number();

  /// Whether there were enough numbers to fill `numbers`.
  bool Fill(std::span<float> numbers);

 private:
  std::string_view _rest;
};

}  // namespace wexlorn::svg
