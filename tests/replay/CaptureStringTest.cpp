#include "tests/support/Rig.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

namespace wexlorn::test {
namespace {

TEST(CaptureStringTest, ACaptureReplacesEveryIdentifierOfTheRun) {
  RUN_WITH_VARIABLES({"WEM_QTR_UUID", "run-1"}, {"WEM_INIT_UUID", "seed-7"});
  KYTUnicodeString text = "run-1/seed-7/run-1.txt";
  l_KYTDlgControl::ChangeCaptureString(text);
  EXPECT_EQ(text, L"$WEM_QTR_UUID/$WEM_INIT_UUID/$WEM_QTR_UUID.txt");
}

TEST(CaptureStringTest, AReplayFillsOnlyThePlaceholdersThatHaveAValueAndTracesAChange) {
  RUN_WITH_VARIABLES({"WEM_QTR_UUID", "run-2"}, {"WEM_INIT_UUID", std::nullopt});
  CapturedOutput output;
  KYTUnicodeString text = "$WEM_QTR_UUID/$WEM_INIT_UUID";
  l_KYTDlgControl::ChangeReplayString(text, "KYTDlgEditor", "Name", true);
  EXPECT_EQ(text, L"run-2/$WEM_INIT_UUID");
  EXPECT_EQ(output.Take(),
            "/REPLAY/ RestoreState INFO : For KYTDlgEditor Name , \n"
            "/REPLAY/ RestoreState        data selected changed from : $WEM_QTR_UUID/$WEM_INIT_UUID \n"
            "/REPLAY/ RestoreState                                to : run-2/$WEM_INIT_UUID \n");

  l_KYTDlgControl::ChangeReplayString(text, "KYTDlgEditor", "Name", true);
  EXPECT_EQ(output.Take(), "");
}

}  // namespace
}  // namespace wexlorn::test
