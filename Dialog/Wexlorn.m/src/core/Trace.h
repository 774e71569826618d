#pragma once

namespace wexlorn {

/// Writes to the standard output and flushes, so that a trace survives a crash.
[[gnu::format(printf, 1, 2)]] void Print(const char* format, ...);

/// The same on the standard error.
[[gnu::format(printf, 1, 2)]] void PrintError(const char* format, ...);

}  // namespace wexlorn
