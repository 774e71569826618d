#pragma once

#include "platform/Api.h"
#include "platform/text/KYTString.h"

namespace wexlorn {
class SettingLevels;
}

/// Describes one setting, as it is at the time of each call; KYTSettingRepository::GetInfo fills it. The operations
/// return 0, or a negative number on failure, as all do for a description of nothing or of an unknown setting.
class WEXLORN_PLATFORM_API KYTSettingInfo {
 public:
  /// The lock states. They are capitals in a process that administers its level, and so may lock and unlock.
  static constexpr char kLockedAbove = 'R';
  static constexpr char kLockedHere = 'O';
  static constexpr char kUnlocked = 'V';
  static constexpr char kLockedAboveForUser = 'r';
  static constexpr char kLockedHereForUser = 'o';
  static constexpr char kUnlockedForUser = 'v';

  int GetLock(char& state) const;

  /// Fix or free the present value for the levels below. Only the states 'O' and 'V' allow it. The change is stored
  /// when the repository is saved.
  int Lock();
  int Unlock();

  /// The folder of the administrator's file that a reset would take the value from, or null when none has it. The
  /// caller deletes the text.
  int GetOrigineValue(KYTString*& origin) const;

 private:
  friend class KYTSettingRepository;

  bool IsKnown() const;

  wexlorn::SettingLevels* _levels = nullptr;
  KYTString _key;
};
