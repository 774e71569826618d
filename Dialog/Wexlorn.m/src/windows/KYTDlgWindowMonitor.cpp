#include "wexlorn/windows/KYTDlgWindowMonitor.h"

#include <atomic>
#include <thread>

#include "core/LoadTime.h"
#include "core/Trace.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/WindowsUtilities.h"

using namespace wexlorn;

namespace {

constexpr DWORD kPeriod = 1000;

using GhostFunction = HWND(WINAPI*)(HWND);

GhostFunction LookUpGhostFunction() {
  // Looked up once, by whichever thread comes first; Wine has none.
  static const auto function = reinterpret_cast<GhostFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32"), "GhostWindowFromHungWindow")));
  return function;
}

std::atomic<int> traceCount = 0;

/// The monitor's traces show only with KYTDlgWindowMonitoringAllWindows.
#define TRACE_MONITOR(...)                                  \
  do {                                                      \
    if (AtLoad().traceWindowMonitoring) Print(__VA_ARGS__); \
  } while (false)

}  // namespace

struct KYTDlgWindowMonitor::Record {
  HWND mainWindow = nullptr;
  HWND dialogWindow = nullptr;
  UniqueKernelHandle stop{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
};

namespace {

void Watch(const std::shared_ptr<KYTDlgWindowMonitor::Record>& record) {
  const HWND main = record->mainWindow;
  const HWND dialog = record->dialogWindow;
  Print(":: WindowMonitoringThreadCode MainWindow=%p ProgressWindow=%p\n", static_cast<void*>(main),
        static_cast<void*>(dialog));
  while (WaitForSingleObject(record->stop.Get(), kPeriod) == WAIT_TIMEOUT) {
    TRACE_MONITOR("\n --------------------WaitForSingleObject WAIT_TIMEOUT ---------------------------\n");
    const HWND ghost = KYTDlgWindowMonitor::GhostOf(dialog);
    const HWND mainGhost = KYTDlgWindowMonitor::GhostOf(main);
    TRACE_MONITOR("WindowMonitoringThreadCode hGhost=%p hReal=%p hMainGhost=%p hMain=%p count=%d \n",
                  static_cast<void*>(ghost), static_cast<void*>(dialog), static_cast<void*>(mainGhost),
                  static_cast<void*>(main), ++traceCount);
    const HWND target = ghost ? ghost : dialog;
    const HWND foreground = GetForegroundWindow();
    const HWND owner = mainGhost ? mainGhost : main;
    const bool applicationInFront =
        GetWindowThreadProcessId(foreground, nullptr) == GetWindowThreadProcessId(owner, nullptr) ||
        (foreground && (foreground == mainGhost || foreground == ghost));
    if (applicationInFront && IsWindow(target) && IsWindowVisible(target)) {
      TRACE_MONITOR("before SetForeground\n");
      SetForegroundWindow(target);
      TRACE_MONITOR("WindowMonitoringThreadCode hCur=%p\n", static_cast<void*>(target));
    }
  }
  TRACE_MONITOR("\n --------------------WaitForSingleObject WAIT_OBJECT_0 ---------------------------\n");
}

}  // namespace

KYTDlgWindowMonitor::~KYTDlgWindowMonitor() {
  Stop();
}

bool KYTDlgWindowMonitor::IsOn() {
  return AtLoad().traceWindowMonitoring || (AtLoad().windowMonitoring && IsWindows7());
}

HWND KYTDlgWindowMonitor::GhostOf(HWND window) {
  const GhostFunction ghostOf = LookUpGhostFunction();
  return ghostOf && window ? ghostOf(window) : nullptr;
}

void KYTDlgWindowMonitor::Start(HWND mainWindow, HWND dialogWindow) {
  if (_running || !IsOn()) return;
  auto record = std::make_shared<Record>();
  record->mainWindow = IsWindow(mainWindow) && IsWindowVisible(mainWindow) ? mainWindow : nullptr;
  record->dialogWindow = IsWindow(dialogWindow) ? dialogWindow : nullptr;
  if (!record->stop.Get()) return;
  // The thread holds its record until it has seen its own event, however soon another start follows.
  std::thread(Watch, record).detach();
  _running = std::move(record);
}

void KYTDlgWindowMonitor::Stop() {
  if (const std::shared_ptr<Record> record = std::exchange(_running, nullptr)) SetEvent(record->stop.Get());
}
