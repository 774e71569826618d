/*
 * Reads and writes environment variables through Win32, with both KYTGetEnv functions relying on
 * ReadEnvironment to tell unset from empty.
 */
#include "platform/system/Environment.h"

#include <string>

#include "platform/Win32.h"
#include "platform/system/Interned.h"

const char* KYTGetEnv(const char* name) {
  const auto value = wexlorn::ReadEnvironment(name);
  return value ? wexlorn::Interned(value->ConvertToUTF8()) : nullptr;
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
    // A value that fits is counted without its terminator, one that does not fit with it. For
    // "abc" the first call answers 4, the buffer grows to 5 and the second call answers 3. The
    // loop also copes with a value that grows between calls.
    if (length < value.size()) return std::wstring_view(value.data(), length);
    value.resize(length + 1);
  }
}

bool WriteEnvironment(const KYTUnicodeString& name, const std::optional<KYTUnicodeString>& value) {
  return SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr) != FALSE;
}

}  // namespace wexlorn
