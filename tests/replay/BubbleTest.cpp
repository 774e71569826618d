#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/replay/KYTBubbleDebug.h"

namespace wexlorn::test {
namespace {

using BubbleTest = ApplicationTest;

HWND Popup() {
  return FindWindowW(L"std", L"myWindow");
}

CPoint PopupOrigin() {
  CRect rect;
  GetWindowRect(Popup(), &rect);
  return rect.TopLeft();
}

TEST_F(BubbleTest, PointsAtTheWidgetOrWhereTheLastOneDidAndOutlivesItsPopup) {
  RUN_WITH_VARIABLES({"KYTRecordVisualDebug", "1"}, {"KYTRECORDREPLAYTIMER", "1"});
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* button = new KYTDlgPushButton(dialog, "Button");
  Show(*dialog);
  const CPoint tip = Place(*button, POINT{11, 11}).OnScreen();
  KYTBubbleDebug& bubble = *KYTBubbleDebug::GetInstance();

  // A text this long has no room above and to the left.
  const KYTUnicodeString text(L'W', 200);
  bubble.DrawBubbleDebug(HandleOf(*button), text);
  EXPECT_EQ(PopupOrigin(), tip);
  EXPECT_FALSE(IsWindowVisible(Popup()));

  DestroyWindow(Popup());
  bubble.DrawBubbleDebug(GetDesktopWindow(), text, true);
  EXPECT_EQ(PopupOrigin(), tip);
}

}  // namespace
}  // namespace wexlorn::test
