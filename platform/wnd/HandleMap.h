#pragma once

#include <memory>
#include <unordered_map>

#include "platform/Win32.h"

class COleDropTarget;
class CWnd;

namespace wexlorn {

/// Finds the window object of a native window. Private to the platform; any thread may use it.
class HandleMap {
 public:
  struct Entry {
    /// Null when the object let go while a later subclass still passes messages through our procedure.
    CWnd* window = nullptr;
    /// Null when the window is not in the map.
    WNDPROC classProcedure = nullptr;
    DWORD thread = 0;
    /// The drop target registered for the window, which is revoked as the window goes.
    COleDropTarget* dropTarget = nullptr;
  };

  static HandleMap& Instance();

  Entry Find(HWND handle);
  /// Keeps the entry's drop target.
  void Set(HWND handle, CWnd* window, WNDPROC classProcedure);
  void Erase(HWND handle);
  /// Only for a window in the map.
  void SetDropTarget(HWND handle, COleDropTarget* target);
  /// Only when `target` is the one set.
  void ForgetDropTarget(HWND handle, const COleDropTarget* target);

  /// The calling thread's stand-ins, which only that thread touches.
  using StandIns = std::unordered_map<HWND, std::unique_ptr<CWnd>>;
  StandIns& ThreadStandIns();

 private:
  class Guard;

  // Every message takes this lock, and it is several times cheaper than the standard library's.
  SRWLOCK _lock = SRWLOCK_INIT;
  std::unordered_map<HWND, Entry> _entries;
  std::unordered_map<DWORD, StandIns> _standIns;
};

}  // namespace wexlorn
