/*
 * Tests the popup that shows long helps and easy warnings: where it appears, what takes it down
 * and when none comes. The popup is found from outside by its window class, so the tests see what
 * a user would see rather than the library's own state. Helps come either on request or, when a
 * static switch is on, by hovering; SetUp turns the switch off, and tests that need it turn it on
 * themselves.
 */
#include <algorithm>
#include <chrono>
#include <functional>

#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/KYTDlgSpinner.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

constexpr wchar_t kPopupClass[] = L"N/A [ l_KYTDlgMfcLongHelp ]";

// Null means that there is no popup or that it is hidden, so a test can use the result both as a
// handle and as a yes or no.
HWND Popup() {
  const HWND popup = FindWindowW(kPopupClass, nullptr);
  return popup && IsWindowVisible(popup) ? popup : nullptr;
}

class LongHelpTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // The switch is static and some tests leave it on, so it is reset before each one.
    l_KYTInteractiveApplication::LongHelpIsDisplayedAutomatically = false;
    dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
    button = new KYTDlgPushButton(dialog, "Button");
    button->SetTitle("A button with a long help");
    button->SetLongHelp("What the button does, told at length.");
  }

  void RequestHelp() { button->GetLetterObject()->KYTDlgHelp(1, 1, 1); }

  KYTDlgDialog* dialog = nullptr;
  KYTDlgPushButton* button = nullptr;
};

TEST_F(LongHelpTest, ARequestedHelpStaysUntilAClickAndAvoidsItsObject) {
  Show(*dialog);
  mouse.MoveTo(Place(*button));
  RequestHelp();
  ASSERT_TRUE(Popup());
  // Its going takes the focus from it, which must not close it a second time.
  EXPECT_EQ(GetFocus(), Popup());
  RECT popup{};
  RECT object{};
  GetWindowRect(Popup(), &popup);
  GetWindowRect(HandleOf(*button), &object);
  RECT common{};
  // IntersectRect answers FALSE when the rectangles have nothing in common, which means that the
  // popup covers no part of its button.
  EXPECT_FALSE(IntersectRect(&common, &popup, &object));

  // Moving onto the popup must leave it open; the click at the same point is what closes it.
  mouse.MoveTo(Place(nullptr, POINT{popup.left + 8, popup.top + 8}));
  EXPECT_TRUE(Popup());
  mouse.Click(Place(nullptr, POINT{popup.left + 8, popup.top + 8}));
  EXPECT_FALSE(Popup());
}

TEST_F(LongHelpTest, AHelpIdAddsALinkLine) {
  Show(*dialog);
  RequestHelp();
  ASSERT_TRUE(Popup());
  RECT without{};
  GetWindowRect(Popup(), &without);

  button->SetLongHelpId("ButtonHelp");
  RequestHelp();
  ASSERT_TRUE(Popup());
  RECT with{};
  GetWindowRect(Popup(), &with);
  // Only the heights are compared, since the popup may stand elsewhere the second time. The added
  // line must make it taller.
  EXPECT_GT(with.bottom - with.top, without.bottom - without.top);
}

TEST_F(LongHelpTest, WithoutLongHelpUpToTheWindowTheHelpNotificationGoes) {
  auto* plain = new KYTDlgPushButton(dialog, "Plain");
  NotificationLog log(*plain);
  Show(*dialog);
  plain->GetLetterObject()->KYTDlgHelp(1, 1, 1);
  EXPECT_FALSE(Popup());
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgHelpNotification"));
}

TEST_F(LongHelpTest, AnEasyWarningStandsInTheTopRightCornerOfItsWindow) {
  Show(*dialog);
  // Away from the edges of the screen, which would push the warning aside.
  SetWindowPos(HandleOf(*dialog), nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  The_l_KYTInteractiveApplication->SetEasyWarning(dialog->GetLetterObject(), "Something is worth knowing");
  ASSERT_TRUE(Popup());
  RECT popup{};
  GetWindowRect(Popup(), &popup);
  RECT client{};
  GetClientRect(HandleOf(*dialog), &client);
  // The corner is a client coordinate and has to be converted to the screen's before it is
  // compared with the popup's rectangle. With the corner at x = 800 the popup must end at 790.
  POINT corner = {client.right, client.top};
  ClientToScreen(HandleOf(*dialog), &corner);
  EXPECT_EQ(popup.right, corner.x - 10);
  EXPECT_EQ(popup.top, corner.y + 10);
  EXPECT_FALSE(GetWindowLongW(Popup(), GWL_EXSTYLE) & WS_EX_TOPMOST) << "the other programs' windows go above it";

  // The popup has to have the focus first, or it would have none to lose when the button takes it.
  SetFocus(Popup());
  SetFocus(HandleOf(*button));
  EXPECT_TRUE(Popup()) << "a warning stays whatever the focus does";
  mouse.Click(Place(nullptr, POINT{popup.left + 8, popup.top + 8}));
  EXPECT_FALSE(Popup());
}

TEST_F(LongHelpTest, APressElsewhereTakesALongHelpDownAndLeavesAnEasyWarning) {
  auto* other = new KYTDlgPushButton(dialog, "Other");
  other->SetTitle("Another button");
  // With help shown automatically, a requested help keeps no focus, so only the press can take it down.
  l_KYTInteractiveApplication::LongHelpIsDisplayedAutomatically = true;
  Show(*dialog);
  // Wide enough that the warning in the top-right corner stays clear of the buttons.
  SetWindowPos(HandleOf(*dialog), nullptr, 300, 200, 600, 400, SWP_NOZORDER);
  const struct {
    const char* popup;
    std::function<void()> show;
    bool stays;
  } cases[] = {
      {"requested long help", [this] { RequestHelp(); }, false},
      {"easy warning", [this] { The_l_KYTInteractiveApplication->SetEasyWarning(dialog->GetLetterObject(), "Saved"); },
       true},
  };
  for (const auto& [popup, show, stays] : cases) {
    SCOPED_TRACE(popup);
    show();
    ASSERT_TRUE(Popup());
    mouse.Click(*other);
    EXPECT_EQ(Popup() != nullptr, stays);
  }
}

// A window that is none of the library's, such as one that a host puts in a dialog, hides nothing of the cursor.
TEST_F(LongHelpTest, AnAutomaticLongHelpGoesWhenTheCursorLeavesItOverAForeignWindow) {
  l_KYTInteractiveApplication::LongHelpIsDisplayedAutomatically = true;
  Show(*dialog);
  SetWindowPos(HandleOf(*dialog), nullptr, 300, 200, 600, 400, SWP_NOZORDER);
  RECT client{};
  GetClientRect(HandleOf(*dialog), &client);
  // The foreign field covers the lower half of the client area, out of the way of the button and
  // wide enough to offer two corners far apart.
  const HWND foreign = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, client.bottom / 2, client.right,
                                       client.bottom / 2, HandleOf(*dialog), nullptr, nullptr, nullptr);

  mouse.MoveTo(Place(*button));
  ASSERT_TRUE(WaitUntil([] { return Popup() != nullptr; }));
  POINT cursor{};
  GetCursorPos(&cursor);
  RECT kept{};
  GetWindowRect(Popup(), &kept);
  const RECT atCursor = {cursor.x, cursor.y, cursor.x + 1, cursor.y + 1};
  // The popup's rectangle is widened to take in the pixel under the cursor, so the way from button
  // to popup counts as inside. The first corner of the field that lies outside all of this is
  // where the cursor goes; the popup may well cover the other one.
  UnionRect(&kept, &kept, &atCursor);
  RECT below{};
  GetWindowRect(foreign, &below);
  const POINT corners[] = {{below.left + 4, below.bottom - 4}, {below.right - 4, below.bottom - 4}};
  const POINT* away = std::ranges::find_if(corners, [&](POINT corner) { return !PtInRect(&kept, corner); });
  ASSERT_NE(away, std::end(corners));

  mouse.MoveTo(Place(nullptr, *away));
  EXPECT_TRUE(WaitUntil([] { return Popup() == nullptr; }));
  DestroyWindow(foreign);
}

// The long help waits while the user types in the field of the hovered object; the bubble does not.
TEST_F(LongHelpTest, NoneComesOverASpinnerWhileItsFieldHasTheFocus) {
  auto* spinner = new KYTDlgSpinner(dialog, "Copies");
  spinner->SetShortHelp("How many copies");
  spinner->SetLongHelp("The number of copies that the printer makes.");
  // The mouse passes over this button later, and with a help of its own it would bring up a popup
  // that the test would take for the spinner's.
  button->SetLongHelp("");
  l_KYTInteractiveApplication::LongHelpIsDisplayedAutomatically = true;
  Show(*dialog);
  const HWND arrows = HandleOf(*spinner);
  RECT client{};
  GetClientRect(arrows, &client);
  // Three pixels from the right edge is on the arrows and not on the field, which is a child
  // window of its own.
  const Place onTheArrows(arrows, POINT{client.right - 3, client.bottom / 2});
  const auto bubble = [] { return FindWindowW(L"N/A [ l_KYTDlgMfcShortHelp ]", nullptr) != nullptr; };

  mouse.MoveTo(onTheArrows);
  ASSERT_TRUE(WaitUntil([] { return Popup() != nullptr; }));
  mouse.Click(Place(GetWindow(arrows, GW_CHILD)));
  // Leaving and coming back starts a new hover, this time with the focus in the field after the
  // click.
  mouse.MoveTo(Place(*button));
  mouse.MoveTo(onTheArrows);
  // The bubble proves that the new hover was noticed, so the missing long help is not just a mouse
  // move that got lost. The wait after it lasts its full three seconds when the test passes.
  ASSERT_TRUE(WaitUntil(bubble));
  EXPECT_FALSE(WaitUntil([] { return Popup() != nullptr; }, std::chrono::seconds(3)));
}

}  // namespace
}  // namespace wexlorn::test
