/*
 * Runs one drop-and-resize scenario in child processes, first capturing it to a record and then
 * replaying that record, and compares what the two runs print. The child writes a story line with
 * the dropped paths and a values line with the client size, and the parent picks these lines out
 * of its output. Capture has to come first, because the replay reads the record that it left in
 * the temporary folder.
 */
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr wchar_t kDropped[] = L"C:\\models\\part one.step";

/// A drop of one file from the shell, as WM_DROPFILES carries it.
HGLOBAL MakeDrop(const std::wstring& path) {
  // GHND zeroes the block. The 23 characters of kDropped get 25 places: the copy below fills 24
  // with the path and its null, and the last stays zero to end the list of files.
  const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  // The text starts right behind the header, the offset that pFiles announces.
  std::memcpy(header + 1, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  return memory;
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so its right and bottom are its width and height.
  return {client.right, client.bottom};
}

/// Drops a file on the main window, then makes the window larger, and with it the work area of its MDI children; a
/// replay does both by itself.
void DropAndResize() {
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main", KYTDlgWndFrameMDI);
  KYTDlgDocumentProtected::SetFreeResize(document);
  KYTEventSubscriber host;
  std::vector<std::string> story;
  host.AddCallback(document, document->GetDroppedFileNotification(), [&](KYTNotification* notification) {
    story.push_back(static_cast<KYTDlgDroppedFileNotification*>(notification)->GetDroppedFile().ConvertToUTF8());
  });
  Show(*document);
  const HWND frame = HandleOf(*document);
  // Only the capturing run makes the input. The replaying run waits until the record has no blocks
  // left, so whatever it prints came from the record.
  if (l_KYTDialog::IsCapture()) {
    SendMessageW(frame, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(kDropped)), 0);
    RECT outer{};
    GetWindowRect(frame, &outer);
    SetWindowPos(frame, nullptr, 0, 0, outer.right - outer.left + 120, outer.bottom - outer.top + 80,
                 SWP_NOMOVE | SWP_NOZORDER);
    Idle();
  } else {
    // If the wait fails, the function returns here and prints neither line, so the comparison in
    // the parent fails too.
    ASSERT_TRUE(WaitUntil([] { return !KYTRecord::GetMain()->HasBlocksToReplay(); }));
    Idle();
  }
  const SIZE size = ClientSize(frame);
  std::printf("story:");
  for (const std::string& each : story) std::printf(" [%s]", each.c_str());
  std::printf("\nvalues: client %ld %ld\n", size.cx, size.cy);
  std::fflush(stdout);
}

TEST(DocumentReplay, ADroppedFileAndTheSizeOfTheWorkAreaComeBackInTheReplay) {
  const std::string record = (TempFolder() / "record").string();
  const std::string captured =
      RunInChild({.variables = {{"KYTRECORDCAPTURE", record}, {"KYTDlgDocumentResizeCapture", "1"}}}, DropAndResize)
          .output;
  ASSERT_EQ(LineStartingWith(captured, "story:"), "story: [C:\\models\\part one.step]");
  // These two checks come before the replay, since two runs that both printed nothing would also
  // compare equal.
  ASSERT_THAT(LineStartingWith(captured, "values:"), HasSubstr("values: client "));

  const Variables variables = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  const std::string replayed = RunInChild({.variables = variables}, DropAndResize).output;
  EXPECT_EQ(LineStartingWith(replayed, "story:"), LineStartingWith(captured, "story:"));
  EXPECT_EQ(LineStartingWith(replayed, "values:"), LineStartingWith(captured, "values:"));
  EXPECT_THAT(replayed, AllOf(HasSubstr("/REPLAY/ RestoreState KYTDlgDocument        /Command Name/ Main "
                                        "/Notification/ KYTDlgDroppedFileNotification\n"
                                        "/REPLAY/ RestoreState                      dropped file = C:\\models\\part "
                                        "one.step\n"),
                              HasSubstr("DX,DY x,y dx,dy = "), Not(HasSubstr("RECORD ERROR"))));
}

TEST(DocumentReplay, OutsideResizeCaptureTheWorkAreaIsNotRecorded) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, DropAndResize);
  const std::string file = ReadTempFile("record/capture.rec");
  // Finding the drop in the record shows that the capture worked, which gives the absence of the
  // size notification its meaning.
  EXPECT_THAT(file, HasSubstr("KYTDlgDroppedFileNotification"));
  EXPECT_THAT(file, Not(HasSubstr("KYTDlgDocClientAreaSizeNotification")));
}

}  // namespace
}  // namespace wexlorn::test
