#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/random/Driver.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test::random {
namespace {

constexpr long long kShortRun = 1500;
constexpr long long kLongRun = 20000;

class RandomDriverTest : public ApplicationTest, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(RandomDriverTest, AShortRunLeavesTheTreeSound) {
  Driver driver(*application, GetParam());
  driver.Run(kShortRun);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomDriverTest, testing::Values(1, 2, 3));

/// Runs "SEED OPERATIONS" with MDI main windows in tabs. The switch is read once, for the whole process: a run with it
/// is a process of its own.
void RunTabbed(const std::string& seedAndCount) {
  std::uint64_t seed = 0;
  long long count = 0;
  std::istringstream(seedAndCount) >> seed >> count;
  RunningApplication application;
  Driver driver(application, seed);
  driver.Run(count);
}

std::string RunTabbedInChild(std::uint64_t seed, long long count) {
  return RunInChild({.variables = {{"KYTDlgTabbedMDI", "1"}}}, RunTabbed,
                    std::to_string(seed) + ' ' + std::to_string(count))
      .output;
}

TEST(RandomTabbedRun, AShortRunWithTabbedMainWindowsLeavesTheTreeSound) {
  RunTabbedInChild(4, kShortRun);
}

using TreeCheckTest = DialogBoxTest;

// A delayed destruction silences a box and what it holds; a move may then take one of its controls under a window that
// is shown, where the control never gets a window again. The check of the tree must not take it for one on the screen.
TEST_F(TreeCheckTest, AControlMovedOutOfABoxOnItsWayOutIsNotOnTheScreen) {
  auto* frame = new KYTDlgFrame(dialog, "Frame");
  auto* check = new KYTDlgCheckButton(frame, "Check");
  Show(*dialog);
  ASSERT_NE(HandleOf(*check), nullptr);
  EXPECT_TRUE(Driver::IsOnScreen(*check->GetLetterObject()));

  frame->GetLetterObject()->RequestDelayedDestruction();
  Idle();
  EXPECT_EQ(check->Reparent(dialog), 1);
  Idle();
  EXPECT_EQ(HandleOf(*check), nullptr);
  EXPECT_FALSE(Driver::IsOnScreen(*check->GetLetterObject()));
}

/// The long run: WEXLORN_RANDOM_OPERATIONS operations, or kLongRun under WEXLORN_LONG=1, from WEXLORN_RANDOM_SEED or
/// else from a seed of the clock, which it prints so that the run can be had again. WEXLORN_RANDOM_TABBED=1 puts the
/// MDI main windows in tabs.
TEST_F(ApplicationTest, LongRandomRun) {
  const char* operations = std::getenv("WEXLORN_RANDOM_OPERATIONS");
  if (!operations && !IsLongRun()) GTEST_SKIP() << "a long run needs WEXLORN_LONG=1 or WEXLORN_RANDOM_OPERATIONS";
  const char* given = std::getenv("WEXLORN_RANDOM_SEED");
  const std::uint64_t seed = given ? std::strtoull(given, nullptr, 10) : GetTickCount64();
  const bool tabbed = std::getenv("WEXLORN_RANDOM_TABBED") != nullptr;
  std::printf("random run: WEXLORN_RANDOM_SEED=%llu%s\n", static_cast<unsigned long long>(seed),
              tabbed ? " WEXLORN_RANDOM_TABBED=1" : "");
  std::fflush(stdout);
  if (IsLongRun()) SetTimeLimit(std::chrono::hours(24));
  const long long count = operations ? std::strtoll(operations, nullptr, 10) : kLongRun;
  if (tabbed) {
    std::printf("%s", RunTabbedInChild(seed, count).c_str());
    return;
  }
  Driver driver(*application, seed);
  driver.Run(count);
}

}  // namespace
}  // namespace wexlorn::test::random
