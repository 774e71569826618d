#pragma once

#include <span>
#include <string_view>

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

// The text of the power-input field: the fields in order, joined by a separator. With two fields or more, a double
// quote opens and closes a stretch in which the separator is an ordinary character; the quotes belong to no field.

namespace wexlorn {

/// Empties `fields` and fills them from `text`; the characters of fields beyond them are dropped. Answers how many
/// fields the text holds.
WEXLORN_API int SplitPowerInputText(std::wstring_view text, wchar_t separator, std::span<KYTUnicodeString> fields);

/// Joins `fields`, quoting those that hold the separator when there are several, so that splitting gives them back.
WEXLORN_API KYTUnicodeString JoinPowerInputText(std::span<const KYTUnicodeString> fields, wchar_t separator);

}  // namespace wexlorn
