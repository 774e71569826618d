#include "bars/DesktopFrame.h"

#include "platform/wnd/UniqueHandle.h"

namespace wexlorn {

// The halftone alone inverts the frame: a white brush would only erase an earlier frame, and each blink draws and
// erases its own.
void InvertOnDesktop(const CRect& rect, int thickness) {
  const HWND desktop = GetDesktopWindow();
  const bool locked = LockWindowUpdate(desktop) != FALSE;
  if (const HDC dc = GetDCEx(desktop, nullptr, DCX_WINDOW | DCX_CACHE | (locked ? DCX_LOCKWINDOWUPDATE : 0))) {
    static const WORD kHalftone[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    const UniqueBitmap pattern(CreateBitmap(8, 8, 1, 1, kHalftone));
    const UniqueBrush halftone(CreatePatternBrush(pattern.Get()));
    const HGDIOBJ before = SelectObject(dc, halftone.Get());
    const int w = rect.Width();
    const int h = rect.Height();
    if (thickness <= 0 || 2 * thickness >= w || 2 * thickness >= h) {
      PatBlt(dc, rect.left, rect.top, w, h, PATINVERT);
    } else {
      PatBlt(dc, rect.left, rect.top, w, thickness, PATINVERT);
      PatBlt(dc, rect.left, rect.bottom - thickness, w, thickness, PATINVERT);
      PatBlt(dc, rect.left, rect.top + thickness, thickness, h - 2 * thickness, PATINVERT);
      PatBlt(dc, rect.right - thickness, rect.top + thickness, thickness, h - 2 * thickness, PATINVERT);
    }
    SelectObject(dc, before);
    ReleaseDC(desktop, dc);
  }
  if (locked) LockWindowUpdate(nullptr);
}

}  // namespace wexlorn
