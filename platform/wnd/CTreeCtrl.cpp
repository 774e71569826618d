#include "platform/wnd/CTreeCtrl.h"

#include <commctrl.h>

BOOL CTreeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  static const bool loaded = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  return loaded && CWnd::Create(WC_TREEVIEWW, nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, LPARAM data, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCTW insertion{};
  insertion.hParent = parent;
  insertion.hInsertAfter = after;
  insertion.item.mask = TVIF_TEXT | TVIF_PARAM;
  insertion.item.pszText = const_cast<wchar_t*>(text);
  insertion.item.lParam = data;
  return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insertion)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  TVHITTESTINFO test{};
  test.pt = point;
  auto* item = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&test)));
  if (flags) *flags = test.flags;
  return item;
}

LPARAM CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEMW entry{};
  entry.mask = TVIF_PARAM | TVIF_HANDLE;
  entry.hItem = item;
  return SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&entry)) ? entry.lParam : 0;
}

CRect CTreeCtrl::GetItemRect(HTREEITEM item, BOOL textOnly) const {
  // The request carries the entry in the rectangle's first bytes.
  RECT rect{};
  *reinterpret_cast<HTREEITEM*>(&rect) = item;
  if (!item || !SendMessage(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&rect))) return CRect();
  return CRect(rect);
}

void CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  TVITEMW entry{};
  entry.mask = TVIF_STATE | TVIF_HANDLE;
  entry.hItem = item;
  entry.state = state;
  entry.stateMask = mask;
  SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&entry));
}
