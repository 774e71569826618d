#include "platform/system/Language.h"

#include "platform/Win32.h"
#include "platform/system/Environment.h"
#include "platform/system/Files.h"

namespace {

const char* ChineseName(LANGID language) {
  constexpr LANGID kNeutralTraditional = LANG_CHINESE_TRADITIONAL;
  const WORD region = SUBLANGID(language);
  const bool traditional = language == kNeutralTraditional || region == SUBLANG_CHINESE_TRADITIONAL ||
                           region == SUBLANG_CHINESE_HONGKONG || region == SUBLANG_CHINESE_MACAU;
  return traditional ? "Traditional_Chinese" : "Simplified_Chinese";
}

const char* LanguageName(LANGID language) {
  switch (PRIMARYLANGID(language)) {
    case LANG_CHINESE: return ChineseName(language);
    case LANG_CZECH: return "Czech";
    case LANG_DANISH: return "Danish";
    case LANG_DUTCH: return "Dutch";
    case LANG_FINNISH: return "Finnish";
    case LANG_FRENCH: return "French";
    case LANG_GERMAN: return "German";
    case LANG_ICELANDIC: return "Icelandic";
    case LANG_ITALIAN: return "Italian";
    case LANG_JAPANESE: return "Japanese";
    case LANG_KOREAN: return "Korean";
    case LANG_NORWEGIAN: return "Norwegian_Bokmål";
    case LANG_POLISH: return "Polish";
    case LANG_PORTUGUESE: return "Portuguese";
    case LANG_RUSSIAN: return "Russian";
    case LANG_SPANISH: return "Spanish";
    case LANG_SWEDISH: return "Swedish";
    case LANG_THAI: return "Thai";
    default: return "English";
  }
}

}  // namespace

KYTString ComputeLang() {
  const auto chosen = wexlorn::ReadEnvironment(L"KYTLanguage");
  if (chosen && wexlorn::IsPlainFileName(*chosen)) return chosen->ToKYTString();
  // Asked once, since the application goes on to set the process's Windows language from this answer.
  static const char* const usersLanguage = LanguageName(GetUserDefaultUILanguage());
  return usersLanguage;
}

void GetUserInterfaceLanguageName(KYTString& name) {
  name = ComputeLang();
}
