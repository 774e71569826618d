#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {

template <class Item>
concept SettingText = std::same_as<Item, KYTString> || std::same_as<Item, KYTUnicodeString>;

/// What a repository stores arrays of: texts, floats, and integers of up to 32 bits.
template <class Item>
concept SettingItem =
    SettingText<Item> || std::same_as<Item, float> || (std::integral<Item> && sizeof(Item) <= sizeof(std::int32_t));

/// The value of one key of a repository: numbers or texts, never both.
struct SettingValue {
  std::vector<double> numbers;
  std::vector<KYTUnicodeString> texts;

  template <SettingItem Item>
  static SettingValue Of(const Item* items, int count) {
    const std::span given(items, items && count > 0 ? count : 0);
    if constexpr (SettingText<Item>) {
      return {{}, {given.begin(), given.end()}};
    } else {
      return {{given.begin(), given.end()}, {}};
    }
  }

  /// Copies the first `count` items, or all if there are fewer, and returns how many. Nothing, with `items` untouched,
  /// when they are of the other kind or one does not fit the type.
  template <SettingItem Item>
  std::optional<int> CopyTo(Item* items, int count) const {
    if (!items || count < 0) return std::nullopt;
    if constexpr (SettingText<Item>) {
      if (!numbers.empty()) return std::nullopt;
      const auto wanted = std::span(texts).first(std::min<size_t>(count, texts.size()));
      std::ranges::transform(wanted, items, [](const KYTUnicodeString& text) { return AsText<Item>(text); });
      return static_cast<int>(wanted.size());
    } else {
      const auto wanted = std::span(numbers).first(std::min<size_t>(count, numbers.size()));
      if (!texts.empty() || !std::ranges::all_of(wanted, Fits<Item>)) return std::nullopt;
      std::ranges::transform(wanted, items, [](double number) { return static_cast<Item>(number); });
      return static_cast<int>(wanted.size());
    }
  }

  friend bool operator==(const SettingValue&, const SettingValue&) = default;

 private:
  template <class Text>
  static Text AsText(const KYTUnicodeString& text) {
    if constexpr (std::same_as<Text, KYTString>) {
      return text.ToKYTString();
    } else {
      return text;
    }
  }

  template <class Number>
  static bool Fits(double number) {
    using Limits = std::numeric_limits<Number>;
    if constexpr (Limits::is_integer) {
      return number == std::trunc(number) && number >= Limits::lowest() && number <= Limits::max();
    } else {
      // The largest float is stored in digits that lie just above it, so the test is made after rounding.
      return std::isinf(static_cast<Number>(number)) == std::isinf(number);
    }
  }
};

}  // namespace wexlorn
