#pragma once

#include <unordered_map>

#include "platform/system/KYTMsg.h"
#include "platform/text/Lists.h"

namespace wexlorn {

/// What the files of one catalog hold. It never changes and lives as long as the process, so catalog objects only
/// point at it.
class CatalogContent {
 public:
  /// Looks for the catalog and parses it the first time that it is asked for with this path and language.
  static const CatalogContent& Of(const KYTString& name, const char* extension);

  bool IsLoaded() const { return _error.IsEmpty(); }
  const KYTString& Error() const { return _error; }
  const KYTListValKYTString& Keys() const { return _keys; }
  KYTMsg Find(const KYTString& key) const;

 private:
  CatalogContent(const KYTUnicodeString& fileName, const KYTUnicodeString& language);
  bool Read(const KYTUnicodeString& path);

  std::unordered_map<KYTString, KYTMsg> _messages;
  KYTListValKYTString _keys;
  KYTString _error;
};

}  // namespace wexlorn
