#pragma once

#include <map>
#include <vector>

#include "platform/system/SettingFile.h"

namespace wexlorn {

/// The files behind one setting repository: the administrators' levels, highest first, and below them our own.
class SettingLevels {
 public:
  SettingLevels(const KYTUnicodeString& ownFolder, const KYTUnicodeString& fileName);

  /// Reads the files again; unsaved changes are lost.
  void Reload();

  SettingFile& Own() { return _own; }

  /// Whether our own folder is one of the administrators' levels.
  bool Administers() const { return _administers; }

  /// Makes a key known that no file may hold, with the value that the code uses for it.
  void Declare(const KYTString& key, SettingValue codeDefault);
  bool IsKnown(const KYTString& key) const;

  /// The value that holds: the highest locked one, else the lowest. Null when no file has the key.
  const SettingValue* Find(const KYTString& key) const;

  bool IsLockedAbove(const KYTString& key) const;
  bool IsLockedHere(const KYTString& key) const;

  /// Locks or unlocks at our own level; false when this process may not.
  bool SetLocked(const KYTString& key, bool locked);

  /// The administrator's file that a reset would take the value from, or null.
  const SettingFile* Origin(const KYTString& key) const;

 private:
  void ReadUpperLevels();

  KYTUnicodeString _fileName;
  SettingFile _own;
  std::vector<SettingFile> _above;
  std::map<KYTString, SettingValue> _codeDefaults;
  bool _administers = false;
};

}  // namespace wexlorn
