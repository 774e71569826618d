#include "platform/system/LineScanner.h"

#include <algorithm>
#include <utility>

namespace wexlorn {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kWordEnds = " \t\r=\"";

// In step: each character of the first is written as a backslash and the letter of the second.
constexpr std::string_view kEscaped = "\n\r\t\"\\";
constexpr std::string_view kEscapeLetters = "nrt\"\\";

}  // namespace

LineScanner::LineScanner(std::string_view utf8) : _unread(utf8) {
  if (_unread.starts_with(kByteOrderMark)) _unread.remove_prefix(kByteOrderMark.size());
}

bool LineScanner::NextLine() {
  while (!_unread.empty()) {
    _line = _unread.substr(0, _unread.find('\n'));
    _unread.remove_prefix(std::min(_line.size() + 1, _unread.size()));
    ++_lineNumber;
    _line = _line.substr(0, _line.find_last_not_of(kBlanks) + 1);
    Skip(0);
    if (!_line.empty() && !_line.starts_with('#')) return true;
  }
  _line = {};
  return false;
}

bool LineScanner::Take(std::string_view symbol) {
  if (!_line.starts_with(symbol)) return false;
  Skip(symbol.size());
  return true;
}

std::optional<std::string> LineScanner::TakeItem() {
  if (AtQuote()) return TakeQuoted();
  const std::string_view word = _line.substr(0, _line.find_first_of(kWordEnds));
  if (word.empty()) return std::nullopt;
  Skip(word.size());
  return std::string(word);
}

std::string_view LineScanner::TakeRest() {
  return std::exchange(_line, {});
}

std::optional<std::string> LineScanner::TakeQuoted() {
  std::string text;
  for (size_t index = 1; index < _line.size(); ++index) {
    if (_line[index] == '"') {
      Skip(index + 1);
      return text;
    }
    if (_line[index] != '\\') {
      text += _line[index];
      continue;
    }
    const size_t escape = ++index < _line.size() ? kEscapeLetters.find(_line[index]) : std::string_view::npos;
    if (escape == std::string_view::npos) break;
    text += kEscaped[escape];
  }
  return std::nullopt;
}

void LineScanner::Skip(size_t count) {
  _line.remove_prefix(std::min(_line.find_first_not_of(kBlanks, count), _line.size()));
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    const size_t escape = kEscaped.find(character);
    if (escape != std::string_view::npos) quoted += '\\';
    quoted += escape == std::string_view::npos ? character : kEscapeLetters[escape];
  }
  return quoted + '"';
}

}  // namespace wexlorn
