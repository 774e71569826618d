// An application that is left alone, with pages of the gallery open, sleeps between the ticks of its 250 ms timers.

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "tests/gallery/GallerySession.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

namespace wexlorn::test {
namespace {

constexpr auto kIdleTime = std::chrono::seconds(2);
/// The main window's own timer, of the same period, which its letter hears.
constexpr UINT_PTR kMainWindowTimer = 0xCAFEFADE;

/// The message by which the system makes the caret blink.
constexpr UINT kSystemTimer = 0x118;

HWND CaretWindow() {
  GUITHREADINFO info{};
  info.cbSize = sizeof(GUITHREADINFO);
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) ? info.hwndCaret : nullptr;
}

/// What the thread's message loop and window procedures saw.
struct Seen {
  /// Ticks of each thread timer, by id; the regular timer is the only one.
  std::map<UINT_PTR, int> threadTimers;
  int mainWindowTicks = 0;
  int caretBlinks = 0;
  /// The others, by message and window class.
  std::map<std::pair<UINT, std::string>, int> others;
};

/// Every message that the thread takes from its queue, and every one sent to its windows.
class MessageWatch {
 public:
  MessageWatch() {
    watch = this;
    _posted = SetWindowsHookExW(WH_GETMESSAGE, OnPosted, nullptr, GetCurrentThreadId());
    _sent = SetWindowsHookExW(WH_CALLWNDPROC, OnSent, nullptr, GetCurrentThreadId());
  }
  ~MessageWatch() {
    UnhookWindowsHookEx(_posted);
    UnhookWindowsHookEx(_sent);
    watch = nullptr;
  }

  Seen seen;

 private:
  static LRESULT CALLBACK OnPosted(int code, WPARAM removal, LPARAM message) {
    if (code == HC_ACTION && removal == PM_REMOVE) watch->Note(*reinterpret_cast<const MSG*>(message));
    return CallNextHookEx(nullptr, code, removal, message);
  }
  static LRESULT CALLBACK OnSent(int code, WPARAM fromThread, LPARAM message) {
    if (code == HC_ACTION) {
      const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(message);
      watch->Note(MSG{sent.hwnd, sent.message, sent.wParam, sent.lParam, 0, {}});
    }
    return CallNextHookEx(nullptr, code, fromThread, message);
  }

  void Note(const MSG& message) {
    if (message.message == WM_TIMER && !message.hwnd) {
      ++seen.threadTimers[message.wParam];
    } else if (message.message == WM_TIMER && message.wParam == kMainWindowTimer) {
      ++seen.mainWindowTicks;
    } else if (message.message == kSystemTimer && message.hwnd && message.hwnd == CaretWindow()) {
      ++seen.caretBlinks;
    } else {
      char name[64] = "";
      if (message.hwnd) GetClassNameA(message.hwnd, name, std::size(name));
      ++seen.others[{message.message, name}];
    }
  }

  static inline MessageWatch* watch = nullptr;
  HHOOK _posted;
  HHOOK _sent;
};

int Sum(const std::map<UINT_PTR, int>& ticks) {
  int sum = 0;
  for (const auto& [id, count] : ticks) sum += count;
  return sum;
}

TEST(Idle, AnIdleApplicationWakesOnlyForItsTimers) {
  GallerySession session;
  for (const char* name : {"Editors", "Lists", "Tabs", "Values", "Power input"}) {
    for (const gallery::Page& page : gallery::kPages) {
      if (std::string_view(page.name) != name) continue;
      // Out of the way of the page buttons, which the next page is opened with.
      RECT main{};
      GetWindowRect(HandleOf(session.Main()), &main);
      const HWND frame = GetAncestor(HandleOf(session.Open(page)), GA_ROOT);
      SetWindowPos(frame, nullptr, main.left, main.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  // The pointer rests outside every window, and the busy cursor of the new windows is gone.
  mouse.MoveTo(Place(nullptr, POINT{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1}));
  ASSERT_TRUE(WaitUntil([] { return !The_l_KYTInteractiveApplication->IsBusyCursorShown(); }));
  Idle();

  // What the last clicks and moves set going ends: a whole period of the regular timer goes by with nothing else.
  MessageWatch watch;
  const Seen& seen = watch.seen;
  int ticks = 0;
  ASSERT_TRUE(WaitUntil([&] {
    if (Sum(seen.threadTimers) == ticks) return false;
    const bool quiet = ticks > 0 && seen.others.empty();
    ticks = Sum(seen.threadTimers);
    if (!quiet) watch.seen.others.clear();
    return quiet;
  }));

  watch.seen = {};
  int wakeUps = 0;
  const auto end = std::chrono::steady_clock::now() + kIdleTime;
  for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT) == WAIT_OBJECT_0) {
      ++wakeUps;
    }
    PumpMessages();
  }
  std::printf("in %lld ms: %d wake-ups, %d ticks of the regular timer, %d of the main window's, %d caret blinks\n",
              static_cast<long long>(std::chrono::milliseconds(kIdleTime).count()), wakeUps, Sum(seen.threadTimers),
              seen.mainWindowTicks, seen.caretBlinks);
  for (const auto& [what, count] : seen.others) {
    ADD_FAILURE() << count << " times message 0x" << std::hex << what.first << " to a window of class " << what.second;
  }
  EXPECT_EQ(seen.threadTimers.size(), 1U) << "another thread timer runs";
  // A tick every 250 ms, give or take one at either end.
  constexpr int kTicksAtMost = 2 * 4 + 1;
  EXPECT_LE(Sum(seen.threadTimers), kTicksAtMost);
  EXPECT_LE(seen.mainWindowTicks, kTicksAtMost);
  // The caret of the focused field blinks twice a second.
  EXPECT_LE(seen.caretBlinks, kTicksAtMost / 2 + 1);
  EXPECT_LE(wakeUps, Sum(seen.threadTimers) + seen.mainWindowTicks + seen.caretBlinks);
}

}  // namespace
}  // namespace wexlorn::test
