#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/SettingValue.h"
#include "platform/text/KYTString.h"

namespace wexlorn {

struct SettingEntry {
  SettingValue value;
  bool locked = false;

  friend bool operator==(const SettingEntry&, const SettingEntry&) = default;
};

using SettingEntries = std::map<KYTString, SettingEntry>;

/// The entries of a repository file (docs/formats/settings.md), or nothing when any part of it is damaged.
std::optional<SettingEntries> ParseSettings(std::string_view bytes);

std::string FormatSettings(const SettingEntries& entries);

}  // namespace wexlorn
