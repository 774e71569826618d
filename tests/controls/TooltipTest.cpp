#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

/// The tooltips on the screen.
std::vector<HWND> Popups() {
  std::vector<HWND> popups;
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"KYTDlgTooltip", L"KYTDlgTooltip"));) {
    if (IsWindowVisible(window)) popups.push_back(window);
  }
  return popups;
}

class TooltipTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
    button = new KYTDlgPushButton(dialog, "Button");
    button->SetTitle("A button with a tooltip");
    Show(*dialog);
    mouse.MoveTo(*button);
  }

  KYTDlgDialog* dialog = nullptr;
  KYTDlgPushButton* button = nullptr;
};

TEST_F(TooltipTest, ATooltipAppearsBelowThePointerWithoutTakingTheActivation) {
  const HWND active = GetActiveWindow();
  const int id = KYTDlgTooltip::Show(button, "Some help");
  EXPECT_NE(id, 0);
  ASSERT_TRUE(WaitUntil([] { return Popups().size() == 1; }));

  POINT pointer{};
  GetCursorPos(&pointer);
  RECT place{};
  GetWindowRect(Popups().front(), &place);
  EXPECT_GT(place.top, pointer.y);
  EXPECT_LT(place.left, pointer.x);
  EXPECT_GT(place.right, pointer.x);
  EXPECT_EQ(GetActiveWindow(), active);
  EXPECT_EQ(GetWindow(Popups().front(), GW_OWNER), GetAncestor(HandleOf(*button), GA_ROOT));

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

  KYTDlgTooltip::Show(button, longer);
  ASSERT_TRUE(WaitUntil([] { return !Popups().empty(); }));
  EXPECT_GT(WidthOf(Popups().front()), shorter);
}

TEST_F(TooltipTest, NothingIsScheduledWithoutWidgetOrText) {
  EXPECT_EQ(KYTDlgTooltip::Show(nullptr, "Text"), 0);
  EXPECT_EQ(KYTDlgTooltip::Show(button, ""), 0);
}

}  // namespace
}  // namespace wexlorn::test
