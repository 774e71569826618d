/*
 * Entry point of the test program, which picks one of three roles: the body of a child process, a
 * writer of the list of test names, or a test run. A run prepares the folders, starts the
 * supervisor, and turns the outcome of the tests into an exit code. Supervised runs return that
 * code as it is, while others reduce it to plain success or failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Win32.h"
#include "tests/support/Child.h"
#include "tests/support/ExitCodes.h"
#include "tests/support/Files.h"
#include "tests/support/Input.h"
#include "tests/support/Supervisor.h"

namespace wexlorn::test {
namespace {

constexpr std::chrono::minutes kTimeLimit{1};
constexpr std::string_view kSupervisedOption = "--supervised";
constexpr std::string_view kListOption = "--write-list=";

void WriteList(std::string_view path) {
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  std::string list;
  for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
    const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
    for (int index = 0; index < suite.total_test_count(); ++index) {
      const std::string name = std::string(suite.name()) + '.' + suite.GetTestInfo(index)->name();
      // The full name is searched, so a disabled suite drops its tests as well as a disabled test
      // itself.
      if (name.find("DISABLED_") == std::string::npos) list += name + '\n';
    }
  }
  WriteTempFile(path, list);
}

// Reports must get out even while a test captures stderr.
HANDLE DuplicateStandardError() {
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), GetStdHandle(STD_ERROR_HANDLE), GetCurrentProcess(), &copy, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  return copy;
}

SupervisedExitCode RunTests(bool supervised) {
  PrepareFolders();
  supervisor::Start(DuplicateStandardError(), kTimeLimit);
  // Without supervision the desktop is the developer's own.
  if (supervised) ResetDesktop();
  const bool passed = RUN_ALL_TESTS() == 0;
  supervisor::AllowExit();

  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  // RUN_ALL_TESTS also returns 0 when a filter matches nothing, so an empty run is turned into a
  // failure here.
  if (!passed || tests.test_to_run_count() == 0) return kFailed;
  // One pass among skipped tests is enough for kPassed; kSkipped means that nothing failed and
  // nothing passed.
  return tests.successful_test_count() > 0 ? kPassed : kSkipped;
}

}  // namespace
}  // namespace wexlorn::test

int main(int argc, char** argv) {
  using namespace wexlorn::test;

  // What was printed before a crash must not be lost with it.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  // An exception that nobody catches shows where it was thrown.
  GTEST_FLAG_SET(catch_exceptions, false);
  // Takes the flags it knows out of argv and lowers argc, so the options gathered below are what
  // is left.
  testing::InitGoogleMock(&argc, argv);
  // Comes before the options and RunTests, so a child neither lists nor runs the suite from here.
  if (IsChild()) return ChildMain();

  const std::vector<std::string_view> options(argv + 1, argv + argc);
  if (!options.empty() && options.front().starts_with(kListOption)) {
    WriteList(options.front().substr(kListOption.size()));
    return kPassed;
  }
  if (std::ranges::count(options, kSupervisedOption) > 0) return RunTests(true);
  // A run whose tests were all skipped counts as a success here.
  return RunTests(false) == kFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
