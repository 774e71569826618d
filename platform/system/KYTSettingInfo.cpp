#include "platform/system/KYTSettingInfo.h"

#include "platform/system/SettingLevels.h"

namespace {

constexpr int kFailure = -1;

}  // namespace

int KYTSettingInfo::GetLock(char& state) const {
  if (!IsKnown()) return kFailure;
  const bool administers = _levels->Administers();
  if (_levels->IsLockedAbove(_key)) {
    state = administers ? kLockedAbove : kLockedAboveForUser;
  } else if (_levels->IsLockedHere(_key)) {
    state = administers ? kLockedHere : kLockedHereForUser;
  } else {
    state = administers ? kUnlocked : kUnlockedForUser;
  }
  return 0;
}

int KYTSettingInfo::Lock() {
  return _levels && _levels->SetLocked(_key, true) ? 0 : kFailure;
}

int KYTSettingInfo::Unlock() {
  return _levels && _levels->SetLocked(_key, false) ? 0 : kFailure;
}

int KYTSettingInfo::GetOrigineValue(KYTString*& origin) const {
  origin = nullptr;
  if (!IsKnown()) return kFailure;
  if (const wexlorn::SettingFile* file = _levels->Origin(_key)) origin = new KYTString(file->Folder().ToKYTString());
  return 0;
}

bool KYTSettingInfo::IsKnown() const {
  return _levels && _levels->IsKnown(_key);
}
