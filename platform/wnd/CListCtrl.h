#pragma once

#include <optional>
#include <string>

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/UniqueHandle.h"

#include <commctrl.h>

namespace wexlorn {
using UniqueImageList = UniqueHandle<HIMAGELIST, FreeWith<::ImageList_Destroy>>;
}  // namespace wexlorn

/// A window of the common controls' list-view class.
class WEXLORN_PLATFORM_API CListCtrl : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CListCtrl, CWnd)

  /// Registers the class first, once for the process.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  HWND GetHeaderCtrl() const { return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)); }
  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
  /// For a virtual list: the rows that it shows, without moving the scroll position.
  void SetItemCountEx(int count, DWORD flags = LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL) {
    SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(count), static_cast<LPARAM>(flags));
  }
  int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
  void SetColumnWidth(int column, int width) { SendMessage(LVM_SETCOLUMNWIDTH, column, width); }
  /// Inserts a column with no title, `width` pixels wide, or of the list view's default width without one.
  void InsertColumn(int column, std::optional<int> width = std::nullopt);
  int GetStringWidth(const wchar_t* text) const {
    return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
  }
  /// `state` for the bits of `mask`; row -1 is every row.
  void SetItemState(int row, UINT state, UINT mask);
  UINT GetItemState(int row, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(row), static_cast<LPARAM>(mask)));
  }
  int GetSelectedCount() const { return static_cast<int>(SendMessage(LVM_GETSELECTEDCOUNT)); }
  int GetNextItem(int row, int flags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(row), MAKELPARAM(flags, 0)));
  }
  /// `code` is LVIR_BOUNDS, LVIR_ICON or LVIR_LABEL. False for a row that does not exist.
  bool GetItemRect(int row, CRect& rect, int code) const;
  bool GetSubItemRect(int row, int column, int code, CRect& rect) const;
  int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
  int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
  void Scroll(int dx, int dy) { SendMessage(LVM_SCROLL, static_cast<WPARAM>(dx), dy); }
  bool EnsureVisible(int row) { return SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE) != 0; }
  void RedrawItems(int first, int last) { SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(first), last); }
  DWORD SetExtendedStyle(DWORD style) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
  }
  HWND EditLabel(int row) { return reinterpret_cast<HWND>(SendMessage(LVM_EDITLABELW, static_cast<WPARAM>(row))); }
  HWND GetEditControl() const { return reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)); }
  /// Fills the hit-test structure from its point, and returns the row or -1.
  int SubItemHitTest(LVHITTESTINFO& hit) const {
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  }
  void SetImageList(HIMAGELIST images, int kind) {
    SendMessage(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(images));
  }
};
