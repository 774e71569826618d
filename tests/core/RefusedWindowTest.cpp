// When the system refuses a widget's window, as it does when handles or memory run out, the library says so and carries
// on; the widget gets its window when it is shown again.

#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "tests/support/SystemFaults.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;

using RefusedWindowTest = DialogBoxTest;

TEST_F(RefusedWindowTest, ADialogBoxIsMadeWhenShownAgain) {
  auto* button = new KYTDlgPushButton(dialog, "Push");
  {
    CapturedOutput errors(stderr);
    const faults::Refusing everyCall(1);
    dialog->SetVisibility(KYTDlgShow);
    Idle();
    EXPECT_THAT(errors.Take(), HasSubstr("the system refused a window for Dialog"));
  }
  EXPECT_EQ(HandleOf(*dialog), nullptr);

  dialog->SetVisibility(KYTDlgHide);
  Show(*dialog);
  EXPECT_NE(HandleOf(*button), nullptr);
}

TEST_F(RefusedWindowTest, AControlIsMadeWhenShownAgain) {
  Show(*dialog);
  KYTDlgPushButton* button = nullptr;
  {
    CapturedOutput errors(stderr);
    const faults::Refusing everyCall(1);
    button = new KYTDlgPushButton(dialog, "Push");
    Idle();
    EXPECT_THAT(errors.Take(), HasSubstr("the system refused a window for Push"));
  }
  EXPECT_EQ(HandleOf(*button), nullptr);

  button->SetVisibility(KYTDlgHide);
  button->SetVisibility(KYTDlgShow);
  EXPECT_TRUE(WaitUntil([&] { return HandleOf(*button) && IsWindowVisible(HandleOf(*button)); }));
}

}  // namespace
}  // namespace wexlorn::test
