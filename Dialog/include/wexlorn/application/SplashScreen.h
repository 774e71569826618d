#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

// The image that the application shows for a few seconds while it starts.

namespace wexlorn {

/// Whether a command line asks for no special mode, such as help, registration, embedding or batch work. It lowers
/// the text's case.
WEXLORN_API bool IsSplashScreenAllowed(KYTUnicodeString& commandLine);

/// Shows the splash screen that the application's resource catalog names.
WEXLORN_API void ShowApplicationSplashScreen();

/// Shows the image of that name from the folder "splashscreens" of the graphic path, unless one is shown.
WEXLORN_API void ShowSplashScreenWindow(const KYTUnicodeString& name);

/// True when there was a splash screen to take down.
WEXLORN_API bool DestroySplashScreenWindow();

}  // namespace wexlorn
