#pragma once

#include <memory>

#include "platform/Win32.h"

namespace wexlorn::test {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};

/// Owns a kernel handle.
using Handle = std::unique_ptr<void, HandleCloser>;

}  // namespace wexlorn::test
