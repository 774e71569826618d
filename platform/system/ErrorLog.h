#pragma once

#include "platform/Api.h"
#include "platform/text/KYTUnicodeString.h"

// The error log: one dated line for each entry, sent to the debugger and added to the file that the environment
// variable KYTErrorLog names, if any.

/// The kinds of message box that the log tells apart.
enum KYTPopUpKind { KYTPopUpStop = 0, KYTPopUpWarning = 1, KYTPopUpQuestion = 2, KYTPopUpInformation = 3 };

/// Logs that a message box with this text is shown; `kind` is a KYTPopUpKind.
WEXLORN_PLATFORM_API void KYTSysErrLogExPopUpWarning(const KYTUnicodeString& text, int kind);

/// Logs that the application ends normally. It does not end the process.
WEXLORN_PLATFORM_API void KYTErrorNormalEnd(int code);

namespace wexlorn {

/// Logs a problem that the program survives, and writes it to the standard error as well.
WEXLORN_PLATFORM_API void ReportProblem(const KYTUnicodeString& text);

}  // namespace wexlorn
