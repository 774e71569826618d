#include <string>
#include <vector>

#include <commctrl.h>

#include "platform/wnd/CMDIFrameWndEx.h"
#include "tests/support/PlainMDIChild.h"
#include "tests/support/Rig.h"

namespace {

using namespace testing;
using namespace wexlorn::test;

/// Lets each queued message be pre-translated, as the message loop of an application does.
void PumpWithPreTranslation() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (CWnd::WalkPreTranslateTree(nullptr, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class Frame : public CMDIFrameWndEx {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> moves;
  std::vector<int> changes;
  bool refuseChanges = false;

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (message == AFX_WM_ON_MOVETOTABGROUP) moves.emplace_back(wParam, lParam);
    if (message == AFX_WM_CHANGING_ACTIVE_TAB) {
      changes.push_back(static_cast<int>(wParam));
      *result = refuseChanges;
      return TRUE;
    }
    if (message == AFX_WM_ON_GET_TAB_TOOLTIP) {
      auto* info = reinterpret_cast<CMFCTabToolTipInfo*>(lParam);
      info->m_strText = L"Tip of " + info->m_strText;
      *result = 0;
      return TRUE;
    }
    return CMDIFrameWndEx::OnWndMsg(message, wParam, lParam, result);
  }
};

class TabbedMDI : public Test {
 protected:
  void SetUp() override {
    former = SetPump(PumpWithPreTranslation);
    ASSERT_TRUE(frame.Create(nullptr, L"Tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 930, 600)));
    frame.EnableMDITabbedGroups(true);
    SetForegroundWindow(frame.GetSafeHwnd());
  }
  void TearDown() override {
    frame.DestroyWindow();
    SetPump(former);
  }

  HWND Open(const wchar_t* title) {
    HWND child = OpenPlainMDIChild(frame.GetMDIClient(), title);
    PumpMessages();
    return child;
  }

  CMDIClientAreaWnd& Client() { return frame.GetClientArea(); }
  const std::vector<CMFCTabCtrl*>& Groups() { return Client().GetMDITabGroups(); }
  HWND Active() { return frame.MDIGetActive(); }

  /// The middle of a tab, for the mouse.
  Place TabPlace(CMFCTabCtrl* group, int index) {
    CRect rect;
    EXPECT_TRUE(group->GetTabRect(index, rect));
    return Place(group->GetSafeHwnd(), rect.CenterPoint());
  }
  std::vector<std::wstring> Labels(CMFCTabCtrl* group) {
    std::vector<std::wstring> labels;
    for (int tab = 0; tab < group->GetTabsNum(); ++tab) labels.push_back(group->GetTabLabel(tab));
    return labels;
  }

  Frame frame;
  Pump former;
};

TEST_F(TabbedMDI, ChildrenBecomeTabsOfOneGroupAndOnlyTheActiveOneShows) {
  HWND first = Open(L"First");
  HWND second = Open(L"Second");
  ASSERT_EQ(Groups().size(), 1U);
  CMFCTabCtrl* group = Groups().front();
  EXPECT_THAT(Labels(group), ElementsAre(L"First", L"Second"));
  EXPECT_EQ(Active(), second);
  EXPECT_TRUE(IsWindowVisible(second));
  EXPECT_FALSE(IsWindowVisible(first));
  EXPECT_FALSE(GetWindowLongW(first, GWL_STYLE) & WS_CAPTION) << "a tab's window has no caption";

  CRect content = group->GetContentRect();
  MapWindowPoints(group->GetSafeHwnd(), frame.GetMDIClient(), reinterpret_cast<POINT*>(&content), 2);
  CRect place;
  GetWindowRect(second, &place);
  MapWindowPoints(nullptr, frame.GetMDIClient(), reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(place, content) << "the window fills its group below the strip";

  mouse.Click(TabPlace(group, 0));
  EXPECT_EQ(Active(), first);
  EXPECT_TRUE(IsWindowVisible(first));
  EXPECT_FALSE(IsWindowVisible(second));
  EXPECT_THAT(frame.changes, ElementsAre(0)) << "the frame is asked first";

  frame.refuseChanges = true;
  mouse.Click(TabPlace(group, 1));
  EXPECT_EQ(Active(), first) << "the frame refused";
}

TEST_F(TabbedMDI, NewGroupsNeedTwoTabsAndKeepTheirAlignment) {
  Open(L"One");
  EXPECT_EQ(Client().GetMDITabsContextMenuAllowedItems() & 0xC, 0U) << "a single tab stays where it is";
  EXPECT_FALSE(Client().CreateNewTabGroup(true));
  HWND two = Open(L"Two");
  Open(L"Three");

  frame.MDITabNewGroup(true);
  ASSERT_EQ(Groups().size(), 2U);
  EXPECT_EQ(Client().GetMDITabGroupAlignment(), CMDIClientAreaWnd::GroupAlignment::Vertical);
  EXPECT_THAT(Labels(Groups()[1]), ElementsAre(L"Three"));
  EXPECT_EQ(Groups()[0]->GetResizeBar(), CMFCTabCtrl::ResizeBar::Right);
  EXPECT_EQ(Groups()[1]->GetResizeBar(), CMFCTabCtrl::ResizeBar::None);
  EXPECT_LT(Groups()[0]->GetWindowRect().right, Groups()[1]->GetWindowRect().left + 1) << "side by side";

  Client().SetActiveTab(two);
  EXPECT_EQ(Client().GetMDITabsContextMenuAllowedItems(),
            DWORD{CMDIClientAreaWnd::kNewVerticalGroup | CMDIClientAreaWnd::kMoveToNextGroup});
  EXPECT_FALSE(Client().CreateNewTabGroup(false)) << "the groups are side by side";

  frame.MDITabMoveToNextGroup(true);
  ASSERT_EQ(Groups().size(), 2U);
  EXPECT_THAT(Labels(Groups()[1]), ElementsAre(L"Three", L"Two"));
  EXPECT_EQ(Active(), two);
  EXPECT_THAT(frame.moves, SizeIs(2));
}

TEST_F(TabbedMDI, ATabDraggedIntoAnotherGroupMovesThereAndItsEmptyGroupGoes) {
  Open(L"Left");
  HWND right = Open(L"Right");
  frame.MDITabNewGroup(true);
  ASSERT_EQ(Groups().size(), 2U);
  CMFCTabCtrl* target = Groups()[0];
  const int before = target->GetWindowRect().Width();

  mouse.Drag(TabPlace(Groups()[1], 0), Place(target->GetSafeHwnd()));
  ASSERT_EQ(Groups().size(), 1U);
  EXPECT_EQ(Groups().front(), target);
  EXPECT_THAT(Labels(target), ElementsAre(L"Left", L"Right"));
  EXPECT_EQ(Active(), right);
  EXPECT_GT(target->GetWindowRect().Width(), before) << "the group took the place of the one that went";
  ASSERT_THAT(frame.moves, SizeIs(2));
  EXPECT_EQ(frame.moves.back().second, reinterpret_cast<LPARAM>(target));
}

TEST_F(TabbedMDI, ASplitterDraggedWithTheMouseMovesTheEdgeBetweenTwoGroups) {
  Open(L"Left");
  Open(L"Right");
  frame.MDITabNewGroup(true);
  CMFCTabCtrl* left = Groups()[0];
  CMFCTabCtrl* right = Groups()[1];
  const CRect bar = left->GetResizeBarRect();
  const int edge = left->GetWindowRect().right;

  mouse.Drag(Place(left->GetSafeHwnd(), bar.CenterPoint()),
             Place(left->GetSafeHwnd(), CPoint(bar.CenterPoint().x - 120, bar.CenterPoint().y)));
  EXPECT_EQ(left->GetWindowRect().right, edge - 120);
  EXPECT_EQ(right->GetWindowRect().left, edge - 120);

  mouse.Drag(Place(left->GetSafeHwnd(), left->GetResizeBarRect().CenterPoint()), Place(nullptr, CPoint(5, 300)));
  EXPECT_EQ(left->GetWindowRect().Width(), CMDIClientAreaWnd::kDefaultGroupMinExtent + CMFCTabCtrl::kResizeBarExtent)
      << "a group keeps its smallest width beside its bar";
}

TEST_F(TabbedMDI, ATabRenamedInPlaceTakesTheTypedLabelAndEscapeKeepsTheOldOne) {
  Open(L"Old");
  CMFCTabCtrl* group = Groups().front();
  ASSERT_TRUE(group->StartRenameTab(0));
  EXPECT_FALSE(group->StartRenameTab(0)) << "one rename at a time";
  keyboard.Type(L"New");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(Labels(group), ElementsAre(L"New"));
  EXPECT_EQ(group->GetInPlaceEdit(), nullptr);

  ASSERT_TRUE(group->StartRenameTab(0));
  keyboard.Type(L"Lost");
  keyboard.Press(VK_ESCAPE);
  EXPECT_THAT(Labels(group), ElementsAre(L"New"));
  EXPECT_EQ(group->GetEditedTab(), -1);
}

TEST_F(TabbedMDI, TheCloseButtonClosesTheActiveTabAndNextTabsGoRoundAllGroups) {
  HWND a = Open(L"A");
  HWND b = Open(L"B");
  HWND c = Open(L"C");
  frame.MDITabNewGroup(true);
  ASSERT_EQ(Active(), c);
  frame.MDINext();
  EXPECT_EQ(Active(), a) << "from the last group back to the first";
  frame.MDIPrev();
  EXPECT_EQ(Active(), c);
  frame.MDIPrev();
  EXPECT_EQ(Active(), b);

  CMFCTabCtrl* group = Groups().front();
  const CRect close = group->GetCloseButtonRect();
  ASSERT_FALSE(close.IsRectEmpty());
  mouse.Click(Place(group->GetSafeHwnd(), close.CenterPoint()));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(b); }));
  EXPECT_THAT(Labels(group), ElementsAre(L"A"));
}

TEST_F(TabbedMDI, AStripTooNarrowForItsTabsScrollsThemAndShowsATooltip) {
  for (const wchar_t* title : {L"A rather long title", L"Another long title", L"A third long title",
                               L"A fourth long title", L"A fifth long title", L"A sixth long title"}) {
    Open(title);
  }
  frame.SetWindowPos(nullptr, 0, 0, 420, 400, SWP_NOZORDER | SWP_NOMOVE);
  PumpMessages();
  CMFCTabCtrl* group = Groups().front();
  CRect first;
  EXPECT_GT(group->GetFirstVisibleTab(), 0) << "the active last tab is in sight";
  group->EnsureVisible(0);
  EXPECT_TRUE(group->GetTabRect(0, first));
  CRect last;
  EXPECT_FALSE(group->GetTabRect(5, last));

  const CRect strip(0, 0, group->GetClientRect().Width(), group->GetTabsHeight());
  mouse.Click(Place(group->GetSafeHwnd(), CPoint(strip.right - group->GetTabsHeight() / 2, strip.Height() / 2)));
  EXPECT_EQ(group->GetFirstVisibleTab(), 1);

  HWND tip = nullptr;
  mouse.MoveTo(TabPlace(group, 1));
  ASSERT_TRUE(WaitUntil([&] {
    tip = FindWindowW(TOOLTIPS_CLASSW, nullptr);
    return tip && IsWindowVisible(tip);
  }));
  std::wstring text(64, L'\0');
  text.resize(GetWindowTextW(tip, text.data(), 64));
  EXPECT_EQ(text, L"Tip of Another long title");
}

}  // namespace
