#pragma once

#include "platform/Api.h"
#include "platform/wnd/CMDIClientAreaWnd.h"
#include "platform/wnd/CMDIFrameWnd.h"

/// An MDI frame whose client may arrange its children as tabs in tab groups.
class WEXLORN_PLATFORM_API CMDIFrameWndEx : public CMDIFrameWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CMDIFrameWndEx, CMDIFrameWnd)

  CMDIClientAreaWnd& GetClientArea() { return _clientArea; }
  const CMDIClientAreaWnd& GetClientArea() const { return _clientArea; }
  /// Puts the children into tab groups, or gives them back the system's arrangement.
  void EnableMDITabbedGroups(bool enable) { _clientArea.EnableMDITabbedGroups(enable); }
  /// Moves the active tab into a new group of that orientation.
  void MDITabNewGroup(bool vertical) { _clientArea.CreateNewTabGroup(vertical); }
  void MDITabMoveToNextGroup(bool next) { _clientArea.MoveActiveTabToGroup(next); }

  /// The strip of a new tab group, which the client area owns. Override it to give the groups a class of one's own.
  virtual CMFCTabCtrl* NewTabGroupControl() { return new CMFCTabCtrl; }

 protected:
  /// Makes the MDI client and takes its messages.
  BOOL OnCreateClient(CREATESTRUCTW* creation) override;

 private:
  CMDIClientAreaWnd _clientArea;
};
