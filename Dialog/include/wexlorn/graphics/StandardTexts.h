#pragma once

// The language of the user interface, and what start-up loads in it.

#include "platform/Win32.h"
#include "wexlorn/Api.h"

/// Makes the platform's language the one in which Windows speaks for the process. Only the first call counts.
WEXLORN_API void SetProcessUILanguage();
/// The Windows id of that language, for message boxes; 0 when none was set.
WEXLORN_API LANGID GetUILanguageId();

/// Reads the look, fills the texts of the pool from the catalog "Dialog", and sets the look of short help.
WEXLORN_API void LoadStandardTexts();

/// The look of short help; zero before `LoadStandardTexts`.
extern WEXLORN_API COLORREF KYTDialogShortHelpBackground;
extern WEXLORN_API COLORREF KYTDialogShortHelpForeground;
extern WEXLORN_API HFONT KYTDialogShortHelpFontList;
extern WEXLORN_API HFONT KYTDialogShortHelpUnderlinedFont;
