/*
 * Captures a session with a message box and a file dialog in one child process and replays it in
 * another. AskThenChoose is the body of each child: during capture it drives the boxes with mouse
 * and keyboard, and during replay it leaves the answers to the record. The line it prints is what
 * the tests look for in the child's output. Environment variables choose the mode, the record
 * folder and the root folders that chosen files must lie under or are mapped to.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/KYTDlgFile.h"
#include "wexlorn/windows/KYTDlgNotify.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kNameField = 1152;
constexpr int kUnauthorizedPath = 6;

std::string Folder(const char* name) {
  return (TempFolder() / name).string();
}

HWND MessageBoxUp() {
  // "#32770" is the window class Windows gives to dialog boxes, and both boxes here have it, so
  // the title tells them apart. This title is the one handed to DisplayBlocked below.
  return FindWindowW(L"#32770", L"Export");
}

HWND FileDialogUp() {
  return FindWindowW(L"#32770", L"File Selection");
}

/// A panel whose Export button asks a question and then for a file, and writes the answers down.
void AskThenChoose(const std::string& folder) {
  RunningApplication application;
  auto* panel = new KYTDlgDialog(&application, "Panel", KYTDlgWndNoButton);
  auto* exportButton = new KYTDlgPushButton(panel, "Export");
  bool done = false;
  KYTEventSubscriber host;
  // The callback runs inside the press of the button and stays there until both boxes are
  // answered, so the captures by reference must outlive it. The wait for `done` at the end of the
  // function sees to that.
  host.AddCallback(exportButton, exportButton->GetPushBActivateNotification(), [&] {
    auto* question = new KYTDlgNotify(panel, "Sure", KYTDlgNfyQuestion | KYTDlgNfyYesNo);
    const int answer = question->DisplayBlocked("Export the model?", "Export");
    auto* target = new KYTDlgFile(panel, "Target");
    target->SetDirectory(KYTUnicodeString(folder));
    const int chosen = target->DisplayBlocked();
    KYTUnicodeString selection;
    target->GetSelection(selection);
    // The parent process sees nothing of the child's variables, so the results travel as this one
    // line of output.
    std::printf("answer=%d chosen=%d selection=%s\n", answer, chosen, selection.ConvertToChar());
    done = true;
  });
  panel->SetVisibility(KYTDlgShow);
  // A replay skips all the input below. The press, the Yes and the file then have to come out of
  // the record.
  if (l_KYTDialog::IsCapture()) {
    Show(*panel);
    // The steps are set up before the click, because the click leads into boxes that wait for an
    // answer. Each step waits for its own box: first the question, then the file dialog.
    ModalDriver driver;
    driver.When([] { return MessageBoxUp() != nullptr; }, [] { mouse.Click(GetDlgItem(MessageBoxUp(), IDYES)); })
        .When([] { return FileDialogUp() != nullptr; },
              [] {
                // The click puts the focus in the name field, so that the typed name lands there.
                mouse.Click(GetDlgItem(FileDialogUp(), kNameField));
                keyboard.Type(L"report.txt");
                keyboard.Press(VK_RETURN);
              });
    mouse.Click(*exportButton);
  }
  ASSERT_TRUE(WaitUntil([&] { return done; }));
}

TEST(BoxRecordTest, AQuestionAndAFileCapturedUnderARootReplayUnattendedUnderTheReplayRoot) {
  const std::string record = Folder("record");
  const std::filesystem::path captured = TempFolder() / "captured" / "sub";
  std::filesystem::create_directories(captured);
  // The root is the folder "captured" and the file is chosen one level deeper, in "sub". The
  // mapping has to keep that level.
  const ChildResult capture =
      RunInChild({.variables = {{"KYTRECORDCAPTURE", record}, {"CAP_PATH1", Folder("captured")}}}, AskThenChoose,
                 captured.string());
  // 3 is the answer for Yes, and 1 says that a file was chosen.
  EXPECT_THAT(capture.output, HasSubstr("answer=3 chosen=1 selection=" + (captured / "report.txt").string()));

  WriteTempFile(std::filesystem::path(record) / "capture.env", "CAP_PATH1 " + Folder("captured") + "\n");
  const std::filesystem::path replayed = TempFolder() / "replayed";
  // The trace level brings the "/REPLAY/" lines into the output, which the checks below look for.
  const ChildResult replay = RunInChild({.variables = {{"KYTRECORDREPLAY", record},
                                                       {"REP_PATH1", replayed.string()},
                                                       {"KYTRECORDREPLAYTIMER", "1"},
                                                       {"RECORD_TRACE", "2"}}},
                                        AskThenChoose, captured.string());
  EXPECT_THAT(replay.output, HasSubstr("answer=3 chosen=1 selection=" + (replayed / "sub" / "report.txt").string()));
  EXPECT_THAT(replay.output, HasSubstr("/REPLAY/ RestoreState KYTDlgNotify         /Command Name/ Sure"));
  EXPECT_THAT(replay.output, Not(HasSubstr("RECORD ERROR")));
  // Each answer is the one its box waits for.
  EXPECT_THAT(replay.output, Not(HasSubstr("unexpected")));

  // Without the capture's roots the file cannot be mapped, and keeps its recorded folder.
  std::filesystem::remove(std::filesystem::path(record) / "capture.env");
  const ChildResult unmapped = RunInChild(
      {.variables = {{"KYTRECORDREPLAY", record}, {"REP_PATH1", replayed.string()}, {"KYTRECORDREPLAYTIMER", "1"}}},
      AskThenChoose, captured.string());
  EXPECT_THAT(unmapped.output, HasSubstr("answer=3 chosen=1 selection=" + (captured / "report.txt").string()));
}

// Each round names a root and then chooses a file outside it. The child is expected to end with
// code 6, which is why it may exit before AskThenChoose returns.
TEST(BoxRecordTest, AFileOutsideTheRootsEndsTheCaptureWithSix) {
  const std::filesystem::path elsewhere = TempFolder() / "elsewhere";
  const std::filesystem::path root = TempFolder() / "data";
  std::filesystem::create_directories(elsewhere);
  // A root is a folder: "data" does not authorise "database".
  const std::filesystem::path lookalike = TempFolder() / "database";
  // The two names begin with the same letters, so comparing paths as plain text would let this
  // folder through.
  std::filesystem::create_directories(lookalike);
  for (const std::filesystem::path& folder : {elsewhere, lookalike}) {
    const ChildResult capture = RunInChild(
        {.variables = {{"KYTRECORDCAPTURE", Folder("record")}, {"CAP_PATH1", root.string()}}, .mayExit = true},
        AskThenChoose, folder.string());
    EXPECT_EQ(capture.exitCode, kUnauthorizedPath) << folder;
    EXPECT_THAT(capture.output, HasSubstr("RECORD ERROR RC = 6 /KYTRecordCapture/ Not authorized path : "));
  }
}

}  // namespace
}  // namespace wexlorn::test
