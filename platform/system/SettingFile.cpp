#include "platform/system/SettingFile.h"

#include <filesystem>

#include "platform/Win32.h"
#include "platform/system/Environment.h"
#include "platform/system/ErrorLog.h"
#include "platform/system/Files.h"
#include "platform/wnd/UniqueHandle.h"

namespace wexlorn {
namespace {

/// Makes the processes that save one file take turns, or the later would undo what the earlier saved. The system
/// releases the lock of a process that is killed.
class SaveLock {
 public:
  explicit SaveLock(const KYTUnicodeString& path) : _mutex(CreateMutexW(nullptr, FALSE, NameFor(path).c_str())) {
    const DWORD result = WaitForSingleObject(_mutex, kPatienceMs);
    _held = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
  }
  ~SaveLock() {
    if (_held) ReleaseMutex(_mutex);
  }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  /// After this the save goes ahead all the same: a hung process must not cost the others their settings.
  static constexpr DWORD kPatienceMs = 5000;

  static KYTUnicodeString NameFor(KYTUnicodeString path) {
    return FormatUnsigned(std::hash<KYTUnicodeString>()(path.ToLower()), "WexlornSettings.%x");
  }

  UniqueKernelHandle _mutex;
  bool _held = false;
};

}  // namespace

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
  _touchedKeys.insert(key);
  if (const SettingEntry* known = Find(key); known && *known == entry) return false;
  _entries.insert_or_assign(key, entry);
  return true;
}

bool SettingFile::Erase(const KYTString& key) {
  _touchedKeys.insert(key);
  return _entries.erase(key) != 0;
}

bool SettingFile::Save() {
  if (_touchedKeys.empty()) return true;
  const SaveLock lock(_path);
  const std::optional<SettingEntries> stored = Read();
  if (!stored) return false;
  SettingEntries merged = IsFile(_path) ? *stored : _entries;
  for (const KYTString& key : _touchedKeys) {
    merged.erase(key);
    if (const SettingEntry* entry = Find(key)) merged.emplace(key, *entry);
  }
  if (merged != *stored && (KYTCreateDirectoryR(_folder) != 0 || !WriteFileAtomically(_path, FormatSettings(merged)))) {
    ReportProblem(L"cannot save the settings file " + _path);
    return false;
  }
  _touchedKeys.clear();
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
