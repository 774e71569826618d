/*
 * Gives the scroll bar window its own class name at creation, and passes scroll messages from a
 * window handle to the linked letter.
 */
#include "wexlorn/controls/l_KYTDlgMfcScrollBar.h"

#include "wexlorn/controls/l_KYTDlgScrollBar.h"

BOOL l_KYTDlgMfcScrollBar::PreCreateWindow(CREATESTRUCTW& creation) {
  return wexlorn::RenameWindowClass(creation, GetThisClass()->name, GetLetter());
}

bool wexlorn::ReportScroll(HWND scrollBar, UINT code, UINT position) {
  if (!scrollBar || !CWnd::FromHandleAs<l_KYTDlgMfcScrollBar>(scrollBar)) return false;
  auto* letter = static_cast<l_KYTDlgScrollBar*>(LetterLink::LetterOf(scrollBar));
  // A known scroll bar without a letter still returns true.
  if (letter) letter->OnScroll(static_cast<int>(code), static_cast<int>(position));
  return true;
}
