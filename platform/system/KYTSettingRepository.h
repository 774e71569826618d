#pragma once

#include <memory>

#include "platform/Api.h"
#include "platform/objects/KYTEventSubscriber.h"
#include "platform/system/KYTSettingInfo.h"
#include "platform/system/SettingValue.h"
#include "platform/text/KYTString.h"

namespace wexlorn {
class SettingLevels;
}

/// Options that administrators can preset and lock: keys with arrays of numbers or texts, in the files
/// "<name>.KYTSettings" (docs/formats/settings.md). For the user-interface thread only.
class WEXLORN_PLATFORM_API KYTSettingRepository final : public KYTEventSubscriber {
  WEXLORN_DECLARE_CLASS;

  static constexpr int kReadWrite = 1;

  /// The process's one repository of that name, which is never deleted and is open for reading and writing. Null when
  /// the name is no plain file name, or the user has no settings folder. The other arguments are reserved.
  static KYTSettingRepository* GetRepository(const KYTString& name, int mode = 0, int access = kReadWrite,
                                             KYTBaseUnknown* controller = nullptr);

  /// The name of the event that follows a change, with a KYTSettingNotif.
  static const char* Repository_Modified();

  /// Reads at most `count` items and returns how many: 0, with `values` untouched, when the key is missing or its items
  /// do not fit the type. Reading a missing key makes it known to GetInfo, with `values` as the default in the code.
  template <wexlorn::SettingItem Item>
  int ReadSetting(const KYTString& key, Item* values, int count = 1) {
    if (const wexlorn::SettingValue* value = Find(key)) return value->CopyTo(values, count).value_or(0);
    Declare(key, wexlorn::SettingValue::Of(values, count));
    return 0;
  }

  /// Replaces the key's value, in memory, and returns `count`; 0 when a higher level has locked it. The last argument
  /// is reserved.
  template <wexlorn::SettingItem Item>
  int WriteSetting(const KYTString& key, const Item* values, int count = 1, int /*reserved*/ = 0) {
    return values && count >= 0 && Store(key, wexlorn::SettingValue::Of(values, count)) ? count : 0;
  }

  /// Forgets our own value and lock of the key, so that the administrators' value holds, or none. The last argument is
  /// reserved.
  void ResetToAdminValues(const KYTString& key, int reserved = 1);

  /// Describes a setting that a file holds or that has been read. 0, or negative for any other. The last argument is
  /// reserved.
  int GetInfo(const KYTString& key, KYTSettingInfo* info, int reserved = 0);

  /// Writes the changes to our own file, in one step. 0, or negative on failure. The argument is reserved.
  int SaveRepository(const char* reserved = nullptr);

  /// Reads the files again, dropping unsaved changes, and publishes "Reloaded".
  void Reload();

  /// References are not counted, since everybody shares the repository to the end.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }

 private:
  explicit KYTSettingRepository(std::unique_ptr<wexlorn::SettingLevels> levels);
  ~KYTSettingRepository() override;

  const wexlorn::SettingValue* Find(const KYTString& key) const;
  void Declare(const KYTString& key, wexlorn::SettingValue codeDefault);
  bool Store(const KYTString& key, wexlorn::SettingValue value);
  void Publish(const char* what);

  std::unique_ptr<wexlorn::SettingLevels> _levels;
};
