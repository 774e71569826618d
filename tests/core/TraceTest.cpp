#include "tests/support/ApplicationTest.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/EnterLeaveTrace.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;

TEST(EnterLeaveTraceTest, NestedScopesAreIndentedAndAnInactiveOnePrintsNothing) {
  CapturedOutput output;
  {
    const EnterLeaveTrace outer("A %d", 1);
    EnterLeaveTrace idle(nullptr);
    idle.Trace("never");
    {
      const EnterLeaveTrace inner("B");
      inner.Trace("inside %s", "B");
    }
    idle.Activate("C");
  }
  EXPECT_EQ(output.Take(), ">  A 1\r\n.  >  B\r\n.  .  :  inside B\r\n.  <  B\r\n.  >  C\r\n.  <  C\r\n<  A 1\r\n");
}

TEST(IconNameTrace, AnIconNameIsPrintedWithTheFileItNames) {
  RUN_WITH_VARIABLES({"KYTDLGTRACEICONNAMES", "1"}, {"KYTDlgHighDPI_OFF", "1"});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* button = new KYTDlgPushButton(dialog, "Button");
  CapturedOutput output;
  button->SetIconName("I_LookCheckItem");
  EXPECT_THAT(output.Take(), HasSubstr(" TraceIconNames IconName=I_LookCheckItem DialogObjectType=KYTDlgPushButton "
                                       "BelongsToAToolbar=0 IconType=Default completePath="));
  delete dialog;
}

}  // namespace
}  // namespace wexlorn::test
