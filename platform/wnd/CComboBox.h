#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"

/// A window of the system's combo-box class.
class WEXLORN_PLATFORM_API CComboBox : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CComboBox, CWnd)

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
  void SetCurSel(int index) { SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)); }
  BOOL GetDroppedState() const { return SendMessage(CB_GETDROPPEDSTATE) != 0; }
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
  /// The field, the button and the windows of the list and of the edit field. Zeros when the system refuses.
  COMBOBOXINFO GetComboBoxInfo() const;
};
