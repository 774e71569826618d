#include "platform/introspection/Attributes.h"

#include <algorithm>
#include <string_view>
#include <utility>

void KYTGetMembers(const KYTUnicodeString& text, KYTListValKYTUnicodeString& members,
                   const KYTUnicodeString& separator) {
  KYTListValKYTUnicodeString pieces;
  for (std::wstring_view rest = text.View(); !rest.empty();) {
    const std::wstring_view piece = separator.IsEmpty() ? rest : rest.substr(0, rest.find(separator.View()));
    if (!piece.empty()) pieces.Append(KYTUnicodeString(piece));
    rest.remove_prefix(std::min(piece.size() + separator.View().size(), rest.size()));
  }
  members = std::move(pieces);
}

void KYTSYPPutMembersInArray(const KYTUnicodeString& text, KYTSYPDynArray<KYTUnicodeString>& members,
                             const KYTUnicodeString& separator) {
  KYTGetMembers(text, members, separator);
}

void ParseAttributeString(const KYTUnicodeString& text, KYTListValKYTUnicodeString& keys,
                          KYTListValKYTUnicodeString& values, const KYTUnicodeString& separator) {
  KYTGetMembers(text, keys, separator);
  values.RemoveAll();
  for (KYTUnicodeString& attribute : keys) {
    const int equals = attribute.SearchSubString("=");
    if (equals < 0) continue;
    values.Append(KYTUnicodeString(attribute.View().substr(equals + 1)));
    attribute = attribute.SubString(0, equals);
  }
}
