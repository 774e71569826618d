/*
 * Lets a panel list its standard buttons as speech controls and hands that list to a subscriber
 * through the single speech interface.
 */
#include <string>
#include <vector>

#include "tests/replay/Recorder.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/KYTSpeechDlgInterface.h"

namespace wexlorn::test {
namespace {

TEST(SpeechTest, TheEngineHearsTheStandardButtonsOfAPanel) {
  const Recorder panel(nullptr, "Panel");
  LetterOf(&panel)->SetStyle(KYTDlgWndBtnOKCancel | KYTDlgWndBtnOKApplyClose | KYTDlgWndOK);
  auto* controls = new KYTListValKYTDlgSpeechControl;
  LetterOf(&panel)->InitSpeechDlgList(controls);

  // Making the object also makes it the one that GetInstance() gives, until ReleaseInstance() sets
  // that back to null.
  auto* speech = new KYTSpeechDlgInterface;
  EXPECT_EQ(KYTSpeechDlgInterface::GetInstance(), speech);
  std::vector<std::string> heard;
  KYTEventSubscriber engine;
  // The subscription must come before OnPanelChanged(), and the names are read from the list only
  // when the notification arrives.
  engine.AddCallback(speech, KYTSpeechPanelNotif::ClassName(), [&] {
    for (const KYTDlgSpeechControl& control : *controls) heard.emplace_back(control.GetName().View());
  });
  speech->OnPanelChanged(nullptr, KYTSpeechPanelNotif::PanelUpdated, controls);
  EXPECT_THAT(heard,
              testing::ElementsAre("KYTDlgDialog.OKButton", "KYTDlgDialog.CancelButton", "KYTDlgDialog.OKButton"));

  KYTSpeechDlgInterface::ReleaseInstance();
  EXPECT_EQ(KYTSpeechDlgInterface::GetInstance(), nullptr);
}

}  // namespace
}  // namespace wexlorn::test
