#pragma once

#include "platform/wnd/CRect.h"

namespace wexlorn {

/// The desktop, locked against the updates of other windows for as long as this lives when the system allows it, so
/// that what windows repaint between two inversions leaves no trail of a frame.
class DesktopOverlay {
 public:
  DesktopOverlay();
  ~DesktopOverlay();
  DesktopOverlay(const DesktopOverlay&) = delete;
  DesktopOverlay& operator=(const DesktopOverlay&) = delete;

  /// Inverts a frame of `thickness` pixels along the edges of a screen rectangle, or the whole of it for 0, with the
  /// halftone pattern; drawn twice, it is gone.
  void Invert(const CRect& rect, int thickness) const;

 private:
  bool _locked;
};

/// One inversion under a lock of its own: the blinking of a tool bar shows it.
void InvertOnDesktop(const CRect& rect, int thickness);

}  // namespace wexlorn
