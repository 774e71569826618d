#include <cstdlib>

#include "tests/random/Driver.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"

namespace wexlorn::test::random {
namespace {

constexpr long long kShortRun = 1500;

class RandomDriverTest : public ApplicationTest, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(RandomDriverTest, AShortRunLeavesTheTreeSound) {
  Driver driver(*application, GetParam());
  driver.Run(kShortRun);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomDriverTest, testing::Values(1, 2, 3));

// WEXLORN_RANDOM_OPERATIONS=1000000 WEXLORN_RANDOM_SEED=7 ./dev test LongRun
TEST_F(ApplicationTest, LongRandomRun) {
  const char* operations = std::getenv("WEXLORN_RANDOM_OPERATIONS");
  if (!operations) GTEST_SKIP() << "a long run needs WEXLORN_RANDOM_OPERATIONS, and takes WEXLORN_RANDOM_SEED";
  const char* seed = std::getenv("WEXLORN_RANDOM_SEED");
  Driver driver(*application, seed ? std::strtoull(seed, nullptr, 10) : 1);
  driver.Run(std::strtoll(operations, nullptr, 10));
}

}  // namespace
}  // namespace wexlorn::test::random
