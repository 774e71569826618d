#include "platform/system/SettingLevels.h"

#include <filesystem>
#include <utility>

#include "platform/system/Environment.h"
#include "platform/system/Files.h"
#include "platform/system/SearchPath.h"
#include "platform/text/Encoding.h"

namespace wexlorn {
namespace {

/// One spelling for a folder, which need not exist yet.
std::wstring Normalized(const KYTUnicodeString& folder) {
  std::error_code error;
  return std::filesystem::absolute(KYTMakePath(folder, L"").View(), error).lexically_normal().native();
}

}  // namespace

SettingLevels::SettingLevels(const KYTUnicodeString& ownFolder, const KYTUnicodeString& fileName)
    : _fileName(fileName), _own(ownFolder, fileName, SettingFile::Owner::User) {
  ReadUpperLevels();
}

void SettingLevels::Reload() {
  _own = SettingFile(_own.Folder(), _fileName, SettingFile::Owner::User);
  ReadUpperLevels();
}

void SettingLevels::ReadUpperLevels() {
  KYTListValKYTUnicodeString folders;
  KYTSysDecomposeConcatenatedPath(ReadEnvironment(L"KYTReferenceSettingPath").value_or(L""), folders);
  _above.clear();
  _administers = false;
  for (const KYTUnicodeString& folder : folders) {
    _administers = EqualsIgnoringCase(Normalized(folder), Normalized(_own.Folder()));
    if (_administers) break;
    _above.emplace_back(folder, _fileName, SettingFile::Owner::Administrator);
  }
}

void SettingLevels::Declare(const KYTString& key, SettingValue codeDefault) {
  _codeDefaults.try_emplace(key, std::move(codeDefault));
}

bool SettingLevels::IsKnown(const KYTString& key) const {
  return _codeDefaults.contains(key) || Find(key);
}

const SettingValue* SettingLevels::Find(const KYTString& key) const {
  if (const SettingEntry* own = _own.Find(key); own && !IsLockedAbove(key)) return &own->value;
  const SettingFile* origin = Origin(key);
  return origin ? &origin->Find(key)->value : nullptr;
}

bool SettingLevels::IsLockedAbove(const KYTString& key) const {
  const SettingFile* origin = Origin(key);
  return origin && origin->Find(key)->locked;
}

bool SettingLevels::IsLockedHere(const KYTString& key) const {
  const SettingEntry* own = _own.Find(key);
  return own && own->locked;
}

bool SettingLevels::SetLocked(const KYTString& key, bool locked) {
  if (!_administers || !IsKnown(key) || IsLockedAbove(key)) return false;
  if (locked != IsLockedHere(key)) {
    const SettingValue* value = Find(key);
    _own.Set(key, {value ? *value : _codeDefaults.at(key), locked});
  }
  return true;
}

const SettingFile* SettingLevels::Origin(const KYTString& key) const {
  const SettingFile* lowest = nullptr;
  for (const SettingFile& level : _above) {
    const SettingEntry* entry = level.Find(key);
    if (entry && entry->locked) return &level;
    if (entry) lowest = &level;
  }
  return lowest;
}

}  // namespace wexlorn
