#include "platform/system/SettingFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/system/LineScanner.h"
#include "platform/text/Numbers.h"

namespace wexlorn {
namespace {

constexpr std::string_view kFirstLine = "wexlorn-settings 1";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kLockMark = "locked";

bool TakeValueItem(LineScanner& scanner, SettingValue& value) {
  const bool isText = scanner.AtQuote();
  const auto item = scanner.TakeItem();
  if (!item) return false;
  if (isText) {
    value.texts.emplace_back(*item);
    return value.numbers.empty();
  }
  const char* end = item->data() + item->size();
  const auto [stop, error] = std::from_chars(item->data(), end, value.numbers.emplace_back());
  return error == std::errc{} && stop == end && value.texts.empty();
}

bool TakeEntry(LineScanner& scanner, SettingEntries& entries) {
  SettingEntry entry;
  entry.locked = scanner.Take(kLockMark);
  const auto key = scanner.AtQuote() ? scanner.TakeItem() : std::nullopt;
  if (!key || !scanner.Take("=")) return false;
  while (!scanner.AtEndOfLine()) {
    if (!TakeValueItem(scanner, entry.value)) return false;
  }
  entries.insert_or_assign(*key, std::move(entry));
  return true;
}

/// An integer in full; a float with six digits when they give it back exactly.
std::string FormatNumber(double number) {
  if (number == std::trunc(number) && std::abs(number) <= std::numeric_limits<std::uint32_t>::max()) {
    return FormatReal(number, "%.0f");
  }
  std::string brief = FormatReal(number, "%g");
  const bool exact = static_cast<float>(ParseReal(brief).value_or(0)) == static_cast<float>(number);
  return exact ? brief : FormatReal(number, "%.9g");
}

}  // namespace

std::optional<SettingEntries> ParseSettings(std::string_view bytes) {
  LineScanner scanner(bytes);
  if (!scanner.NextLine() || scanner.TakeRest() != kFirstLine) return std::nullopt;
  SettingEntries entries;
  while (scanner.NextLine()) {
    if (scanner.Take(kLastLine)) {
      if (scanner.AtEndOfLine() && !scanner.NextLine()) return entries;
      break;
    }
    if (!TakeEntry(scanner, entries)) break;
  }
  return std::nullopt;
}

std::string FormatSettings(const SettingEntries& entries) {
  std::string bytes = std::string(kFirstLine) + '\n';
  for (const auto& [key, entry] : entries) {
    if (entry.locked) bytes.append(kLockMark) += ' ';
    bytes += Quoted(key.View()) + " =";
    for (const double number : entry.value.numbers) bytes += ' ' + FormatNumber(number);
    for (const KYTUnicodeString& text : entry.value.texts) bytes += ' ' + Quoted(text.Utf8());
    bytes += '\n';
  }
  return bytes.append(kLastLine) + '\n';
}

}  // namespace wexlorn
