#pragma once

#include "platform/Api.h"
#include "platform/text/KYTString.h"
#include "platform/text/Lists.h"

namespace wexlorn {
class CatalogContent;
}

/// Icon names, accelerators, colours and other values that are not prose, from the files "<name>.rsc"
/// (docs/formats/catalogs.md). A catalog is parsed once for the process, so loading it again or copying this object is
/// cheap.
class WEXLORN_PLATFORM_API KYTRscCatalog {
 public:
  /// Non-zero when the catalog was found. What was loaded before is forgotten either way.
  int LoadRscCatalog(const KYTString& name);

  /// Why the last load failed; empty otherwise. Never null.
  const char* GetError() const;

  /// Every key, in the order of the file.
  KYTListValKYTString GetCatalogKeys() const;

  /// Non-zero when the key exists, with `count` parameters put into its value; otherwise `value` is untouched.
  int GetCatalogRsc(const KYTString& key, KYTString& value, const KYTString* parameters = nullptr, int count = 0) const;

  /// GetCatalogRsc on the named catalog. When it answers 0, a `fallback` that is not empty becomes the value.
  static int BuildResource(const KYTString& catalog, const KYTString& key, KYTString& value,
                           const KYTString* parameters = nullptr, int count = 0, const KYTString& fallback = {});

 private:
  const wexlorn::CatalogContent* _content = nullptr;
};
