/*
 * Drives a real popup over a push button and reads the outcome from the system: whether the
 * popup's window is visible, where it lies and which window procedure the father has. The fixture
 * gives each test a dialog with the button to watch and a second button elsewhere, and the tests
 * add a popup with a hint in it where the popup must appear. Popup windows are made by the update
 * that Idle lets run, so handles are fetched after it. Showing and hiding follow the cursor with a
 * delay, so those outcomes are waited for.
 */
#include <gmock/gmock.h>

#include "tests/support/ApplicationTest.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/Rig.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/controls/KYTDlgLabel.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/layout/KYTDlgContainer.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/windows/KYTDlgFugitiveWindow.h"

namespace wexlorn::test {
namespace {

CRect RectOf(HWND window) {
  CRect rect;
  GetWindowRect(window, &rect);
  return rect;
}

class FugitiveWindowTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    dialog = new KYTDlgDialog(application.get(), "Panel", KYTDlgWndNoButton);
    father = new KYTDlgPushButton(dialog, "Tools");
    new KYTDlgPushButton(dialog, "Elsewhere");
  }

  /// A fugitive window over the widget, whose content is a hint.
  static KYTDlgFugitiveWindow* NewPalette(KYTDialog* widget) {
    auto* fugitive = new KYTDlgFugitiveWindow(widget, "Palette");
    new KYTDlgLabel(fugitive, "Hint");
    return fugitive;
  }

  /// Takes the cursor away from the window first, so that it comes over the widget anew.
  void HoverAnew(KYTDialog& window, KYTDialog& widget) {
    // The resting place is counted from the window's right edge, so it lies outside whatever the
    // window's width: a right edge at 500 puts the cursor at x = 700. Without this detour a cursor
    // already over the widget would not enter it again.
    mouse.MoveTo(Place(nullptr, POINT{RectOf(HandleOf(window)).right + 200, 600}));
    mouse.MoveTo(Place(widget));
  }

  KYTDlgDialog* dialog = nullptr;
  KYTDlgPushButton* father = nullptr;
};

TEST_F(FugitiveWindowTest, ShowsAboveItsFatherAndHidesOnceTheCursorHasLeft) {
  // The father has a window to ask only after the dialog is shown, and its procedure must be read
  // before a popup starts to watch it. The lambda keeps both steps ahead of NewPalette.
  const LONG_PTR ownProcedure = [&] {
    Show(*dialog);
    return GetWindowLongPtrW(HandleOf(*father), GWLP_WNDPROC);
  }();
  auto* fugitive = NewPalette(father);
  Idle();
  const HWND popup = HandleOf(*fugitive);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(IsWindowVisible(popup));

  mouse.MoveTo(Place(*father));
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(popup) != FALSE; }));
  const CRect above = RectOf(popup);
  EXPECT_EQ(above.bottom, RectOf(HandleOf(*father)).top);
  EXPECT_EQ(above.left, RectOf(HandleOf(*father)).left);
  // A popup without height could still match both edges above, so its height is checked too.
  EXPECT_GT(above.Height(), 0);

  mouse.MoveTo(Place(nullptr, POINT{RectOf(HandleOf(*dialog)).right + 200, 600}));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(popup) == FALSE; }));

  delete fugitive;
  Idle();
  EXPECT_EQ(GetWindowLongPtrW(HandleOf(*father), GWLP_WNDPROC), ownProcedure);
}

TEST_F(FugitiveWindowTest, APopupThatTheSystemRefusedIsReportedAndMadeWhenShownAgain) {
  Show(*dialog);
  KYTDlgFugitiveWindow* fugitive = nullptr;
  {
    CapturedOutput errors(stderr);
    // Both guards end with this block, so the refusal is over before the popup is asked for again
    // below. The dialog is already shown, which leaves the popup's window as the one to be
    // refused.
    const faults::Refusing windows = faults::Refusing::Only("CreateWindowExW");
    fugitive = NewPalette(father);
    Idle();
    EXPECT_THAT(errors.Take(), testing::HasSubstr("the system refused a window for Palette"));
  }
  EXPECT_EQ(HandleOf(*fugitive), nullptr);

  fugitive->SetVisibility(KYTDlgHide);
  fugitive->SetVisibility(KYTDlgShow);
  EXPECT_TRUE(WaitUntil([&] { return HandleOf(*fugitive) != nullptr; }));
}

TEST_F(FugitiveWindowTest, AWindowWatchedByTwoAnswersForTheOneThatBeganFirst) {
  auto* other = new KYTDlgPushButton(dialog, "Other");
  auto* first = NewPalette(other);
  // The first popup belongs to another button and watches this one as an extra, before the second
  // popup exists. What decides is therefore the order of watching, not whose father the button is.
  first->AddSensitiveObject(father);
  Show(*dialog);
  auto* second = NewPalette(father);
  Idle();
  // IsWindowVisible also answers FALSE for a null handle, so without this the last check would
  // pass for a popup that was never made.
  ASSERT_NE(HandleOf(*second), nullptr);

  HoverAnew(*dialog, *father);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(HandleOf(*first)) != FALSE; }));
  EXPECT_FALSE(IsWindowVisible(HandleOf(*second)));
}

// A father taken out of the window is parked off the screen, where no pointer can rest on it, and where its popup
// would show without an update to build its content.
TEST_F(FugitiveWindowTest, HidesWhenItsFatherIsTakenOutOfTheWindow) {
  auto* box = new KYTDlgFrame(dialog, "Tools box");
  auto* button = new KYTDlgPushButton(box, "In the box");
  auto* fugitive = NewPalette(button);
  Show(*dialog);
  const HWND popup = HandleOf(*fugitive);
  ASSERT_NE(popup, nullptr);
  mouse.MoveTo(Place(*button));
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(popup) != FALSE; }));

  box->Reparent(nullptr);
  Idle();
  EXPECT_FALSE(IsWindowVisible(popup));
  // Shown again, maximized or restored, it still waits for the cursor.
  fugitive->SetVisibility(KYTDlgShow);
  Idle();
  EXPECT_FALSE(IsWindowVisible(popup));
  fugitive->Maximize();
  EXPECT_FALSE(IsWindowVisible(popup));
  fugitive->Restore();
  fugitive->Minimize();
  EXPECT_FALSE(IsWindowVisible(popup));

  box->Reparent(dialog);
  Idle();
  // The cursor has not moved since the popup first showed, so it has to leave and come back before
  // the button's return can be noticed.
  HoverAnew(*dialog, *button);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(popup) != FALSE; }));
}

// A container places what lies in it again whenever it is sized or scrolled, the popup included.
TEST_F(FugitiveWindowTest, StaysHiddenWhileTheContainerAroundItsFatherLaysOut) {
  auto* panel = new KYTDlgDialog(application.get(), "Scrolling panel", KYTDlgWndNoButton);
  auto* container = new KYTDlgContainer(panel, "Container");
  auto* content = new KYTDlgFrame(container, "Content", KYTDlgFraNoFrame);
  auto* button = new KYTDlgPushButton(content, "In the container");
  const KYTDlgFugitiveWindow* fugitive = NewPalette(button);
  Show(*panel);
  const HWND popup = HandleOf(*fugitive);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(IsWindowVisible(popup));
  container->SetRectDimensions(1, 1, 200, 300);
  Idle();
  EXPECT_FALSE(IsWindowVisible(popup));

  HoverAnew(*panel, *button);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(popup) != FALSE; }));
  delete panel;
}

TEST_F(FugitiveWindowTest, TwoWatchersSubclassTheFatherOnceAndTheLastGivesItBack) {
  Show(*dialog);
  const LONG_PTR ownProcedure = GetWindowLongPtrW(HandleOf(*father), GWLP_WNDPROC);
  auto* first = new KYTDlgFugitiveWindow(father, "First");
  auto* second = new KYTDlgFugitiveWindow(father, "Second");
  Idle();
  const LONG_PTR watched = GetWindowLongPtrW(HandleOf(*father), GWLP_WNDPROC);
  EXPECT_NE(watched, ownProcedure);
  delete first;
  Idle();
  // The procedure must still be the watching one and not merely differ from the button's own: the
  // second popup goes on relying on it after the first is gone.
  EXPECT_EQ(GetWindowLongPtrW(HandleOf(*father), GWLP_WNDPROC), watched);
  delete second;
  Idle();
  EXPECT_EQ(GetWindowLongPtrW(HandleOf(*father), GWLP_WNDPROC), ownProcedure);
}

}  // namespace
}  // namespace wexlorn::test
