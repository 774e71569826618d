#pragma once

#include "platform/Win32.h"
#include "platform/wnd/CWnd.h"

namespace wexlorn {

/// The message that a window object is handling, for as long as it does. Private to the platform.
class CurrentMessage {
 public:
  CurrentMessage(CWnd& target, WNDPROC classProcedure, const MSG& message);
  CurrentMessage(const CurrentMessage&) = delete;
  CurrentMessage& operator=(const CurrentMessage&) = delete;
  ~CurrentMessage() { _innermost = _outer; }

  /// The calling thread's innermost one, or null outside handlers.
  static CurrentMessage* Get();

  const CWnd::Watch target;
  const WNDPROC classProcedure;
  const MSG message;
  /// What the last call of CWnd::Default returned.
  LRESULT defaultResult = 0;

 private:
  // Kept as a reference because each look-up of a thread-local variable is a function call.
  CurrentMessage*& _innermost;
  CurrentMessage* _outer;
};

}  // namespace wexlorn
