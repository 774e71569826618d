#include "tests/support/Wait.h"

#include <optional>
#include <utility>

#include "platform/Win32.h"

namespace wexlorn::test {
namespace {

// A condition may come true without any message, so it is looked at this often.
constexpr DWORD kPollIntervalMs = 5;

Pump& CurrentPump() {
  static Pump pump = DispatchPendingMessages;
  return pump;
}

}  // namespace

Pump SetPump(Pump pump) {
  return std::exchange(CurrentPump(), std::move(pump));
}

void DispatchPendingMessages() {
  std::optional<int> quitCode;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) quitCode = static_cast<int>(message.wParam);
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (quitCode) PostQuitMessage(*quitCode);
}

void PumpMessages() {
  // A copy, since what it runs may replace it.
  const Pump pump = CurrentPump();
  pump();
}

testing::AssertionResult WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (true) {
    PumpMessages();
    if (condition()) return testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= deadline) {
      return testing::AssertionFailure() << "still not so after " << patience.count() << " ms";
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollIntervalMs, QS_ALLINPUT);
  }
}

}  // namespace wexlorn::test
