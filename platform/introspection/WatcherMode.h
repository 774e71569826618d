#pragma once

#include "platform/Api.h"

/// Non-zero while an external watcher module is to follow the widgets.
WEXLORN_PLATFORM_API int isR5M();

namespace wexlorn {

/// Switches the watcher mode, which starts off. Callers keep their first answer, so a host sets it before it creates
/// its application object.
WEXLORN_PLATFORM_API void SetWatcherMode(bool active);

}  // namespace wexlorn
