#include "platform/introspection/WatcherMode.h"
#include "tests/replay/Recorder.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/replay/KYTDlgR5MFileAPI.h"
#include "wexlorn/replay/KYTDlgR5MStdFileObject.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/KYTDlgNotify.h"

namespace wexlorn::test {
namespace {

TEST(WatcherTest, OutsideTheModeNothingIsLoaded) {
  const Recorder widget(nullptr, "Box");
  EXPECT_EQ(KYTDlgR5MWatcherObject::DisplayBlocked(LetterOf(&widget)), -1);
  EXPECT_EQ(GetModuleHandleW(L"DLGR5MWatcher"), nullptr);
}

TEST(WatcherTest, TheModuleFollowsAWidgetAndAnswersForTheUser) {
  SetWatcherMode(true);
  CapturedOutput output;
  l_KYTDialog* letter = LetterOf(new Recorder(nullptr, "Box"));
  EXPECT_EQ(KYTDlgR5MWatcherObject::DisplayBlocked(letter), 1);
  EXPECT_EQ(KYTDlgR5MWatcherObject::DisplayBlocked(nullptr), -1);
  {
    const WatcherUpdateScope scope(*letter);
    letter->OnSetCursor(nullptr, HTCLIENT, WM_MOUSEMOVE);
  }
  KYTDlgR5MFileAPI::PushR5MFiles("open", {"a", "b"});
  delete letter;
  EXPECT_THAT(output.Take(), testing::EndsWith("cursor 0\nupdated Box\nopen a\nopen b\ndestroyed Box\n"));

  // This module lacks these entries.
  EXPECT_EQ(KYTDlgR5MStdFileObject::GetSelectionCount(nullptr), -1);
  EXPECT_TRUE(KYTDlgR5MWatcherObject::GetDragString().IsEmpty());
}

TEST(WatcherTest, TheModuleAnswersAMessageBoxInPlaceOfTheUser) {
  SetWatcherMode(true);
  RunningApplication application;
  auto* box = new KYTDlgNotify(&application, "Question", KYTDlgNfyQuestion | KYTDlgNfyYesNo);
  CapturedOutput output;
  // The module chooses among the box's own answers.
  EXPECT_EQ(box->DisplayBlocked("Save the part?", "Parts"), 3);
  EXPECT_THAT(output.Take(), testing::HasSubstr("asked Question\n"));
  delete box;
}

}  // namespace
}  // namespace wexlorn::test
