/*
 * Checks the ids, the one-shot and quiet kinds and the thread changes of KYTDlgTimer with very
 * short periods. Callbacks count their calls through the data pointer while the test dispatches
 * messages, and a second timer of the same period serves as the clock, so nothing depends on
 * sleeping for a fixed time.
 */
#include <thread>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/KYTDlgTimer.h"

namespace wexlorn::test {
namespace {

void Count(unsigned int, void* counter) {
  ++*static_cast<int*>(counter);
}

/// Dispatches messages until a timer of the same period has fired several times.
void LetPeriodsPass() {
  int ticks = 0;
  // The fourth argument makes a timer repeat, the fifth makes it quiet.
  const unsigned int clock = KYTDlgTimer::Register(1, Count, &ticks, true, false);
  EXPECT_TRUE(WaitUntil([&] { return ticks >= 4; }));
  KYTDlgTimer::Unregister(clock);
}

TEST(TimerTest, IdsGoOnFromTheLastOne) {
  EXPECT_EQ(KYTDlgTimer::Register(1000, nullptr, nullptr, true, false), 1U);
  EXPECT_EQ(KYTDlgTimer::Register(1000, nullptr, nullptr, true, true), 2U);
  EXPECT_EQ(KYTDlgTimer::Unregister(1), 1);
  // Id 1 is free again but is not given out a second time.
  EXPECT_EQ(KYTDlgTimer::Register(1000, nullptr, nullptr, true, false), 3U);
}

TEST(TimerTest, AOneShotTimerFiresOnceEvenWhenItsCallbackDispatchesMessages) {
  int calls = 0;
  const auto pump = [](unsigned int, void* counter) {
    // Pumps in the first call alone, so a wrong second firing would show as a count of 2 instead
    // of nesting further.
    if (++*static_cast<int*>(counter) == 1) LetPeriodsPass();
  };
  const unsigned int id = KYTDlgTimer::Register(1, pump, &calls, false, false);
  ASSERT_TRUE(WaitUntil([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  // A one-shot timer stays registered after it has fired: the first Unregister finds it, the
  // second does not.
  EXPECT_EQ(KYTDlgTimer::Unregister(id), 1);
  EXPECT_EQ(KYTDlgTimer::Unregister(id), 0);
}

TEST(TimerTest, ATimerRegisteredByAnotherThreadFiresHereAndMayUnregisterItself) {
  // Static, so that the lambda reaches it without a capture and still converts to a function
  // pointer.
  static DWORD firedOn = 0;
  int calls = 0;
  const auto once = [](unsigned int id, void* counter) {
    Count(id, counter);
    firedOn = GetCurrentThreadId();
    KYTDlgTimer::Unregister(id);
  };
  std::thread([&] { KYTDlgTimer::Register(1, once, &calls, true, false); }).join();
  LetPeriodsPass();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(firedOn, GetCurrentThreadId());
}

TEST(TimerTest, AQuietTimerWaitsUntilUpdateDisplayIsOver) {
  RunningApplication application;
  int ordinary = 0;
  int quiet = 0;
  // Registered first with the same period, so it is long due when the ordinary timer has fired
  // four times.
  KYTDlgTimer::Register(1, Count, &quiet, false, true);
  const unsigned int clock = KYTDlgTimer::Register(1, Count, &ordinary, true, false);
  while (ordinary < 4) application.UpdateDisplay();
  KYTDlgTimer::Unregister(clock);
  EXPECT_EQ(quiet, 0);
  EXPECT_TRUE(WaitUntil([&] { return quiet == 1; }));
}

TEST(TimerTest, RunningTimersFollowAMoveToAnotherThread) {
  int calls = 0;
  const unsigned int id = KYTDlgTimer::Register(1, Count, &calls, true, true);
  std::thread([&] {
    KYTDlgTimer::MoveToCallingThread();
    MSG message;
    while (calls == 0 && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    KYTDlgTimer::Unregister(id);
  }).join();
  PumpMessages();
  EXPECT_EQ(calls, 1);

  // The windows went with their thread.
  EXPECT_EQ(KYTDlgTimer::Register(1, Count, &calls, true, false), 0U);
}

}  // namespace
}  // namespace wexlorn::test
