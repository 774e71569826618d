#include "platform/wnd/CListBox.h"

BOOL CListBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"LISTBOX", nullptr, style, rect, parent, id);
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
  const auto answer = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
  outside = HIWORD(answer);
  return LOWORD(answer);
}

CRect CListBox::GetItemRect(int index) const {
  CRect rect;
  if (SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) == LB_ERR) {
    rect = CRect();
  }
  return rect;
}
