#include "platform/system/KYTMsgCatalog.h"

#include <span>

#include "platform/system/CatalogContent.h"

int KYTMsgCatalog::LoadMsgCatalog(const KYTString& name) {
  _content = &wexlorn::CatalogContent::Of(name, ".msg");
  return _content->IsLoaded() ? 1 : 0;
}

const char* KYTMsgCatalog::GetError() const {
  return _content ? _content->Error().c_str() : "";
}

KYTMsg KYTMsgCatalog::GetCatalogMsg(const KYTString& key) const {
  return _content ? _content->Find(key) : KYTMsg();
}

KYTUnicodeString KYTMsgCatalog::BuildMessage(const KYTString& catalog, const KYTString& key,
                                             const KYTUnicodeString* parameters, int count,
                                             const KYTUnicodeString& fallback) {
  KYTMsgCatalog messages;
  messages.LoadMsgCatalog(catalog);
  const KYTMsg message = messages.GetCatalogMsg(key);
  return message.IsEmpty() ? fallback
                           : message.BuildMessage(std::span(parameters, parameters && count > 0 ? count : 0));
}
