#pragma once

#include <compare>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/Api.h"
#include "platform/text/SharedText.h"

/// An 8-bit (UTF-8) name: of an object, an icon, a catalog key. It is three pointers wide and holds up to 15 bytes in
/// place, so that neither a short one nor a copy allocates. Positions and lengths count bytes, from 0. A null pointer
/// is taken as the empty text.
class WEXLORN_PLATFORM_API KYTString {
 public:
  constexpr KYTString() noexcept = default;
  KYTString(const char* text);
  KYTString(std::string_view text);
  KYTString(const std::string& text);

  /// Never null; valid until this string changes or dies.
  const char* CastToCharPtr() const noexcept { return _text.Data(); }
  const char* ConvertToChar() const noexcept { return _text.Data(); }
  const char* c_str() const noexcept { return _text.Data(); }
  std::string_view View() const noexcept { return _text.View(); }

  bool IsEmpty() const noexcept { return _text.IsEmpty(); }
  int GetLengthInChar() const noexcept { return static_cast<int>(_text.Size()); }
  int GetLengthInByte() const noexcept { return static_cast<int>(_text.Size()); }

  /// 1 when the names are the same, case included; else 0.
  int Compare(const KYTString& other) const;

  /// 2 when the names are the same, 1 when they differ only by case, else 0.
  int CompareByCase(const KYTString& other) const;

  /// The position of the first `wanted` at or after `start`, or -1.
  int SearchSubString(const KYTString& wanted, int start = 0) const;

  /// At most `count` bytes from `start`; empty when `start` is outside the name.
  KYTString SubString(int start, int count) const;

  KYTString& Append(const KYTString& tail);
  KYTString& operator+=(const KYTString& tail) { return Append(tail); }

  /// Change the case in place, whatever the user's locale.
  KYTString& ToUpper();
  KYTString& ToLower();

  friend KYTString operator+(KYTString head, const KYTString& tail) {
    head.Append(tail);
    return head;
  }
  friend bool operator==(const KYTString& left, const KYTString& right) { return left.View() == right.View(); }
  friend bool operator==(const KYTString& left, const char* right) { return left.View() == (right ? right : ""); }
  friend std::strong_ordering operator<=>(const KYTString& left, const KYTString& right) {
    return left.View() <=> right.View();
  }
  friend WEXLORN_PLATFORM_API std::ostream& operator<<(std::ostream& stream, const KYTString& text);

 private:
  wexlorn::SharedText<char> _text;
};

template <>
struct std::hash<KYTString> {
  size_t operator()(const KYTString& text) const noexcept { return hash<string_view>{}(text.View()); }
};
