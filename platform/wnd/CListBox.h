#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"

/// A window of the system's list-box class.
class WEXLORN_PLATFORM_API CListBox : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CListBox, CWnd)

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  /// The item under a point in client coordinates; `outside` is set when the point lies below the last item.
  UINT ItemFromPoint(CPoint point, BOOL& outside) const;
  /// An empty rectangle when the item does not exist.
  CRect GetItemRect(int index) const;
  int GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
  void SetTopIndex(int index) { SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index)); }
};
