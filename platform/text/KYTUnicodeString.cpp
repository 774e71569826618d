/*
 * Builds, converts, searches and edits wide text. Narrow input is turned into UTF-16 as it comes
 * in, and numbers are read through the UTF-8 form that Utf8 keeps in the shared storage.
 * Replacing, changing case and the Build methods make a complete new text first and assign it
 * last, so their arguments may point into the string itself.
 */
#include "platform/text/KYTUnicodeString.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/Win32.h"
#include "platform/text/Encoding.h"

namespace {

std::wstring MapCase(std::wstring_view text, DWORD mapping) {
  std::wstring mapped(text);
  const int size = static_cast<int>(text.size());
  // This mapping gives one unit for each unit, so a buffer of the source's size is enough. With an
  // explicit size, no terminator is written.
  if (size > 0) LCMapStringW(LOCALE_INVARIANT, mapping, text.data(), size, mapped.data(), size);
  return mapped;
}

}  // namespace

KYTUnicodeString::KYTUnicodeString(const char* utf8) : _text(wexlorn::ToWide(utf8 ? utf8 : "")) {}

KYTUnicodeString::KYTUnicodeString(std::string_view utf8) : _text(wexlorn::ToWide(utf8)) {}

KYTUnicodeString::KYTUnicodeString(const std::string& utf8) : _text(wexlorn::ToWide(utf8)) {}

KYTUnicodeString::KYTUnicodeString(const KYTString& utf8) : _text(wexlorn::ToWide(utf8.View())) {}

KYTUnicodeString::KYTUnicodeString(const wchar_t* text) : _text(text ? text : L"") {}

KYTUnicodeString::KYTUnicodeString(std::wstring_view text) : _text(text) {}

KYTUnicodeString::KYTUnicodeString(const std::wstring& text) : _text(text) {}

KYTUnicodeString::KYTUnicodeString(KYTUnicodeChar character, int count)
    : _text(std::wstring(character.IsNull() ? 0 : std::max(count, 0), character.ConvertToWChar())) {}

KYTUnicodeString& KYTUnicodeString::BuildFromUTF8(const char* utf8, size_t byteCount) {
  // A null pointer gets length 0 whatever byteCount says, as a view may not cover bytes at null.
  return *this = std::string_view(utf8, utf8 ? byteCount : 0);
}

KYTUnicodeString& KYTUnicodeString::BuildFromWChar(const wchar_t* text) {
  return *this = text;
}

KYTUnicodeString& KYTUnicodeString::BuildFromNum(double value, std::string_view format) {
  return *this = wexlorn::FormatReal(value, format);
}

int KYTUnicodeString::ConvertToNum(double* value, std::string_view /*format*/) const {
  const auto parsed = wexlorn::ParseReal(Utf8());
  if (!parsed || !value) return 0;
  *value = *parsed;
  return 1;
}

int KYTUnicodeString::ConvertToNum(float* value, std::string_view /*format*/) const {
  const auto parsed = wexlorn::ParseReal(Utf8());
  if (!parsed || !value) return 0;
  const auto rounded = static_cast<float>(*parsed);
  // A finite 1e39 turns infinite as a float and is refused, while a text that itself says "inf" is
  // stored.
  if (std::isinf(rounded) && !std::isinf(*parsed)) return 0;
  *value = rounded;
  return 1;
}

std::string_view KYTUnicodeString::Utf8() const {
  return _text.Narrow(wexlorn::ToUtf8);
}

std::string KYTUnicodeString::ConvertToUTF8() const {
  return wexlorn::ToUtf8(View());
}

KYTString KYTUnicodeString::ToKYTString() const {
  return ConvertToUTF8();
}

KYTUnicodeChar KYTUnicodeString::operator[](int position) const {
  return position >= 0 && position < GetLengthInChar() ? View()[position] : L'\0';
}

int KYTUnicodeString::Compare(const KYTUnicodeString& other) const {
  if (*this == other) return kSameText;
  return wexlorn::EqualsIgnoringCase(View(), other.View()) ? kSameButForCase : 0;
}

int KYTUnicodeString::SearchSubString(const KYTUnicodeString& wanted, int start, KYTSearchMode mode) const {
  const int skipped = std::max(start, 0);
  if (mode == KYTSearchModeForward) return static_cast<int>(View().find(wanted.View(), skipped));
  // The end is cut off before the search: in "abcabc", skipping 1 leaves "abcab", so "abc" is
  // found at 0, not 3. A miss is npos, which the cast turns into -1.
  return static_cast<int>(wexlorn::Slice(View(), 0, GetLengthInChar() - skipped).rfind(wanted.View()));
}

KYTUnicodeString KYTUnicodeString::SubString(int start, int count) const {
  return wexlorn::Slice(View(), start, count);
}

KYTUnicodeString& KYTUnicodeString::Append(const KYTUnicodeString& tail) {
  _text.Append(tail.View());
  return *this;
}

KYTUnicodeString& KYTUnicodeString::Append(KYTUnicodeChar tail) {
  const wchar_t unit = tail.ConvertToWChar();
  if (!tail.IsNull()) _text.Append({&unit, 1});
  return *this;
}

KYTUnicodeString& KYTUnicodeString::ReplaceAll(const KYTUnicodeString& wanted, const KYTUnicodeString& replacement) {
  std::wstring_view rest = View();
  size_t found = rest.find(wanted.View());
  // An empty wanted would be found at 0 for ever, with rest never growing shorter.
  if (wanted.IsEmpty() || found == std::wstring_view::npos) return *this;
  std::wstring result;
  // Each round drops the match from rest, so matches do not overlap: "aa" to "b" turns "aaa" into
  // "ba".
  for (; found != std::wstring_view::npos; found = rest.find(wanted.View())) {
    result.append(rest.substr(0, found)).append(replacement.View());
    rest.remove_prefix(found + wanted.View().size());
  }
  return *this = result.append(rest);
}

KYTUnicodeString& KYTUnicodeString::ToLower() {
  return *this = MapCase(View(), LCMAP_LOWERCASE);
}

KYTUnicodeString& KYTUnicodeString::ToUpper() {
  return *this = MapCase(View(), LCMAP_UPPERCASE);
}

std::ostream& operator<<(std::ostream& stream, const KYTUnicodeString& text) {
  return stream << text.Utf8();
}
