#pragma once

#include "platform/Api.h"
#include "platform/objects/KYTNotification.h"
#include "platform/text/KYTString.h"

/// Goes with KYTSettingRepository::Repository_Modified, and says by its name what happened.
class WEXLORN_PLATFORM_API KYTSettingNotif : public KYTNotification {
  WEXLORN_DECLARE_CLASS;

  /// A setting was written with a new value, or reset.
  static constexpr const char* kUpdated = "Updated";
  /// The files were read again, so any setting may have changed.
  static constexpr const char* kReloaded = "Reloaded";

  explicit KYTSettingNotif(KYTString name);

  const KYTString& GetName() const { return _name; }

 private:
  KYTString _name;
};
