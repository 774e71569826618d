/*
 * Attaches the tab-group client area to the MDI client.
 */
#include "platform/wnd/CMDIFrameWndEx.h"

BOOL CMDIFrameWndEx::OnCreateClient(CREATESTRUCTW* creation) {
  if (!CMDIFrameWnd::OnCreateClient(creation)) return FALSE;
  // A repeated call keeps the first subclassing.
  return _clientArea.GetSafeHwnd() || _clientArea.SubclassWindow(GetMDIClient());
}
