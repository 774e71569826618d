#pragma once

#include <string>
#include <string_view>

#include "platform/Api.h"

namespace wexlorn {

/// UTF-8 to UTF-16. A malformed sequence becomes U+FFFD.
WEXLORN_PLATFORM_API std::wstring ToWide(std::string_view utf8);

/// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
WEXLORN_PLATFORM_API std::string ToUtf8(std::wstring_view wide);

/// Whether two texts differ at most by case. The user's locale plays no part.
WEXLORN_PLATFORM_API bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right);
WEXLORN_PLATFORM_API bool EqualsIgnoringCase(std::string_view left, std::string_view right);

}  // namespace wexlorn
