/*
 * Wraps list-view messages that need a structure or a prepared rectangle. In the rectangle queries
 * the caller's rectangle carries the request in and the answer out.
 */
#include "platform/wnd/CListCtrl.h"

BOOL CListCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  // The static runs the registration once; a failure is remembered and makes later calls return
  // FALSE.
  static const bool registered = [] {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  return registered && CWnd::Create(WC_LISTVIEWW, nullptr, style, rect, parent, id);
}

void CListCtrl::InsertColumn(int column, std::optional<int> width) {
  LVCOLUMNW description{};
  description.mask = LVCF_FMT | LVCF_TEXT | LVCF_SUBITEM;
  // Without LVCF_WIDTH the control ignores cx and picks its own default, so the bit is set just
  // when a width is given.
  if (width) {
    description.mask |= LVCF_WIDTH;
    description.cx = *width;
  }
  description.fmt = LVCFMT_LEFT;
  description.pszText = const_cast<wchar_t*>(L"");
  description.iSubItem = column;
  SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&description));
}

void CListCtrl::SetItemState(int row, UINT state, UINT mask) {
  LVITEMW item{};
  item.stateMask = mask;
  item.state = state;
  SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

bool CListCtrl::GetItemRect(int row, CRect& rect, int code) const {
  // LVM_GETITEMRECT reads the wanted part from the left field before it overwrites the rectangle.
  rect = CRect(code, 0, 0, 0);
  return SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)) != 0;
}

bool CListCtrl::GetSubItemRect(int row, int column, int code, CRect& rect) const {
  // Here the left field holds the part and the top field the column.
  rect = CRect(code, column, 0, 0);
  return SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)) != 0;
}
