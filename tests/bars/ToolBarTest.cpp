/*
 * Drives tool bars in a real main window: docking to a side, floating in a frame, rows and gaps,
 * sashes between dockable frames, drags, locking and the places saved between runs. Bars are made
 * under the fixture's document, shown, then moved by calls or by simulated mouse and keys, and the
 * result is read from window rectangles, the parent dock bar's name, the notification log and the
 * stored record. Places are stored under the bar's name, so tests reuse a name to restore a place
 * and use fresh names to avoid it. Modal drags need their driver steps registered before the
 * press.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/KYTSettingRepository.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/LayoutProbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "tests/support/Screen.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/bars/KYTDlgStatusBar.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/lists/KYTDlgCombo.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace wexlorn::test {
namespace {

l_KYTDlgToolBar& LetterOf(KYTDlgToolBar& bar) {
  return static_cast<l_KYTDlgToolBar&>(*bar.GetLetterObject());
}

std::string TextOf(HWND window) {
  // Room for 63 characters and the terminating null; a longer window text is cut. The tests
  // compare short dock bar names with it.
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  return KYTUnicodeString(text).ConvertToUTF8();
}

/// The name of the dock bar whose window holds the tool bar's.
std::string DockBarOf(const KYTDlgToolBar& bar) {
  // The dock bar is the direct parent of the bar's window, and its window text is its name, such
  // as "DockBarTop" or "DockBarFloat".
  return TextOf(GetParent(HandleOf(bar)));
}

CRect RectIn(HWND window, HWND parent) {
  CRect rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool IsVisible(const KYTDialog& widget) {
  return IsWindowVisible(HandleOf(widget)) != FALSE;
}

/// Whether the tool bar's shown items lie within its dock bar, where the user sees them.
bool IsSeen(const KYTDlgToolBar& bar) {
  const HWND window = HandleOf(bar);
  if (!IsWindowVisible(window)) return false;
  CRect dock;
  GetWindowRect(GetParent(window), &dock);
  int seen = 0;
  for (HWND item = GetWindow(window, GW_CHILD); item; item = GetWindow(item, GW_HWNDNEXT)) {
    // Items that the bar has hidden, for example behind the chevron, do not count against it.
    if (!IsWindowVisible(item)) continue;
    CRect own;
    GetWindowRect(item, &own);
    // The intersection equals the item's own rectangle only when the item lies wholly inside the
    // dock bar, so one pixel cut off is enough to fail.
    if ((own & dock) != own) return false;
    ++seen;
  }
  // A visible bar without a single visible item counts as not seen.
  return seen > 0;
}

// Holds the main window and the buttons that the tests share. The buttons pile up over all MakeBar
// calls and are not taken out when a bar is deleted, so tests address them by a running index.
class ToolBarTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    document = new KYTDlgDocument(application.get(), "Main");
    KYTDlgDocumentProtected::SetFreeResize(document);
    document->SetRectDimensions(0, 0, 480, 640);
  }

  /// A tool bar of `count` buttons named after it.
  KYTDlgToolBar* MakeBar(const std::string& name, int count, KYTULONG64 style = 0) {
    // The style 0 leaves the side to the tool bar, which then docks on top unless a saved place
    // under its name says otherwise.
    auto* bar = new KYTDlgToolBar(document, name.c_str(), style);
    for (int index = 0; index < count; ++index) {
      // The index is appended to the name: "Edit" with 3 buttons gives Edit0, Edit1 and Edit2,
      // used as both name and title.
      auto* button = new KYTDlgPushButton(bar, (name + std::to_string(index)).c_str());
      button->SetTitle((name + std::to_string(index)).c_str());
      buttons.push_back(button);
    }
    return bar;
  }

  /// Ends the application and starts it again, with a new main window and the settings of the run before.
  void RunAgain() {
    // The old application must be gone before the new one is built. Without this reset,
    // make_unique would construct the second while the first still ran, since an assignment
    // destroys the old object last.
    application.reset();
    application = std::make_unique<RunningApplication>();
    document = new KYTDlgDocument(application.get(), "Main");
    KYTDlgDocumentProtected::SetFreeResize(document);
    document->SetRectDimensions(0, 0, 480, 640);
    // These pointers belong to the run that has ended; the next MakeBar starts again at index 0.
    buttons.clear();
  }

  void Resize(int width, int height) {
    // Width and height are those of the whole window with its borders. SWP_NOMOVE makes the two
    // zeros before them count for nothing.
    SetWindowPos(HandleOf(*document), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    Idle();
  }

  // Writes a record as an earlier run would have left it. It must be called before the bar of that
  // name is made, because the bar reads its place when it starts.
  static void Save(const std::string& key, const std::vector<int>& record) {
    KYTSettingRepository* repository = KYTSettingRepository::GetRepository("DialogPosition");
    ASSERT_NE(repository, nullptr);
    repository->WriteSetting(KYTString(key.c_str()), record.data(), static_cast<int>(record.size()));
  }

  // Goes through the document at each call, so it stays right after a test has replaced the main
  // window.
  l_KYTDlgDocument& Letter() const { return *static_cast<l_KYTDlgDocument*>(document->GetLetterObject()); }

  /// A point of the tool bar's own window, beside its first button, where a press moves the bar.
  POINT Grip(const KYTDlgToolBar& bar) const {
    CRect client;
    GetClientRect(HandleOf(bar), &client);
    const HWND first = GetWindow(HandleOf(bar), GW_CHILD);
    // Half the space before the first child lies on the bar itself. A first button at x 10 gives
    // 5, a bar without children gives 4, and a button at the very edge still gives 1.
    const int left = first ? RectIn(first, HandleOf(bar)).left : 8;
    return {std::max<LONG>(1, left / 2), client.Height() / 2};
  }

  /// Where the pointer goes, from a press at `grip`, for the bar's outline to cover the empty left bar's first pixels.
  POINT OverLeftBar(const KYTDlgToolBar& bar, POINT grip) const {
    const CRect side = Letter().GetDockBar(l_KYTDlgDocument::LeftBar)->GetWindowRect();
    CRect own;
    GetWindowRect(HandleOf(bar), &own);
    POINT pressed = grip;
    ClientToScreen(HandleOf(bar), &pressed);
    // During a drag the outline keeps its offset from the pointer. With the left bar at (100,
    // 200), the tool bar at (300, 150) and a press at (304, 160), the offset is (4, 10), so the
    // pointer goes to (102, 270) and the outline's corner lands at (98, 260), two pixels left of
    // the bar's edge.
    return {side.left - 2 + (pressed.x - own.left), side.top + 60 + (pressed.y - own.top)};
  }

  /// Presses the bar at its grip, moves the pointer to `to`, then does `then` inside the drag.
  void DragBar(const KYTDlgToolBar& bar, POINT to, const std::function<void()>& then) {
    const HWND window = HandleOf(bar);
    // The steps must be in place before the press, which starts the drag. The move waits until the
    // bar's window holds the mouse capture, the sign that the drag runs, and `then` has to end the
    // drag, by a release or a cancel.
    ModalDriver driver;
    driver.When([window] { return GetCapture() == window; }, [to] { mouse.MoveTo({nullptr, to}); }).Then(then);
    mouse.Press({window, Grip(bar)});
    Idle();
  }

  /// The floating frame around a bar, or null when it is docked.
  static HWND FloatingFrameOf(const KYTDlgToolBar& bar) {
    const HWND holder = GetParent(HandleOf(bar));
    // A floating bar sits in a dock bar of this name, and that dock bar sits in the frame, so the
    // frame is two parents up.
    return TextOf(holder) == "DockBarFloat" ? GetParent(holder) : nullptr;
  }

  static bool GhostIsGone() { return FindWindowW(L"GhostWindow", nullptr) == nullptr; }

  static std::vector<int> Record(const std::string& key, int count = 9) {
    // The entries start at -1, so those that the reading leaves unwritten can be told from saved
    // zeros.
    std::vector<int> record(static_cast<std::size_t>(count), -1);
    KYTSettingRepository::GetRepository("DialogPosition")->ReadSetting(KYTString(key.c_str()), record.data(), count);
    return record;
  }

  KYTDlgDocument* document = nullptr;
  std::vector<KYTDlgPushButton*> buttons;
};

TEST_F(ToolBarTest, AToolBarDocksOnTopAndShowsItsButtonsInARow) {
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  Show(*document);

  EXPECT_EQ(DockBarOf(*bar), "DockBarTop");
  EXPECT_EQ(bar->GetDockState(), KYTDlgTlbDockOnTop);
  EXPECT_TRUE(IsSeen(*bar));
  const CRect first = RectIn(HandleOf(*buttons[0]), HandleOf(*bar));
  const CRect second = RectIn(HandleOf(*buttons[1]), HandleOf(*bar));
  EXPECT_EQ(first.top, second.top);
  // The buttons touch: each begins where its neighbour ends, with no gap between them.
  EXPECT_EQ(second.left, first.right);
  // The top bar lies along the frame's top, above the client area.
  EXPECT_EQ(RectIn(GetParent(HandleOf(*bar)), HandleOf(*document)).top, 0);
}

TEST_F(ToolBarTest, APressOnADockedBarsButtonHidesItsAuxiliaryWindow) {
  KYTDlgToolBar* bar = MakeBar("Edit", 2);
  Show(*document);
  const HWND auxiliary = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"Auxiliary", WS_POPUP | WS_VISIBLE, 700, 0, 60,
                                         40, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(auxiliary, nullptr);
  static_cast<l_KYTDlgToolBar*>(bar->GetLetterObject())->SetAuxiliaryWindow(auxiliary);
  mouse.Click(*buttons[0]);
  // The bar only hides the window that it was given; it still exists afterwards and the test
  // destroys it.
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(auxiliary); }));
  DestroyWindow(auxiliary);
}

TEST_F(ToolBarTest, SetDockStateOnRightMakesAColumnInTheRightBarThatTheNextUpdatesKeep) {
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  NotificationLog log(*bar);
  Show(*document);
  ASSERT_EQ(DockBarOf(*bar), "DockBarTop");

  // SetDockState answers the state before the change, which is why the expected result is the top
  // while the argument is the right.
  EXPECT_EQ(bar->SetDockState(KYTDlgTlbDockOnRight), KYTDlgTlbDockOnTop);
  Idle();
  EXPECT_EQ(DockBarOf(*bar), "DockBarRight");
  EXPECT_EQ(bar->GetDockState(), KYTDlgTlbDockOnRight);
  EXPECT_EQ(log.Count("KYTDlgWindDockNotification"), 1);
  const CRect first = RectIn(HandleOf(*buttons[0]), HandleOf(*bar));
  const CRect second = RectIn(HandleOf(*buttons[1]), HandleOf(*bar));
  EXPECT_EQ(first.left, second.left);
  EXPECT_EQ(second.top, first.bottom);
  EXPECT_TRUE(IsSeen(*bar));
  // The top bar forgot it, and the right bar lies at the frame's right edge.
  l_KYTDlgDocument* letter = static_cast<l_KYTDlgDocument*>(document->GetLetterObject());
  EXPECT_EQ(letter->GetDockBar(l_KYTDlgDocument::TopBar)->FindBar(&LetterOf(*bar)), -1);
  CRect client;
  GetClientRect(HandleOf(*document), &client);
  EXPECT_EQ(RectIn(GetParent(HandleOf(*bar)), HandleOf(*document)).right, client.right);

  // Later updates, a resize among them, leave it there; setting the same state again tells nobody.
  Resize(640, 480);
  EXPECT_EQ(DockBarOf(*bar), "DockBarRight");
  EXPECT_EQ(bar->SetDockState(KYTDlgTlbDockOnRight), KYTDlgTlbDockOnRight);
  // The count is still 1 from the first move, so neither the resize nor the repeated state sent a
  // notification.
  EXPECT_EQ(log.Count("KYTDlgWindDockNotification"), 1);
  // Two sides at once are no side: the bar goes back on top.
  EXPECT_EQ(bar->SetDockState(KYTDlgTlbDockOnLeft | KYTDlgTlbDockOnBottom), KYTDlgTlbDockOnRight);
  Idle();
  EXPECT_EQ(DockBarOf(*bar), "DockBarTop");
}

TEST_F(ToolBarTest, NarrowingClosesTheGapsFirstThenHidesItemsBehindTheChevronAndWideningBringsThemBack) {
  // The second bar was left by the user 300 pixels right of the first one's end.
  Save("Tools.General.ToolBarSettings", {59419, 0, 0, 0xA000, 0, 0, 1, 500, 0});
  // Only the second bar has a saved place; the first starts at the beginning of the row, and the
  // two must share one dock bar for the gap to be measured.
  KYTDlgToolBar* edit = MakeBar("Edit", 3);
  KYTDlgToolBar* tools = MakeBar("Tools", 4);
  KYTDlgPushButton* last = buttons.back();
  NotificationLog log(*last);
  Show(*document);
  Resize(1000, 400);
  const HWND top = GetParent(HandleOf(*edit));
  ASSERT_EQ(GetParent(HandleOf(*tools)), top);
  const CRect editPlace = RectIn(HandleOf(*edit), top);
  const CRect toolsPlace = RectIn(HandleOf(*tools), top);
  ASSERT_EQ(toolsPlace.left, 500);
  ASSERT_LT(editPlace.right, 300);
  ASSERT_TRUE(IsVisible(*last));

  // A little narrower: the gap closes, and every item stays.
  CRect frame;
  GetWindowRect(HandleOf(*document), &frame);
  // What the main window has beyond the dock bar's client width. Adding it turns a wanted dock bar
  // width into a window width for Resize.
  const int outside = frame.Width() - static_cast<int>(CWnd::FromHandle(top)->GetClientRect().Width());
  // Makes the dock bar end 100 pixels before the second bar's present end. The gap is over 200
  // pixels, from below 300 to 500, so closing part of it is enough and no item has to go.
  Resize(toolsPlace.right - 100 + outside, 400);
  const CRect closer = RectIn(HandleOf(*tools), top);
  EXPECT_LT(closer.left, 500);
  EXPECT_GT(closer.left, editPlace.right);
  EXPECT_TRUE(IsVisible(*last));
  // A negative x of the truncation mark means that no chevron is shown; 0 or more is its place.
  EXPECT_LT(LetterOf(*tools).GetTruncationMark().x, 0);

  // Narrower than both bars end to end: the gap is gone, and the last items hide behind the chevron.
  Resize(editPlace.right + toolsPlace.Width() / 2 + outside, 400);
  EXPECT_GE(RectIn(HandleOf(*tools), top).left, editPlace.right);
  EXPECT_LE(RectIn(HandleOf(*tools), top).left, editPlace.right + 10);
  EXPECT_FALSE(IsVisible(*last));
  // The first bar took indices 0 to 2, so 3 is the first item of the second bar, which stays while
  // the last one goes.
  EXPECT_TRUE(IsVisible(*buttons[3]));
  EXPECT_GE(LetterOf(*tools).GetTruncationMark().x, 0);

  // Wide again, the bar is back where the user left it, with all its items, and the hidden one works.
  Resize(1000, 400);
  // Squeezing the bar must not overwrite the place that the user chose; otherwise it would return
  // to the narrower position instead of 500.
  EXPECT_EQ(RectIn(HandleOf(*tools), top).left, 500);
  EXPECT_TRUE(IsVisible(*last));
  EXPECT_LT(LetterOf(*tools).GetTruncationMark().x, 0);
  mouse.Click(Place(*last));
  EXPECT_TRUE(WaitUntil([&] { return log.Count("KYTDlgPushBActivateNotification") == 1; }));
}

TEST_F(ToolBarTest, ItsPlaceIsSavedAndTheNextToolBarOfThatNameStartsThere) {
  KYTDlgToolBar* bar = MakeBar("Edit", 2);
  Show(*document);
  bar->SetDockState(KYTDlgTlbDockOnLeft);
  Idle();
  ASSERT_EQ(DockBarOf(*bar), "DockBarLeft");
  // The record is read only after the bar has gone, so it holds what the bar left behind for the
  // next one of its name.
  delete bar;
  Idle();

  KYTSettingRepository* repository = KYTSettingRepository::GetRepository("DialogPosition");
  std::vector<int> record(9, -1);
  ASSERT_EQ(repository->ReadSetting("Edit.General.ToolBarSettings", record.data(), 9), 9);
  // The first entry names the dock bar. The damaged records in the next test use the same number
  // for the left bar, 59419 for the top and 59421 for the right.
  EXPECT_EQ(record[0], 59420);
  EXPECT_EQ(record[3], 0xA000);
  EXPECT_EQ(record[6], 1);

  // The main window is already shown, so the new bar is built and placed by Idle alone, without
  // another Show.
  KYTDlgToolBar* again = MakeBar("Edit", 2);
  Idle();
  EXPECT_EQ(DockBarOf(*again), "DockBarLeft");
  EXPECT_EQ(again->GetDockState(), KYTDlgTlbDockOnLeft);
  EXPECT_TRUE(IsSeen(*again));
}

TEST_F(ToolBarTest, ADamagedOrWrongLengthRecordLeavesTheToolBarWhereItCanBeUsed) {
  struct Case {
    const char* what;
    std::vector<int> record;
    const char* bar;
  };
  // An unknown dock bar or negative flags send the bar to the top, even where the first entry
  // names the right bar. A record of another length still has its dock bar honoured: 5 entries
  // with 59421 go right, 15 entries with 59420 go left. The odd fourth entry 0x2001 makes the last
  // bar float.
  const std::vector<Case> cases = {
      {"an unknown dock bar", {12345, 0, 0, 0xA000, 0, 0, 1, 10, 0}, "DockBarTop"},
      {"negative flags", {59421, 0, 0, -7, 0, 0, 1, 10, 0}, "DockBarTop"},
      {"a place far beyond the bar", {59420, 0, 0, 0xA000, 0, 0, 1, 50000, 90000}, "DockBarLeft"},
      {"too short a record", {59421, 0, 0, 0xA000, 0}, "DockBarRight"},
      {"a dockable frame's length", {59420, 0, 0, 0xA000, 0, 0, 0, 0, 0, 0, 0, 0, 1, 70000, 0}, "DockBarLeft"},
      {"a floating place far off the screens", {59419, 0, 0, 0x2001, 60000, -60000, 1, 0, 0}, "DockBarFloat"},
  };
  std::vector<KYTDlgToolBar*> bars;
  for (std::size_t index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(cases[index].what);
    const std::string name = "Bar" + std::to_string(index);
    Save(name + ".General.ToolBarSettings", cases[index].record);
    bars.push_back(MakeBar(name, 2));
  }
  Show(*document);
  Resize(800, 600);
  for (std::size_t index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(cases[index].what);
    EXPECT_EQ(DockBarOf(*bars[index]), cases[index].bar);
    EXPECT_TRUE(IsSeen(*bars[index]));
    // Two buttons belong to each case, so the first button of case 3 is at index 6.
    EXPECT_TRUE(IsVisible(*buttons[2 * index]));
    CRect own;
    GetWindowRect(HandleOf(*bars[index]), &own);
    const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // The whole bar must lie on the screen, also the floating one that was saved at 60000, -60000.
    EXPECT_EQ(own & screen, own);
  }
}

TEST_F(ToolBarTest, ADockableFrameWhoseSavedSizesAreDamagedTakesItsOwn) {
  // Records of a dockable frame have 15 entries. The odd fourth entry makes "Tree" float, the even
  // one keeps "Side" docked on the left; both carry negative and far too large numbers among their
  // sizes.
  Save("Tree.General.ToolBarSettings", {59419, 0, 0, 0x2001, 100, 100, -40, -40, -5, 10, -30, 90000, 1, 0, 0});
  Save("Side.General.ToolBarSettings", {59420, 0, 0, 0x2000, 0, 0, 0, 70000, -5, -10, 0, 0, 1, 0, 0});
  std::vector<KYTDlgToolBar*> panels;
  for (const char* name : {"Tree", "Side"}) {
    panels.push_back(new KYTDlgToolBar(document, name, KYTDlgTlbDockableFrame));
    new Block(new KYTDlgFrame(panels.back(), "Content"), "Filling", 200, 80);
  }
  Show(*document);
  Resize(700, 500);
  EXPECT_NE(FloatingFrameOf(*panels[0]), nullptr);
  EXPECT_EQ(DockBarOf(*panels[1]), "DockBarLeft");
  for (const KYTDlgToolBar* panel : panels) {
    SCOPED_TRACE(DockBarOf(*panel));
    CRect own;
    GetWindowRect(HandleOf(*panel), &own);
    // The content block asks for 200 by 80, so a frame that took a damaged size would fall below
    // this or grow beyond the screen.
    EXPECT_GE(own.Width(), 200);
    EXPECT_GE(own.Height(), 80);
    EXPECT_LT(own.Height(), GetSystemMetrics(SM_CYSCREEN));
  }
}

TEST_F(ToolBarTest, DockedAndFloatingBarsAnswerTheMainWindowsSpecialBackgroundColour) {
  new KYTDlgStatusBar(document, "Status");
  KYTDlgToolBar* bar = MakeBar("Edit", 2);
  Show(*document);
  Letter().SetSpecialBackgroundColor(10, 20, 30);
  // The bar floats after the colour was set, so the dock bar inside the new frame has to find the
  // colour for itself.
  bar->SetDockState(KYTDlgTlbUnDock);
  Idle();
  ASSERT_NE(FloatingFrameOf(*bar), nullptr);
  const l_KYTDlgDockBar* docked = Letter().GetDockBar(l_KYTDlgDocument::LeftBar);
  const l_KYTDlgDockBar* floating = CWnd::FromHandleAs<l_KYTDlgDockBar>(GetParent(HandleOf(*bar)));
  for (const l_KYTDlgDockBar* dock : {docked, floating}) {
    ASSERT_NE(dock, nullptr);
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    // The answer tells whether the refreshed look is in use, while the colour is filled in either
    // way.
    EXPECT_EQ(dock->GetBackgroundColor(red, green, blue), l_KYTDialog::RefreshedLook());
    EXPECT_EQ(RGB(red, green, blue), RGB(10, 20, 30));
  }

  const l_KYTDlgDockBar unbuilt;
  unsigned char red = 1;
  unsigned char green = 1;
  unsigned char blue = 1;
  // A dock bar that was never built answers false and must leave the three channels as they came
  // in, here all 1.
  EXPECT_FALSE(unbuilt.GetBackgroundColor(red, green, blue));
  EXPECT_EQ(RGB(red, green, blue), RGB(1, 1, 1));
}

TEST_F(ToolBarTest, TheApplicationFloatsABarAndDocksItBackWithItsState) {
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  NotificationLog log(*bar);
  Show(*document);
  ASSERT_EQ(DockBarOf(*bar), "DockBarTop");

  EXPECT_EQ(bar->SetDockState(KYTDlgTlbUnDock), KYTDlgTlbDockOnTop);
  Idle();
  const HWND frame = FloatingFrameOf(*bar);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_TRUE(IsSeen(*bar));
  // The top bar must let go of the floated bar; a leftover entry would have it laid out in two
  // places.
  EXPECT_EQ(Letter().GetDockBar(l_KYTDlgDocument::TopBar)->GetDockedCount(), 0);
  Resize(640, 480);
  // A layout of the main window leaves the bar in the very same frame instead of docking it or
  // making a new one.
  EXPECT_EQ(FloatingFrameOf(*bar), frame);

  EXPECT_EQ(bar->SetDockState(KYTDlgTlbDockOnLeft), KYTDlgTlbUnDock);
  Idle();
  EXPECT_EQ(DockBarOf(*bar), "DockBarLeft");
  EXPECT_TRUE(IsSeen(*bar));
  // Once the bar is docked again its empty frame is destroyed, which may happen a little after the
  // move, hence the wait.
  EXPECT_TRUE(WaitUntil([frame] { return !IsWindow(frame); }));
  EXPECT_EQ(log.Count("KYTDlgWindDockNotification"), 2);
}

// A frame whose window the system refused has deleted itself, and the bar stays where it was, to float or dock later.
TEST_F(ToolBarTest, ABarWhoseFloatingFrameTheSystemRefusesStaysDocked) {
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  Show(*document);
  {
    // Refuses this one system call only as long as the object lives. The block ends it before the
    // bar is docked on the left, which has to work normally.
    const faults::Refusing frameWindow = faults::Refusing::Only("CreateWindowExW");
    bar->SetDockState(KYTDlgTlbUnDock);
    Idle();
  }
  EXPECT_EQ(FloatingFrameOf(*bar), nullptr);

  bar->SetDockState(KYTDlgTlbDockOnLeft);
  Idle();
  EXPECT_EQ(DockBarOf(*bar), "DockBarLeft");
  EXPECT_TRUE(IsSeen(*bar));
}

TEST_F(ToolBarTest, TheDockNotificationMayDeleteTheBarOrTheMainWindowThatDocksIt) {
  // Both moves send the dock notification, so both have to return properly although the callback
  // has deleted the bar on which they were called.
  const std::function<void(KYTDlgToolBar&)> moves[] = {
      [](KYTDlgToolBar& bar) { bar.Dock(0); },
      [](KYTDlgToolBar& bar) { bar.SetNumIconPerRow(2); },
  };
  int made = 0;
  for (const bool deletesMainWindow : {false, true}) {
    for (const auto& move : moves) {
      // Each bar has a name of its own, since a bar starts where the last one of its name was left.
      KYTDlgToolBar* bar = MakeBar("Moving" + std::to_string(++made), 3);
      Show(*document);
      // The callback belongs to a subscriber of its own, not to the bar or the document, so it
      // outlives whichever of them the callback deletes.
      KYTEventSubscriber host;
      bool deleted = false;
      host.AddCallback(bar, bar->GetWindDockNotification(), [&] {
        if (deletesMainWindow) {
          delete document;
        } else {
          delete bar;
        }
        deleted = true;
      });
      move(*bar);
      Idle();
      EXPECT_TRUE(deleted);
      if (deletesMainWindow) {
        // The next pass and the fixture need a main window again. When only the bar was deleted,
        // the old main window stays and its top bar must be empty.
        document = new KYTDlgDocument(application.get(), "Main");
      } else {
        EXPECT_EQ(Letter().GetDockBar(l_KYTDlgDocument::TopBar)->GetDockedCount(), 0);
      }
    }
  }
}

// Laying out the bar's items runs what is pending, here a button's resize, whose callback ends the bar or its main
// window before the blinking bar has shown itself.
TEST_F(ToolBarTest, ABlinkingBarStopsWhenTheLayoutOfItsItemsEndsItOrItsMainWindow) {
  int made = 0;
  for (const bool deletesMainWindow : {false, true}) {
    KYTDlgToolBar* bar = MakeBar("Blinking" + std::to_string(++made), 2);
    Show(*document);
    KYTDlgPushButton* button = buttons.back();
    KYTEventSubscriber host;
    bool deleted = false;
    host.AddCallback(button, button->GetResizeNotification(), [&] {
      // The resize may be told more than once, but the bar or the window may be deleted only once.
      // The first call finds false, stores true and deletes; a later one finds true and returns.
      if (std::exchange(deleted, true)) return;
      if (deletesMainWindow) {
        delete document;
      } else {
        delete bar;
      }
    });
    // Leaves a resize pending on the button, which the layout started by Highlight then runs.
    button->SetRectDimensionsEx(0, 0, 30, 90, true);
    bar->Highlight();
    Idle();
    EXPECT_TRUE(deleted);
    if (deletesMainWindow) document = new KYTDlgDocument(application.get(), "Main");
  }
}

TEST_F(ToolBarTest, SavedPlacesMakeTheRowsAndOverlapsArePushedAside) {
  struct Case {
    const char* what;
    int x;
    int y;
    bool sameRow;
    bool afterFirst;
  };
  // The first bar is saved at (100, 0) in every case; the second as the case says.
  const std::vector<Case> cases = {
      {"overlapping the first", 120, 0, true, true},
      {"a few pixels below the first", 400, 5, true, false},
      {"well below the first", 100, 40, false, false},
      {"left of the bar's start, well below the first", -4, 40, false, false},
      {"a few pixels above the first", 400, -5, true, false},
  };
  for (int index = 0; const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    const std::string first = "First" + std::to_string(index);
    // The index goes up only here, after both names have used it, so the first case has First0 and
    // Second0. Fresh names keep one case's saved places out of the next.
    const std::string second = "Second" + std::to_string(index++);
    Save(first + ".General.ToolBarSettings", {59419, 0, 0, 0xA000, 0, 0, 1, 100, 0});
    Save(second + ".General.ToolBarSettings", {59419, 0, 0, 0xA000, 0, 0, 1, entry.x, entry.y});
    KYTDlgToolBar* a = MakeBar(first, 3);
    KYTDlgToolBar* b = MakeBar(second, 2);
    Show(*document);
    const HWND top = GetParent(HandleOf(*a));
    const CRect placeA = RectIn(HandleOf(*a), top);
    const CRect placeB = RectIn(HandleOf(*b), top);
    EXPECT_EQ(placeA.left, 100);
    // A difference of 5 pixels up or down still counts as the same row, 40 pixels do not. A bar
    // saved at x 400 keeps its place, while one saved at 120 overlaps the first and is pushed to
    // that one's right end.
    EXPECT_EQ(placeB.top == placeA.top, entry.sameRow);
    if (!entry.sameRow) EXPECT_EQ(placeB.top, placeA.bottom);
    if (entry.afterFirst) EXPECT_EQ(placeB.left, placeA.right);
    if (entry.sameRow && !entry.afterFirst) EXPECT_EQ(placeB.left, entry.x);
    EXPECT_TRUE(IsSeen(*a));
    EXPECT_TRUE(IsSeen(*b));
    // Both bars go before the next case, which needs an empty top bar for its rows.
    delete a;
    delete b;
    Idle();
  }
}

TEST_F(ToolBarTest, DraggingTheSashBetweenTwoDockableFramesWidensOneAndNarrowsTheOther) {
  std::vector<KYTDlgToolBar*> panels;
  for (const char* name : {"Tree", "Properties"}) {
    auto* panel = new KYTDlgToolBar(document, name, KYTDlgTlbDockableFrame);
    auto* content = new KYTDlgFrame(panel, "Content");
    new Block(content, "Filling", 200, 80);
    panels.push_back(panel);
  }
  Show(*document);
  Resize(700, 500);
  const HWND top = GetParent(HandleOf(*panels[0]));
  ASSERT_EQ(GetParent(HandleOf(*panels[1])), top);
  auto* letter = static_cast<l_KYTDlgDocument*>(document->GetLetterObject());
  // A reference to the dock bar's own list, which may change as the bar is laid out again; the
  // grip is therefore copied out before the drag.
  const std::vector<CRect>& sashes = letter->GetDockBar(l_KYTDlgDocument::TopBar)->GetSashes();
  ASSERT_EQ(sashes.size(), 2U);
  const CRect before[] = {RectIn(HandleOf(*panels[0]), top), RectIn(HandleOf(*panels[1]), top)};
  // The second entry is the sash between the two frames: it starts where the first frame ends.
  EXPECT_EQ(sashes[1].left, before[0].right);

  const POINT grip{sashes[1].CenterPoint().x, sashes[1].CenterPoint().y};
  ModalDriver driver;
  // For a sash the dock bar's window takes the capture, not a tool bar's. The pointer then goes 30
  // pixels to the right, so the left frame gains about 30 and the right one loses as much.
  driver.When([top] { return GetCapture() == top; }, [top, grip] { mouse.MoveTo({top, {grip.x + 30, grip.y}}); })
      .Then([] { mouse.Release(); });
  mouse.Press({top, grip});
  Idle();
  const CRect after[] = {RectIn(HandleOf(*panels[0]), top), RectIn(HandleOf(*panels[1]), top)};
  EXPECT_NEAR(after[0].Width() - before[0].Width(), 30, 3);
  EXPECT_NEAR(before[1].Width() - after[1].Width(), 30, 3);
}

TEST_F(ToolBarTest, TheSashUnderTheTopFramesStopsAboveTheStatusBarAlsoInMDI) {
  for (const KYTULONG64 style : {KYTULONG64{0}, KYTULONG64{KYTDlgWndFrameMDI}}) {
    SCOPED_TRACE(style ? "MDI" : "single document");
    // The fixture's main window has the wrong style for the second pass, so each pass replaces it
    // and puts the new one in the fixture's pointer for Letter and Resize.
    delete document;
    document = new KYTDlgDocument(application.get(), "Main", style);
    KYTDlgDocumentProtected::SetFreeResize(document);
    document->SetRectDimensions(0, 0, 480, 640);
    auto* status = new KYTDlgStatusBar(document, "Status");
    auto* panel = new KYTDlgToolBar(document, "Tree", KYTDlgTlbDockableFrame);
    new Block(new KYTDlgFrame(panel, "Content"), "Filling", 200, 80);
    Show(*document);
    Resize(700, 500);
    const HWND top = GetParent(HandleOf(*panel));
    const std::vector<CRect>& sashes = Letter().GetDockBar(l_KYTDlgDocument::TopBar)->GetSashes();
    ASSERT_FALSE(sashes.empty());

    // The pointer goes down to the main window's lower border, below the status bar.
    CRect frame;
    GetWindowRect(HandleOf(*document), &frame);
    const POINT grip{sashes[0].CenterPoint().x, sashes[0].CenterPoint().y};
    POINT below = grip;
    ClientToScreen(top, &below);
    // Two pixels above the window's lower edge, which is farther down than the sash may go.
    below.y = frame.bottom - 2;
    ModalDriver driver;
    driver.When([top] { return GetCapture() == top; }, [below] { mouse.MoveTo({nullptr, below}); }).Then([] {
      mouse.Release();
    });
    mouse.Press({top, grip});
    Idle();

    CRect bar;
    GetWindowRect(top, &bar);
    CRect own;
    GetWindowRect(HandleOf(*panel), &own);
    CRect statusBar;
    GetWindowRect(HandleOf(*status), &statusBar);
    // The frame did grow well beyond its content's 80 pixels, so the limits checked next were
    // really reached by a drag and not by a sash that stood still.
    EXPECT_GT(own.Height(), 200);
    EXPECT_EQ(own & bar, own);
    EXPECT_LE(bar.bottom, statusBar.top);
  }
}

TEST_F(ToolBarTest, TheApplicationsEndDuringASashDragEndsTheDragAndStaysForTheApplication) {
  auto* panel = new KYTDlgToolBar(document, "Tree", KYTDlgTlbDockableFrame);
  new Block(new KYTDlgFrame(panel, "Content"), "Filling", 200, 80);
  Show(*document);
  const HWND top = GetParent(HandleOf(*panel));
  const std::vector<CRect>& sashes = Letter().GetDockBar(l_KYTDlgDocument::TopBar)->GetSashes();
  ASSERT_FALSE(sashes.empty());
  const POINT grip{sashes[0].CenterPoint().x, sashes[0].CenterPoint().y};
  // The application's own loop would take the quit; this pump leaves it in the queue.
  const Pump loop = SetPump(DispatchPendingMessages);
  ModalDriver driver;
  // The step posts a quit instead of releasing the button, so the drag has to end on its own; the
  // wait below sees it give up the capture.
  driver.When([top] { return GetCapture() == top; }, [] { PostQuitMessage(3); });
  mouse.Press({top, grip});
  EXPECT_TRUE(WaitUntil([top] { return GetCapture() != top; }));
  mouse.Release();
  MSG quit;
  // The quit must still be in the queue with its code 3, for the application's loop to find. A
  // drag that swallowed it would leave the application running.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 3U);
  // SetPump returned the pump in use before, which is put back for whatever runs after.
  SetPump(loop);
}

TEST_F(ToolBarTest, ADockableFrameBetweenBarsKeepsTheSizeThatItHad) {
  auto* panel = new KYTDlgToolBar(document, "Tree", KYTDlgTlbDockableFrame);
  auto* content = new KYTDlgFrame(panel, "Content");
  new Block(content, "Filling", 200, 80);
  Show(*document);
  l_KYTDlgToolBar& letter = LetterOf(*panel);
  const l_KYTDlgDockContext& context = *letter.GetDockContext();
  const CSize docked = context.GetHorizontalSize();
  const CSize floating = context.GetFloatingSize();
  ASSERT_GT(docked.cx, 0);
  ASSERT_GT(floating.cy, 0);

  // Once its bar has let it go, and before another takes it, it answers the sizes that it keeps.
  l_KYTDlgDockBar* bar = letter.GetDockBar();
  // Taking the frame out of its dock bar and clearing its link to it produces the moment between
  // two bars.
  bar->RemoveRef(&letter, true);
  letter.SetDockBar(nullptr);
  EXPECT_EQ(letter.PositionChildren(8, 0, 0), docked);
  // The second argument asks for the floating size, the call before it for the docked one. Neither
  // may change what the context keeps.
  EXPECT_EQ(letter.PositionChildren(0, 1, 0), floating);
  EXPECT_EQ(context.GetHorizontalSize(), docked);
  // Puts the frame back into the dock bar from which it was taken, so the test ends with it docked
  // again.
  bar->DockControlBar(&letter, nullptr);
}

TEST_F(ToolBarTest, ItsStyleChoosesItsSideAndRow) {
  KYTDlgToolBar* plain = MakeBar("Plain", 1);
  KYTDlgToolBar* onTop = MakeBar("OnTop", 1, KYTDlgTlbDockOnTop);
  KYTDlgToolBar* below = MakeBar("Below", 1, KYTDlgTlbDockOnBottom);
  KYTDlgToolBar* left = MakeBar("Left", 1, KYTDlgTlbDockOnLeft);
  EXPECT_EQ(plain->GetDockState(), KYTDlgTlbDockOnTop);
  EXPECT_EQ(LetterOf(*plain).GetRowColNumber(), 0);
  // The style that names the top outright asks for a row of its own, unlike the style 0, which
  // goes into the first row.
  EXPECT_EQ(LetterOf(*onTop).GetRowColNumber(), 1);
  // Without the bottom mode, a bar made for the bottom goes on top, in the first row as a clean-up would put it.
  EXPECT_EQ(below->GetDockState(), KYTDlgTlbDockOnTop);
  EXPECT_EQ(LetterOf(*below).GetRowColNumber(), 0);
  Show(*document);
  EXPECT_EQ(DockBarOf(*left), "DockBarLeft");
  // A bar that asks for a row of its own lies below the first row.
  const HWND top = GetParent(HandleOf(*plain));
  ASSERT_EQ(GetParent(HandleOf(*onTop)), top);
  EXPECT_GE(RectIn(HandleOf(*onTop), top).top, RectIn(HandleOf(*plain), top).bottom);
  // The layout has used up the request: the bar lies in the second row, yet its number is back to
  // 0.
  EXPECT_EQ(LetterOf(*onTop).GetRowColNumber(), 0);
}

TEST_F(ToolBarTest, TheFirstRowIsAsThickAsTheLastBarAtItsPlaceAlsoOneAskingForALaterRow) {
  auto* thin = new KYTDlgToolBar(document, "Thin");
  new Block(thin, "Block", 24, 24);
  auto* thick = new KYTDlgToolBar(document, "Thick");
  new Block(thick, "Block", 24, 48);
  Show(*document);
  // Both bars at the top of the bar, as bars without a saved place are; the later, thicker one asks for a row of its
  // own.
  for (KYTDlgToolBar* bar : {thin, thick}) LetterOf(*bar).GetDockContext()->SetDockedPosition(CPoint(0, 0));
  // Both bars have the same place, but the thick one asks for the next row; the layout call right
  // after applies this at once.
  LetterOf(*thick).SetRowColNumber(1);
  Letter().GetDockBar(l_KYTDlgDocument::TopBar)->CalcFixedLayout(false, true);
  const HWND top = GetParent(HandleOf(*thin));
  const CRect first = RectIn(HandleOf(*thin), top);
  const CRect second = RectIn(HandleOf(*thick), top);
  ASSERT_GT(second.Height(), first.Height());
  // The thick bar begins one thick bar's height below the thin one. The first row is thus as high
  // as the 48 pixel bar that left it, not as the 24 pixel bar in it.
  EXPECT_EQ(second.top - first.top, second.Height());
}

// A bar that asks for a later row takes no place in the rows before it: a first-row bar at the same place, listed after
// it, is neither pushed along by it nor saved pushed, and the later bar keeps its place along the bar in its own row.
TEST_F(ToolBarTest, ABarAskingForALaterRowPushesNothingAsideInTheRowsBeforeIt) {
  KYTDlgToolBar* later = MakeBar("Later", 2);
  KYTDlgToolBar* first = MakeBar("First", 3);
  Show(*document);
  for (KYTDlgToolBar* bar : {later, first}) LetterOf(*bar).GetDockContext()->SetDockedPosition(CPoint(100, 0));
  // The later bar was made first and is therefore listed before the other, the order in which it
  // could push the other one along.
  LetterOf(*later).SetRowColNumber(1);
  Letter().GetDockBar(l_KYTDlgDocument::TopBar)->CalcFixedLayout(false, true);
  const HWND top = GetParent(HandleOf(*first));
  ASSERT_EQ(GetParent(HandleOf(*later)), top);
  const CRect placeFirst = RectIn(HandleOf(*first), top);
  const CRect placeLater = RectIn(HandleOf(*later), top);
  EXPECT_EQ(placeFirst.left, 100);
  // The rectangle kept by the dock context matters as well as the window: a pushed value there
  // would be saved as the bar's new place.
  EXPECT_EQ(LetterOf(*first).GetDockContext()->GetDockedRect().left, 100);
  EXPECT_EQ(placeLater.left, 100);
  EXPECT_EQ(placeLater.top, placeFirst.bottom);
}

// In bottom mode a bar made to float starts floating with the bottom in its style; as the user floated nothing, the
// main window then docks it at the bottom with the others.
TEST_F(ToolBarTest, InBottomModeABarMadeToFloatStartsFloatingAndDocksAtTheBottom) {
  RUN_WITH_VARIABLES({"KYTDlgToolbarsOnBottom", "1"});
  KYTDlgToolBar* loose = MakeBar("Loose", 1, KYTDlgTlbUnDock);
  KYTDlgToolBar* left = MakeBar("Left", 1, KYTDlgTlbDockOnLeft);
  EXPECT_EQ(loose->GetDockState(), KYTDlgTlbUnDock);
  EXPECT_NE(LetterOf(*loose).GetStyle() & KYTDlgTlbDockOnBottom, 0U);
  // In this mode a bar that asks for the left goes to the bottom too.
  EXPECT_EQ(left->GetDockState(), KYTDlgTlbDockOnBottom);
  Show(*document);
  EXPECT_EQ(DockBarOf(*loose), "DockBarBottom");
}

TEST_F(ToolBarTest, ItemsLieInARowAColumnOrAGridWhoseLastRowAlwaysCounts) {
  auto* bar = new KYTDlgToolBar(document, "Grid");
  std::vector<Block*> blocks;
  for (int index = 0; index < 3; ++index) blocks.push_back(new Block(bar, "Block", 24, 24));
  new Block(bar, "Separator", 1, 1);
  Show(*document);
  l_KYTDlgToolBar& letter = LetterOf(*bar);
  // The width is shared by all tool bars and goes into the sums below, so it is set to a known
  // value before they are made.
  l_KYTDlgToolBar::sSeparatorWidth = 8;
  // The blocks are 24 wide and the second starts at 38, so the first starts at 14. Then 14 + 3 *
  // 24 + 8 for the separator + 5 at the end gives 99, and 5 + 24 + 5 gives the height 34.
  EXPECT_EQ(letter.PositionChildren(8, 0, 1), CSize(99, 34));
  EXPECT_EQ(blocks[1]->Rect().x, 38);
  EXPECT_EQ(blocks[1]->Rect().y, 5);
  EXPECT_EQ(letter.PositionChildren(0, 0, 1), CSize(34, 97));
  EXPECT_EQ(blocks[2]->Rect().y, 62);
  EXPECT_EQ(letter.CalcDynamicLayout(9, 0, 0), CSize(32767, 34));

  // A floating grid of three columns: a row with one item counts, and hidden items and separators take no cell.
  auto* grid = new KYTDlgToolBar(document, "Palette");
  std::vector<Block*> cells;
  for (int index = 0; index < 9; ++index) cells.push_back(new Block(grid, "Cell", 20, 20));
  cells[7]->SetVisibility(KYTDlgHide);
  cells[8]->SetVisibility(KYTDlgHide);
  new Block(grid, "Separator", 1, 1);
  grid->SetNumIconPerRow(3);
  Idle();
  l_KYTDlgToolBar& palette = LetterOf(*grid);
  // This bar was made after the main window was shown, so Idle has to build it before its items
  // can be laid out.
  ASSERT_TRUE(palette.IsBuilt());
  // Seven visible cells in three columns make rows of 3, 3 and 1. The height is 5 + 3 * 20 + 5 =
  // 70, and the last row starts at 5 + 2 * 20 = 45.
  EXPECT_EQ(palette.PositionChildren(1, 1, 1), CSize(77, 70));
  EXPECT_EQ(cells[6]->Rect().y, 45);
  cells[6]->SetVisibility(KYTDlgHide);
  // Without the single cell of the third row two rows remain: 5 + 2 * 20 + 5 = 50. The width still
  // comes from three columns.
  EXPECT_EQ(palette.PositionChildren(1, 1, 1), CSize(77, 50));

  // Floating upright, whatever side it was docked on last, the grip's room moves to the top.
  const int gripRoom = cells[0]->Rect().x;
  // Without the grip's room at the side, the width is 5 + 3 * 20 + 5 = 70 instead of 77; that room
  // now lies above the cells.
  EXPECT_EQ(palette.PositionChildren(0, 1, 1).cx, 70);
  EXPECT_EQ(cells[0]->Rect().x, 5);
  EXPECT_EQ(cells[0]->Rect().y, gripRoom);
}

TEST_F(ToolBarTest, TheTaskBarSpreadsItsZonesAcrossItsBarAndTheVindrelBarTakesTheMainWindowsSize) {
  // Two items on the left, one in the middle and two on the right.
  auto* task = new KYTDlgToolBar(document, "Task", l_KYTDlgToolBar::kTaskBar);
  const int widths[] = {30, 40, 50, 60, 70};
  std::vector<Block*> zones;
  for (const int width : widths) zones.push_back(new Block(task, "Zone", width, 20));
  // Set before the bar is made, whose size is later compared with the width and height that the
  // main window answers.
  KYTDlgDocumentProtected::SetVindrelBarWidth(document, 200);
  auto* vindrel = new KYTDlgToolBar(document, "Vindrel", l_KYTDlgToolBar::kVindrelBar);
  auto* inside = new Block(vindrel, "Inside", 10, 10);
  Show(*document);

  l_KYTDlgToolBar& letter = LetterOf(*task);
  ASSERT_NE(letter.GetDockBar(), nullptr);
  EXPECT_EQ(DockBarOf(*task), "DockBarTaskBar");
  const int bar = letter.GetDockBar()->GetWindowRect().Width();
  ASSERT_GT(bar, 400);
  EXPECT_EQ(letter.PositionChildren(1, 0, 1), CSize(bar, 20));
  // The room left over is cut in three; the first item starts far enough in that both ends weigh the same.
  const int third = (bar - 283 - 100) / 3;
  const int first = (third + 100) / 2;
  // The 283 is the items' 250 plus three gaps of 11. For a bar 683 wide, a third is (683 - 383) /
  // 3 = 100 and the first item starts at (100 + 100) / 2 = 100; the next ones start at 291, 392
  // and 503, and the last ends at 683.
  EXPECT_EQ(zones[0]->Rect().x, first);
  EXPECT_EQ(zones[1]->Rect().x, first + 30 + first + 11 + third / 2);
  EXPECT_EQ(zones[2]->Rect().x, zones[1]->Rect().x + 40 + 11 + third / 2);
  EXPECT_EQ(zones[3]->Rect().x, zones[2]->Rect().x + 50 + third / 2 + 11);
  EXPECT_EQ(zones[4]->Rect().x + 70, bar);
  // Without combos there are no margins to share with the pop-ups.
  short left = -1;
  short right = -1;
  letter.GetMargins(left, right);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 0);

  EXPECT_EQ(DockBarOf(*vindrel), "DockBarVindrel");
  l_KYTDlgDocument* main = static_cast<l_KYTDlgDocument*>(document->GetLetterObject());
  const CSize size(main->GetVindrelBarWidth(), main->GetVindrelBarHeight());
  EXPECT_EQ(LetterOf(*vindrel).PositionChildren(1, 0, 1), size);
  // The single item is stretched from its 10 by 10 to the whole bar.
  EXPECT_EQ(inside->Rect().dx, size.cx);
  EXPECT_EQ(inside->Rect().dy, size.cy);
}

TEST_F(ToolBarTest, ATaskBarTooNarrowForItsItemsShrinksItsCombosButNeverBelowAHundredPixels) {
  auto* task = new KYTDlgToolBar(document, "Task", l_KYTDlgToolBar::kTaskBar);
  new Block(task, "First", 30, 20);
  new Block(task, "Second", 40, 20);
  auto* combo = new KYTDlgCombo(task, "Find", KYTDlgCmbDropDown);
  combo->SetVisibleTextWidth(120);
  new Block(task, "Before last", 60, 20);
  auto* last = new Block(task, "Last", 70, 20);
  Show(*document);

  l_KYTDlgToolBar& letter = LetterOf(*task);
  const int bar = letter.GetDockBar()->GetWindowRect().Width();
  const int wanted = combo->GetLetterObject()->GetRectWidth();
  ASSERT_GT(wanted + 30 + 40 + 60 + 70 + 33, bar);
  // The items other than the combo take 200 and the gaps 33. With a wanted width of 130 in a bar
  // of 340, the excess is 23 and the combo gets 107; in a bar of 300 the excess is 63, which would
  // leave 67, so the limit of 100 holds.
  const int shrunk = std::max(wanted - (wanted + 30 + 40 + 60 + 70 + 33 - bar), 100);
  // A second layout must reach the same width; shrinking the already shrunk combo again would make
  // it narrower at each pass.
  for (int pass = 0; pass < 2; ++pass) {
    letter.PositionChildren(1, 0, 1);
    CRect window;
    GetWindowRect(HandleOf(*combo), &window);
    EXPECT_EQ(window.Width(), shrunk) << "pass " << pass;
  }
  // When the combo is at its limit the items can outgrow the bar. They need 333 pixels with a
  // combo of 100, so in a bar of 300 the last item ends at 333 and not at the bar's edge.
  EXPECT_EQ(last->Rect().x + 70, std::max(bar, 0 + 30 + 11 + 40 + 11 + shrunk + 11 + 60 + 70));
  // Lines that come later leave the combo the width that the bar gave it, where it is.
  const CRect placed = RectIn(HandleOf(*combo), GetParent(HandleOf(*combo)));
  combo->SetLine(KYTUnicodeString("Everywhere"));
  Idle();
  EXPECT_EQ(RectIn(HandleOf(*combo), GetParent(HandleOf(*combo))).TopLeft(), placed.TopLeft());
  CRect after;
  GetWindowRect(HandleOf(*combo), &after);
  EXPECT_EQ(after.Width(), shrunk);
  // With a combo, the bar tells where its background must leave room for the first item.
  short left = 0;
  short right = 0;
  letter.GetMargins(left, right);
  // The margin equals the width of the first item, 30; the task bar without a combo in the test
  // before answers 0.
  EXPECT_EQ(left, 30);
}

TEST_F(ToolBarTest, LockedToolBarsIgnorePressesAndTheMiddleButtonIsTold) {
  KYTDlgToolBar* bar = MakeBar("Edit", 1);
  NotificationLog log(*bar);
  Show(*document);
  mouse.Click(Place(*bar, POINT{4, 4}), Button::Middle);
  EXPECT_TRUE(WaitUntil([&] { return log.Count("KYTDlgToolBarMButtonNotification") == 1; }));
  KYTDlgToolBar::LockToolBars(1);
  EXPECT_EQ(KYTDlgToolBar::ToolBarsAreLocked(), 1);
  // Unlocked, a double click on the bar's own area floats it; locked, it must stay on top.
  mouse.DoubleClick(Place(*bar, POINT{4, 4}));
  Idle();
  EXPECT_EQ(DockBarOf(*bar), "DockBarTop");
  // The lock is a static setting for all tool bars, so it has to be taken off before other tests
  // move theirs.
  KYTDlgToolBar::LockToolBars(0);
}

TEST_F(ToolBarTest, DraggingItToTheLeftBarDocksItThereOnceAndTheNextRunStartsThere) {
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  NotificationLog log(*bar);
  Show(*document);
  ASSERT_EQ(DockBarOf(*bar), "DockBarTop");

  DragBar(*bar, OverLeftBar(*bar, Grip(*bar)), [] { mouse.Release(); });
  EXPECT_EQ(DockBarOf(*bar), "DockBarLeft");
  EXPECT_EQ(bar->GetDockState(), KYTDlgTlbDockOnLeft);
  // The drag passes over the main window and the left bar, but only the drop counts as a change of
  // docking.
  EXPECT_EQ(log.Count("KYTDlgWindDockNotification"), 1);
  EXPECT_TRUE(IsSeen(*bar));
  EXPECT_TRUE(GhostIsGone());
  EXPECT_EQ(Letter().GetDockBar(l_KYTDlgDocument::TopBar)->FindBar(&LetterOf(*bar)), -1);
  // As a column.
  EXPECT_EQ(RectIn(HandleOf(*buttons[0]), HandleOf(*bar)).left, RectIn(HandleOf(*buttons[1]), HandleOf(*bar)).left);

  // The next run of the application reads where the user left it.
  RunAgain();
  // The same name is what leads the new bar to the record of the run before; nothing else links
  // the two.
  KYTDlgToolBar* again = MakeBar("Edit", 3);
  Show(*document);
  EXPECT_EQ(DockBarOf(*again), "DockBarLeft");
  EXPECT_EQ(again->GetDockState(), KYTDlgTlbDockOnLeft);
  EXPECT_TRUE(IsSeen(*again));
}

TEST_F(ToolBarTest, DuringADragEscapeAndTheRightButtonChangeNothingCtrlFloatsTheBarAndShiftTurnsIt) {
  struct Case {
    const char* what;
    bool overLeftBar;
    std::function<void()> inside;
    int floating;  ///< The saved orientation when it floats, 0 when it stays on top.
  };
  // Makes a step that presses a key while the drag already runs and then drops. The key stays down
  // after the drop and is released after DragBar has returned.
  const auto dropHolding = [](int key) {
    return [key] {
      keyboard.Down(key);
      mouse.Release();
    };
  };
  const std::vector<Case> cases = {
      {"Escape", true, [] { keyboard.Press(VK_ESCAPE); }, 0},
      {"the right button", true, [] { mouse.Press({nullptr, POINT{}}, Button::Right); }, 0},
      {"Ctrl held while dropping on a bar", true, dropHolding(VK_CONTROL), l_KYTDlgDockContext::kFloatingHorizontal},
      {"Shift held while dropping away from the bars", false, dropHolding(VK_SHIFT),
       l_KYTDlgDockContext::kFloatingVertical},
  };
  for (std::size_t index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(cases[index].what);
    const std::string name = "Edit" + std::to_string(index);
    KYTDlgToolBar* bar = MakeBar(name, 3);
    NotificationLog log(*bar);
    Show(*document);
    const std::string key = name + ".General.ToolBarSettings";
    // The record before the drag, against which a cancelled drag is compared to show that it saved
    // nothing.
    const std::vector<int> saved = Record(key);
    ASSERT_EQ(DockBarOf(*bar), "DockBarTop");

    CRect client;
    GetClientRect(HandleOf(*document), &client);
    const POINT away = Place(HandleOf(*document), POINT{client.Width() / 2, client.Height() / 2}).OnScreen();
    DragBar(*bar, cases[index].overLeftBar ? OverLeftBar(*bar, Grip(*bar)) : away, cases[index].inside);
    // Lets go of everything that a case may have left pressed. After Escape or the right button,
    // for example, the left button is still down, and a key left down would change the next case's
    // drag.
    mouse.Release(Button::Right);
    mouse.Release();
    keyboard.Up(VK_CONTROL);
    keyboard.Up(VK_SHIFT);
    Idle();
    EXPECT_TRUE(GhostIsGone());
    if (cases[index].floating == 0) {
      EXPECT_EQ(DockBarOf(*bar), "DockBarTop");
      EXPECT_EQ(log.Count("KYTDlgWindDockNotification"), 0);
      EXPECT_EQ(Record(key), saved);
    } else {
      EXPECT_EQ(bar->GetDockState(), KYTDlgTlbUnDock);
      EXPECT_EQ(log.Count("KYTDlgWindDockNotification"), 1);
      const HWND frame = FloatingFrameOf(*bar);
      ASSERT_NE(frame, nullptr);
      EXPECT_TRUE(IsWindowVisible(frame));
      EXPECT_TRUE(IsSeen(*bar));
      // Saved as floating, where it was dropped and as it was turned.
      const std::vector<int> record = Record(key);
      // The fourth entry holds the orientation plus 1 for floating, so a floating record is always
      // odd here and a docked one such as 0xA000 is even.
      EXPECT_EQ(record[3], cases[index].floating + 1);
      CRect outer;
      GetWindowRect(frame, &outer);
      EXPECT_EQ(record[4], outer.left);
      EXPECT_EQ(record[5], outer.top);
      // A column when turned, else a row.
      const CRect first = RectIn(HandleOf(*buttons[3 * index]), HandleOf(*bar));
      // Three buttons per case: the third case, index 2, has its first two at 6 and 7.
      const CRect second = RectIn(HandleOf(*buttons[3 * index + 1]), HandleOf(*bar));
      EXPECT_EQ(cases[index].floating == l_KYTDlgDockContext::kFloatingVertical ? first.left : first.top,
                cases[index].floating == l_KYTDlgDockContext::kFloatingVertical ? second.left : second.top);
      // Its frame goes with it.
      delete bar;
      EXPECT_TRUE(WaitUntil([frame] { return !IsWindow(frame); }));
      // The bar has just been deleted to watch its frame go, so the common deletion at the end of
      // the loop must be passed over.
      continue;
    }
    delete bar;
    Idle();
  }
}

TEST_F(ToolBarTest, ADoubleClickFloatsTheBarAndAnotherOnTheFrameCaptionDocksItBack) {
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  Show(*document);
  mouse.DoubleClick({*bar, Grip(*bar)});
  Idle();
  EXPECT_EQ(bar->GetDockState(), KYTDlgTlbUnDock);
  const HWND frame = FloatingFrameOf(*bar);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_TRUE(IsSeen(*bar));
  EXPECT_TRUE(GhostIsGone());
  // The frame lives under the main window, so the taskbar does not show it; a tool bar's edges do not resize it.
  EXPECT_EQ(GetAncestor(frame, GA_ROOTOWNER), HandleOf(*document));
  EXPECT_NE(GetWindowLongW(frame, GWL_STYLE) & WS_SYSMENU, 0);
  CRect edges;
  GetWindowRect(frame, &edges);
  // Near the corner a resizable frame would answer HTTOPLEFT; the dockable frames in a later test
  // do, an ordinary bar's frame does not.
  EXPECT_NE(SendMessageW(frame, WM_NCHITTEST, 0, MAKELPARAM(edges.left + 10, edges.top + 1)), HTTOPLEFT);
  // It hides and comes back with the tool bars.
  Letter().HideToolBars(true);
  EXPECT_FALSE(IsWindowVisible(frame));
  Letter().HideToolBars(false);
  EXPECT_TRUE(IsWindowVisible(frame));

  CRect outer;
  GetWindowRect(frame, &outer);
  // Eight pixels below the frame's top edge, within its caption. The bar goes back to the side
  // that it left.
  mouse.DoubleClick({nullptr, POINT{outer.CenterPoint().x, outer.top + 8}});
  Idle();
  EXPECT_EQ(DockBarOf(*bar), "DockBarTop");
  EXPECT_EQ(bar->GetDockState(), KYTDlgTlbDockOnTop);
  EXPECT_TRUE(IsSeen(*bar));
  EXPECT_TRUE(WaitUntil([frame] { return !IsWindow(frame); }));
}

TEST_F(ToolBarTest, AFloatingFramesCaptionLooksActiveWhileTheMainWindowOrTheFrameIsActive) {
  // A pixel of the caption's top row, where no text is drawn.
  const auto caption = [](HWND window) {
    WINDOWINFO info{};
    info.cbSize = sizeof(info);
    GetWindowInfo(window, &info);
    const LONG middle = (info.rcWindow.left + info.rcWindow.right) / 2;
    // The window's border thickness plus one leads into the caption, and the horizontal middle
    // keeps clear of the title at the left and the button at the right.
    return PixelAt({nullptr, POINT{middle, info.rcWindow.top + static_cast<LONG>(info.cyWindowBorders) + 1}});
  };
  const COLORREF active = GetSysColor(COLOR_ACTIVECAPTION);
  const COLORREF inactive = GetSysColor(COLOR_INACTIVECAPTION);
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  Show(*document);
  mouse.DoubleClick({*bar, Grip(*bar)});
  Idle();
  const HWND frame = FloatingFrameOf(*bar);
  ASSERT_NE(frame, nullptr);
  const HWND main = HandleOf(*document);
  EXPECT_TRUE(WaitUntil([&] { return GetActiveWindow() == main; }));
  EXPECT_EQ(caption(frame), active);
  EXPECT_EQ(caption(main), active);

  // The click on a button in the frame activates the frame, and the main window's caption has to
  // stay coloured as active although it no longer is the active window.
  mouse.Click({*buttons[0]});
  EXPECT_TRUE(WaitUntil([&] { return GetActiveWindow() == frame; }));
  EXPECT_EQ(caption(frame), active);
  EXPECT_EQ(caption(main), active);

  // A window of no concern to the main window takes both captions' activity.
  const HWND stranger = CreateWindowExW(0, L"STATIC", L"Elsewhere", WS_POPUP | WS_CAPTION | WS_VISIBLE, 600, 400, 200,
                                        100, nullptr, nullptr, nullptr, nullptr);
  // Activates a window without an owner, so neither the main window nor the frame can count as
  // active through it.
  SetActiveWindow(stranger);
  EXPECT_TRUE(WaitUntil([&] { return GetActiveWindow() == stranger; }));
  EXPECT_EQ(caption(frame), inactive);
  EXPECT_EQ(caption(main), inactive);
  DestroyWindow(stranger);
}

TEST_F(ToolBarTest, ClosingAFloatingFrameLetsTheApplicationHideTheBarWhichComesBackWhereItWas) {
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  // The application decides what closing means: the frame tells it, and this callback hides the
  // bar, which is what makes the frame disappear.
  document->AddCallback(bar, bar->GetWindCloseNotification(), [bar] { bar->SetVisibility(KYTDlgHide); });
  Show(*document);
  mouse.DoubleClick({*bar, Grip(*bar)});
  Idle();
  HWND frame = FloatingFrameOf(*bar);
  ASSERT_NE(frame, nullptr);
  CRect place;
  GetWindowRect(frame, &place);

  mouse.Click({nullptr, POINT{place.right - 8, place.top + 8}});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(frame); }));
  // An odd fourth entry: the bar is saved as floating even while it is hidden.
  EXPECT_EQ(Record("Edit.General.ToolBarSettings")[3] % 2, 1);
  bar->SetVisibility(KYTDlgShow);
  Idle();
  // Looked up again, since the frame that shows the bar now need not be the window from before;
  // only its place has to be the same.
  frame = FloatingFrameOf(*bar);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_TRUE(IsSeen(*bar));
  CRect again;
  GetWindowRect(frame, &again);
  EXPECT_EQ(again, place);
}

TEST_F(ToolBarTest, WithToolBarsLockedNoDragDoubleClickOrCloseMovesABar) {
  KYTDlgToolBar* docked = MakeBar("Edit", 3);
  KYTDlgToolBar* floating = MakeBar("View", 2);
  Show(*document);
  // The second bar must float before the lock is set, because a double click does nothing
  // afterwards.
  mouse.DoubleClick({*floating, Grip(*floating)});
  Idle();
  const HWND frame = FloatingFrameOf(*floating);
  ASSERT_NE(frame, nullptr);
  // The logs start after that move, so every count of 0 below concerns only what was tried under
  // the lock.
  NotificationLog log(*docked);
  NotificationLog floatingLog(*floating);

  KYTDlgToolBar::LockToolBars(1);
  mouse.Drag({*docked, Grip(*docked)}, {nullptr, OverLeftBar(*docked, Grip(*docked))});
  mouse.DoubleClick({*docked, Grip(*docked)});
  CRect outer;
  GetWindowRect(frame, &outer);
  mouse.DoubleClick({nullptr, POINT{outer.CenterPoint().x, outer.top + 8}});
  // Reaches the frame as its close button would; under the lock neither the frame closes nor the
  // application hears of it.
  SendMessageW(frame, WM_CLOSE, 0, 0);
  Idle();
  // Taken off before the checks, since the setting applies to all tool bars and would otherwise
  // stay on for later tests.
  KYTDlgToolBar::LockToolBars(0);
  EXPECT_EQ(DockBarOf(*docked), "DockBarTop");
  EXPECT_EQ(FloatingFrameOf(*floating), frame);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_EQ(log.Count("KYTDlgWindDockNotification"), 0);
  EXPECT_EQ(floatingLog.Count("KYTDlgWindDockNotification"), 0);
  EXPECT_EQ(floatingLog.Count("KYTDlgWindCloseNotification"), 0);
  EXPECT_TRUE(GhostIsGone());
}

TEST_F(ToolBarTest, ADockableFrameMovedAboutFloatingKeepsItsSize) {
  auto* panel = new KYTDlgToolBar(document, "Tree", KYTDlgTlbDockableFrame);
  auto* content = new KYTDlgFrame(panel, "Content");
  new Block(content, "Filling", 200, 80);
  Show(*document);
  Resize(700, 500);
  l_KYTDlgDockContext& context = *LetterOf(*panel).GetDockContext();
  CRect client;
  GetClientRect(HandleOf(*document), &client);
  const POINT middle = Place(HandleOf(*document), POINT{client.Width() / 2, client.Height() / 2}).OnScreen();
  DragBar(*panel, middle, [] { mouse.Release(); });
  const HWND frame = FloatingFrameOf(*panel);
  ASSERT_NE(frame, nullptr);
  const CSize first = context.GetFloatingSize();
  CRect before;
  GetWindowRect(frame, &before);
  // Its edges and corners resize it.
  const auto hit = [frame](int x, int y) { return SendMessageW(frame, WM_NCHITTEST, 0, MAKELPARAM(x, y)); };
  EXPECT_EQ(hit(before.left + 10, before.top + 3), HTTOPLEFT);
  EXPECT_EQ(hit(before.left + 30, before.top + 3), HTTOP);
  EXPECT_EQ(hit(before.right - 2, before.CenterPoint().y), HTRIGHT);
  EXPECT_EQ(hit(before.left + 2, before.bottom - 10), HTBOTTOMLEFT);

  // Three moves in a row, because a size that changed by a border's width at each move would add
  // up and show.
  for (int move = 1; move <= 3; ++move) {
    SCOPED_TRACE(move);
    GetWindowRect(frame, &before);
    const POINT caption{before.CenterPoint().x, before.top + 8};
    ModalDriver driver;
    driver
        .When([panel] { return GetCapture() == HandleOf(*panel); },
              [caption] { mouse.MoveTo({nullptr, POINT{caption.x + 20, caption.y + 15}}); })
        .Then([] { mouse.Release(); });
    mouse.Press({nullptr, caption});
    Idle();
    ASSERT_EQ(FloatingFrameOf(*panel), frame);
    CRect after;
    GetWindowRect(frame, &after);
    EXPECT_EQ(after.Size(), before.Size());
    // Before and after differ by exactly the pointer's path of (20, 15), so the frame does not
    // jump to the pointer when the drag starts.
    EXPECT_EQ(after.TopLeft(), before.TopLeft() + CSize(20, 15));
    EXPECT_EQ(context.GetFloatingSize(), first);
  }

  // Its right edge widens it, by as much as it is dragged.
  GetWindowRect(frame, &before);
  // Two pixels inside the right edge, where the frame answered HTRIGHT above.
  const POINT edge{before.right - 2, before.CenterPoint().y};
  ModalDriver driver;
  driver
      .When([panel] { return GetCapture() == HandleOf(*panel); },
            [edge] { mouse.MoveTo({nullptr, POINT{edge.x + 40, edge.y}}); })
      .Then([] { mouse.Release(); });
  mouse.Press({nullptr, edge});
  Idle();
  CRect wider;
  GetWindowRect(frame, &wider);
  EXPECT_EQ(wider.Width(), before.Width() + 40);
  EXPECT_EQ(wider.TopLeft(), before.TopLeft());
  // The context has taken over the new width as well; otherwise the next layout would bring the
  // old size back.
  EXPECT_EQ(context.GetFloatingSize(), first + CSize(40, 0));
}

TEST_F(ToolBarTest, FloatingBarsComeBackInTheNextRunWhereTheyFloatedAndAsLarge) {
  KYTDlgToolBar* bar = MakeBar("Edit", 3);
  auto* panel = new KYTDlgToolBar(document, "Tree", KYTDlgTlbDockableFrame);
  new Block(new KYTDlgFrame(panel, "Content"), "Filling", 200, 80);
  Show(*document);
  Resize(700, 500);
  CRect client;
  GetClientRect(HandleOf(*document), &client);
  const POINT middle = Place(HandleOf(*document), POINT{client.Width() / 2, client.Height() / 2}).OnScreen();
  DragBar(*bar, middle, [] { mouse.Release(); });
  // Dropped 60 pixels lower than the bar, so the two frames have different places and mixing up
  // their records would be noticed.
  DragBar(*panel, POINT{middle.x, middle.y + 60}, [] { mouse.Release(); });
  std::vector<CRect> before;
  for (const KYTDlgToolBar* floating : {bar, panel}) {
    const HWND frame = FloatingFrameOf(*floating);
    ASSERT_NE(frame, nullptr);
    before.emplace_back();
    GetWindowRect(frame, &before.back());
  }

  RunAgain();
  // Names and contents are the same as in the first run, since the name finds the record and the
  // content bounds the size.
  KYTDlgToolBar* again = MakeBar("Edit", 3);
  panel = new KYTDlgToolBar(document, "Tree", KYTDlgTlbDockableFrame);
  new Block(new KYTDlgFrame(panel, "Content"), "Filling", 200, 80);
  Show(*document);
  for (std::size_t index = 0; const KYTDlgToolBar* floating : {again, panel}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(floating->GetDockState(), KYTDlgTlbUnDock);
    const HWND frame = FloatingFrameOf(*floating);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsWindowVisible(frame));
    CRect after;
    GetWindowRect(frame, &after);
    // The loop visits the bars in the order in which their rectangles were stored, so the index
    // pairs each with its own.
    EXPECT_EQ(after, before[index++]);
  }
}

TEST_F(ToolBarTest, ADragThatCannotTakeTheMouseLeavesNeitherGhostNorChange) {
  KYTDlgToolBar* bar = MakeBar("Edit", 2);
  Show(*document);
  SetCapture(HandleOf(*document));
  // The drag is started by a direct call while the main window holds the mouse capture. It has to
  // give up and leave the capture where it was.
  LetterOf(*bar).GetDockContext()->StartDrag(Place(*bar, Grip(*bar)).OnScreen());
  EXPECT_TRUE(GhostIsGone());
  EXPECT_EQ(GetCapture(), HandleOf(*document));
  ReleaseCapture();
  EXPECT_EQ(DockBarOf(*bar), "DockBarTop");
}

// The press that starts a drag holds the bar's letter; a pending resize of a button, run as the drag measures the
// bar's items, ends the bar, and no drag starts.
TEST_F(ToolBarTest, ADragStopsBeforeItStartsWhenMeasuringTheItemsEndsTheBar) {
  KYTDlgToolBar* bar = MakeBar("Edit", 2);
  Show(*document);
  KYTDlgPushButton* button = buttons.back();
  KYTEventSubscriber host;
  bool deleted = false;
  host.AddCallback(button, button->GetResizeNotification(), [&] {
    if (!std::exchange(deleted, true)) delete bar;
  });
  // The grip is worked out while the bar still exists and before the resize is pending; the bar
  // may be gone once StartDrag measures.
  const CPoint grip = Place(*bar, Grip(*bar)).OnScreen();
  button->SetRectDimensionsEx(0, 0, 30, 90, true);
  {
    l_KYTDlgToolBar& letter = LetterOf(*bar);
    // Keeps the letter alive until the end of the block, so StartDrag can return through it after
    // the callback has deleted the bar. The letter is released before Idle runs.
    const l_KYTDialog::Hold pressed(&letter);
    letter.GetDockContext()->StartDrag(grip);
  }
  Idle();
  EXPECT_TRUE(deleted);
  EXPECT_TRUE(GhostIsGone());
  EXPECT_EQ(GetCapture(), nullptr);
  // The deleted bar has left the top bar's list too, so later layouts do not reach for it.
  EXPECT_EQ(Letter().GetDockBar(l_KYTDlgDocument::TopBar)->GetDockedCount(), 0);
}

}  // namespace
}  // namespace wexlorn::test
