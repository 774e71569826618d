#pragma once

#include "platform/Win32.h"

namespace Gdiplus {
class Bitmap;
}

namespace wexlorn {

/// A cursor of the image, enlarged to the user's cursor size, which the caller destroys; or null.
HCURSOR MakeNativeCursor(Gdiplus::Bitmap& image, POINT hotSpot);

/// How many cursors went through a temporary file.
int CursorFileCount();

}  // namespace wexlorn
