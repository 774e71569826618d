#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"

/// A window of the system's scroll-bar class, which scrolls nothing by itself: its parent hears of each action.
class WEXLORN_PLATFORM_API CScrollBar : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CScrollBar, CWnd)

  /// `style` holds SBS_HORZ or SBS_VERT beside the window styles.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  /// The parts named by `mask`; all of them, the track position included, by default.
  SCROLLINFO GetScrollInfo(UINT mask = SIF_ALL) const;
  /// Applies the parts that `info.fMask` names.
  void SetScrollInfo(const SCROLLINFO& info, BOOL redraw = TRUE) {
    ::SetScrollInfo(GetSafeHwnd(), SB_CTL, &info, redraw);
  }
  void SetScrollPos(int position, BOOL redraw = TRUE) { ::SetScrollPos(GetSafeHwnd(), SB_CTL, position, redraw); }
};
