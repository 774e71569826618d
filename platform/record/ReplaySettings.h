#pragma once

#include "platform/Api.h"
#include "platform/text/KYTUnicodeString.h"

// What a replay shows and photographs. A host or its replay tool sets these; the toolkit asks for them.

/// Whether a bubble points at each replayed action. Off at first.
WEXLORN_PLATFORM_API int KYTSysGetBubblesVisibility();
WEXLORN_PLATFORM_API void KYTSysSetBubblesVisibility(int visible);

/// Whether each replayed action is described through `KYTSysSetBubblesText`, with or without a bubble. Off at first.
WEXLORN_PLATFORM_API int KYTSysGetTextsVisibility();
WEXLORN_PLATFORM_API void KYTSysSetTextsVisibility(int visible);

/// The description of the latest replayed action.
WEXLORN_PLATFORM_API KYTUnicodeString KYTSysGetBubblesText();
WEXLORN_PLATFORM_API void KYTSysSetBubblesText(const KYTUnicodeString& text);

/// Whether a screenshot precedes each block. At first, on when the variable `KYTReplayScreenshot` names a folder.
WEXLORN_PLATFORM_API int KYTSysGetTakingScreenshots();
WEXLORN_PLATFORM_API void KYTSysSetTakingScreenshots(int taking);

/// Where screenshots go when `KYTReplayScreenshot` names no folder. Empty at first.
WEXLORN_PLATFORM_API KYTUnicodeString KYTSysGetScreenshotsFolder();
WEXLORN_PLATFORM_API void KYTSysSetScreenshotsFolder(const KYTUnicodeString& folder);

/// Whether mouse-motion blocks go without a screenshot. Off at first.
WEXLORN_PLATFORM_API int KYTSysGetIgnoreMotionEventsForScreenshots();
WEXLORN_PLATFORM_API void KYTSysSetIgnoreMotionEventsForScreenshots(int ignore);
