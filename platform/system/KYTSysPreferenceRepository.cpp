#include "platform/system/KYTSysPreferenceRepository.h"

#include <utility>

#include "platform/system/RepositoryRegistry.h"
#include "platform/system/SettingFile.h"

using wexlorn::SettingFile;

KYTSysPreferenceRepository* KYTSysPreferenceRepository::GetPreferenceRepository(const KYTString& name) {
  return wexlorn::SharedRepository<KYTSysPreferenceRepository>(name, [&](const KYTUnicodeString& folder) {
    return new KYTSysPreferenceRepository(
        std::make_unique<SettingFile>(folder, name + ".KYTPreferences", SettingFile::Owner::User));
  });
}

KYTSysPreferenceRepository::KYTSysPreferenceRepository(std::unique_ptr<SettingFile> file) : _file(std::move(file)) {}

KYTSysPreferenceRepository::~KYTSysPreferenceRepository() = default;

int KYTSysPreferenceRepository::SaveRepository(const char* /*reserved*/) {
  return _file->Save() ? 0 : kFailure;
}

const wexlorn::SettingValue* KYTSysPreferenceRepository::Find(const KYTString& key) const {
  const wexlorn::SettingEntry* entry = _file->Find(key);
  return entry ? &entry->value : nullptr;
}

void KYTSysPreferenceRepository::Store(const KYTString& key, wexlorn::SettingValue value) {
  _file->Set(key, {std::move(value)});
}
