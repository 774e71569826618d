#include "platform/system/KYTRscCatalog.h"

#include <vector>

#include "platform/system/CatalogContent.h"

int KYTRscCatalog::LoadRscCatalog(const KYTString& name) {
  _content = &wexlorn::CatalogContent::Of(name, ".rsc");
  return _content->IsLoaded() ? 1 : 0;
}

const char* KYTRscCatalog::GetError() const {
  return _content ? _content->Error().c_str() : "";
}

KYTListValKYTString KYTRscCatalog::GetCatalogKeys() const {
  return _content ? _content->Keys() : KYTListValKYTString();
}

int KYTRscCatalog::GetCatalogRsc(const KYTString& key, KYTString& value, const KYTString* parameters, int count) const {
  const KYTMsg resource = _content ? _content->Find(key) : KYTMsg();
  if (resource.IsEmpty()) return 0;
  const std::vector<KYTUnicodeString> texts(parameters, parameters + (parameters && count > 0 ? count : 0));
  value = resource.BuildMessage(texts).ToKYTString();
  return 1;
}

int KYTRscCatalog::BuildResource(const KYTString& catalog, const KYTString& key, KYTString& value,
                                 const KYTString* parameters, int count, const KYTString& fallback) {
  KYTRscCatalog resources;
  resources.LoadRscCatalog(catalog);
  const int found = resources.GetCatalogRsc(key, value, parameters, count);
  if (!found && !fallback.IsEmpty()) value = fallback;
  return found;
}
