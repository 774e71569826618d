#include "platform/wnd/CListBox.h"

#include <algorithm>

BOOL CListBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"LISTBOX", nullptr, style, rect, parent, id);
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
  const auto answer = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
  outside = HIWORD(answer);
  // The answer holds the index's low 16 bits only. The item lies in the shown page, which starts at the top item or
  // the one before it, so the rest of the index follows from there.
  const int from = std::max(GetTopIndex() - 1, 0);
  return static_cast<UINT>(from) + ((LOWORD(answer) - static_cast<UINT>(from)) & 0xFFFFU);
}

CRect CListBox::GetItemRect(int index) const {
  CRect rect;
  if (SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) == LB_ERR) {
    rect = CRect();
  }
  return rect;
}
