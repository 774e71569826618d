#pragma once

#include <memory>

#include "platform/Win32.h"
#include "wexlorn/Api.h"

/// The foreground monitor of a modal dialog box: while it runs, a thread of its own brings the dialog, or its ghost,
/// back to the foreground once a second when another window of the application came in front of it. It runs only
/// when KYTDlgWindowMonitoring (from Windows 7 on) or KYTDlgWindowMonitoringAllWindows, which also traces, was set at
/// load time.
class WEXLORN_API KYTDlgWindowMonitor {
 public:
  KYTDlgWindowMonitor() = default;
  ~KYTDlgWindowMonitor();
  KYTDlgWindowMonitor(const KYTDlgWindowMonitor&) = delete;
  KYTDlgWindowMonitor& operator=(const KYTDlgWindowMonitor&) = delete;

  static bool IsOn();
  /// The ghost that Windows shows in place of a hung window; null when there is none or the system cannot tell.
  static HWND GhostOf(HWND window);

  /// Starts a thread for the dialog window, unless one runs. `mainWindow` is kept only when it is a visible window.
  void Start(HWND mainWindow, HWND dialogWindow);
  /// Tells the running thread to end. Each thread has its own data, which it keeps until it has ended.
  void Stop();
  bool IsStarted() const { return _running != nullptr; }

  /// What one thread watches.
  struct Record;

 private:
  std::shared_ptr<Record> _running;
};
