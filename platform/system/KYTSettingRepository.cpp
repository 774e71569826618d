#include "platform/system/KYTSettingRepository.h"

#include <utility>

#include "platform/objects/KYTCallbackManager.h"
#include "platform/system/KYTSettingNotif.h"
#include "platform/system/RepositoryRegistry.h"
#include "platform/system/SettingLevels.h"

using wexlorn::SettingLevels;
using wexlorn::SettingValue;

namespace {

constexpr int kFailure = -1;

}  // namespace

WEXLORN_DEFINE_CLASS_IN(KYTSettingRepository, KYTEventSubscriber, "System")

KYTSettingRepository* KYTSettingRepository::GetRepository(const KYTString& name, int /*mode*/, int /*access*/,
                                                          KYTBaseUnknown* /*controller*/) {
  return wexlorn::SharedRepository<KYTSettingRepository>(name, [&](const KYTUnicodeString& folder) {
    return new KYTSettingRepository(std::make_unique<SettingLevels>(folder, name + ".KYTSettings"));
  });
}

const char* KYTSettingRepository::Repository_Modified() {
  return "Repository_Modified";
}

KYTSettingRepository::KYTSettingRepository(std::unique_ptr<SettingLevels> levels) : _levels(std::move(levels)) {}

KYTSettingRepository::~KYTSettingRepository() = default;

void KYTSettingRepository::ResetToAdminValues(const KYTString& key, int /*reserved*/) {
  if (_levels->Own().Erase(key)) Publish(KYTSettingNotif::kUpdated);
}

int KYTSettingRepository::GetInfo(const KYTString& key, KYTSettingInfo* info, int /*reserved*/) {
  if (!info) return kFailure;
  info->_levels = _levels.get();
  info->_key = key;
  return info->IsKnown() ? 0 : kFailure;
}

int KYTSettingRepository::SaveRepository(const char* /*reserved*/) {
  return _levels->Own().Save() ? 0 : kFailure;
}

void KYTSettingRepository::Reload() {
  _levels->Reload();
  Publish(KYTSettingNotif::kReloaded);
}

const SettingValue* KYTSettingRepository::Find(const KYTString& key) const {
  return _levels->Find(key);
}

void KYTSettingRepository::Declare(const KYTString& key, SettingValue codeDefault) {
  _levels->Declare(key, std::move(codeDefault));
}

bool KYTSettingRepository::Store(const KYTString& key, SettingValue value) {
  if (_levels->IsLockedAbove(key)) return false;
  if (_levels->Own().Set(key, {std::move(value), _levels->IsLockedHere(key)})) Publish(KYTSettingNotif::kUpdated);
  return true;
}

void KYTSettingRepository::Publish(const char* what) {
  KYTSettingNotif notification(what);
  if (KYTCallbackManager* manager = GetCallbackManager()) {
    manager->DispatchCallbacks(Repository_Modified(), &notification, this);
  }
}
