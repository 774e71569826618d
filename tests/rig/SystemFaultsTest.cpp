#include "tests/support/SystemFaults.h"

#include "platform/Win32.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

using SystemFaultsTest = DialogBoxTest;

// The library's own calls are refused, the test's are not, and the refusals are counted by name.
TEST_F(SystemFaultsTest, RefusesTheLibrarysCallsAndNotTheTests) {
  auto* button = new KYTDlgPushButton(dialog, "Push");
  {
    const faults::Refusing everyCall(1);
    EXPECT_TRUE(faults::Active());
    dialog->SetVisibility(KYTDlgShow);
    Idle();
    EXPECT_EQ(HandleOf(*button), nullptr);

    const HWND own = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(own, nullptr);
    DestroyWindow(own);
    {
      const faults::Pause pause;
      EXPECT_FALSE(faults::Active());
    }
  }
  EXPECT_FALSE(faults::Active());
  EXPECT_THAT(faults::Summary(), testing::HasSubstr("CreateDialogIndirectParamW 1"));
}

}  // namespace
}  // namespace wexlorn::test
