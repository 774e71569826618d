#pragma once

namespace wexlorn {

/// Reports a failure of a record's capture or replay at a message box or a file box: "RECORD ERROR RC = " with the
/// code, the message and the detail. `withAdvice` adds the catalog's advice in the development stage. `exit` prints the
/// report and ends the process with the code; otherwise the platform hears of the failure, and the run goes on.
void ReportReplayFailure(const char* message, const char* detail, int code, bool withAdvice = true, bool exit = false);

}  // namespace wexlorn
