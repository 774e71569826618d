#pragma once

#include "platform/Api.h"
#include "platform/system/KYTMsg.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {
class CatalogContent;
}

/// Texts in the user's language, from the files "<name>.msg" (docs/formats/catalogs.md). A catalog is parsed once for
/// the process, so loading it again or copying this object is cheap.
class WEXLORN_PLATFORM_API KYTMsgCatalog {
 public:
  /// Non-zero when the catalog was found. What was loaded before is forgotten either way.
  int LoadMsgCatalog(const KYTString& name);

  /// Why the last load failed; empty otherwise. Never null.
  const char* GetError() const;

  /// An empty message when the key is missing. Case matters in keys.
  KYTMsg GetCatalogMsg(const KYTString& key) const;

  /// The key's text with `count` parameters put in, or `fallback`, as it stands, when catalog or key is missing.
  static KYTUnicodeString BuildMessage(const KYTString& catalog, const KYTString& key,
                                       const KYTUnicodeString* parameters = nullptr, int count = 0,
                                       const KYTUnicodeString& fallback = {});

 private:
  const wexlorn::CatalogContent* _content = nullptr;
};
