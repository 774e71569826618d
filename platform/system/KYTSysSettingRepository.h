#pragma once

#include "platform/Api.h"
#include "platform/system/KYTSettingRepository.h"
#include "platform/system/SettingValue.h"
#include "platform/text/KYTString.h"

/// A reader's view of the KYTSettingRepository of the same name.
class WEXLORN_PLATFORM_API KYTSysSettingRepository {
 public:
  /// Shared and never deleted; null when the repository is unavailable. The second argument is reserved.
  static KYTSysSettingRepository* GetRepository(const KYTString& name, int reserved = 0);

  /// Reads at most `count` items and returns how many; a missing attribute leaves `values` untouched.
  template <wexlorn::SettingItem Item>
  int ReadAttr(const KYTString& attribute, Item* values, int count = 1) const {
    return _settings.ReadSetting(attribute, values, count);
  }

 private:
  explicit KYTSysSettingRepository(KYTSettingRepository& settings) : _settings(settings) {}
  ~KYTSysSettingRepository() = default;

  KYTSettingRepository& _settings;
};
