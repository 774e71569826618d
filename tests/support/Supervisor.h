#pragma once

#include <chrono>
#include <string_view>

#include "platform/Win32.h"

namespace wexlorn::test {

/// Gives the running test `limit` from now before it counts as hung. It starts with a minute.
void SetTimeLimit(std::chrono::milliseconds limit);

/// Whether WEXLORN_LONG asks for the long forms of the tests that have one (set, and not "0").
bool IsLongRun();

/// Watches the process for crashes, hangs and early exits, and reports each with a backtrace. For the rig's own use.
namespace supervisor {

/// Starts watching the calling thread. Reports go to `report`, which must stay open until the process is gone.
void Start(HANDLE report, std::chrono::milliseconds limit);

/// From now on it is no fault for the process to exit.
void AllowExit();

std::chrono::milliseconds TimeLeft();

/// Makes every report of a fault begin with what `note` reports, as a test that replays from a seed tells its seed.
/// `note` runs in a failing process: it writes with Report, and takes nothing from the heap. Null removes it.
void SetFaultNote(void (*note)());

void Report(std::string_view text);

}  // namespace supervisor
}  // namespace wexlorn::test
