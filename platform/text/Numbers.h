#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Api.h"

// Numbers as text. The decimal mark is always ".", whatever the locale. A format is written as for printf, but is
// interpreted here: the number's own type decides how it is read, so no format can touch memory.
namespace wexlorn {

/// Puts `value` in place of the first conversion (d, i, u, o, x, X, e, E, f, F, g or G, with flags, width and
/// precision) of `format`. "%%" gives "%", and any other text stands as it is. An integer conversion truncates a real.
/// `bits` is the size of the caller's type, at which an unsigned conversion wraps a negative value.
WEXLORN_PLATFORM_API std::string FormatSigned(std::int64_t value, std::string_view format, int bits = 64);
WEXLORN_PLATFORM_API std::string FormatUnsigned(std::uint64_t value, std::string_view format);
WEXLORN_PLATFORM_API std::string FormatReal(double value, std::string_view format);

/// Reads the number that starts `text`, after any blanks; what follows it is ignored. The conversion of `format` gives
/// the base ("%x", "%o", "%i" by prefix, else ten). Nothing when there is no number, or it is out of range.
WEXLORN_PLATFORM_API std::optional<std::int64_t> ParseSigned(std::string_view text, std::string_view format = "%d");
WEXLORN_PLATFORM_API std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::string_view format = "%u");
WEXLORN_PLATFORM_API std::optional<double> ParseReal(std::string_view text);

}  // namespace wexlorn
