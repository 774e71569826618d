#pragma once

#include "wexlorn/Api.h"

/// Timers that need no window. Any thread may register and unregister; the callbacks run on the UI thread, whenever
/// that dispatches messages.
class WEXLORN_API KYTDlgTimer {
 public:
  using Callback = void (*)(unsigned int id, void* data);

  /// Returns the timer's id, or 0 when it could not be started. `notInUpdateDisplay` keeps the timer from firing
  /// while the host forces a repaint. A timer that does not repeat stays registered after it has fired.
  static unsigned int Register(unsigned int milliseconds, Callback callback, void* data, int repeat,
                               int notInUpdateDisplay);
  /// Returns 1 when the id was registered. A timer's own callback may call it.
  static int Unregister(unsigned int id);

  /// Makes the calling thread the one on which all timers fire. At first that is the thread that loaded the library.
  static void MoveToCallingThread();
};
