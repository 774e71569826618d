#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Api.h"

class KYTUnicodeString;

/// Prints a capture or replay failure on the standard output, tells the observer, and returns.
WEXLORN_PLATFORM_API void KYTSysRecordFailureDetected(const char* text);
WEXLORN_PLATFORM_API void KYTSysRecordFailureDetected(const KYTUnicodeString& text);

namespace wexlorn {

using RecordFailureObserver = std::function<void(const std::string& text)>;

/// Sets the one observer of record failures, or none, and returns the previous one. An unattended replay uses it to
/// end the run or to choose its exit code.
WEXLORN_PLATFORM_API RecordFailureObserver SetRecordFailureObserver(RecordFailureObserver observer);

/// Reports a failure that the engine itself found at `place`. Not exported.
void ReportRecordError(std::string_view place, std::string_view problem);

}  // namespace wexlorn
