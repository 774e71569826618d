#pragma once

#include "platform/Api.h"
#include "platform/introspection/KYTSYPDynArray.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/text/Lists.h"

/// Replaces `members` by the pieces of `text` between separators. Empty pieces are left out.
WEXLORN_PLATFORM_API void KYTGetMembers(const KYTUnicodeString& text, KYTListValKYTUnicodeString& members,
                                        const KYTUnicodeString& separator);

/// The same as `KYTGetMembers`.
WEXLORN_PLATFORM_API void KYTSYPPutMembersInArray(const KYTUnicodeString& text,
                                                  KYTSYPDynArray<KYTUnicodeString>& members,
                                                  const KYTUnicodeString& separator);

/// Splits "key=value" attributes into two parallel lists. A value may be empty or hold "=". An attribute without "="
/// gives a key and no value, so lists of different lengths mean that the text is malformed.
WEXLORN_PLATFORM_API void ParseAttributeString(const KYTUnicodeString& text, KYTListValKYTUnicodeString& keys,
                                               KYTListValKYTUnicodeString& values, const KYTUnicodeString& separator);
