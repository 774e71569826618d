#include "wexlorn/graphics/l_KYTDlgStaticNLSTexts.h"

#include <algorithm>
#include <string>

#include "platform/system/KYTMsgCatalog.h"

namespace {

void Translate(KYTUnicodeString& text, const char* name) {
  std::string key = name;
  std::ranges::replace(key, '_', '.');
  text = KYTMsgCatalog::BuildMessage(l_KYTDlgStaticNLSTexts::kCatalogName, key, nullptr, 0, text);
}

void Translate(KYTUnicodeChar& mnemonic, const char* name) {
  KYTUnicodeString text(mnemonic);
  Translate(text, name);
  mnemonic = text[0];
}

}  // namespace

#define WEXLORN_DEFINE_TEXT(Type, name, english) Type l_KYTDlgStaticNLSTexts::name = english;
WEXLORN_STANDARD_TEXTS(WEXLORN_DEFINE_TEXT)

void l_KYTDlgStaticNLSTexts::Initialize() {
#define WEXLORN_TRANSLATE_TEXT(Type, name, english) Translate(name, #name);
  WEXLORN_STANDARD_TEXTS(WEXLORN_TRANSLATE_TEXT)
}
