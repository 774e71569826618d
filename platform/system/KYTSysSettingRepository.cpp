#include "platform/system/KYTSysSettingRepository.h"

#include "platform/system/RepositoryRegistry.h"

KYTSysSettingRepository* KYTSysSettingRepository::GetRepository(const KYTString& name, int /*reserved*/) {
  KYTSettingRepository* settings = KYTSettingRepository::GetRepository(name);
  if (!settings) return nullptr;
  return wexlorn::SharedRepository<KYTSysSettingRepository>(
      name, [&](const KYTUnicodeString& /*folder*/) { return new KYTSysSettingRepository(*settings); });
}
