#pragma once

#include "platform/Api.h"

/// How the program was started: 0, the default, for a user at the screen. With any other value, a message box that
/// has only an OK button is not shown.
WEXLORN_PLATFORM_API int KYTApplicationStartMode();
WEXLORN_PLATFORM_API void KYTSetApplicationStartMode(int mode);

/// Non-zero while the host keeps the user out. A main window that is built meanwhile starts disabled.
WEXLORN_PLATFORM_API int KYTApplicationIsLocked();
WEXLORN_PLATFORM_API void KYTSetApplicationLocked(int locked);

/// How the host disconnects a session that nobody uses: when `active` is set, after `inactivityDuration` seconds
/// without input. Inactive by default.
struct KYTDisconnectionSettings {
  bool active = false;
  int inactivityDuration = 0;
};
WEXLORN_PLATFORM_API KYTDisconnectionSettings KYTGetDisconnectionSettings();
WEXLORN_PLATFORM_API void KYTSetDisconnectionSettings(const KYTDisconnectionSettings& settings);

/// Ends the process in order, as `exit` does: static objects are destroyed and streams are flushed.
[[noreturn]] WEXLORN_PLATFORM_API void KYTTerminate(int exitCode = 0);
