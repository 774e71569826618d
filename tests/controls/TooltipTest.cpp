/*
 * Checks tooltips on the real screen: a test asks for one over a button, waits, and then measures
 * the popup windows it finds in screen coordinates. The fixture shows the dialog and moves the
 * pointer onto the button first, since the popup is placed by the pointer. Popups are looked up
 * afresh at each check, and the first of them may be read only after a wait has seen one, as the
 * list is empty until the delay is over.
 */
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

/// The tooltips on the screen.
std::vector<HWND> Popups() {
  std::vector<HWND> popups;
  // A null parent searches the top-level windows, and each search goes on after the last find.
  // Hidden windows are passed over, so one that exists but is not shown does not count.
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"KYTDlgTooltip", L"KYTDlgTooltip"));) {
    if (IsWindowVisible(window)) popups.push_back(window);
  }
  return popups;
}

class TooltipTest : public DialogBoxTest {
 protected:
  void SetUp() override {
    DialogBoxTest::SetUp();
    button = new KYTDlgPushButton(dialog, "Button");
    button->SetTitle("A button with a tooltip");
    Show(*dialog);
    mouse.MoveTo(*button);
  }

  KYTDlgPushButton* button = nullptr;
};

TEST_F(TooltipTest, ATooltipAppearsBelowThePointerAfterItsDelayWithoutTakingTheActivation) {
  const HWND active = GetActiveWindow();
  const ULONGLONG asked = GetTickCount64();
  const int id = KYTDlgTooltip::Show(button, "Some help");
  EXPECT_NE(id, 0);
  EXPECT_THAT(Popups(), testing::IsEmpty());
  ASSERT_TRUE(WaitUntil([] { return Popups().size() == 1; }));
  // Half a second, give or take the granularity of the system's timers.
  EXPECT_GE(GetTickCount64() - asked, 450U);

  POINT pointer{};
  GetCursorPos(&pointer);
  RECT place{};
  GetWindowRect(Popups().front(), &place);
  EXPECT_GT(place.top, pointer.y);
  EXPECT_LT(place.left, pointer.x);
  EXPECT_GT(place.right, pointer.x);
  EXPECT_EQ(GetActiveWindow(), active);
  EXPECT_EQ(GetWindow(Popups().front(), GW_OWNER), GetAncestor(HandleOf(*button), GA_ROOT));

  // Leaving the button does not take the tooltip down; Hide does, and at once, with no messages
  // handled in between.
  mouse.MoveTo(Place(*dialog, POINT{1, 1}));
  Idle();
  EXPECT_EQ(Popups().size(), 1U);
  KYTDlgTooltip::Hide(id);
  EXPECT_THAT(Popups(), testing::IsEmpty());
}

int WidthOf(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  return place.right - place.left;
}

TEST_F(TooltipTest, ANewTooltipReplacesThePendingOneWhoseIdThenHidesNothing) {
  const KYTUnicodeString longer = "A first text, much longer than the second";
  const int first = KYTDlgTooltip::Show(button, longer);
  const int second = KYTDlgTooltip::Show(button, "Second");
  EXPECT_NE(first, second);
  ASSERT_TRUE(WaitUntil([] { return !Popups().empty(); }));
  ASSERT_EQ(Popups().size(), 1U);
  const int shorter = WidthOf(Popups().front());
  KYTDlgTooltip::Hide(first);
  EXPECT_EQ(Popups().size(), 1U);

  // The wait is content with any popup, so the greater width also proves that the second tooltip
  // had gone by then.
  KYTDlgTooltip::Show(button, longer);
  ASSERT_TRUE(WaitUntil([] { return !Popups().empty(); }));
  EXPECT_GT(WidthOf(Popups().front()), shorter);
}

TEST_F(TooltipTest, NearTheCornerOfTheScreenATooltipStaysInsideTheWorkArea) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(HandleOf(*dialog), MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT work = monitor.rcWork;
  const HWND frame = GetAncestor(HandleOf(*dialog), GA_ROOT);
  RECT outer{};
  GetWindowRect(frame, &outer);
  SetWindowPos(frame, nullptr, work.right - (outer.right - outer.left), work.bottom - (outer.bottom - outer.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client{};
  GetClientRect(HandleOf(*button), &client);
  // Right and bottom lie just outside the client area, so two less is still a point on the button.
  mouse.MoveTo(Place(*button, POINT{client.right - 2, client.bottom - 2}));

  // Ends with a text strictly wider than the work area, which cannot fit on one line.
  std::wstring wide;
  while (l_KYTDialog::SizeOfText(wide.c_str(), DLG_FONT_TOOLTIP).cx <= work.right - work.left) wide += L"Wider ";
  const struct {
    KYTUnicodeString text;
    bool fillsTheWidth;
  } cases[] = {{"A short text", false}, {wide.c_str(), true}};
  for (const auto& [text, fillsTheWidth] : cases) {
    const int id = KYTDlgTooltip::Show(button, text);
    ASSERT_TRUE(WaitUntil([] { return !Popups().empty(); }));
    RECT place{};
    GetWindowRect(Popups().front(), &place);
    EXPECT_EQ(place.right, work.right);
    EXPECT_EQ(place.bottom, work.bottom);
    // Both texts are held by the right and bottom edges; only the wide one reaches the left edge
    // too.
    EXPECT_EQ(place.left == work.left, fillsTheWidth);
    // Without this, the next round's wait could end on this popup.
    KYTDlgTooltip::Hide(id);
  }
}

TEST_F(TooltipTest, NothingIsScheduledWithoutWidgetOrText) {
  EXPECT_EQ(KYTDlgTooltip::Show(nullptr, "Text"), 0);
  EXPECT_EQ(KYTDlgTooltip::Show(button, ""), 0);
}

}  // namespace
}  // namespace wexlorn::test
