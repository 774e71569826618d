/*
 * Splits a line of power input into fields at a separator and joins fields into such a line, with
 * double quotes around a field that contains the separator. Quotes have this meaning only with two
 * or more fields.
 */
#include "wexlorn/bars/PowerInputText.h"

#include <string>
#include <vector>

namespace wexlorn {
namespace {

constexpr wchar_t kQuote = L'"';

}  // namespace

// Returns the number of separators outside quotes plus one, which may exceed the fields given; the
// surplus text is dropped. With ';' and two fields, a;"b;c";d gives a and b;c and returns 3.
int SplitPowerInputText(std::wstring_view text, wchar_t separator, std::span<KYTUnicodeString> fields) {
  std::vector<std::wstring> parts(fields.size());
  const bool quotes = fields.size() >= 2;
  bool quoted = false;
  std::size_t field = 0;
  int separators = 0;
  for (const wchar_t character : text) {
    if (quotes && character == kQuote) {
      quoted = !quoted;
    } else if (!quoted && character == separator) {
      ++field;
      ++separators;
    } else if (field < parts.size()) {
      parts[field] += character;
    }
  }
  for (std::size_t index = 0; index < fields.size(); ++index) fields[index] = KYTUnicodeString(parts[index]);
  return separators + 1;
}

KYTUnicodeString JoinPowerInputText(std::span<const KYTUnicodeString> fields, wchar_t separator) {
  std::wstring joined;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (index > 0) joined += separator;
    const std::wstring_view field = fields[index].View();
    const bool quoted = fields.size() >= 2 && field.find(separator) != std::wstring_view::npos;
    if (quoted) joined += kQuote;
    joined += field;
    if (quoted) joined += kQuote;
  }
  return KYTUnicodeString(joined);
}

}  // namespace wexlorn
