#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/random/Driver.h"
#include "tests/support/ApplicationTest.h"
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
/// else from a seed of the clock, which it prints so that the run can be had again.
TEST_F(ApplicationTest, LongRandomRun) {
  const char* operations = std::getenv("WEXLORN_RANDOM_OPERATIONS");
  if (!operations && !IsLongRun()) GTEST_SKIP() << "a long run needs WEXLORN_LONG=1 or WEXLORN_RANDOM_OPERATIONS";
  const char* given = std::getenv("WEXLORN_RANDOM_SEED");
  const std::uint64_t seed = given ? std::strtoull(given, nullptr, 10) : GetTickCount64();
  std::printf("random run: WEXLORN_RANDOM_SEED=%llu\n", static_cast<unsigned long long>(seed));
  std::fflush(stdout);
  if (IsLongRun()) SetTimeLimit(std::chrono::hours(24));
  Driver driver(*application, seed);
  driver.Run(operations ? std::strtoll(operations, nullptr, 10) : kLongRun);
}

}  // namespace
}  // namespace wexlorn::test::random
