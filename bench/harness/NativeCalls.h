#pragma once

#include <map>
#include <string>

namespace wexlorn::bench {

/// Counts the calls that the benchmark program and both DLLs make into the system's DLLs, function by function, so
/// that a workload can show where ours does more native work than the bare side. Each import of those modules is
/// redirected, in its import table, through a small stub that counts and jumps on; nothing else changes.
///
/// With WEXLORN_NATIVE_CALLS set, workloads that support it print what each side called.
namespace native_calls {

/// Whether WEXLORN_NATIVE_CALLS asks for counts.
bool Asked();

/// "user32.dll!SetWindowPos" to the number of calls so far.
using Counts = std::map<std::string, long long>;

/// The counts since the process started; installs the stubs on first use.
Counts Now();

/// What happened between two readings.
Counts Between(const Counts& before, const Counts& after);

/// Prints the `most` functions called most often on either side, with both sides' counts, and the totals.
void PrintComparison(const char* title, const Counts& ours, const Counts& bare, int most = 30);

}  // namespace native_calls
}  // namespace wexlorn::bench
