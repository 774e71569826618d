/*
 * Gives a container letter a child window with scroll bars, and turns the window's scroll and
 * wheel messages into calls on that letter.
 */
#include "wexlorn/layout/l_KYTDlgMfcContainer.h"

#include "wexlorn/layout/l_KYTDlgContainer.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

l_KYTDlgMfcContainer::l_KYTDlgMfcContainer(l_KYTDlgContainer* letter) : l_KYTDlgMfcCommonClass(letter) {}

l_KYTDlgMfcContainer::~l_KYTDlgMfcContainer() = default;

l_KYTDlgContainer* l_KYTDlgMfcContainer::Container() const {
  // The cast holds because the constructor accepts nothing but a container. The handlers test the
  // result for null before they scroll.
  return static_cast<l_KYTDlgContainer*>(GetLetter());
}

// The window starts hidden, as WS_VISIBLE isn't among the styles, and with a small provisional
// rectangle of 29 by 22. A missing class name or parent gives FALSE.
BOOL l_KYTDlgMfcContainer::Create(const KYTUnicodeString& name, CWnd* parent, UINT id) {
  const wchar_t* className = GetWindowClassName(CS_DBLCLKS | CS_PARENTDC);
  if (!className || !parent) return FALSE;
  DWORD style = WS_CHILD | WS_VSCROLL | WS_HSCROLL;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  return CWnd::Create(className, name.c_str(), style, CRect(1, 1, 30, 23), parent, id);
}

// A scroll bar among the children reports to its own letter; only the window's own bars scroll the container.
void l_KYTDlgMfcContainer::OnHScroll(UINT code, UINT position, HWND scrollBar) {
  if (wexlorn::ReportScroll(scrollBar, code, position)) return;
  if (Container()) Container()->ScrollHorz(static_cast<int>(code), static_cast<int>(position));
}

void l_KYTDlgMfcContainer::OnVScroll(UINT code, UINT position, HWND scrollBar) {
  if (wexlorn::ReportScroll(scrollBar, code, position)) return;
  if (Container()) Container()->ScrollVert(static_cast<int>(code), static_cast<int>(position));
}

// One line for each message, however far the wheel turned.
BOOL l_KYTDlgMfcContainer::OnMouseWheel(UINT keys, short delta, CPoint screenPoint) {
  // The common handler runs first, and its answer is returned whether or not the container
  // scrolls.
  const BOOL handled = l_KYTDlgMfcCommonClass::OnMouseWheel(keys, delta, screenPoint);
  if (delta != 0 && Container()) Container()->ScrollVert(delta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
  return handled;
}
