#pragma once

#include <optional>
#include <set>

#include "platform/system/SettingFormat.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {

/// The folder of the user's repositories: KYTUserSettingPath, else one in the profile. Empty when there is neither.
KYTUnicodeString UserSettingFolder();

/// One repository file, with the changes that are not saved yet.
class SettingFile {
 public:
  /// Only a file of our own is set aside when it is damaged.
  enum class Owner { User, Administrator };

  SettingFile(const KYTUnicodeString& folder, const KYTUnicodeString& fileName, Owner owner);

  const KYTUnicodeString& Folder() const { return _folder; }

  /// Null for a missing key.
  const SettingEntry* Find(const KYTString& key) const;

  /// Both tell whether anything changed here. The key is saved either way: another process may have changed the file.
  bool Set(const KYTString& key, const SettingEntry& entry);
  bool Erase(const KYTString& key);

  /// Writes our changes over what the file holds now, so that other processes' changes to other keys survive.
  bool Save();

 private:
  /// Nothing when the file holds something that could be neither read nor set aside, and so must not be replaced.
  std::optional<SettingEntries> Read() const;
  bool SetAside() const;

  KYTUnicodeString _folder;
  KYTUnicodeString _path;
  Owner _owner;
  SettingEntries _entries;
  std::set<KYTString> _touchedKeys;
};

}  // namespace wexlorn
