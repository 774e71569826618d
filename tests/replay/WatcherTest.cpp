#include "platform/introspection/WatcherMode.h"
#include "tests/replay/Recorder.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/bars/KYTDlgMenuItem.h"
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"
#include "wexlorn/controls/KYTDlgLabel.h"
#include "wexlorn/layout/KYTDlgBlackBox.h"
#include "wexlorn/layout/KYTDlgSplitter.h"
#include "wexlorn/layout/KYTDlgTabContainer.h"
#include "wexlorn/replay/KYTDlgR5MFileAPI.h"
#include "wexlorn/replay/KYTDlgR5MStdFileObject.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/KYTDlgDialog.h"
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

using WatcherUpdateTest = ApplicationTest;

// Containers, windows and controls tell of their updates; panes, pages, trees, black boxes and the status bar do not.
TEST_F(WatcherUpdateTest, TheModuleHearsTheEndOfTheUpdatesOfTheWidgetsThatReportThem) {
  SetWatcherMode(true);
  auto* document = new KYTDlgDocument(application.get(), "Main");
  new KYTDlgStatusBar(document, "Status");
  auto* dialog = new KYTDlgDialog(document, "Dialog", KYTDlgWndNoButton);
  auto* tabs = new KYTDlgTabContainer(dialog, "Tabs");
  new KYTDlgLabel(new KYTDlgTabPage(tabs, "Page"), "Paged");
  auto* splitter = new KYTDlgSplitter(dialog, "Split", KYTDlgCtrHorizontal);
  new KYTDlgLabel(splitter, "Left");
  new KYTDlgLabel(splitter, "Right");
  new KYTDlgTree(dialog, "Tree");
  new KYTDlgBlackBox(dialog, "Host");
  CapturedOutput output;
  Show(*document);
  Show(*dialog);

  const std::string told = output.Take();
  for (const char* reporting : {"Main", "Dialog", "Tabs", "Paged", "Left"}) {
    EXPECT_THAT(told, testing::HasSubstr("updated " + std::string(reporting) + "\n"));
  }
  for (const char* silent : {"Status", "Page", "Split", "Tree", "Host"}) {
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("updated " + std::string(silent) + "\n")));
  }
}

using WatcherMenuTest = ApplicationTest;

// A menu that the host added for the opening comes after the label's own, and the module is asked about the label's.
TEST_F(WatcherMenuTest, TheModuleAnswersAContextualMenuForTheLastMenuUnderTheCursor) {
  SetWatcherMode(true);
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* label = new KYTDlgLabel(dialog, "Label");
  label->SetTitle("A label to click on");
  new KYTDlgPushItem(new KYTDlgContextualMenu(label, "Own"), "Copy");
  auto* additional = new KYTDlgContextualMenu(new KYTDlgLabel(dialog, "Elsewhere"), "Additional");
  new KYTDlgPushItem(additional, "Help");
  Show(*dialog);
  CapturedOutput output;

  l_KYTDlgContextualMenu::sAdditionalList.push_back(
      static_cast<l_KYTDlgContextualMenu*>(additional->GetLetterObject()));
  mouse.Click(*label, Button::Right);
  std::string told;
  EXPECT_TRUE(WaitUntil([&] { return (told += output.Take()).find("asked ") != std::string::npos; }));
  EXPECT_THAT(told, testing::HasSubstr("asked Own\n"));
}

}  // namespace
}  // namespace wexlorn::test
