#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/ComPtr.h"

#include <objidl.h>

/// Decides what a thread does while one of its COM calls is refused or takes long. The windows keep painting.
class WEXLORN_PLATFORM_API COleMessageFilter {
 public:
  COleMessageFilter();
  COleMessageFilter(const COleMessageFilter&) = delete;
  COleMessageFilter& operator=(const COleMessageFilter&) = delete;
  ~COleMessageFilter();

  /// Becomes the calling thread's filter; Revoke puts the previous one back.
  BOOL Register();
  void Revoke();

  /// Whether the user is asked once a busy server has put a call off for the delay. Otherwise it is tried again.
  void EnableBusyDialog(BOOL enable = TRUE);
  /// Whether input during a call that has lasted for the delay is dropped, and the user told why.
  void EnableNotRespondingDialog(BOOL enable = TRUE);
  void SetMessagePendingDelay(DWORD milliseconds);

  /// No reference is added.
  IMessageFilter* GetInterface() const;

 private:
  class Filter;

  wexlorn::ComPtr<Filter> _filter;
  wexlorn::ComPtr<IMessageFilter> _previous;
  bool _registered = false;
};
