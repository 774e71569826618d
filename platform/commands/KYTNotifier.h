#pragma once

#include <cstdint>
#include <functional>

#include "platform/Api.h"

/// The platform's share of the UI thread's idle time.
class WEXLORN_PLATFORM_API KYTNotifier {
 public:
  /// Never reused; 0 is none.
  using WorkProcId = std::uint64_t;

  /// The application's notifier. It always exists.
  static KYTNotifier* const KYTAppInt;

  /// Has `work` run once at the next idle time, and wakes the message loop for it.
  static WorkProcId AddWorkProc(std::function<void()> work);
  /// Does nothing when the procedure has started already.
  static void RemoveWorkProc(WorkProcId id);
  static bool HasWorkProcs();

  /// Called by the message loop at idle time. Runs the work procedures that were waiting, oldest first, then the
  /// delayed destructions that are due. A procedure that is added meanwhile waits for the next call, which may come
  /// from inside a procedure.
  static void ExecWorkProcCB();

  /// Makes sure that a loop waiting for a message comes round to idle time again.
  static void RequestIdle();
};
