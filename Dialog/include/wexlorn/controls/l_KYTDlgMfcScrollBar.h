#pragma once

#include "platform/wnd/CScrollBar.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

/// The window of a scroll bar: the system's, which draws itself. Its parent hands its scroll messages to the letter.
class WEXLORN_API l_KYTDlgMfcScrollBar : public l_KYTDlgMfcCommonClass<CScrollBar> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcScrollBar, CScrollBar)
  using l_KYTDlgMfcCommonClass::l_KYTDlgMfcCommonClass;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnEraseBkgnd(CDC* dc) override { return CScrollBar::OnEraseBkgnd(dc); }
  void OnPaint() override { CScrollBar::OnPaint(); }
  LRESULT OnPrint(CDC* dc, UINT flags) override { return CScrollBar::OnPrint(dc, flags); }
};
