/*
 * Keeps one process-wide table from window handles to entries, and takes the exclusive lock for
 * the length of each look-up or change. Find returns a copy, which stays usable after the lock is
 * gone but may be outdated by then.
 */
#include "platform/wnd/HandleMap.h"

#include "platform/wnd/CWnd.h"

namespace wexlorn {

class HandleMap::Guard {
 public:
  explicit Guard(SRWLOCK& lock) : _lock(lock) { ::AcquireSRWLockExclusive(&_lock); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() { ::ReleaseSRWLockExclusive(&_lock); }

 private:
  SRWLOCK& _lock;
};

HandleMap& HandleMap::Instance() {
  // Never freed: windows get messages while other modules shut down.
  static auto& map = *new HandleMap;
  return map;
}

HandleMap::Entry HandleMap::Find(HWND handle) {
  const Guard guard(_lock);
  const auto found = _entries.find(handle);
  return found == _entries.end() ? Entry() : found->second;
}

void HandleMap::Set(HWND handle, CWnd* window, WNDPROC classProcedure) {
  const Guard guard(_lock);
  Entry& entry = _entries[handle];
  // The right side is built before the assignment, so the old drop target is read first and
  // survives; a fresh entry passes on null.
  entry = {window, classProcedure, ::GetCurrentThreadId(), entry.dropTarget};
}

void HandleMap::Erase(HWND handle) {
  const Guard guard(_lock);
  _entries.erase(handle);
}

void HandleMap::SetDropTarget(HWND handle, COleDropTarget* target) {
  const Guard guard(_lock);
  if (const auto found = _entries.find(handle); found != _entries.end()) found->second.dropTarget = target;
}

void HandleMap::ForgetDropTarget(HWND handle, const COleDropTarget* target) {
  const Guard guard(_lock);
  if (const auto found = _entries.find(handle); found != _entries.end() && found->second.dropTarget == target) {
    found->second.dropTarget = nullptr;
  }
}

HandleMap::StandIns& HandleMap::ThreadStandIns() {
  const Guard guard(_lock);
  // The reference outlives the lock: when other threads insert, unordered_map may rehash, but its
  // elements stay in place.
  return _standIns[::GetCurrentThreadId()];
}

}  // namespace wexlorn
