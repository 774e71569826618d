#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wexlorn {

/// Reads the syntax that catalogs and repositories share: lines of words and quoted texts, with blank lines and
/// comments between them. Every Take operation skips the blanks that follow what it took.
class LineScanner {
 public:
  explicit LineScanner(std::string_view utf8);

  /// Moves to the next line that is neither blank nor a comment; false at the end of the file.
  bool NextLine();
  int LineNumber() const { return _lineNumber; }

  bool AtEndOfLine() const { return _line.empty(); }
  bool AtQuote() const { return _line.starts_with('"'); }

  /// Takes `symbol` if it comes next.
  bool Take(std::string_view symbol);

  /// A quoted text, or else a word that ends at a blank or "=". Nothing for a missing word or a malformed text.
  std::optional<std::string> TakeItem();

  std::string_view TakeRest();

 private:
  std::optional<std::string> TakeQuoted();
  void Skip(size_t count);

  std::string_view _unread;
  std::string_view _line;
  int _lineNumber = 0;
};

/// `text` as LineScanner::TakeItem reads it back.
std::string Quoted(std::string_view text);

}  // namespace wexlorn
