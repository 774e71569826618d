/*
 * Checks a main window whose MDI children are tabs: splitting, gathering and resizing the tab
 * groups, renaming and closing tabs, and showing them on the taskbar. Each test sets its variables
 * first, so that they hold when the main window is made, and then opens the window and its
 * children, mostly through its fixture. Commands go in as library calls, created command objects,
 * window messages or simulated input. The outcome is read back from the frame's tab groups, the
 * active child and the notification counts, and the groups are asked for again after a command
 * that may add or remove some.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ranges>
#include <string>
#include <vector>

#include "platform/objects/KYTFillDictionary.h"
#include "platform/wnd/CMDIFrameWndEx.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/MenuProbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "tests/support/TaskbarList.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"
#include "wexlorn/bars/l_KYTDlgMfcMenu.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The message box of a global tile that cannot be done, by its title.
HWND GlobalTileBox() {
  return FindWindowW(L"#32770", L"Global Tile");
}

/// The client width at which the global tile's shares are worked out.
constexpr int kClientWidth = 906;

// OpenWithThreeTabs fills two parallel lists: dialogs[i] is the dialog box whose window is
// children[i], in the order of opening. Tests name the tabs by these indexes, which stay the same
// when tabs move between groups.
class TabbedMDITest : public ApplicationTest {
 protected:
  /// A tabbed-MDI main window whose client is 906 pixels wide, with three tabs; the second is active.
  void OpenWithThreeTabs() {
    document = new KYTDlgDocument(application.get(), "Main", KYTDlgWndFrameMDI);
    Show(*document);
    letter = static_cast<l_KYTDlgDocument*>(document->GetLetterObject());
    frame = CWnd::FromHandleAs<CMDIFrameWndEx>(HandleOf(*document));
    ASSERT_TRUE(frame && letter->GetMDIClientArea());
    const CRect client = Client().GetClientRect();
    const CRect outer = frame->GetWindowRect();
    // The frame grows by what the client lacks, since what surrounds the client keeps its width:
    // with a frame of 920 around a client of 900, 920 + 906 - 900 makes it 926. SWP_NOMOVE makes
    // the zero position count for nothing.
    frame->SetWindowPos(nullptr, 0, 0, outer.Width() + kClientWidth - client.Width(), outer.Height(),
                        SWP_NOZORDER | SWP_NOMOVE);
    ASSERT_TRUE(WaitUntil([&] { return Client().GetClientRect().Width() == kClientWidth; }));
    for (const char* name : {"One", "Two", "Three"}) children.push_back(OpenChild(name));
    frame->MDIActivate(children[1]);
  }

  /// A shown MDI child dialog box, whose window is its tab.
  HWND OpenChild(const char* name) {
    auto* child = new KYTDlgDialog(document, name, KYTDlgWndChildMDI);
    dialogs.push_back(child);
    child->SetVisibility(KYTDlgShow);
    EXPECT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
    Idle();
    return HandleOf(*child);
  }

  CMDIClientAreaWnd& Client() { return frame->GetClientArea(); }
  const std::vector<CMFCTabCtrl*>& Groups() { return Client().GetMDITabGroups(); }

  /// Where each group lies along the client, and how wide it is.
  std::vector<std::pair<int, int>> Spans() {
    std::vector<std::pair<int, int>> spans;
    for (CMFCTabCtrl* group : Groups()) {
      const CRect place = Client().ScreenToClient(group->GetWindowRect());
      spans.emplace_back(place.left, place.Width());
    }
    return spans;
  }

  // A point on the resize bar of the given group, moved by dx along the client. Splitter(1,
  // -kClientWidth) lies 906 pixels to the left of the middle group's bar, beyond the client's
  // edge.
  Place Splitter(int group, int dx = 0) {
    CMFCTabCtrl* tabs = Groups()[group];
    const CPoint middle = tabs->GetResizeBarRect().CenterPoint();
    return Place(tabs->GetSafeHwnd(), CPoint(middle.x + dx, middle.y));
  }

  // Runs a command by creating its object from its name: the work is done once the object exists,
  // and the reference gained is given back at once.
  static void Create(const char* command) {
    KYTBaseUnknown* made = KYTCreateExternalObject(command, nullptr, "Wexlorn", nullptr);
    ASSERT_NE(made, nullptr);
    made->Release();
  }

  KYTDlgDocument* document = nullptr;
  l_KYTDlgDocument* letter = nullptr;
  CMDIFrameWndEx* frame = nullptr;
  std::vector<KYTDlgDialog*> dialogs;
  std::vector<HWND> children;
};

TEST_F(TabbedMDITest, TheGlobalTileSharesTheClientAndGatheringMakesOneGroupWithTheActiveTabKept) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  NotificationLog log(*document);
  NotificationLog activations(*dialogs[0]);

  Create("KYTDlgMDIGlobalTile");
  // The shares are not plain thirds of 302: the first two groups get 304 each and the last one
  // what is left, 906 - 608 = 298.
  EXPECT_THAT(Spans(), ElementsAre(Pair(0, 304), Pair(304, 304), Pair(608, 298)));
  EXPECT_EQ(frame->MDIGetActive(), children[1]);
  for (std::size_t group = 0; group < 3; ++group) EXPECT_EQ(Groups()[group]->GetTabWnd(0), children[group]);

  Create("KYTDlgMDIGatherAllTabs");
  ASSERT_EQ(Groups().size(), 1U);
  EXPECT_EQ(Groups().front()->GetTabsNum(), 3);
  EXPECT_EQ(frame->MDIGetActive(), children[1]);
  EXPECT_GT(log.Count("KYTDlgCursorDefinitionChangedNotification"), 0) << "the tab groups' notification";
  EXPECT_EQ(activations.Count("KYTDlgMDIActivateNotification"), 0) << "the tabs moved quietly";
}

TEST_F(TabbedMDITest, AGlobalTileForWhichTheClientIsTooNarrowSaysSoAndLeavesTheGroups) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  // Three groups of at least 453 need 1359, more than the 906 there are. The tile must then be
  // refused as a whole, not done for some of the tabs.
  Client().SetGroupMinExtent(kClientWidth / 2);

  std::wstring text;
  ModalDriver driver;
  driver.When([] { return GlobalTileBox() != nullptr; },
              [&] {
                // The message is the text of the control with id 0xFFFF. It is read before Enter
                // closes the box.
                text = CWnd::FromHandle(GetDlgItem(GlobalTileBox(), 0xFFFF))->GetWindowText();
                keyboard.Press(VK_RETURN);
              });
  Create("KYTDlgMDIGlobalTile");
  EXPECT_EQ(text, L"Not enough room for all the tabs. Global Tile cannot be performed");
  EXPECT_EQ(Groups().size(), 1U);
  EXPECT_EQ(Groups().front()->GetTabsNum(), 3);
}

TEST_F(TabbedMDITest, AnExtendedTileGivesEachListedChildButTheFirstAGroupOfItsOwn) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  // The second child is the active one and is left out of the list, so the test also shows what
  // becomes of an unlisted tab: it stays in the first group.
  KYTDlgDialog* listed[] = {dialogs[0], dialogs[2]};
  NotificationLog activeAgain(*dialogs[1]);

  KYTDlgDocumentProtected::ExtendedTile(document, listed, 2, 1);
  EXPECT_EQ(activeAgain.Count("KYTDlgMDIActivateNotification"), 0) << "the active child comes back quietly";
  ASSERT_EQ(Groups().size(), 2U);
  EXPECT_EQ(Client().GetMDITabGroupAlignment(), CMDIClientAreaWnd::GroupAlignment::Vertical);
  EXPECT_EQ(Groups()[0]->GetTabsNum(), 2);
  EXPECT_EQ(Groups()[1]->GetTabWnd(0), children[2]);
  EXPECT_EQ(frame->MDIGetActive(), children[1]);

  // With three children listed, the first keeps its group and the other two get their own. The
  // last argument, 0, lays the groups out horizontally where 1 made them vertical.
  KYTDlgDocumentProtected::ExtendedTile(document, dialogs.data(), 3, 0);
  EXPECT_EQ(Groups().size(), 3U) << "gathered first, then split anew";
  EXPECT_EQ(Client().GetMDITabGroupAlignment(), CMDIClientAreaWnd::GroupAlignment::Horizontal);
  EXPECT_EQ(frame->MDIGetActive(), children[1]);
}

TEST_F(TabbedMDITest, NewGroupsNeedTwoTabsAndTheGroupsPresentAlignment) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  EXPECT_TRUE(KYTDlgDocumentProtected::IsNewTabGroupAuthorized(document, false));
  // The active tab, the second, moves into a new group beside the old one and is alone there. From
  // then on a group the other way is refused, and one more side by side needs an active tab that
  // shares its group, as the first does with the third.
  KYTDlgDocumentProtected::MDITabNewGroup(document, true);
  ASSERT_EQ(Groups().size(), 2U);
  EXPECT_FALSE(KYTDlgDocumentProtected::IsNewTabGroupAuthorized(document, false)) << "they lie side by side";
  EXPECT_FALSE(KYTDlgDocumentProtected::IsNewTabGroupAuthorized(document, true)) << "the active tab is alone";
  frame->MDIActivate(children[0]);
  EXPECT_TRUE(KYTDlgDocumentProtected::IsNewTabGroupAuthorized(document, true));
  KYTDlgDocumentProtected::MoveChildrenInOneGroup(document, true);
  EXPECT_EQ(Groups().size(), 2U) << "only groups one above the other are gathered so";
}

TEST_F(TabbedMDITest, ATabDraggedWithTheMouseJoinsAnotherGroup) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  KYTDlgDocumentProtected::GlobalTile(document);
  ASSERT_EQ(Groups().size(), 3U);
  NotificationLog log(*document);

  CRect tab;
  ASSERT_TRUE(Groups()[2]->GetTabRect(0, tab));
  // The third group holds a single tab, so it goes away with the drag and three groups become two.
  // The tab lands behind the one already in the first group.
  mouse.Drag(Place(Groups()[2]->GetSafeHwnd(), tab.CenterPoint()), Place(Groups()[0]->GetSafeHwnd()));
  ASSERT_EQ(Groups().size(), 2U);
  EXPECT_EQ(Groups()[0]->GetTabWnd(1), children[2]);
  EXPECT_EQ(frame->MDIGetActive(), children[2]);
  EXPECT_EQ(log.Count("KYTDlgCursorDefinitionChangedNotification"), 2)
      << "the move, and the activation of the moved tab";
}

TEST_F(TabbedMDITest, ASplitterDraggedWithTheMouseMovesItsGroupsThatKeepTheirSmallestWidth) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  KYTDlgDocumentProtected::GlobalTile(document);
  constexpr int m = 60;
  Client().SetGroupMinExtent(m);

  // The bar stops where the groups before it keep their smallest widths, beside the room of the Vindrel bar.
  const int stop = 2 * m + letter->GetVindrelBarWidth() + CMFCTabCtrl::kResizeBarExtent;
  // Dragged far past its limit, so that the result shows the stop and not the pointer's position.
  // The middle group is squeezed to 60, the first keeps what lies before it, and the three widths
  // still add up to 906.
  mouse.Drag(Splitter(1), Splitter(1, -kClientWidth));
  EXPECT_THAT(Spans(), ElementsAre(Pair(0, stop - m), Pair(stop - m, m), Pair(stop, kClientWidth - stop)))
      << "the middle group keeps its smallest width and pushes the first one";
}

// Under Wine the pointer's moves let go of Ctrl, so the drag is played here as the strip plays it: its tracking
// rectangle, then the completion, with Ctrl held in the thread's key state.
TEST_F(TabbedMDITest, ASplitterDraggedWithCtrlHeldMovesTheGrowingGroupsOtherEdgeByAsMuch) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  KYTDlgDocumentProtected::GlobalTile(document);
  // Small enough for the mirrored edge to stay clear of the drag's bounds.
  Client().SetGroupMinExtent(40);
  CMFCTabCtrl* middle = Groups()[1];
  CRect bounds;
  ASSERT_TRUE(SendMessageW(frame->GetMDIClient(), AFX_WM_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(middle),
                           reinterpret_cast<LPARAM>(&bounds)));
  const auto holdCtrl = [](bool held) {
    // The whole table is read first, so that only Ctrl changes. The high bit, 0x80, marks a key as
    // down.
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    keys[VK_CONTROL] = held ? 0x80 : 0;
    SetKeyboardState(keys.data());
  };
  const CRect start = middle->ClientToScreen(middle->GetResizeBarRect());
  CRect moved = start;
  moved.OffsetRect(50, 0);

  holdCtrl(true);
  // Each call takes the new rectangle and the one drawn last. An empty old one begins the drag,
  // and an empty new one ends the drawing before the completion is sent.
  middle->DrawResizeDragRect(start, CRect());
  middle->DrawResizeDragRect(moved, start);
  middle->DrawResizeDragRect(CRect(), moved);
  SendMessageW(frame->GetMDIClient(), AFX_WM_ON_DRAGCOMPLETE, reinterpret_cast<WPARAM>(middle),
               reinterpret_cast<LPARAM>(&moved));
  holdCtrl(false);
  // The bar moved 50 to the right, so the middle group's right edge goes from 608 to 658, and Ctrl
  // takes its left edge from 304 to 254. The group gains 100 in width and its neighbours lose 50
  // each: 304 becomes 254, and 298 becomes 248.
  EXPECT_THAT(Spans(), ElementsAre(Pair(0, 254), Pair(254, 404), Pair(658, 248)));
}

TEST_F(TabbedMDITest, TheTabMenuOpensAlsoWhileTheStripHoldsTheMouse) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  CMFCTabCtrl* tabs = Groups().front();
  CRect tab;
  ASSERT_TRUE(tabs->GetTabRect(0, tab));

  bool opened = false;
  ModalDriver driver;
  driver.When(InMenu, [&] {
    opened = true;
    // An open menu runs a message loop of its own, so it must be closed for the test to go on.
    keyboard.Press(VK_ESCAPE);
  });
  // Taken before the click, so that the strip already holds the mouse when the right button goes
  // down. The test gives the capture back itself, once the menu has been dealt with.
  SetCapture(tabs->GetSafeHwnd());
  mouse.Click(Place(tabs->GetSafeHwnd(), tab.CenterPoint()), Button::Right);
  Idle();
  ReleaseCapture();
  EXPECT_TRUE(opened);
}

TEST_F(TabbedMDITest, TheTabMenuRenamesATabWhoseLongTitleShowsTwentyFourCharactersAndAnEllipsis) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  CMFCTabCtrl* tabs = Groups().front();
  CRect tab;
  ASSERT_TRUE(tabs->GetTabRect(0, tab));
  NotificationLog log(*dialogs[0]);

  std::vector<std::wstring> shown;
  ModalDriver driver;
  driver.When(InMenu, [&] {
    shown = EntriesOf(l_KYTDlgContextualMenu::sMfcContextualMenu->GetSafeHmenu());
    for (std::wstring& entry : shown) std::erase(entry, L'&');
    // Down selects the first entry, Rename, and Enter chooses it, which opens the edit field
    // waited for below.
    keyboard.Press(VK_DOWN);
    keyboard.Press(VK_RETURN);
  });
  mouse.Click(Place(tabs->GetSafeHwnd(), tab.CenterPoint()), Button::Right);
  ASSERT_TRUE(WaitUntil([&] { return tabs->GetInPlaceEdit() != nullptr; }));
  EXPECT_THAT(shown, ElementsAre(L"Rename", L"New Horizontal Tab Group", L"New Vertical Tab Group", L"Global Split"))
      << "a single group is not gathered";

  EXPECT_EQ(document->GetLetterObject()->GetContextualMenu(), nullptr) << "the document keeps no menu of its own";

  const std::wstring title = L"A title of thirty characters!!";
  ASSERT_EQ(title.size(), 30U);
  keyboard.Type(title);
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return tabs->GetInPlaceEdit() == nullptr; }));
  Idle();
  // The 30 characters typed are cut to 24 and three dots follow, which gives "A title of thirty
  // charac...", 27 in all.
  EXPECT_EQ(tabs->GetTabLabel(0), title.substr(0, 24) + L"...");
  EXPECT_EQ(dialogs[0]->GetTitle(), KYTUnicodeString(title.c_str())) << "the dialog box keeps the whole title";
  EXPECT_EQ(log.Count("KYTDlgTitleChangedNotification"), 1);
}

TEST_F(TabbedMDITest, ARenameLeftByTakingTheFocusAwayRenamesTheDialogAsEnterDoes) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenWithThreeTabs();
  CMFCTabCtrl* tabs = Groups().front();
  CRect tab;
  ASSERT_TRUE(tabs->GetTabRect(1, tab));
  ModalDriver driver;
  driver.When(InMenu, [&] {
    keyboard.Press(VK_DOWN);
    keyboard.Press(VK_RETURN);
  });
  mouse.Click(Place(tabs->GetSafeHwnd(), tab.CenterPoint()), Button::Right);
  ASSERT_TRUE(WaitUntil([&] { return tabs->GetInPlaceEdit() != nullptr; }));
  const std::wstring title = L"Another title of thirty chars!";
  ASSERT_EQ(title.size(), 30U);
  keyboard.Type(title);

  // The focus goes to the frame without Enter having been pressed, and the edit field must close
  // and still pass its text on. The 24 characters kept end with a space this time: "Another title
  // of thirty ...".
  SetFocus(frame->GetSafeHwnd());
  ASSERT_TRUE(WaitUntil([&] { return tabs->GetInPlaceEdit() == nullptr; }));
  Idle();
  EXPECT_EQ(tabs->GetTabLabel(1), title.substr(0, 24) + L"...");
  EXPECT_EQ(dialogs[1]->GetTitle(), KYTUnicodeString(title.c_str()));
}

TEST_F(TabbedMDITest, ClosingTheOtherTabsNotifiesEachChildEvenWhenTheCallbacksDeleteThem) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  // Neither the main window nor its children are shown in this test, so there is no active child
  // for CloseTabs to spare.
  document = new KYTDlgDocument(application.get(), "Main", KYTDlgWndFrameMDI);
  letter = static_cast<l_KYTDlgDocument*>(document->GetLetterObject());
  std::vector<std::string> closed;
  for (const char* name : {"First", "Second", "Third"}) {
    auto* child = new KYTDlgDialog(document, name, KYTDlgWndChildMDI);
    // The callback deletes the very child that is notifying. It captures the pointer and the name
    // by value, because both change with each turn of the loop and the callback runs after it.
    application->AddCallback(child, child->GetMDICloseNotification(), [&closed, child, name] {
      closed.emplace_back(name);
      delete child;
    });
  }
  // Not an MDI child, so CloseTabs must leave it alone: it is the one child counted at the end.
  new KYTDlgDialog(document, "Popup", 0);

  letter->CloseTabs(false);
  EXPECT_THAT(closed, ElementsAre("First", "Second", "Third")) << "none of them is the active child";
  EXPECT_EQ(document->GetChildCount(), 1);
}

/// A tabbed-MDI main window whose tabs are the library's own MDI child dialog boxes.
class TabbedDialogsTest : public ApplicationTest {
 protected:
  void OpenMain() {
    document = new KYTDlgDocument(application.get(), "Main", KYTDlgWndFrameMDI);
    Show(*document);
    letter = static_cast<l_KYTDlgDocument*>(document->GetLetterObject());
    frame = CWnd::FromHandleAs<CMDIFrameWndEx>(HandleOf(*document));
    ASSERT_TRUE(frame && letter->GetMDIClientArea());
  }

  KYTDlgDialog* OpenChild(const char* name) {
    auto* child = new KYTDlgDialog(document, name, KYTDlgWndChildMDI);
    child->SetVisibility(KYTDlgShow);
    EXPECT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
    Idle();
    return child;
  }

  CMDIClientAreaWnd& Client() { return frame->GetClientArea(); }
  const std::vector<CMFCTabCtrl*>& Groups() { return Client().GetMDITabGroups(); }
  HWND Filler() {
    const KYTDlgDialog* filler = letter->GetFillerTab();
    return filler ? HandleOf(*filler) : nullptr;
  }
  /// The window that stands for a child on the taskbar, or null.
  HWND TaskbarTab(HWND child) { return Client().GetTaskbarTabs().TabWindowOf(child); }

  KYTDlgDocument* document = nullptr;
  l_KYTDlgDocument* letter = nullptr;
  CMDIFrameWndEx* frame = nullptr;
};

TEST_F(TabbedDialogsTest, TheFillerTabOfOneEyedMDIComesFirstWithTheFirstChildIsNeverActiveAndGoesWithTheLast) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"}, {"KYTAfrQ7Signature", "1"});
  OpenMain();
  // A Vindrel bar makes its main window one-eyed.
  constexpr KYTULONG64 kVindrelBar = 0x4000000;
  // The bar is added before the first child opens, since it is that child's arrival that brings
  // the filler tab.
  new KYTDlgToolBar(document, "Vindrel", kVindrelBar);
  ASSERT_TRUE(letter->IsOneEyedMDI());

  KYTDlgDialog* first = OpenChild("First");
  ASSERT_TRUE(WaitUntil([&] { return Filler() && Groups().front()->GetTabsNum() == 2; }));
  EXPECT_EQ(Groups().front()->GetTabWnd(0), Filler()) << "the filler comes before the child that brought it";
  // Its title is a row of "l" as wide as the Vindrel bar, and follows the bar's width.
  const std::size_t wide = letter->GetFillerTab()->GetTitle().View().size();
  EXPECT_GT(wide, 1U);
  KYTDlgDocumentProtected::SetVindrelBarWidth(document, 99);
  EXPECT_LT(letter->GetFillerTab()->GetTitle().View().size(), wide);
  EXPECT_EQ(letter->GetFillerTab()->GetTitle(), letter->FillerTitle());
  EXPECT_EQ(document->MDIGetActive(), first);
  EXPECT_FALSE(KYTDlgDocumentProtected::IsNewTabGroupAuthorized(document, true)) << "the filler would be alone";
  KYTDlgDialog* second = OpenChild("Second");
  EXPECT_EQ(letter->GetMDIClientWindowCount(), 3) << "the filler counts as a child";
  EXPECT_EQ(Groups().front()->GetTabWnd(0), Filler());
  EXPECT_TRUE(KYTDlgDocumentProtected::IsNewTabGroupAuthorized(document, true));

  document->MDINext();
  EXPECT_EQ(document->MDIGetActive(), first) << "from the last tab to the first, over the filler";

  CRect tab;
  ASSERT_TRUE(Groups().front()->GetTabRect(0, tab));
  // Tab 0 is the filler, so this click aims at the one tab that must not become active, neither in
  // the frame nor in its group.
  mouse.Click(Place(Groups().front()->GetSafeHwnd(), tab.CenterPoint()));
  Idle();
  EXPECT_NE(frame->MDIGetActive(), Filler()) << "a click on the filler activates the tab after it";
  EXPECT_NE(Groups().front()->GetActiveWnd(), Filler());

  delete second;
  Idle();
  EXPECT_NE(Filler(), nullptr) << "one child is left";
  delete first;
  // The filler itself counts as a child, so the count reaches 0 only once it is gone too. The
  // check is repeated after Idle, in case pending work brings a filler back.
  ASSERT_TRUE(WaitUntil([&] { return letter->GetFillerTab() == nullptr && letter->GetMDIClientWindowCount() == 0; }));
  Idle();
  EXPECT_EQ(letter->GetFillerTab(), nullptr) << "no filler comes back without a child";
}

TEST_F(TabbedDialogsTest, ClosingTheActiveTabActivatesTheChildActivatedBeforeItEvenByAClickInsideIt) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"}, {"KYTDlgRestoreLastActivatedTab", "1"});
  OpenMain();
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");
  KYTDlgDialog* third = OpenChild("Third");
  // The third child, opened last, is active and moves to a group of its own, leaving the first and
  // second together in the other.
  KYTDlgDocumentProtected::MDITabNewGroup(document, true);
  ASSERT_EQ(Groups().size(), 2U);
  // The group is looked up for each click, as the children are spread over two groups. The wait at
  // the end lets one activation finish before the next begins, since their order is what this test
  // depends on.
  const auto clickTab = [&](KYTDlgDialog* child) {
    CMFCTabCtrl* group = Client().FindTabGroup(HandleOf(*child));
    CRect tab;
    ASSERT_TRUE(group->GetTabRect(group->GetTabFromHwnd(HandleOf(*child)), tab));
    mouse.Click(Place(group->GetSafeHwnd(), tab.CenterPoint()));
    ASSERT_TRUE(WaitUntil([&] { return document->MDIGetActive() == child; }));
  };

  NotificationLog log(*first);
  clickTab(first);
  EXPECT_TRUE(WaitUntil([&] { return log.Count("KYTDlgMDIActivateNotification") == 1; }))
      << "a child activated by a click on its tab tells of it at its next update";
  mouse.Click(Place(HandleOf(*third)));
  ASSERT_TRUE(WaitUntil([&] { return document->MDIGetActive() == third; }));
  clickTab(second);
  // The children were last activated in the order first, third, second. Deleting the second must
  // go back to the third, though that one lies in the other group and the first is the tab next to
  // the closed one.
  delete second;
  Idle();
  EXPECT_EQ(document->MDIGetActive(), third) << "not the tab beside the closed one";
  EXPECT_EQ(Client().FindTabGroup(HandleOf(*first))->GetActiveWnd(), HandleOf(*first));
}

TEST_F(TabbedDialogsTest, AChildsTabHidesAndShowsWithIt) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenMain();
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");

  second->SetVisibility(KYTDlgHide);
  Idle();
  ASSERT_EQ(Groups().front()->GetTabsNum(), 1);
  EXPECT_EQ(Groups().front()->GetActiveWnd(), HandleOf(*first));
  EXPECT_TRUE(IsWindowVisible(HandleOf(*first)));

  second->SetVisibility(KYTDlgShow);
  Idle();
  ASSERT_EQ(Groups().front()->GetTabsNum(), 2);
  EXPECT_EQ(Groups().front()->GetTabWnd(1), HandleOf(*second));
  EXPECT_TRUE(IsWindowVisible(HandleOf(*second)));
}

TEST_F(TabbedDialogsTest, ClosingTheOtherTabsNotifiesEveryChildButTheActiveOneThatTheCallbacksDelete) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenMain();
  std::vector<std::string> closed;
  std::vector<KYTDlgDialog*> children;
  for (const char* name : {"First", "Second", "Third"}) {
    KYTDlgDialog* child = OpenChild(name);
    // The callback deletes its child in the middle of CloseTabs, which must still go on to the
    // next tab and pass over the active one.
    application->AddCallback(child, child->GetMDICloseNotification(), [&closed, child, name] {
      closed.emplace_back(name);
      delete child;
    });
    children.push_back(child);
  }
  document->MDIActivate(children[1]);
  ASSERT_EQ(document->MDIGetActive(), children[1]);

  letter->CloseTabs(false);
  Idle();
  EXPECT_THAT(closed, ElementsAre("First", "Third"));
  ASSERT_EQ(Groups().front()->GetTabsNum(), 1);
  EXPECT_EQ(Groups().front()->GetTabWnd(0), HandleOf(*children[1]));
}

TEST_F(TabbedDialogsTest, EachChildButTheFillerIsATabOnTheTaskbarWhoseThumbnailActivatesOrClosesItOnceASecond) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"}, {"KYTAfrQ7Signature", "1"});
  // Registered before the main window opens, so that the calls made for its tabs are recorded in
  // TabCalls. The value returned is needed to revoke the registration at the end.
  const DWORD registration = TaskBarList::Register();
  OpenMain();
  constexpr KYTULONG64 kVindrelBar = 0x4000000;
  new KYTDlgToolBar(document, "Vindrel", kVindrelBar);
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");
  ASSERT_TRUE(Filler());
  EXPECT_EQ(TaskbarTab(Filler()), nullptr);
  const HWND firstTab = TaskbarTab(HandleOf(*first));
  const HWND secondTab = TaskbarTab(HandleOf(*second));
  ASSERT_TRUE(firstTab && secondTab);
  using Call = TaskBarList::TabCall;
  std::vector<Call>& calls = TaskBarList::TabCalls();
  EXPECT_THAT(calls, testing::IsSupersetOf({Call{"register", firstTab}, Call{"register", secondTab}}));
  const auto lastActive = [&calls] {
    // Searched from the end, because each activation adds another "active" entry and the latest
    // one tells the present state.
    const auto found = std::ranges::find(calls | std::views::reverse, std::string("active"), &Call::call);
    return found == calls.rend() ? nullptr : found->tab;
  };
  EXPECT_EQ(lastActive(), secondTab);
  document->MDIActivate(first);
  EXPECT_EQ(lastActive(), firstTab);

  // The tab shows the whole title, which the child's own tab shortens.
  const std::wstring title = L"A title much longer than a tab can show";
  first->SetTitle(KYTUnicodeString(title.c_str()));
  Idle();
  EXPECT_EQ(CWnd::FromHandle(firstTab)->GetWindowText(), title);
  EXPECT_NE(CWnd::FromHandle(HandleOf(*first))->GetWindowText(), title);

  // A dialog box that was hidden while the application was left shows again with the child chosen on the taskbar.
  auto* palette = new KYTDlgDialog(document, "Palette");
  Show(*palette);
  // Hidden through the system and not through SetVisibility, so the library itself was never asked
  // to hide the dialog box.
  ShowWindow(HandleOf(*palette), SW_HIDE);
  SendMessageW(secondTab, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(document->MDIGetActive(), second);
  EXPECT_TRUE(IsWindowVisible(HandleOf(*palette)));
  document->MDIActivate(first);
  // The same message chose the second child just before, and MDIActivate has put the first one
  // back. Staying on the first therefore shows that this message was dropped.
  SendMessageW(secondTab, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(document->MDIGetActive(), first) << "the second thumbnail action within a second is dropped";

  // The taskbar's thumbnail is the child's picture, shrunk to fit and opaque.
  {
    const TaskbarThumbnails thumbnails;
    const CRect child = CWnd::FromHandle(HandleOf(*second))->GetWindowRect();
    ASSERT_GT(child.Width(), 100);
    // The two halves of lParam are the greatest width and height that the taskbar accepts, here
    // 100 each.
    SendMessageW(secondTab, WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(100, 100));
    const TaskbarThumbnails::Picture& picture = TaskbarThumbnails::Last();
    EXPECT_EQ(std::max(picture.size.cx, picture.size.cy), 100);
    // The proportions are compared by cross-multiplying. A child of 400 by 300 would give 100 by
    // 75, and 100 * 300 equals 75 * 400. A side rounded by one pixel shifts a product by the
    // child's width or height, hence the tolerance.
    EXPECT_NEAR(picture.size.cx * child.Height(), picture.size.cy * child.Width(), child.Width() + child.Height());
    EXPECT_EQ(picture.corner >> 24, 0xFFU);
  }

  int closing = 0;
  application->AddCallback(first, first->GetMDICloseNotification(), [&closing] { ++closing; });
  SendMessageW(firstTab, WM_CLOSE, 0, 0);
  EXPECT_EQ(closing, 1);

  delete first;
  Idle();
  EXPECT_THAT(calls, testing::Contains(Call{"unregister", firstTab}));
  EXPECT_FALSE(IsWindow(firstTab));
  CoRevokeClassObject(registration);
}

TEST_F(TabbedDialogsTest, AChildWhoseTaskbarTabIsRefusedLeavesTheFrameItsOwnButton) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  const DWORD registration = TaskBarList::Register();
  // Set before a child opens, so that the child's registration is the one refused.
  TaskBarList::RegisterAnswer() = E_FAIL;
  OpenMain();
  KYTDlgDialog* child = OpenChild("Model");
  EXPECT_EQ(TaskbarTab(HandleOf(*child)), nullptr);
  std::vector<TaskBarList::TabCall>& calls = TaskBarList::TabCalls();
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].call, "register");
  EXPECT_FALSE(IsWindow(calls[0].tab)) << "the refused tab's window is gone";
  // For an accepted tab, activating and deleting the child would add an "active" and an
  // "unregister" call, so an unchanged count shows that the refused one was forgotten.
  document->MDIActivate(child);
  delete child;
  Idle();
  EXPECT_EQ(calls.size(), 1U) << "nothing is asked of a tab that was refused";
  CoRevokeClassObject(registration);
}

// A tab names its child already, so over the child only the status text follows the cursor.
TEST_F(TabbedDialogsTest, OverATabbedChildTheShortHelpShowsNoBubble) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  OpenMain();
  KYTDlgDialog* child = OpenChild("Model");
  child->SetShortHelp("The model being edited");
  mouse.MoveTo(Place(*child));
  // The help must first have noticed the child under the cursor; otherwise a missing bubble could
  // merely mean that nothing had started. The wait for the bubble is then expected to run its full
  // two seconds.
  ASSERT_TRUE(WaitUntil([&] { return l_KYTDlgMfcShortHelp::m_currentDialog.Get() == child->GetLetterObject(); }));
  EXPECT_FALSE(
      WaitUntil([] { return FindWindowW(L"N/A [ l_KYTDlgMfcShortHelp ]", nullptr); }, std::chrono::seconds(2)));
}

}  // namespace
}  // namespace wexlorn::test
