#pragma once

#include <memory>
#include <vector>

#include "platform/Api.h"
#include "platform/wnd/CMDITaskbarTabs.h"
#include "platform/wnd/CMFCTabCtrl.h"
#include "platform/wnd/CWnd.h"

class CMDIChildWnd;
class CMDIFrameWndEx;

/// The MDI client of a frame with tab groups. Each MDI child is a tab of one group; the groups share the client area,
/// side by side (vertical groups) or one above the other (horizontal groups), with a resize bar between two of them.
/// Only the active tab of each group shows its window, which fills the group below its strip and has no caption.
///
/// Children join the active group when they are made (WM_MDICREATE, or AddChild for those made otherwise) and leave
/// their group when they are destroyed; a group without tabs goes, and gives its place to its neighbour. While they are
/// tabs, the children are the frame's tabs on the taskbar too, in the order of the groups.
class WEXLORN_PLATFORM_API CMDIClientAreaWnd : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CMDIClientAreaWnd, CWnd)

  /// How the groups are arranged: not yet (one group), side by side, or one above the other.
  enum class GroupAlignment { None, Vertical, Horizontal };
  /// The tab-menu items that the present arrangement allows.
  enum TabMenuItem : DWORD {
    kMoveToPreviousGroup = 0x1,
    kMoveToNextGroup = 0x2,
    kNewVerticalGroup = 0x4,
    kNewHorizontalGroup = 0x8,
  };
  /// The smallest width (side by side) or height of a group, in pixels.
  static constexpr int kDefaultGroupMinExtent = 100;

  CMDIClientAreaWnd() = default;
  ~CMDIClientAreaWnd() override;

  /// Puts every child into one group, or, with false, gives the children back their captions and the system's
  /// arrangement.
  void EnableMDITabbedGroups(bool enable);
  bool IsMDITabbedGroup() const { return _tabbed; }

  /// The groups in order: left to right, or top to bottom.
  const std::vector<CMFCTabCtrl*>& GetMDITabGroups() const { return _groups; }
  int GetMDITabGroupCount() const { return static_cast<int>(_groups.size()); }
  GroupAlignment GetMDITabGroupAlignment() const { return _alignment; }
  bool IsHorizontalAlignment() const { return _alignment == GroupAlignment::Horizontal; }
  int GetGroupMinExtent() const { return _minExtent; }
  void SetGroupMinExtent(int pixels) { _minExtent = pixels; }
  DWORD GetMDITabsContextMenuAllowedItems() const;

  /// The group that holds the active child, else the first group; null without groups.
  CMFCTabCtrl* FindActiveTabWnd() const;
  /// The group that holds `child` as a tab, or null.
  CMFCTabCtrl* FindTabGroup(HWND child) const;
  /// The group after (or before) `group` in the list, or null.
  CMFCTabCtrl* GetNextTabWnd(const CMFCTabCtrl* group, bool before = false) const;
  /// The group whose window holds a screen point, or null.
  CMFCTabCtrl* GetTabGroupAt(CPoint screen) const;
  /// Makes `child` the active tab of its group and the active MDI child.
  bool SetActiveTab(HWND child);
  /// Places the windows of a group's tabs in its area, and shows only that of its active tab.
  void AdjustMDIChildren(CMFCTabCtrl* group);
  /// Destroys a group, whose tabs must have gone elsewhere. With `recalc` its neighbour takes its place.
  void RemoveTabGroup(CMFCTabCtrl* group, bool recalc = true);
  /// Brings the labels back to the children's titles, removes empty groups and gives the groups their resize bars.
  void UpdateMDITabbedGroups(bool recreate);

  /// Moves the active tab into a new group after its own, which gives the new group half its extent. False when the
  /// arrangement does not allow it.
  bool CreateNewTabGroup(bool vertical);
  /// Moves the active tab to the next or previous group. False when there is none.
  bool MoveActiveTabToGroup(bool next);
  /// Moves a child's tab to `target` at `index` (-1: the end), makes it active there and tells the frame.
  bool MoveToTabGroup(HWND child, CMFCTabCtrl* target, int index = -1);
  /// Makes a group of the child, whose creation the client did not see. Nothing for a child already in a group.
  void AddChild(HWND child);
  void RemoveChild(HWND child);

  /// Called by a strip whose tab was dropped at a screen point. The object of `group` may be gone when this returns.
  void OnTabDropped(CMFCTabCtrl* group, int index, CPoint screen);
  /// Called by a strip once the user activated one of its tabs.
  void OnTabActivated(CMFCTabCtrl* group);
  /// Called by a child that became the active one.
  void OnChildActivated(HWND child);
  /// Called by a child whose taskbar text changed.
  void OnTaskbarTabTextChanged(CMDIChildWnd& child);
  const CMDITaskbarTabs& GetTaskbarTabs() const { return _taskbarTabs; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  /// A new strip for a group. The base asks the frame.
  virtual CMFCTabCtrl* NewTabGroupControl();
  /// Lays out the groups over the whole client area, keeping their shares of it.
  void LayoutGroups();

 private:
  CMFCTabCtrl* AddGroup(int position, const CRect& rect);
  void TakeChild(HWND child, CMFCTabCtrl* group, int index = -1);
  void ReleaseChild(HWND child);
  void GiveResizeBars();
  void OrderTaskbarTabs();
  LRESULT DefaultDragBounds(CMFCTabCtrl* group, CRect* bounds) const;
  LRESULT DefaultDragComplete(CMFCTabCtrl* group, const CRect& tracked);
  void ActivateNextTab(bool previous);
  HWND Frame() const;
  std::wstring TitleOf(HWND child) const;

  struct Child {
    HWND window;
    DWORD style;
  };

  std::vector<std::unique_ptr<CMFCTabCtrl>> _owned;
  std::vector<CMFCTabCtrl*> _groups;
  std::vector<Child> _children;
  CMDITaskbarTabs _taskbarTabs;
  GroupAlignment _alignment = GroupAlignment::None;
  int _minExtent = kDefaultGroupMinExtent;
  bool _tabbed = false;
};
