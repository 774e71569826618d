/*
 * Turns an MDI client into tab groups: strips that split the client area, with the MDI children as
 * their tabs. WindowProc catches the creation, activation and end of children and leads them to
 * AddChild, SetActiveTab and ReleaseChild. The strips belong to _owned, while _groups holds plain
 * pointers in screen order, and _children keeps the styles from before a window became a tab.
 * After a change to a strip's place or tabs, AdjustMDIChildren has to put the windows back over
 * its content area.
 */
#include "platform/wnd/CMDIClientAreaWnd.h"

#include <algorithm>
#include <utility>

#include "platform/wnd/CMDIChildWnd.h"
#include "platform/wnd/CMDIFrameWndEx.h"

namespace {

/// What a tab's window loses while it is a tab, and gets back afterwards.
constexpr DWORD kFrameStyles = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
/// The ids of the strips, below those of the MDI children.
constexpr UINT kFirstGroupId = 0xE000;
/// The tabs that a search for the next one looks at before it gives up, should every tab have lost its window.
constexpr int kMostTabSteps = 1000;

/// The place of a window in its parent's client coordinates.
CRect PlaceInParent(HWND window) {
  CRect rect;
  ::GetWindowRect(window, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  // Both corners were mapped from the screen, which the null source stands for.
  return rect;
}

}  // namespace

CMDIClientAreaWnd::~CMDIClientAreaWnd() {
  // The strips tell the client of their end while they go, and the client then has no groups left to look in.
  _tabbed = false;
  _taskbarTabs.Clear();
  _groups.clear();
  _owned.clear();
}

// Groups

void CMDIClientAreaWnd::EnableMDITabbedGroups(bool enable) {
  // Repeating the current state does nothing, so existing groups are not built twice.
  if (!GetSafeHwnd() || enable == _tabbed) return;
  _tabbed = enable;
  if (!enable) {
    _taskbarTabs.Clear();
    // The list is emptied before the loop, so messages sent while the styles go back find no known
    // children. Windows hidden as inactive tabs are shown again.
    for (const Child& child : std::exchange(_children, {})) {
      ::SetWindowLongW(child.window, GWL_STYLE, static_cast<LONG>(child.style));
      ::SetWindowPos(child.window, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    _groups.clear();
    _owned.clear();
    _alignment = GroupAlignment::None;
    return;
  }
  // The handles are collected first, because taking a child can change the z-order that this walk
  // follows. The style test leaves out other windows in the client.
  std::vector<HWND> existing;
  for (HWND child = ::GetWindow(GetSafeHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_MDICHILD) existing.push_back(child);
  }
  AddGroup(0, GetClientRect());
  // The system lists the children from the top of the z-order, so the first made comes last.
  std::ranges::reverse(existing);
  for (HWND child : existing) TakeChild(child, _groups.front());
  // Each child became the active tab as it was taken, so the one that was active before is chosen
  // again at the end.
  if (HWND active = reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE))) SetActiveTab(active);
}

// Lets an extended frame supply the strip, and otherwise makes a plain one. The caller takes
// ownership; AddGroup puts the pointer into a unique_ptr at once.
CMFCTabCtrl* CMDIClientAreaWnd::NewTabGroupControl() {
  if (auto* frame = FromHandleAs<CMDIFrameWndEx>(::GetParent(GetSafeHwnd()))) return frame->NewTabGroupControl();
  return new CMFCTabCtrl;
}

CMFCTabCtrl* CMDIClientAreaWnd::AddGroup(int position, const CRect& rect) {
  std::unique_ptr<CMFCTabCtrl> group(NewTabGroupControl());
  if (!group || !group->Create(this, rect, kFirstGroupId + static_cast<UINT>(_owned.size()))) return nullptr;
  // A strip that chose its font when it was made keeps it; else it takes its frame's.
  if (CWnd* frame = GetParent(); frame && frame->GetFont() && !group->GetFont())
    group->SetFont(frame->GetFont(), FALSE);
  // The strips lie under the windows of the tabs, which cover the groups below their strips.
  group->SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The plain pointer is taken before the move below empties the unique_ptr.
  CMFCTabCtrl* added = group.get();
  _owned.push_back(std::move(group));
  // A position out of range is pulled to the nearest end, so a large one appends.
  _groups.insert(_groups.begin() + std::clamp(position, 0, GetMDITabGroupCount()), added);
  // A strip added at the end makes the former last one need a bar.
  GiveResizeBars();
  return added;
}

// A strip carries the bar between itself and the next, so the last one has none. The bar sits on
// the side where the next group lies.
void CMDIClientAreaWnd::GiveResizeBars() {
  for (CMFCTabCtrl* group : _groups) {
    const bool last = group == _groups.back();
    using Bar = CMFCTabCtrl::ResizeBar;
    group->SetResizeBar(last ? Bar::None : IsHorizontalAlignment() ? Bar::Bottom : Bar::Right);
  }
}

void CMDIClientAreaWnd::RemoveTabGroup(CMFCTabCtrl* group, bool recalc) {
  const auto found = std::ranges::find(_groups, group);
  if (found == _groups.end()) return;
  // The place is measured now, since the window is gone once its owner is erased.
  const CRect place = PlaceInParent(group->GetSafeHwnd());
  const auto position = found - _groups.begin();
  _groups.erase(found);
  if (recalc && !_groups.empty()) {
    // With groups A, B and C, removing B (position 1) gives its room to A at index 0; removing A
    // gives it to B, which has moved up to index 0.
    CMFCTabCtrl* heir = _groups[position > 0 ? position - 1 : 0];
    const CRect joined = PlaceInParent(heir->GetSafeHwnd()) | place;
    heir->SetWindowPos(nullptr, joined.left, joined.top, joined.Width(), joined.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // A single group has no direction, so the next split may go either way.
  if (_groups.size() < 2) _alignment = GroupAlignment::None;
  // The strip may be the one whose message is being handled: its object goes, and its handler touches it no more.
  std::erase_if(_owned, [group](const auto& owned) { return owned.get() == group; });
  GiveResizeBars();
  for (CMFCTabCtrl* rest : _groups) AdjustMDIChildren(rest);
}

void CMDIClientAreaWnd::UpdateMDITabbedGroups(bool recreate) {
  // The loop runs over a copy because RemoveTabGroup erases from _groups. The size is tested anew
  // each time: of two empty groups the first goes and the second stays.
  for (CMFCTabCtrl* group : std::vector(_groups)) {
    if (group->GetTabsNum() == 0 && _groups.size() > 1) RemoveTabGroup(group);
  }
  for (CMFCTabCtrl* group : _groups) {
    // Labels are set again from the window titles, which replaces any label that differed from
    // them.
    if (recreate) {
      for (int tab = 0; tab < group->GetTabsNum(); ++tab) group->SetTabLabel(tab, TitleOf(group->GetTabWnd(tab)));
    }
    group->RecalcLayout();
  }
  GiveResizeBars();
  OrderTaskbarTabs();
}

// Puts the taskbar tabs in the order of the groups, and within a group in the order of its tabs.
void CMDIClientAreaWnd::OrderTaskbarTabs() {
  std::vector<HWND> order;
  for (const CMFCTabCtrl* group : _groups) {
    for (int tab = 0; tab < group->GetTabsNum(); ++tab) order.push_back(group->GetTabWnd(tab));
  }
  _taskbarTabs.Order(order);
}

void CMDIClientAreaWnd::LayoutGroups() {
  if (_groups.empty()) return;
  const CRect client = GetClientRect();
  const bool horizontal = IsHorizontalAlignment();
  const int extent = horizontal ? client.Height() : client.Width();
  // The present sizes of the strips serve as their shares, so a resize keeps the proportions that
  // the user dragged.
  std::vector<int> shares;
  int total = 0;
  for (CMFCTabCtrl* group : _groups) {
    const CRect place = PlaceInParent(group->GetSafeHwnd());
    shares.push_back(std::max(0, horizontal ? place.Height() : place.Width()));
    total += shares.back();
  }
  int start = 0;
  for (size_t index = 0; index < _groups.size(); ++index) {
    const bool last = index + 1 == _groups.size();
    // The last group takes what is left, so rounding leaves no gap: three shares of 100 in an
    // extent of 400 give 133, 133 and 134. When all shares are zero the extent is split evenly.
    const int size = last        ? extent - start
                     : total > 0 ? ::MulDiv(shares[index], extent, total)
                                 : extent / static_cast<int>(_groups.size());
    const CRect place = horizontal ? CRect(client.left, start, client.right, start + size)
                                   : CRect(start, client.top, start + size, client.bottom);
    _groups[index]->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
    AdjustMDIChildren(_groups[index]);
    start += size;
  }
}

// Lays the group's windows over its content area and shows just the active one. Callers run it
// after moving a strip or changing its tabs; a null group or one without a window is ignored.
void CMDIClientAreaWnd::AdjustMDIChildren(CMFCTabCtrl* group) {
  if (!group || !group->GetSafeHwnd()) return;
  // The strip reports its content in its own coordinates, while the children are placed in those
  // of the client.
  CRect content = group->GetContentRect();
  ::MapWindowPoints(group->GetSafeHwnd(), GetSafeHwnd(), reinterpret_cast<POINT*>(&content), 2);
  const HWND active = group->GetActiveWnd();
  for (int tab = 0; tab < group->GetTabsNum(); ++tab) {
    HWND window = group->GetTabWnd(tab);
    // The shown window also goes to the top of the z-order; the hidden ones keep their place.
    const UINT showing = window == active ? SWP_SHOWWINDOW : SWP_HIDEWINDOW | SWP_NOZORDER;
    ::SetWindowPos(window, HWND_TOP, content.left, content.top, content.Width(), content.Height(),
                   SWP_NOACTIVATE | showing);
  }
}

// Answers with the commands that make sense for the active group now. CreateNewTabGroup checks the
// same bits, so the menu and the command agree.
DWORD CMDIClientAreaWnd::GetMDITabsContextMenuAllowedItems() const {
  const CMFCTabCtrl* group = FindActiveTabWnd();
  if (!group) return 0;
  DWORD items = 0;
  // A split needs a second tab, or it would empty the old group. All groups run in one direction,
  // so the other one is refused while it is in force.
  if (group->GetTabsNum() > 1) {
    if (_alignment != GroupAlignment::Horizontal) items |= kNewVerticalGroup;
    if (_alignment != GroupAlignment::Vertical) items |= kNewHorizontalGroup;
  }
  if (GetNextTabWnd(group)) items |= kMoveToNextGroup;
  if (GetNextTabWnd(group, true)) items |= kMoveToPreviousGroup;
  return items;
}

CMFCTabCtrl* CMDIClientAreaWnd::FindActiveTabWnd() const {
  if (CMFCTabCtrl* group = FindTabGroup(reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE)))) return group;
  // Without an active MDI child in a group the first group stands in, so the result is null just
  // when there are no groups.
  return _groups.empty() ? nullptr : _groups.front();
}

CMFCTabCtrl* CMDIClientAreaWnd::FindTabGroup(HWND child) const {
  if (!child) return nullptr;
  const auto found = std::ranges::find_if(_groups, [child](auto* group) { return group->GetTabFromHwnd(child) >= 0; });
  return found == _groups.end() ? nullptr : *found;
}

// Stops at both ends and does not wrap around, unlike ActivateNextTab. A group that is not in the
// list has no neighbour.
CMFCTabCtrl* CMDIClientAreaWnd::GetNextTabWnd(const CMFCTabCtrl* group, bool before) const {
  const auto found = std::ranges::find(_groups, group);
  if (found == _groups.end()) return nullptr;
  if (before) return found == _groups.begin() ? nullptr : *(found - 1);
  return found + 1 == _groups.end() ? nullptr : *(found + 1);
}

CMFCTabCtrl* CMDIClientAreaWnd::GetTabGroupAt(CPoint screen) const {
  const auto found =
      std::ranges::find_if(_groups, [screen](auto* group) { return group->GetWindowRect().PtInRect(screen); });
  return found == _groups.end() ? nullptr : *found;
}

bool CMDIClientAreaWnd::SetActiveTab(HWND child) {
  CMFCTabCtrl* group = FindTabGroup(child);
  if (!group) return false;
  const int index = group->GetTabFromHwnd(child);
  // The tab can be in front in its group while another group holds the active MDI child, so
  // activation is passed on even though the tab does not change.
  if (group->GetActiveTab() == index) {
    OnTabActivated(group);
    return true;
  }
  return group->SetActiveTab(index);
}

void CMDIClientAreaWnd::OnChildActivated(HWND child) {
  _taskbarTabs.Activate(child);
}

void CMDIClientAreaWnd::OnTaskbarTabTextChanged(CMDIChildWnd& child) {
  _taskbarTabs.Rename(child.GetSafeHwnd(), child.GetTaskbarTabText());
}

void CMDIClientAreaWnd::OnTabActivated(CMFCTabCtrl* group) {
  HWND child = group->GetActiveWnd();
  // The test ends the circle between tabs and MDI activation: a child that is already active gets
  // no second message.
  if (child && child != reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE))) {
    SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child));
  }
}

// Moving tabs

bool CMDIClientAreaWnd::CreateNewTabGroup(bool vertical) {
  // A granted bit also proves that there is an active group with more than one tab, so the pointer
  // below is not null and the old group keeps a tab.
  if (!(GetMDITabsContextMenuAllowedItems() & (vertical ? kNewVerticalGroup : kNewHorizontalGroup))) return false;
  CMFCTabCtrl* group = FindActiveTabWnd();
  HWND child = group->GetActiveWnd();
  // The direction has to be set before AddGroup, which hands out the resize bars by it.
  _alignment = vertical ? GroupAlignment::Vertical : GroupAlignment::Horizontal;
  const CRect place = PlaceInParent(group->GetSafeHwnd());
  CRect kept = place;
  CRect given = place;
  if (vertical) {
    // Both halves share the middle edge: a group from 0 to 401 becomes 0 to 200 and 200 to 401.
    kept.right = given.left = place.left + place.Width() / 2;
  } else {
    kept.bottom = given.top = place.top + place.Height() / 2;
  }
  const auto position = std::ranges::find(_groups, group) - _groups.begin();
  group->SetWindowPos(nullptr, kept.left, kept.top, kept.Width(), kept.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  // The new group follows the old one directly, which matches the half it was given.
  CMFCTabCtrl* added = AddGroup(static_cast<int>(position) + 1, given);
  if (!added) return false;
  return MoveToTabGroup(child, added);
}

bool CMDIClientAreaWnd::MoveActiveTabToGroup(bool next) {
  CMFCTabCtrl* group = FindActiveTabWnd();
  // GetNextTabWnd takes a flag for looking backwards, hence the negation. At either end there is
  // no target and the move is refused.
  CMFCTabCtrl* target = group ? GetNextTabWnd(group, !next) : nullptr;
  return target && MoveToTabGroup(group->GetActiveWnd(), target);
}

bool CMDIClientAreaWnd::MoveToTabGroup(HWND child, CMFCTabCtrl* target, int index) {
  CMFCTabCtrl* source = FindTabGroup(child);
  // The target must still be in the list, since a strip can have been removed since the caller got
  // its pointer.
  if (!source || !target || source == target || std::ranges::find(_groups, target) == _groups.end()) return false;
  const int from = source->GetTabFromHwnd(child);
  // The label and the detachable flag are read before RemoveTab, after which the index no longer
  // stands for this tab.
  const std::wstring label = source->GetTabLabel(from);
  const bool detachable = source->IsTabDetachable(from);
  source->RemoveTab(from);
  target->InsertTab(child, label, index < 0 ? target->GetTabsNum() : index, -1, detachable);
  target->SetActiveTab(target->GetTabFromHwnd(child), false);
  AdjustMDIChildren(target);
  // The answer is kept because RemoveTabGroup destroys the source. The frame then gets 0 in its
  // place instead of a pointer to a dead strip.
  const bool emptied = source->GetTabsNum() == 0;
  if (emptied) {
    RemoveTabGroup(source);
  } else {
    AdjustMDIChildren(source);
  }
  OrderTaskbarTabs();
  SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child));
  ::SendMessageW(Frame(), AFX_WM_ON_MOVETOTABGROUP, emptied ? 0 : reinterpret_cast<WPARAM>(source),
                 reinterpret_cast<LPARAM>(target));
  return true;
}

void CMDIClientAreaWnd::OnTabDropped(CMFCTabCtrl* group, int index, CPoint screen) {
  // A drop outside all groups, or back on the same one, changes nothing.
  CMFCTabCtrl* target = GetTabGroupAt(screen);
  if (target && target != group) MoveToTabGroup(group->GetTabWnd(index), target);
}

// Children

void CMDIClientAreaWnd::AddChild(HWND child) {
  // A child can be announced twice, by WM_PARENTNOTIFY and by the result of WM_MDICREATE; the
  // search for its group makes the second call harmless. A failed creation arrives as null and is
  // dropped here too.
  if (!_tabbed || !child || FindTabGroup(child) || ::GetParent(child) != GetSafeHwnd()) return;
  if (_groups.empty()) AddGroup(0, GetClientRect());
  TakeChild(child, FindActiveTabWnd());
}

void CMDIClientAreaWnd::RemoveChild(HWND child) {
  ReleaseChild(child);
}

void CMDIClientAreaWnd::TakeChild(HWND child, CMFCTabCtrl* group, int index) {
  if (!group) return;
  // The child is restored before its style is read, so the kept style holds no maximized or
  // minimized state.
  if (::IsZoomed(child) || ::IsIconic(child)) SendMessage(WM_MDIRESTORE, reinterpret_cast<WPARAM>(child));
  const auto style = static_cast<DWORD>(::GetWindowLongW(child, GWL_STYLE));
  // The full style is kept before the frame bits are taken off. SWP_FRAMECHANGED below makes the
  // system work out the frame anew, as changing the style does not do that by itself.
  _children.push_back({child, style});
  ::SetWindowLongW(child, GWL_STYLE, static_cast<LONG>(style & ~kFrameStyles));
  ::SetWindowPos(child, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The former active window is noted before the insertion, which may change the active tab.
  const HWND previous = group->GetActiveWnd();
  group->InsertTab(child, TitleOf(child), index < 0 ? group->GetTabsNum() : index);
  // A new child is the active tab of its group, as it is the active MDI child.
  group->SetActiveTab(group->GetTabFromHwnd(child), false);
  if (previous && previous != child) ::ShowWindow(previous, SW_HIDE);
  AdjustMDIChildren(group);
  // A window without a CMDIChildWnd object still gets its tab in the strip, but none on the
  // taskbar.
  if (auto* mdiChild = FromHandleAs<CMDIChildWnd>(child)) {
    _taskbarTabs.Add(*mdiChild, Frame());
    OrderTaskbarTabs();
    // The child's activation may have been reported before its taskbar tab existed, so it is
    // repeated for the active child.
    if (child == reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE))) _taskbarTabs.Activate(child);
  }
}

// Forgets a child and leaves the window itself alone. It can run twice for one child, at
// WM_MDIDESTROY and again when the window goes; the second time no group holds it and the method
// returns early.
void CMDIClientAreaWnd::ReleaseChild(HWND child) {
  _taskbarTabs.Remove(child);
  std::erase_if(_children, [child](const Child& known) { return known.window == child; });
  CMFCTabCtrl* group = FindTabGroup(child);
  if (!group) return;
  group->RemoveTab(group->GetTabFromHwnd(child));
  // An emptied group goes if another remains; the last one stays, ready for the next child.
  if (group->GetTabsNum() == 0 && _groups.size() > 1) {
    RemoveTabGroup(group);
  } else {
    AdjustMDIChildren(group);
  }
}

void CMDIClientAreaWnd::ActivateNextTab(bool previous) {
  CMFCTabCtrl* group = FindActiveTabWnd();
  if (!group) return;
  auto position = std::ranges::find(_groups, group) - _groups.begin();
  int tab = group->GetActiveTab();
  // The count is signed like the position, so the arithmetic below stays in one type.
  const auto count = static_cast<decltype(position)>(_groups.size());
  for (int steps = 0; steps < kMostTabSteps; ++steps) {
    tab += previous ? -1 : 1;
    if (tab < 0) {
      // Adding the count first keeps the sum from going negative: with two groups, stepping back
      // from position 0 gives (0 + 2 - 1) % 2 = 1.
      position = (position + count - 1) % count;
      tab = _groups[position]->GetTabsNum() - 1;
    } else if (tab >= _groups[position]->GetTabsNum()) {
      position = (position + 1) % count;
      tab = 0;
    }
    // A tab without a window is passed over, and the search goes on in the same direction.
    if (HWND window = _groups[position]->GetTabWnd(tab)) {
      SetActiveTab(window);
      return;
    }
  }
}

HWND CMDIClientAreaWnd::Frame() const {
  return ::GetParent(GetSafeHwnd());
}

std::wstring CMDIClientAreaWnd::TitleOf(HWND child) const {
  return CWnd::FromHandle(child)->GetWindowText();
}

// Messages

LRESULT CMDIClientAreaWnd::DefaultDragBounds(CMFCTabCtrl* group, CRect* bounds) const {
  CMFCTabCtrl* next = GetNextTabWnd(group);
  if (!next || !bounds) return 0;
  *bounds = group->GetWindowRect() | next->GetWindowRect();
  if (IsHorizontalAlignment()) {
    // Each end is drawn in by the least extent, so neither group can be dragged below it. With a
    // least extent of 50, groups at 0 to 300 and 300 to 600 let the bar move between 50 and 550.
    bounds->top += _minExtent;
    bounds->bottom -= _minExtent;
  } else {
    bounds->left += _minExtent;
    bounds->right -= _minExtent;
  }
  return 1;
}

LRESULT CMDIClientAreaWnd::DefaultDragComplete(CMFCTabCtrl* group, const CRect& tracked) {
  CMFCTabCtrl* next = GetNextTabWnd(group);
  if (!next) return 0;
  // The tracked rectangle comes in screen coordinates, while the strips are placed in those of the
  // client.
  const CRect bar = ScreenToClient(tracked);
  CRect first = PlaceInParent(group->GetSafeHwnd());
  CRect second = PlaceInParent(next->GetSafeHwnd());
  if (IsHorizontalAlignment()) {
    first.bottom = second.top = bar.bottom;
  } else {
    // The far edge of the bar becomes the border, because the bar belongs to the first group: a
    // bar from 195 to 200 ends that group at 200 and starts the next there. The outer edges stay.
    first.right = second.left = bar.right;
  }
  for (const auto& [moved, place] : {std::pair(group, first), std::pair(next, second)}) {
    moved->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    AdjustMDIChildren(moved);
  }
  return 1;
}

LRESULT CMDIClientAreaWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!_tabbed) return CWnd::WindowProc(message, wParam, lParam);
  // This reading of wParam holds for the messages that name a child there; WM_PARENTNOTIFY takes
  // its window from lParam instead.
  const auto child = reinterpret_cast<HWND>(wParam);
  switch (message) {
    // The strips decide where the windows lie, so commands that would arrange or maximize them are
    // swallowed.
    case WM_MDITILE:
    case WM_MDICASCADE:
    case WM_MDIICONARRANGE:
    case WM_MDIMAXIMIZE: return 0;
    // A nonzero lParam asks for the previous child. The child named in wParam is not used; the
    // search starts from the active tab.
    case WM_MDINEXT: ActivateNextTab(lParam != 0); return 0;
    case WM_MDIACTIVATE: {
      // The system activates only a child that shows, so its tab comes first.
      if (CMFCTabCtrl* group = FindTabGroup(child); group && group->GetActiveWnd() != child) {
        group->SetActiveTab(group->GetTabFromHwnd(child), false);
      }
      break;
    }
    case WM_MDICREATE: {
      // The system makes the window first, as its handle is the result.
      const LRESULT created = CWnd::WindowProc(message, wParam, lParam);
      AddChild(reinterpret_cast<HWND>(created));
      return created;
    }
    // The tab goes first, and then the system's own handling destroys the window.
    case WM_MDIDESTROY: ReleaseChild(child); break;
    case WM_PARENTNOTIFY: {
      const auto window = reinterpret_cast<HWND>(lParam);
      if (LOWORD(wParam) == WM_CREATE && (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD)) AddChild(window);
      if (LOWORD(wParam) == WM_DESTROY) ReleaseChild(window);
      break;
    }
    case WM_SIZE: {
      const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
      // Shares are read back from the strips, so a layout at the size of a minimized window could
      // lose the proportions.
      if (wParam != SIZE_MINIMIZED) LayoutGroups();
      return result;
    }
    case WM_ERASEBKGND: {
      CRect client = GetClientRect();
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, ::GetSysColorBrush(COLOR_APPWORKSPACE));
      // TRUE tells the system that the background is done.
      return TRUE;
    }
    default:
      if (message == AFX_WM_GETDRAGBOUNDS) {
        // The rectangle belongs to the sender and is filled in place; a result of 0 means that it
        // was left as it was.
        return DefaultDragBounds(reinterpret_cast<CMFCTabCtrl*>(wParam), reinterpret_cast<CRect*>(lParam));
      }
      if (message == AFX_WM_ON_DRAGCOMPLETE) {
        return DefaultDragComplete(reinterpret_cast<CMFCTabCtrl*>(wParam), *reinterpret_cast<CRect*>(lParam));
      }
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
