#pragma once

#include "platform/Api.h"
#include "platform/text/KYTString.h"

/// The English name of the user-interface language ("French", "Simplified_Chinese" ...), which is also the name of its
/// catalog folder: the environment variable KYTLanguage, else the user's Windows language, else "English".
WEXLORN_PLATFORM_API KYTString ComputeLang();

/// Stores the answer of ComputeLang in `name`.
WEXLORN_PLATFORM_API void GetUserInterfaceLanguageName(KYTString& name);
