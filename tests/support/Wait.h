#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace wexlorn::test {

/// Handles whatever is pending, and returns without waiting for more.
using Pump = std::function<void()>;

/// Replaces the pump behind waiting and input, and returns the previous one.
Pump SetPump(Pump pump);

/// The first pump: translates and dispatches messages until none is left. A WM_QUIT stays in the queue.
void DispatchPendingMessages();

/// Runs the pump once.
void PumpMessages();

constexpr std::chrono::seconds kDefaultPatience{10};

/// Pumps until `condition` holds or `patience` runs out: `ASSERT_TRUE(WaitUntil([&] { return closed; }));`
[[nodiscard]] testing::AssertionResult WaitUntil(const std::function<bool()>& condition,
                                                 std::chrono::milliseconds patience = kDefaultPatience);

}  // namespace wexlorn::test
