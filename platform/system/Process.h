#pragma once

#include "platform/Api.h"

/// What KYTSysGetBatchMode answers in a run without user interface.
inline constexpr int KYTBatchWithoutUserInterface = 2;

/// The name that the host gave with KYTSetAppName, or null. The text stays valid for the life of the process.
WEXLORN_PLATFORM_API const char* KYTGetAppName();
WEXLORN_PLATFORM_API void KYTSetAppName(const char* name);

/// The number in the environment variable KYTBatchMode; 0, an interactive run, without one.
WEXLORN_PLATFORM_API int KYTSysGetBatchMode();

/// Non-zero in the development stage, which adds warnings for developers: the environment variable
/// KYTDevelopmentStage is set, and neither empty nor "0". The argument is reserved.
WEXLORN_PLATFORM_API int KYTDevelopmentStage(int reserved = 0);

/// The product-signature switch, from the environment variable KYTProductSignature: 0 off (the default), 1 on, 2 forced
/// on.
WEXLORN_PLATFORM_API int QZY_PRJ_LA_ISACTIVE_Q7Signature();

/// Makes the calling thread the user-interface thread. The window is reserved.
WEXLORN_PLATFORM_API void KYTThrInit(void* window = nullptr);

WEXLORN_PLATFORM_API void KYTSleep(unsigned milliseconds);

/// Ends the process as `exit` does: streams are flushed and static objects destroyed.
[[noreturn]] WEXLORN_PLATFORM_API void KYTExit(int code);

namespace wexlorn {

/// Whether the calling thread is the last that called KYTThrInit.
WEXLORN_PLATFORM_API bool IsUserInterfaceThread();

}  // namespace wexlorn
