#include "tests/support/ApplicationTest.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

using ProtectedTest = ApplicationTest;

TEST_F(ProtectedTest, WithoutObjectOrLetterNothingIsTouched) {
  int x = 7;
  int y = 8;
  KYTDialogProtected::GetScreenPosition(nullptr, x, y);
  KYTDlgPushButton orphan(nullptr, "Orphan");
  KYTDialogProtected::GetScreenPosition(&orphan, x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  EXPECT_EQ(KYTDialogProtectedGetParent(&orphan), nullptr);
  KYTDialogProtected::Deletion(nullptr);
}

TEST_F(ProtectedTest, TheScreenPositionAndTheFatherOfAShownWidget) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* button = new KYTDlgPushButton(dialog, "Button");
  Show(*dialog);
  RECT rect{};
  GetWindowRect(HandleOf(*button), &rect);
  int x = 0;
  int y = 0;
  KYTDialogProtected::GetScreenPositionEx(button, x, y, 1);
  EXPECT_EQ(x, rect.left);
  EXPECT_EQ(y, rect.top);
  EXPECT_EQ(KYTDialogProtectedGetParent(button), dialog);
}

TEST(PlainUtilities, BeepsDriverTracesAndIconPaths) {
  EXPECT_EQ(KYTDlgBeep(static_cast<KYTDlgBeepType>(4)), static_cast<long>(0x80004005));
  CapturedOutput output;
  DRIVER_TRACES("Disk", "Open", "%d files\n", 3);
  DRIVER_TRACES(nullptr, "Open", "nothing\n");
  EXPECT_EQ(output.Take(), "## DRIVER Disk ## Open ## 3 files\n");

  RunningApplication application;
  const KYTUnicodeString path = KYTDlgBitmap::GetPath("I_LookCheckItem.png", 0);
  EXPECT_GE(path.SearchSubString("I_LookCheckItem"), 0);
  EXPECT_TRUE(KYTDlgBitmap::GetPath("NoSuchIcon", 0).IsEmpty());
}

}  // namespace
}  // namespace wexlorn::test
