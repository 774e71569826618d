#pragma once

namespace wexlorn::test {

/// How a test program started with --supervised tells tools/run-test that it reached its end. Any other code,
/// 0 included, is a failure.
enum SupervisedExitCode { kPassed = 100, kFailed = 101, kSkipped = 102 };

/// The exit code of a process that the rig ended because it crashed or hung.
constexpr int kAborted = 103;

}  // namespace wexlorn::test
