/*
 * Creates a combo box from the system's window class and queries its layout.
 */
#include "platform/wnd/CComboBox.h"

BOOL CComboBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"COMBOBOX", nullptr, style, rect, parent, id);
}

COMBOBOXINFO CComboBox::GetComboBoxInfo() const {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (!::GetComboBoxInfo(GetSafeHwnd(), &info)) {
    // After a failure the caller gets null handles and empty rectangles.
    info = COMBOBOXINFO{};
    info.cbSize = sizeof info;
  }
  return info;
}
