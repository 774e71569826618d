#pragma once

#include "platform/wnd/CRect.h"

namespace wexlorn {

/// Inverts a frame of `thickness` pixels along the edges of a screen rectangle, or the whole of it for 0, with the
/// halftone pattern on the desktop; drawn twice, it is gone. The drag of a sash and the blinking of a tool bar show it.
void InvertOnDesktop(const CRect& rect, int thickness);

}  // namespace wexlorn
