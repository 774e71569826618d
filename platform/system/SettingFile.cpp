#include "platform/system/SettingFile.h"

#include <filesystem>

#include "platform/Win32.h"
#include "platform/system/Environment.h"
#include "platform/system/ErrorLog.h"
#include "platform/system/Files.h"

namespace wexlorn {

KYTUnicodeString UserSettingFolder() {
  KYTUnicodeString folder = ReadEnvironment(L"KYTUserSettingPath").value_or(L"");
  if (folder.IsEmpty()) {
    const KYTUnicodeString profile = ReadEnvironment(L"APPDATA").value_or(L"");
    if (profile.IsEmpty()) return {};
    folder = KYTMakePath(profile, L"Wexlorn\\Settings");
  }
  // A file box may change the current directory between loading and saving.
  std::error_code error;
  return std::filesystem::absolute(folder.View(), error).native();
}

SettingFile::SettingFile(const KYTUnicodeString& folder, const KYTUnicodeString& fileName, Owner owner)
    : _folder(folder), _path(KYTMakePath(folder, fileName)), _owner(owner) {
  _entries = Read().value_or(SettingEntries{});
}

const SettingEntry* SettingFile::Find(const KYTString& key) const {
  const auto found = _entries.find(key);
  return found == _entries.end() ? nullptr : &found->second;
}

bool SettingFile::Set(const KYTString& key, const SettingEntry& entry) {
  if (const SettingEntry* known = Find(key); known && *known == entry) return false;
  _entries.insert_or_assign(key, entry);
  _changedKeys.insert(key);
  return true;
}

bool SettingFile::Erase(const KYTString& key) {
  if (_entries.erase(key) == 0) return false;
  _changedKeys.insert(key);
  return true;
}

bool SettingFile::Save() {
  if (_changedKeys.empty()) return true;
  std::optional<SettingEntries> merged = Read();
  if (!merged) return false;
  if (!IsFile(_path)) *merged = _entries;
  for (const KYTString& key : _changedKeys) {
    merged->erase(key);
    if (const SettingEntry* entry = Find(key)) merged->emplace(key, *entry);
  }
  if (KYTCreateDirectoryR(_folder) != 0 || !WriteFileAtomically(_path, FormatSettings(*merged))) {
    ReportProblem(L"cannot save the settings file " + _path);
    return false;
  }
  _changedKeys.clear();
  return true;
}

std::optional<SettingEntries> SettingFile::Read() const {
  if (!IsFile(_path)) return SettingEntries{};
  const auto bytes = ReadWholeFile(_path);
  if (!bytes) {
    ReportProblem(L"cannot read the settings file " + _path);
    return std::nullopt;
  }
  if (auto entries = ParseSettings(*bytes)) return entries;
  if (_owner == Owner::User && SetAside()) return SettingEntries{};
  ReportProblem(L"the settings file " + _path + L" is damaged, and is ignored");
  return std::nullopt;
}

bool SettingFile::SetAside() const {
  KYTUnicodeString aside = _path + L".damaged";
  for (int copy = 2; IsFile(aside); ++copy) aside = _path + FormatSigned(copy, ".damaged%d");
  if (!MoveFileW(_path.c_str(), aside.c_str())) return false;
  ReportProblem(L"the settings file " + _path + L" is damaged, and was set aside as " + aside);
  return true;
}

}  // namespace wexlorn
