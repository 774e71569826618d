/*
 * Tests what happens when a replayed record presses a standard button that a dialog box lacks or
 * has disabled. PressAButtonTheBoxCannotSend runs in a child process: it builds the box, writes
 * the catalog of listed runs, saves a state and restores it. Depending on run name, catalog and
 * record level, RestoreState ends the process with code 10, prints a warning, or goes on in
 * silence. Replay sets up the environment, and the tests judge the exit code and the printed text.
 */
#include <cstdio>
#include <string>

#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/windows/KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr int kCurrentLevel = 38;
constexpr int kLevelBeforeStyles = 11;

/// Replays, in a box that has only OK and Cancel, a press of Apply or, with "disabled", of its disabled OK. "old"
/// replays a record of a level before styles were kept, "tolerated" lists the box as one that only warns.
void PressAButtonTheBoxCannotSend(const std::string& how) {
  RunningApplication application;
  // The level tells how the record is to be read, so it is set before a state is saved or
  // restored.
  KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", how == "old" ? kLevelBeforeStyles : kCurrentLevel);
  auto* dialog = new KYTDlgDialog(&application, "Panel", KYTDlgWndBtnOKCancel);
  // The box has no Apply button, so this notification has nothing behind it. Words other than the
  // three tested in this function, such as "apply", keep this choice.
  KYTNotification* press = dialog->GetDiaAPPLYNotification();
  if (how == "disabled") {
    dialog->SetOKSensitivity(KYTDlgDisable);
    press = dialog->GetDiaOKNotification();
  }
  int sent = 0;
  dialog->AddCallback(dialog, press, [&] { ++sent; });
  // The catalog writes the run as nightly_run while the environment says nightly-run, and the
  // tests expect the two to match.
  std::string catalog = "qtrnames = ,first,nightly_run,\n";
  if (how == "tolerated") {
    std::string path(dialog->GetPath().View());
    // The path of the box contains slashes, and the catalog wants '|' in their place.
    std::ranges::replace(path, '/', '|');
    catalog += "nightly_run.path = ;other;" + path + ";\n";
  }
  // The folder this goes to is the one KYTCatalogPath names, and the catalog has to be there
  // before RestoreState looks for it.
  WriteTempFile("KYTDlgDialogRecordExclusionList.rsc", catalog);

  KYTMarshal stream;
  if (how == "old") {
    // Records of that level held the response alone.
    stream = KYTMarshal({0}, "old");
  } else {
    // Saving at the current level also keeps the style, so replay can compare it with the buttons
    // of the box.
    ASSERT_EQ(dialog->SaveState(press, stream), KYTRecord::kSaved);
  }
  // In a listed run that does not tolerate the box, the process ends inside this call and the line
  // below is not printed.
  EXPECT_EQ(dialog->RestoreState(press, stream), KYTRecord::kRestored);
  std::printf("sent %d\n", sent);
}

ChildResult Replay(const char* run, const char* how) {
  const Variables variables = {{"KYTRECORDCAPTURE", (TempFolder() / "record").string()},
                               {"KYTCatalogPath", TempFolder().string()},
                               {"QTR_LOG_NAME", run}};
  // Some runs end themselves with code 10, so an early exit must not count as a failure of the
  // child.
  return RunInChild({.variables = variables, .mayExit = true}, PressAButtonTheBoxCannotSend, how);
}

TEST(DialogReplay, InAListedRunAMissingButtonEndsTheProcessWithTen) {
  const ChildResult result = Replay("nightly-run", "apply");
  EXPECT_EQ(result.exitCode, 10);
  // The child ended before its function returned, so the restored press did not reach the host.
  EXPECT_FALSE(result.finished);
  EXPECT_THAT(result.output,
              HasSubstr("ERROR - There is an issue with the existence of default buttons (OK/CANCEL/...). Notification "
                        "sent while there is no button associated \n"
                        "l_KYTDlgDialog - restoreState         panel name : Panel \n"));
  EXPECT_THAT(result.output,
              HasSubstr("l_KYTDlgDialog - restoreState         notification sent : APPLY \n"
                        "l_KYTDlgDialog - restoreState         list of buttons of the panel : OK CANCEL  "
                        "\n"));
  // A missing button is reported as missing and not also as disabled. The next test checks the
  // reverse.
  EXPECT_THAT(result.output, Not(HasSubstr("sensitivity")));
}

TEST(DialogReplay, ADisabledButtonInAListedRunEndsItToo) {
  const ChildResult result = Replay("nightly-run", "disabled");
  EXPECT_EQ(result.exitCode, 10);
  EXPECT_THAT(result.output, AllOf(HasSubstr("ERROR - There is an issue with the sensitivity of default buttons"),
                                   HasSubstr("notification sent : OK \n"), Not(HasSubstr("existence"))));
}

TEST(DialogReplay, OtherRunsTheBoxesTheyTolerateAndOlderRecordsGoOn) {
  // The cases are a run that is not listed, a listed run whose box is tolerated, and a listed run
  // with an old record. A null `printed` means that not even a warning may appear.
  const struct {
    const char* run;
    const char* how;
    const char* printed;
  } cases[] = {
      {"weekly", "apply", nullptr},
      {"nightly-run", "tolerated", "WARNING - There is an issue with the existence of default buttons"},
      {"nightly-run", "old", nullptr},
  };
  for (const auto& [run, how, printed] : cases) {
    const ChildResult result = Replay(run, how);
    EXPECT_TRUE(result.finished) << how;
    // The notification reaches the host once, though the box has no such button.
    EXPECT_THAT(result.output, HasSubstr("sent 1\n")) << how;
    EXPECT_THAT(result.output, Not(HasSubstr("ERROR"))) << how;
    if (printed) {
      EXPECT_THAT(result.output, HasSubstr(printed)) << how;
    } else {
      EXPECT_THAT(result.output, Not(HasSubstr("issue"))) << how;
    }
  }
}

}  // namespace
}  // namespace wexlorn::test
