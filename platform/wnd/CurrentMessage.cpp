/*
 * Keeps a per-thread stack of handled messages; `_innermost` must be bound before `_outer`,
 * because the exchange that fills `_outer` already works through it.
 */
#include "platform/wnd/CurrentMessage.h"

#include <utility>

namespace wexlorn {
namespace {

thread_local CurrentMessage* innermost = nullptr;

}  // namespace

CurrentMessage::CurrentMessage(CWnd& target, WNDPROC classProcedure, const MSG& message)
    : target(&target),
      classProcedure(classProcedure),
      message(message),
      _innermost(innermost),
      _outer(std::exchange(_innermost, this)) {}

CurrentMessage* CurrentMessage::Get() {
  return innermost;
}

}  // namespace wexlorn
