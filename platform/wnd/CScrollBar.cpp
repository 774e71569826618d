#include "platform/wnd/CScrollBar.h"

BOOL CScrollBar::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SCROLLBAR", nullptr, style, rect, parent, id);
}

SCROLLINFO CScrollBar::GetScrollInfo(UINT mask) const {
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = mask;
  if (!::GetScrollInfo(GetSafeHwnd(), SB_CTL, &info)) {
    info = SCROLLINFO{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
  }
  return info;
}
