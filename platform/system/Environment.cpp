#include "platform/system/Environment.h"

#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/Win32.h"

namespace {

/// Callers keep the pointers, also in static objects, so each distinct value is stored once and never freed.
const char* KeepForEver(std::string value) {
  struct Store {
    std::mutex mutex;
    std::unordered_set<std::string> values;
  };
  static Store& store = *new Store;
  const std::scoped_lock lock(store.mutex);
  return store.values.insert(std::move(value)).first->c_str();
}

}  // namespace

const char* KYTGetEnv(const char* name) {
  const auto value = wexlorn::ReadEnvironment(name);
  return value ? KeepForEver(value->ConvertToUTF8()) : nullptr;
}

bool KYTGetEnvU(const KYTUnicodeString& name, KYTUnicodeString& value) {
  const auto found = wexlorn::ReadEnvironment(name);
  if (found) value = *found;
  return found.has_value();
}

namespace wexlorn {

std::optional<KYTUnicodeString> ReadEnvironment(const KYTUnicodeString& name) {
  if (name.IsEmpty()) return std::nullopt;
  std::wstring value(1, L'\0');
  for (;;) {
    // An empty value and a missing one both answer 0; only the last error tells them apart.
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    if (length < value.size()) return std::wstring_view(value.data(), length);
    value.resize(length + 1);
  }
}

bool WriteEnvironment(const KYTUnicodeString& name, const std::optional<KYTUnicodeString>& value) {
  return SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr) != FALSE;
}

}  // namespace wexlorn
