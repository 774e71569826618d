#pragma once

#include <optional>

#include "platform/Api.h"
#include "platform/text/KYTUnicodeString.h"

// The process's environment, read afresh on each call. A variable that is set to nothing is still set.

/// The value as UTF-8, or null when the variable is unset. The text stays valid for the life of the process.
WEXLORN_PLATFORM_API const char* KYTGetEnv(const char* name);

/// True when the variable is set; otherwise `value` is untouched.
WEXLORN_PLATFORM_API bool KYTGetEnvU(const KYTUnicodeString& name, KYTUnicodeString& value);

namespace wexlorn {

/// The value, or nothing when the variable is unset.
WEXLORN_PLATFORM_API std::optional<KYTUnicodeString> ReadEnvironment(const KYTUnicodeString& name);

/// Sets a variable for this process and its future children, or unsets it when given no value.
WEXLORN_PLATFORM_API bool WriteEnvironment(const KYTUnicodeString& name, const std::optional<KYTUnicodeString>& value);

}  // namespace wexlorn
