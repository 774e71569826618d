#pragma once

#include "platform/Win32.h"
#include "platform/wnd/CEdit.h"
#include "platform/wnd/CListCtrl.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

#include <commctrl.h>

class l_KYTDlgMultiList;

/// The window of a multi-column list: a virtual list view in report view that draws every row from its letter's model,
/// keeps its header from widening hidden columns, and shows the cells' tooltips.
class WEXLORN_API l_KYTDlgMfcMultiList : public l_KYTDlgMfcCommonClass<CListCtrl> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcMultiList, CListCtrl)

  /// The timer that repaints the border and scroll bars after a change of contents.
  static constexpr UINT_PTR kRepaintTimer = 1;
  static constexpr UINT kRepaintDelay = 100;
  /// The header's former window procedure, kept on the header.
  static constexpr const wchar_t* kHeaderProcedure = L"DEFAULT_WNDPROC_HEADERCTRL";

  explicit l_KYTDlgMfcMultiList(l_KYTDlgMultiList* letter);
  ~l_KYTDlgMfcMultiList() override;

  void StartRepaintTimer();
  /// The header's row bounds on the screen, for the first-line rule; 0 without header.
  int HeaderHeight() const;
  /// Takes over the header's window procedure, once; a list view made hidden has no header before its first column.
  void SubclassHeader();

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void DrawItem(DRAWITEMSTRUCT* item) override;
  int OnCreate(CREATESTRUCTW* creation) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;
  void OnVScroll(UINT code, UINT position, HWND scrollBar) override;
  BOOL OnMouseWheel(UINT keys, short delta, CPoint screenPoint) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnRButtonDown(UINT keys, CPoint point) override;
  void OnKeyDown(UINT key, UINT repeats, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeats, UINT flags) override;
  void OnTimer(UINT_PTR id) override;
  int OnMouseActivate(HWND topLevel, UINT hitTest, UINT message) override;
  // The list view paints itself in every look, and asks for each row through DrawItem.
  BOOL OnEraseBkgnd(CDC* dc) override { return CListCtrl::OnEraseBkgnd(dc); }
  void OnPaint() override { CListCtrl::OnPaint(); }
  LRESULT OnPrint(CDC* dc, UINT flags) override { return CListCtrl::OnPrint(dc, flags); }

 private:
  l_KYTDlgMultiList* List() const;
  static LRESULT CALLBACK HeaderProcedure(HWND header, UINT message, WPARAM wParam, LPARAM lParam);
  /// Whether the native column already has the width that LVM_SETCOLUMNWIDTH asks for.
  bool KeepsColumnWidth(int column, LPARAM width) const;
  void RepaintFocusedAndSelectedRows();
  bool IsChild(HWND window) const;
  void DrawCell(HDC dc, int row, int column, const CRect& rowBounds, bool lastColumnDrawn);
  bool AnswerTooltip(NMTTDISPINFOW& info);

  wexlorn::UniqueImageList _images;
  int _iconSide = 16;
  UINT_PTR _repaintTimer = 0;
  bool _focusFromSpinner = false;
  std::wstring _tooltip;  ///< The text that the tooltip shows, which must outlive the notification.
};

/// The native label editor of the list, taken over so that it edits one cell where the letter placed it.
class WEXLORN_API l_KYTDlgMfcMultiListEdit : public l_KYTDlgMfcCommonClass<CEdit> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcMultiListEdit, CEdit)

  explicit l_KYTDlgMfcMultiListEdit(l_KYTDlgMultiList* letter);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnWindowPosChanging(WINDOWPOS* position) override;
  int OnMouseActivate(HWND, UINT, UINT) override { return MA_NOACTIVATE; }
  void OnDestroy() override;
  void PostNcDestroy() override { delete this; }

 private:
  l_KYTDlgMultiList* List() const;
  bool _cancelled = false;
};
