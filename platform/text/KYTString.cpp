#include "platform/text/KYTString.h"

#include <algorithm>
#include <ostream>

#include "platform/text/Encoding.h"
#include "platform/text/KYTUnicodeString.h"

KYTString::KYTString(const char* text) : _text(text ? text : "") {}

KYTString::KYTString(std::string_view text) : _text(text) {}

KYTString::KYTString(const std::string& text) : _text(text) {}

int KYTString::Compare(const KYTString& other) const {
  return *this == other ? 1 : 0;
}

int KYTString::CompareByCase(const KYTString& other) const {
  if (*this == other) return KYTUnicodeString::kSameText;
  return wexlorn::EqualsIgnoringCase(View(), other.View()) ? KYTUnicodeString::kSameButForCase : 0;
}

int KYTString::SearchSubString(const KYTString& wanted, int start) const {
  return static_cast<int>(View().find(wanted.View(), std::max(start, 0)));
}

KYTString KYTString::SubString(int start, int count) const {
  return wexlorn::Slice(View(), start, count);
}

KYTString& KYTString::Append(const KYTString& tail) {
  _text.Append(tail.View());
  return *this;
}

KYTString& KYTString::ToUpper() {
  return *this = KYTUnicodeString(*this).ToUpper().ToKYTString();
}

KYTString& KYTString::ToLower() {
  return *this = KYTUnicodeString(*this).ToLower().ToKYTString();
}

std::ostream& operator<<(std::ostream& stream, const KYTString& text) {
  return stream << text.View();
}
