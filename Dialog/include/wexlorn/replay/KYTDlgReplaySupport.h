#pragma once

// What the replay engine and test tools find by name in the library, to be called before each replayed block.

#include "platform/record/ReplayHooks.h"
#include "wexlorn/Api.h"

/// Closes the easy-warning popup, unless the replayed notification, named by its class, is one that leaves it open.
WEXLORN_C_API void extern_C_KYTDlgDestroyEasyWarningDuringReplay(const char* notificationClass);

/// Whether the long-help and easy-warning popup is up.
WEXLORN_C_API bool extern_C_KYTDlgIsEasyWarningDisplayedDuringReplay();

/// Saves a picture of the application's windows before the block, when the replay takes screenshots: in the folder
/// of KYTReplayScreenshot, or else the replay's own, as <log>_before_<number>_<sender>.png.
WEXLORN_C_API void CallbackOnReplayNotification(void* unused, KYTRecordBlock* block);

/// Prints the calls that lead to the caller.
class WEXLORN_API KYTDlgStackTrace {
 public:
  static void Dump();
};

WEXLORN_C_API void KYTDlgStackTraceDump();
