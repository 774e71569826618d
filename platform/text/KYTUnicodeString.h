#pragma once

#include <climits>
#include <compare>
#include <concepts>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Api.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeChar.h"
#include "platform/text/Numbers.h"
#include "platform/text/SharedText.h"

/// A text shown to users. It is three pointers wide and holds up to 7 units in place, so that neither a short one nor a
/// copy allocates. Positions and lengths count UTF-16 units from 0, as Windows controls do; the 8-bit form is UTF-8. A
/// null pointer is taken as the empty text. The pointers and views that it hands out are never null, and are valid
/// until the string changes, moves or dies.
class WEXLORN_PLATFORM_API KYTUnicodeString {
 public:
  enum KYTSearchMode { KYTSearchModeForward = 0, KYTSearchModeBackward = 1 };

  /// The two positive answers of Compare.
  static constexpr int kSameButForCase = 1;
  static constexpr int kSameText = 2;

  constexpr KYTUnicodeString() noexcept = default;
  KYTUnicodeString(const char* utf8);
  KYTUnicodeString(std::string_view utf8);
  KYTUnicodeString(const std::string& utf8);
  KYTUnicodeString(const KYTString& utf8);
  KYTUnicodeString(const wchar_t* text);
  KYTUnicodeString(std::wstring_view text);
  KYTUnicodeString(const std::wstring& text);

  /// `count` times the character; empty for the null character.
  explicit KYTUnicodeString(KYTUnicodeChar character, int count = 1);

  KYTUnicodeString& BuildFromUTF8(const char* utf8, size_t byteCount);
  KYTUnicodeString& BuildFromWChar(const wchar_t* text);

  /// Becomes `value` written with a printf format, "%d" or "%g" by default (see Numbers.h).
  template <std::integral Integer>
  KYTUnicodeString& BuildFromNum(Integer value, std::string_view format = "%d") {
    if constexpr (std::signed_integral<Integer>) {
      return *this = wexlorn::FormatSigned(value, format, sizeof(Integer) * CHAR_BIT);
    } else {
      return *this = wexlorn::FormatUnsigned(value, format);
    }
  }
  KYTUnicodeString& BuildFromNum(double value, std::string_view format = "%g");

  /// Reads the number that starts the text (see Numbers.h). Returns 1; or 0, with `value` untouched, when there is none
  /// or it does not fit the type.
  template <std::integral Integer>
  int ConvertToNum(Integer* value, std::string_view format = "%d") const {
    if constexpr (std::signed_integral<Integer>) {
      return StoreIfItFits(wexlorn::ParseSigned(Utf8(), format), value);
    } else {
      return StoreIfItFits(wexlorn::ParseUnsigned(Utf8(), format), value);
    }
  }
  int ConvertToNum(double* value, std::string_view format = "%le") const;
  int ConvertToNum(float* value, std::string_view format = "%e") const;

  const wchar_t* c_str() const noexcept { return _text.Data(); }
  const wchar_t* ConvertToWChar() const noexcept { return _text.Data(); }
  std::wstring_view View() const noexcept { return _text.View(); }

  /// The 8-bit form, null-terminated. It is computed once.
  std::string_view Utf8() const;
  const char* ConvertToChar() const { return Utf8().data(); }
  const char* CastToCharPtr() const { return Utf8().data(); }
  std::string ConvertToUTF8() const;
  KYTString ToKYTString() const;

  bool IsEmpty() const noexcept { return _text.IsEmpty(); }
  int GetLengthInChar() const noexcept { return static_cast<int>(_text.Size()); }
  int GetLengthInByte() const { return static_cast<int>(Utf8().size()); }

  /// The null character when `position` is outside the text.
  KYTUnicodeChar operator[](int position) const;

  /// Positive on a match, for which case does not matter; else 0. Use == for an exact test, and < for an order.
  int Compare(const KYTUnicodeString& other) const;

  /// The position of `wanted`, or -1. `start` characters are skipped: at the beginning for a forward search, which
  /// finds the first occurrence, and at the end for a backward one, which finds the last.
  int SearchSubString(const KYTUnicodeString& wanted, int start = 0, KYTSearchMode mode = KYTSearchModeForward) const;

  /// At most `count` characters from `start`; empty when `start` is outside the text.
  KYTUnicodeString SubString(int start, int count) const;

  KYTUnicodeString& Append(const KYTUnicodeString& tail);
  KYTUnicodeString& Append(KYTUnicodeChar tail);
  KYTUnicodeString& operator+=(const KYTUnicodeString& tail) { return Append(tail); }
  KYTUnicodeString& operator+=(KYTUnicodeChar tail) { return Append(tail); }

  /// Replaces from left to right; what is put in is not searched again. An empty `wanted` changes nothing.
  KYTUnicodeString& ReplaceAll(const KYTUnicodeString& wanted, const KYTUnicodeString& replacement);

  /// Change the case in place, whatever the user's locale.
  KYTUnicodeString& ToLower();
  KYTUnicodeString& ToUpper();

  friend KYTUnicodeString operator+(KYTUnicodeString head, const KYTUnicodeString& tail) {
    head.Append(tail);
    return head;
  }
  friend bool operator==(const KYTUnicodeString& left, const KYTUnicodeString& right) {
    return left.View() == right.View();
  }
  friend bool operator==(const KYTUnicodeString& left, const wchar_t* right) {
    return left.View() == (right ? right : L"");
  }
  friend std::strong_ordering operator<=>(const KYTUnicodeString& left, const KYTUnicodeString& right) {
    return left.View() <=> right.View();
  }
  friend WEXLORN_PLATFORM_API std::ostream& operator<<(std::ostream& stream, const KYTUnicodeString& text);

 private:
  template <class Parsed, class Integer>
  static int StoreIfItFits(std::optional<Parsed> parsed, Integer* value) {
    if (!parsed || !value || !std::in_range<Integer>(*parsed)) return 0;
    *value = static_cast<Integer>(*parsed);
    return 1;
  }

  wexlorn::SharedText<wchar_t> _text;
};

template <>
struct std::hash<KYTUnicodeString> {
  size_t operator()(const KYTUnicodeString& text) const noexcept { return hash<wstring_view>{}(text.View()); }
};
