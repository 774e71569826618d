#pragma once

#include "platform/wnd/CEdit.h"
#include "wexlorn/Api.h"

class l_KYTDlgMfcSpinner;

/// The edit field of a spinner, a child of its arrows window. Up and Down step the spinner from here too, and Enter
/// and Tab take the typed text.
class WEXLORN_API l_KYTDlgMfcSpinnerEdit : public CEdit {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSpinnerEdit, CEdit)

  explicit l_KYTDlgMfcSpinnerEdit(l_KYTDlgMfcSpinner& arrows) : _arrows(arrows) {}

  BOOL Create(DWORD style, const CRect& rect, UINT id);

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  /// A spinner without its field is no spinner: the letter hears of it as of a refused window.
  void OnCreateRefused() override;
  void OnKeyDown(UINT key, UINT repeats, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeats, UINT flags) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnSetFocus(HWND previous) override;

 private:
  l_KYTDlgMfcSpinner& _arrows;
};
