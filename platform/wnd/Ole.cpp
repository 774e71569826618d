#include "platform/wnd/Ole.h"

#include <ole2.h>

#include <atomic>
#include <utility>

#include "platform/wnd/COleMessageFilter.h"

namespace {

// A plain pointer, because OLE must not be called from thread-local destructors, which run under the loader lock.
thread_local COleMessageFilter* threadFilter = nullptr;

std::atomic<bool> userIsInControl = true;

}  // namespace

BOOL AfxOleInit() {
  if (threadFilter) return TRUE;
  if (FAILED(::OleInitialize(nullptr))) return FALSE;
  threadFilter = new COleMessageFilter;
  threadFilter->Register();
  return TRUE;
}

void AfxOleTerm() {
  if (!threadFilter) return;
  delete std::exchange(threadFilter, nullptr);
  ::OleUninitialize();
}

COleMessageFilter* AfxOleGetMessageFilter() {
  return threadFilter;
}

void AfxOleSetUserCtrl(BOOL userControl) {
  userIsInControl = userControl != FALSE;
}

BOOL AfxOleGetUserCtrl() {
  return userIsInControl;
}
