/*
 * Receives the scroll-bar and wheel messages of a scrolling container but declares no scroll state
 * of its own: the origin, view and content lengths live in the letter.
 */
#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgContainer;

/// The native window of a scrolling container, with its two scroll bars.
class WEXLORN_API l_KYTDlgMfcContainer : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcContainer, CWnd)

  explicit l_KYTDlgMfcContainer(l_KYTDlgContainer* letter);
  ~l_KYTDlgMfcContainer() override;

  BOOL Create(const KYTUnicodeString& name, CWnd* parent, UINT id);

 protected:
  // The scroll message carries a thumb position in 16 bits, which is enough for the letter's bar
  // range of 32767.
  void OnHScroll(UINT code, UINT position, HWND scrollBar) override;
  void OnVScroll(UINT code, UINT position, HWND scrollBar) override;
  BOOL OnMouseWheel(UINT keys, short delta, CPoint screenPoint) override;

 private:
  l_KYTDlgContainer* Container() const;
};
