#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgToolBar;

/// The window of a tool bar. Its items' windows are its children; it draws what shows between them: the raised
/// border, the grip, the separators and the chevron of a truncated bar. A press on it starts a drag, and a double
/// click floats a docked bar or docks a floating one.
class WEXLORN_API l_KYTDlgMfcToolBar : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcToolBar, CWnd)

  explicit l_KYTDlgMfcToolBar(l_KYTDlgToolBar* letter);

  BOOL Create(const KYTUnicodeString& title, CWnd* parent, UINT id);

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void DefaultPaint() override;
  bool PrintHook(HDC dc) override;
  /// What lies under its border and separators is the background of the bar that holds it, painted first.
  bool FillsOwnBackground() const override { return false; }
  /// Without its letter, the window draws nothing on the newer path, and prints as the system does.
  void OnPaint() override;
  LRESULT OnPrint(CDC* dc, UINT flags) override;

 private:
  l_KYTDlgToolBar* ToolBar() const;
  /// Whether the bar runs along a top or bottom bar.
  bool IsHorizontal() const;
  bool HasVisibleGrip() const;
  /// A press (`toggle` false) or a double click on the bar's surface; false leaves it to the default processing.
  bool OnPress(CPoint point, bool toggle);
};
