#pragma once

#include <memory>

#include "platform/Api.h"
#include "platform/system/SettingValue.h"
#include "platform/text/KYTString.h"

namespace wexlorn {
class SettingFile;
}

/// What an application remembers for its user, such as window positions: keys with arrays of numbers or texts, in the
/// file "<name>.KYTPreferences" (docs/formats/settings.md). For the user-interface thread only.
class WEXLORN_PLATFORM_API KYTSysPreferenceRepository {
 public:
  /// The process's one repository of that name, which is never deleted. Null when the name is no plain file name, or
  /// the user has no settings folder.
  static KYTSysPreferenceRepository* GetPreferenceRepository(const KYTString& name);

  /// Reads at most `count` items and returns how many. -1, with `values` untouched, when the key is missing or its
  /// items do not fit the type.
  template <wexlorn::SettingItem Item>
  int ReadPreference(const KYTString& key, Item* values, int count = 1) const {
    const wexlorn::SettingValue* value = Find(key);
    return value ? value->CopyTo(values, count).value_or(kFailure) : kFailure;
  }

  /// Replaces the key's value, in memory, and returns `count`; -1 when there is nothing to read it from.
  template <wexlorn::SettingItem Item>
  int WritePreference(const KYTString& key, const Item* values, int count = 1) {
    if (!values || count < 0) return kFailure;
    Store(key, wexlorn::SettingValue::Of(values, count));
    return count;
  }

  /// Writes the changes to the file, in one step. 0, or negative on failure. The argument is reserved.
  int SaveRepository(const char* reserved = nullptr);

 private:
  static constexpr int kFailure = -1;

  explicit KYTSysPreferenceRepository(std::unique_ptr<wexlorn::SettingFile> file);
  ~KYTSysPreferenceRepository();

  const wexlorn::SettingValue* Find(const KYTString& key) const;
  void Store(const KYTString& key, wexlorn::SettingValue value);

  std::unique_ptr<wexlorn::SettingFile> _file;
};
