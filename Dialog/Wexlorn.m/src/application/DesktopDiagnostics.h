#pragma once

// What the idle time of the UI thread checks and traces for developers, and the desktop's own tracking of the focus.

namespace wexlorn {

/// Warns once in the process of visible sibling windows that overlap, when asked to.
void DetectOverlaps();

/// Prints the focus window each time it has changed, when asked to.
void TraceFocusOnIdle();

/// Lets the touch keyboard follow the keyboard focus. Nothing happens where the system has no such keyboard.
void TrackFocusForTouchKeyboard();

}  // namespace wexlorn
