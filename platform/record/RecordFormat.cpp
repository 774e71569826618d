/*
 * Turns levels and blocks into lines of text and parses such text back. Each line is a keyword
 * followed by its values, and the writer's escapes keep every text on one line, so the parser can
 * split at line feeds before it looks at quotes. `RecordParser` chooses the rule for a line by its
 * position: header, between blocks or inside a block. It stops at the first damage and keeps what
 * it had completed. A new value type needs a matching `FormatValue` and `Read`.
 */
#include "platform/record/RecordFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace wexlorn {
namespace {

constexpr int kVersion = 1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeader = "wexlorn-record";
constexpr std::string_view kLevel = "level";
constexpr std::string_view kBlock = "block";
constexpr std::string_view kBlockEnd = "end";
constexpr std::string_view kTrailer = "end-of-record";

constexpr int kHexBase = 16;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kHexDigitsPerByte = 2;
// `FormatValue` does not test for overflow, so this must hold the longest number. The shortest
// exact form of a double takes up to 24 characters.
constexpr std::size_t kLongestNumber = 32;

std::string FormatValue(std::monostate) {
  return {};
}

std::string FormatValue(const std::string& text) {
  std::string quoted = "\"";
  // The byte is unsigned so that those above 127 are copied as they are; as negative values they
  // would pass for control characters.
  for (const unsigned char byte : text) {
    if (byte == '"' || byte == '\\') {
      quoted += {'\\', static_cast<char>(byte)};
    } else if (byte < ' ') {
      // A line feed, 10, gives 10 / 16 = 0 and 10 % 16 = 10, hence `\x0a`.
      quoted += {'\\', 'x', kHexDigits[byte / kHexBase], kHexDigits[byte % kHexBase]};
    } else {
      quoted += static_cast<char>(byte);
    }
  }
  return quoted + '"';
}

// to_chars ignores the locale, and writes the shortest form that reads back exactly.
template <class Number>
std::string FormatValue(Number number) {
  // Characters come here too and are written as numbers: 'A' becomes 65.
  std::array<char, kLongestNumber> digits;
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

template <class... Values>
std::string FormatLine(std::string_view keyword, const Values&... values) {
  // The name "a" with the value 3 gives `level "a" 3`.
  return (std::string(keyword) + ... + (' ' + FormatValue(values))) + '\n';
}

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number, base...);
  // The number must fill the text and fit its type: "12x" fails, and so does "300" for an unsigned
  // char.
  return result.ec == std::errc() && result.ptr == end;
}

/// Takes the words and values of one line, from left to right.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : _rest(line) {}

  std::string_view Word() {
    SkipBlanks();
    return Take(_rest.find_first_of(kBlanks));
  }

  /// True when the rest of the line is exactly these values.
  template <class... Values>
  bool ReadAll(Values&... values) {
    // Reads from left to right and stops at the first value that fails. Anything but blanks after
    // the last value fails as well.
    return (Read(values) && ...) && Word().empty();
  }

 private:
  // The carriage return is a blank so that lines ending in CR LF can be read.
  static constexpr std::string_view kBlanks = " \t\r";

  // An unknown type name leaves the item in this state, so its line counts as damage.
  bool Read(std::monostate&) { return false; }

  template <class Number>
  bool Read(Number& number) {
    return ParseWhole(Word(), number);
  }

  bool Read(std::string& text) {
    SkipBlanks();
    if (Take(1) != "\"") return false;
    while (!_rest.empty()) {
      char byte = Take(1).front();
      if (byte == '"') return true;
      // The escape takes its own characters, so an escaped quote does not end the text.
      if (byte == '\\' && !ReadEscape(byte)) return false;
      text += byte;
    }
    return false;
  }

  bool ReadEscape(char& byte) {
    const std::string_view kind = Take(1);
    if (kind == "\"" || kind == "\\") {
      byte = kind.front();
      return true;
    }
    unsigned char code = 0;
    if (kind != "x" || !ParseWhole(Take(kHexDigitsPerByte), code, kHexBase)) return false;
    byte = static_cast<char>(code);
    return true;
  }

  void SkipBlanks() { Take(_rest.find_first_not_of(kBlanks)); }

  std::string_view Take(std::size_t length) {
    // `substr` cuts the length to what is left, so the `npos` of a failed search takes the whole
    // rest.
    const std::string_view taken = _rest.substr(0, length);
    _rest.remove_prefix(taken.size());
    return taken;
  }

  std::string_view _rest;
};

template <std::size_t... kTypes>
KYTMarshal::Item ItemNamed(std::string_view name, std::index_sequence<kTypes...>) {
  // Starts empty and takes the alternative whose name matches, with a default value. The type is
  // thus fixed before the value is read.
  KYTMarshal::Item item;
  ((name == KYTMarshal::NameOf(static_cast<KYTMarshal::DataType>(kTypes)) ? void(item.emplace<kTypes>()) : void()),
   ...);
  return item;
}

// Holds an open block apart until its end line, so a record cut off inside a block yields only the
// whole blocks before it.
class RecordParser {
 public:
  RecordContents Parse(std::string_view text) {
    while (!text.empty() && !_contents.damage) {
      const std::string_view line = text.substr(0, text.find('\n'));
      // The last line may lack a line feed: with 5 characters left, 5 + 1 would go past the end.
      text.remove_prefix(std::min(line.size() + 1, text.size()));
      ++_line;
      ParseLine(LineReader(line));
    }
    if (!_closed && !_contents.damage) Fail("the record is truncated");
    return std::move(_contents);
  }

 private:
  void ParseLine(LineReader line) {
    const std::string_view keyword = line.Word();
    if (_line == 1) {
      ParseHeader(keyword, line);
    } else if (keyword.empty()) {
      return;
    } else if (_closed || !(_block ? ParseInsideBlock(keyword, line) : ParseBetweenBlocks(keyword, line))) {
      Fail("the record is damaged or truncated");
    }
  }

  void ParseHeader(std::string_view keyword, LineReader& line) {
    int version = 0;
    if (keyword != kHeader || !line.ReadAll(version)) {
      Fail("this is not a record");
    } else if (version != kVersion) {
      Fail("records of version " + std::to_string(version) + " cannot be read");
    }
  }

  bool ParseBetweenBlocks(std::string_view keyword, LineReader& line) {
    if (keyword == kLevel) return ParseLevel(line);
    if (keyword == kBlock) {
      // Opened before its values are read, which is harmless on failure: parsing stops and the
      // block is never added.
      _block.emplace().line = _line;
      return line.ReadAll(_block->path, _block->notificationClass);
    }
    _closed = keyword == kTrailer && line.ReadAll();
    return _closed;
  }

  bool ParseLevel(LineReader& line) {
    std::string name;
    int value = 0;
    if (!line.ReadAll(name, value)) return false;
    _contents.levels[name] = value;
    return true;
  }

  bool ParseInsideBlock(std::string_view keyword, LineReader& line) {
    if (keyword == kBlockEnd && line.ReadAll()) {
      // Emptying `_block` also switches the parser back to the rules between blocks.
      _contents.blocks.push_back(*std::exchange(_block, std::nullopt));
      return true;
    }
    auto& item = _block->items.emplace_back(
        ItemNamed(keyword, std::make_index_sequence<std::variant_size_v<KYTMarshal::Item>>()));
    return std::visit([&line](auto& value) { return line.ReadAll(value); }, item);
  }

  void Fail(std::string problem) { _contents.damage = RecordDamage{_line, std::move(problem)}; }

  RecordContents _contents;
  std::optional<RecordBlock> _block;
  std::size_t _line = 0;
  bool _closed = false;
};

}  // namespace

std::string FormatRecordHeader() {
  return FormatLine(kHeader, kVersion);
}

std::string FormatRecordLevel(std::string_view name, int value) {
  // `FormatValue` quotes only `std::string`; a view would be taken for a number.
  return FormatLine(kLevel, std::string(name), value);
}

std::string FormatRecordBlock(const RecordBlock& block) {
  std::string text = FormatLine(kBlock, block.path, block.notificationClass);
  for (const KYTMarshal::Item& item : block.items) {
    const std::string_view type = KYTMarshal::NameOf(KYTMarshal::TypeOf(item));
    // The indent is for readers of the file; the parser skips leading blanks.
    text += "  " + std::visit([type](const auto& value) { return FormatLine(type, value); }, item);
  }
  return text + FormatLine(kBlockEnd);
}

std::string FormatRecordTrailer() {
  return FormatLine(kTrailer);
}

RecordContents ParseRecord(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return RecordParser().Parse(text);
}

}  // namespace wexlorn
