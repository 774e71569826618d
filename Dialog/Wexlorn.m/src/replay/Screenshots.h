#pragma once

#include <optional>

#include "platform/Win32.h"

namespace wexlorn {

/// The class of the image encoder of GDI+ that writes PNG files, when there is one. GDI+ must be started.
std::optional<CLSID> FindPngEncoder();

}  // namespace wexlorn
