#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"

/// A window of the system's edit class.
class WEXLORN_PLATFORM_API CEdit : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CEdit, CWnd)

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  void GetSel(int& start, int& end) const;
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void SetReadOnly(BOOL readOnly);
  int GetLineCount() const;
  int GetFirstVisibleLine() const;
  void LineScroll(int lines, int characters = 0);
  /// The line's text, without its break.
  std::wstring GetLine(int index) const;
  CRect GetRect() const;
};

/// A window of the system's rich-edit class, which the first one loads.
class WEXLORN_PLATFORM_API CRichEditCtrl : public CEdit {
 public:
  WEXLORN_RUNTIME_CLASS(CRichEditCtrl, CEdit)

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
};
