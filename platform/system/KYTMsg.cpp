/*
 * Replaces numbered marks such as {1} in a message pattern. The constructor and BuildMessage both
 * cut the pattern with TakePiece, so the parameter count agrees with the marks that are filled in
 * later.
 */
#include "platform/system/KYTMsg.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr size_t kLongestMark = std::wstring_view(L"{99}").size();

/// Text to copy, or the mark of a parameter.
struct Piece {
  std::wstring_view text;
  int parameter = 0;
};

/// The number in the mark that starts `text`, or 0.
int ParameterAt(std::wstring_view text) {
  const size_t close = text.find_first_not_of(L"0123456789", 1);
  // The length test comes before the indexing because it also rules out npos. {100} is too long
  // and stays text.
  if (!text.starts_with(L'{') || close >= kLongestMark || text[close] != L'}') return 0;
  int number = 0;
  KYTUnicodeString(text.substr(1, close - 1)).ConvertToNum(&number);
  return number;
}

Piece TakePiece(std::wstring_view& rest) {
  const bool doubled = rest.starts_with(L"{{");
  const int parameter = ParameterAt(rest);
  // Searching from position 1 makes a piece that starts with a plain brace at least one character
  // long, so the callers' loops advance.
  const Piece piece{rest.substr(0, parameter > 0 ? rest.find(L'}') + 1 : rest.find(L'{', 1)), parameter};
  // For "{{1}" the piece is one brace and both are skipped, which leaves "1}" as text.
  rest.remove_prefix(piece.text.size() + (doubled ? 1 : 0));
  return piece;
}

}  // namespace

KYTMsg::KYTMsg(KYTUnicodeString pattern) : _pattern(std::move(pattern)), _exists(true) {
  for (std::wstring_view rest = _pattern.View(); !rest.empty();) {
    _parameterCount = std::max(_parameterCount, TakePiece(rest).parameter);
  }
}

KYTUnicodeString KYTMsg::BuildMessage(const KYTUnicodeString* parameters) const {
  return BuildMessage(std::span(parameters, parameters ? _parameterCount : 0));
}

KYTUnicodeString KYTMsg::BuildMessage(std::span<const KYTUnicodeString> parameters) const {
  if (_pattern.View().find(L'{') == std::wstring_view::npos) return _pattern;
  std::wstring message;
  for (std::wstring_view rest = _pattern.View(); !rest.empty();) {
    const Piece piece = TakePiece(rest);
    // A mark without a parameter is copied as it stands: "{1} of {2}" with only "3" gives "3 of
    // {2}".
    const bool given = piece.parameter > 0 && piece.parameter <= std::ssize(parameters);
    message += given ? parameters[piece.parameter - 1].View() : piece.text;
  }
  return message;
}
