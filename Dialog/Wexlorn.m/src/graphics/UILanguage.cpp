/*
 * Makes the user's interface language the preferred one of the process and keeps the language id
 * that Windows then reports. SetProcessUILanguage does its work on the first call only.
 * GetUILanguageId gives 0 before that, and also when the name is not in the table or Windows does
 * not accept the locale.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system/Language.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/graphics/StandardTexts.h"

namespace {

struct Language {
  std::string_view name;
  const wchar_t* locale;
};

constexpr Language kLanguages[] = {
    {"Czech", L"cs-CZ"},   {"Danish", L"da-DK"},     {"Dutch", L"nl-NL"},   {"English", L"en-US"},
    {"Finnish", L"fi-FI"}, {"French", L"fr-FR"},     {"German", L"de-DE"},  {"Icelandic", L"is-IS"},
    {"Italian", L"it-IT"}, {"Japanese", L"ja-JP"},   {"Korean", L"ko-KR"},  {"Norwegian_Bokmål", L"nb-NO"},
    {"Polish", L"pl-PL"},  {"Portuguese", L"pt-PT"}, {"Russian", L"ru-RU"}, {"Simplified_Chinese", L"zh-CN"},
    {"Spanish", L"es-ES"}, {"Swedish", L"sv-SE"},    {"Thai", L"th-TH"},    {"Traditional_Chinese", L"zh-TW"},
};

LANGID languageId = 0;

bool Prefer(const wchar_t* locale) {
  // Windows expects a list that ends with an empty string, so a second null is added to the one
  // that c_str() supplies.
  const std::wstring list = std::wstring(locale) + L'\0';
  ULONG count = 0;
  return SetProcessPreferredUILanguages(MUI_LANGUAGE_NAME, list.c_str(), &count) && count == 1;
}

/// 0 unless the process prefers exactly one language.
LANGID PreferredLanguageId() {
  ULONG count = 0;
  ULONG length = 0;
  // The first call, without a buffer, only asks for the length that the second one fills.
  if (!GetProcessPreferredUILanguages(MUI_LANGUAGE_ID, &count, nullptr, &length)) return 0;
  std::wstring list(length, L'\0');
  if (!GetProcessPreferredUILanguages(MUI_LANGUAGE_ID, &count, list.data(), &length) || count != 1) return 0;
  LANGID id = 0;
  // The ids come as hexadecimal text: "0409", for US English, becomes 0x0409.
  KYTUnicodeString(list.c_str()).ConvertToNum(&id, "%04x");
  return id;
}

}  // namespace

void SetProcessUILanguage() {
  static bool done = false;
  // The flag is set before the work, so a first call that fails is not tried again.
  if (std::exchange(done, true)) return;
  KYTString name;
  GetUserInterfaceLanguageName(name);
  const auto* language = std::ranges::find(kLanguages, name.View(), &Language::name);
  if (language != std::end(kLanguages) && Prefer(language->locale)) languageId = PreferredLanguageId();
}

LANGID GetUILanguageId() {
  return languageId;
}
