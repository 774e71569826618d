#pragma once

#include <functional>

namespace wexlorn {

/// Reports a failure of a record's capture or replay at a message box or a file box: "RECORD ERROR RC = " with the
/// code, the message and the detail. `withAdvice` adds the catalog's advice in the development stage. `exit` prints the
/// report and ends the process with the code; otherwise the platform hears of the failure, and the run goes on.
void ReportReplayFailure(const char* message, const char* detail, int code, bool withAdvice = true, bool exit = false);

/// The loop of a replayed blocking display: pass after pass, while `waiting` holds and at most 1000 times, it runs
/// the queued messages, the idle work and the platform's work procedures, by which the replay delivers the answer.
/// Returns the number of passes.
int PumpForReplayedAnswer(const std::function<bool()>& waiting);

}  // namespace wexlorn
