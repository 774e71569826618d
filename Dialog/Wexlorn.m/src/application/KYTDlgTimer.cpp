#include "wexlorn/application/KYTDlgTimer.h"

#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/Win32.h"

namespace {

/// The two message-only windows that carry the native timers, made on the calling thread.
struct KYTDlgTimerWindows {
  KYTDlgTimerWindows() {
    if (quiet) SetPropW(quiet, L"NO_UPDATE_DISPLAY", reinterpret_cast<HANDLE>(1));
  }

  static HWND Create() {
    static const ATOM windowClass = [] {
      WNDCLASSEXW description = {};
      description.cbSize = sizeof description;
      description.lpfnWndProc = DefWindowProcW;
      description.lpszClassName = kClassName;
      return RegisterClassExW(&description);
    }();
    if (!windowClass) return nullptr;
    return CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  }

  static constexpr wchar_t kClassName[] = L"KYTDLGTIMER_WINDOW";
  HWND ordinary = Create();
  HWND quiet = Create();  ///< `UpdateDisplay` drops its messages.
};

struct Timer {
  unsigned int milliseconds;
  KYTDlgTimer::Callback callback;
  void* data;
  bool repeats;
  bool isQuiet;
  bool isRunning = false;
};

class Registry {
 public:
  static Registry& Instance() {
    static Registry& registry = *new Registry;  // Outlives the static destructors that unregister.
    return registry;
  }

  unsigned int Add(Timer timer) {
    const std::scoped_lock lock(_mutex);
    while (_timers.contains(_lastId)) _lastId = _lastId == std::numeric_limits<unsigned int>::max() ? 1 : _lastId + 1;
    if (!Start(_lastId, timer)) return 0;
    _timers.emplace(_lastId, timer);
    return _lastId;
  }

  bool Remove(unsigned int id) {
    const std::scoped_lock lock(_mutex);
    auto entry = _timers.extract(id);
    if (entry) Stop(id, entry.mapped());
    return !entry.empty();
  }

  void MoveToCallingThread() {
    const std::scoped_lock lock(_mutex);
    if (GetWindowThreadProcessId(_windows.ordinary, nullptr) == GetCurrentThreadId()) return;

    const KYTDlgTimerWindows former = std::exchange(_windows, {});
    for (auto& [id, timer] : _timers) {
      if (timer.isRunning) Start(id, timer);
    }
    // Only its own thread can destroy a window, whose timers then go with it.
    for (const HWND window : {former.ordinary, former.quiet}) {
      if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    }
  }

 private:
  HWND WindowOf(const Timer& timer) const { return timer.isQuiet ? _windows.quiet : _windows.ordinary; }

  bool Start(unsigned int id, Timer& timer) {
    timer.isRunning = _windows.ordinary && _windows.quiet && SetTimer(WindowOf(timer), id, timer.milliseconds, OnTimer);
    return timer.isRunning;
  }

  void Stop(unsigned int id, Timer& timer) {
    if (std::exchange(timer.isRunning, false)) KillTimer(WindowOf(timer), id);
  }

  /// A copy of the timer that is due, since its callback runs unlocked and may unregister it.
  std::optional<Timer> TakeDue(HWND window, unsigned int id) {
    const std::scoped_lock lock(_mutex);
    const auto found = _timers.find(id);
    if (found == _timers.end()) return std::nullopt;
    Timer& timer = found->second;
    if (!timer.isRunning || WindowOf(timer) != window) return std::nullopt;
    // Stopped first, because the callback may dispatch messages.
    if (!timer.repeats) Stop(id, timer);
    return timer;
  }

  static void CALLBACK OnTimer(HWND window, UINT, UINT_PTR nativeId, DWORD) {
    const auto id = static_cast<unsigned int>(nativeId);
    const std::optional<Timer> timer = Instance().TakeDue(window, id);
    if (timer && timer->callback) timer->callback(id, timer->data);
  }

  std::mutex _mutex;
  KYTDlgTimerWindows _windows;
  std::unordered_map<unsigned int, Timer> _timers;
  unsigned int _lastId = 1;
};

// The windows are to belong to the loading thread, whichever thread registers first.
[[maybe_unused]] const Registry& kMadeAtLoad = Registry::Instance();

}  // namespace

unsigned int KYTDlgTimer::Register(unsigned int milliseconds, Callback callback, void* data, int repeat,
                                   int notInUpdateDisplay) {
  return Registry::Instance().Add({milliseconds, callback, data, repeat != 0, notInUpdateDisplay != 0});
}

int KYTDlgTimer::Unregister(unsigned int id) {
  return Registry::Instance().Remove(id);
}

void KYTDlgTimer::MoveToCallingThread() {
  Registry::Instance().MoveToCallingThread();
}
