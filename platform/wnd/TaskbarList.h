#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"

#include <shobjidl.h>

namespace wexlorn {

/// The process's one taskbar list, made and initialised on first use; null while the system offers none, and asked
/// again at the next call. It is never released: that would come after the end of COM.
WEXLORN_PLATFORM_API ITaskbarList3* SystemTaskbarList();

}  // namespace wexlorn
