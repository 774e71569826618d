#pragma once

#include "platform/wnd/CProgressCtrl.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

/// The window of a progress bar: the system's progress control, painted flat by the library.
class WEXLORN_API l_KYTDlgMfcProgress : public l_KYTDlgMfcCommonClass<CProgressCtrl> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcProgress, CProgressCtrl)
  using l_KYTDlgMfcCommonClass::l_KYTDlgMfcCommonClass;

  static constexpr COLORREF kDoneColour = RGB(6, 176, 37);
  static constexpr COLORREF kToDoColour = RGB(230, 230, 230);

  /// The first column past the done part, in a client area `width` pixels wide.
  static int Boundary(int width, int low, int high, int position);

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnPaint() override;
  bool PrintHook(HDC dc) override;

 private:
  void Paint(HDC dc) const;
};
