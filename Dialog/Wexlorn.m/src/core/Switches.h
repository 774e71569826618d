#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/system/Environment.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {

/// The name of an environment variable, as a template argument.
template <std::size_t kSize>
struct SwitchName {
  consteval SwitchName(const char (&name)[kSize]) { std::copy_n(name, kSize, text); }

  char text[kSize];
};

/// The value of an environment variable, read on the first call and kept: `SwitchValue<"DIALOGLOOK">()`.
template <SwitchName kName>
const std::optional<KYTUnicodeString>& SwitchValue() {
  static const auto& value = *new std::optional(ReadEnvironment(kName.text));  // Outlives static destructors.
  return value;
}

/// Whether the variable is set, whatever its value.
template <SwitchName kName>
bool IsSwitchSet() {
  return SwitchValue<kName>().has_value();
}

/// Whether the variable holds `word`, in any case.
template <SwitchName kName>
bool SwitchMatches(const KYTUnicodeString& word) {
  return IsSwitchSet<kName>() && SwitchValue<kName>()->Compare(word) > 0;
}

/// The number with which the variable's value starts.
template <SwitchName kName>
std::optional<int> SwitchNumber(const char* format = "%d") {
  int number = 0;
  if (!IsSwitchSet<kName>() || !SwitchValue<kName>()->ConvertToNum(&number, format)) return std::nullopt;
  return number;
}

}  // namespace wexlorn
