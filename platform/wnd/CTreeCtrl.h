#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CWnd.h"

#include <commctrl.h>

/// A window of the common controls' tree-view class.
class WEXLORN_PLATFORM_API CTreeCtrl : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CTreeCtrl, CWnd)

  /// Loads the tree-view class first, once for the process.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  /// Null when the insertion fails.
  HTREEITEM InsertItem(const wchar_t* text, LPARAM data, HTREEITEM parent, HTREEITEM after);
  /// The entry under a point in client coordinates, and where on it the point lies (TVHT_ bits).
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
  }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
  LPARAM GetItemData(HTREEITEM item) const;
  /// The rectangle of the entry's text, or of its whole line; empty when the entry is not shown.
  CRect GetItemRect(HTREEITEM item, BOOL textOnly) const;
  UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
  UINT GetVisibleCount() const { return static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT)); }
  void SetItemState(HTREEITEM item, UINT state, UINT mask);
};
