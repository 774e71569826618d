#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

/// The native window of a frame, and the client window of a dialog box that lies inside another window.
class WEXLORN_API l_KYTDlgMfcFrame : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcFrame, CWnd)

  /// `style` holds the look: the frame's, or `KYTDlgFraNoFrame` for the client window of a dialog box or a document.
  l_KYTDlgMfcFrame(l_KYTDialog* letter, KYTULONG64 style);
  ~l_KYTDlgMfcFrame() override;

  BOOL Create(const KYTUnicodeString& title, CWnd* parent, UINT id);
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnHScroll(UINT code, UINT position, HWND scrollBar) override;
  void OnVScroll(UINT code, UINT position, HWND scrollBar) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnParentNotify(UINT event, LPARAM lParam) override;
  void OnSetFocus(HWND previous) override;
  void DefaultPaint() override;
  bool PrintHook(HDC dc) override;

 private:
  bool IsTitled() const;
  bool HasBorder() const;
  /// Answers WM_VKEYTOITEM for an owner list box among the children.
  LRESULT OnVKeyToItem(UINT key, HWND list, int caret);
  void ScrollFromBar(UINT code, UINT position, HWND scrollBar);

  KYTULONG64 _style;
};
