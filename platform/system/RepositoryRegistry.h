#pragma once

#include <map>
#include <mutex>

#include "platform/system/Files.h"
#include "platform/system/SettingFile.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {

/// The process's one `Repository` for a name in the user's folder, made by `open(folder)` on first use and kept for
/// ever. Null when the name or the folder will not do.
template <class Repository>
Repository* SharedRepository(const KYTString& name, const auto& open) {
  struct Registry {
    std::mutex mutex;
    std::map<KYTUnicodeString, Repository*> byPath;
  };
  static Registry& registry = *new Registry;

  const KYTUnicodeString folder = UserSettingFolder();
  if (folder.IsEmpty() || !IsPlainFileName(name)) return nullptr;
  const std::scoped_lock lock(registry.mutex);
  // Names that differ by case share a file, so they must share an object.
  Repository*& repository = registry.byPath[KYTMakePath(folder, name).ToLower()];
  if (!repository) repository = open(folder);
  return repository;
}

}  // namespace wexlorn
