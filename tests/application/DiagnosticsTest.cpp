/*
 * Tests the diagnostic output that environment variables switch on: redirected console streams,
 * message traces, warnings about overlapping controls and focus reports. Most tests set their
 * variable first, start an application, capture what it prints and then search the text. Calling
 * Take between steps separates the output of one step from that of the next.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/ApplicationTest.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  // The search goes on one character after the last match, so overlapping matches count as well:
  // "aa" occurs twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(ConsoleRedirection, BothStreamsGoToAFileNamedAfterTheProgramAndTheProcess) {
  const std::filesystem::path folder = TempFolder() / "logs";
  std::filesystem::create_directories(folder);
  RunInChild({.variables = {{"BRUMOOUTPUT", (folder / "<APPNAME>_<PID>.txt").string()}}, .programName = "Host.exe"},
             [] {
               std::printf("written to the output\n");
               std::fprintf(stderr, "written to the error\n");
             });

  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  // Exactly one file shows that both streams share it, and makes the access to `files[0]` below
  // valid.
  ASSERT_EQ(files.size(), 1U);
  // The extension of the program name is dropped: "Host.exe" with process 42 gives "Host_42.txt".
  EXPECT_TRUE(std::regex_match(files[0].filename().string(), std::regex("Host_[0-9]+\\.txt")));
  std::stringstream text;
  text << std::ifstream(files[0]).rdbuf();
  EXPECT_THAT(text.str(), AllOf(HasSubstr("written to the output"), HasSubstr("written to the error")));
}

TEST(ConsoleRedirection, AConsoleProgramKeepsItsOwnConsole) {
  const ChildResult result =
      RunInChild({.variables = {{"BRUMOOUTPUT", "Console"}}}, [] { std::printf("still here\n"); });
  EXPECT_THAT(result.output, HasSubstr("still here"));
}

TEST(MessageTracing, EveryMessageIsTracedAndANestedOneStandsOneBlankDeeper) {
  RUN_WITH_VARIABLES({"KYTDlgMessageTracing", "1"});
  CapturedOutput output;
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Traced", KYTDlgWndNoButton);
  Show(*dialog);
  const std::string trace = output.Take();
  EXPECT_THAT(trace,
              AllOf(HasSubstr("=> WM_ACTIVATE hwnd: "), HasSubstr("title: 'Traced' wParam: WA_ACTIVE/NOT_MINIMIZED"),
                    HasSubstr("<= WM_ACTIVATE hwnd: "), Not(HasSubstr("WM_PAINT"))));
  // Needs a line that starts with at least one blank before the arrow, that is, a message sent
  // while another was being handled.
  EXPECT_TRUE(std::regex_search(trace, std::regex("\n +=> ")));
  delete dialog;

  // A command is not printed, but what its handling sends stands deeper all the same.
  const HWND plain = CreateWindowExW(0, L"STATIC", L"Plain", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  // The unary plus turns the lambda, which captures nothing, into a plain function pointer, as the
  // cast needs one.
  SetWindowLongPtrW(plain, GWLP_WNDPROC,
                    reinterpret_cast<LONG_PTR>(+[](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                      if (message == WM_COMMAND) SendMessageW(window, WM_APP, 0, 0);
                      return DefWindowProcW(window, message, wParam, lParam);
                    }));
  // Discards what the creation of the window and the earlier dialog printed, so that the next
  // output starts with the command.
  output.Take();
  SendMessageW(plain, WM_COMMAND, 0, 0);
  // WM_APP is 0x8000. The single blank in front is the depth added by the unprinted WM_COMMAND.
  EXPECT_THAT(output.Take(), testing::StartsWith(" => 0x8000 hwnd: "));
  DestroyWindow(plain);
}

TEST(OverlapDetection, OverlappingButtonsAreReportedOnceInTheProcess) {
  RUN_WITH_VARIABLES({"KYTDlgDetectOverlap", "1"});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Overlaps", KYTDlgWndNoButton);
  auto* first = new KYTDlgPushButton(dialog, "First");
  auto* second = new KYTDlgPushButton(dialog, "Second");
  Show(*dialog);
  RECT place{};
  GetWindowRect(HandleOf(*first), &place);
  // A RECT is passed as two points, which turns both corners from screen into dialog coordinates,
  // as SetWindowPos expects for a child window.
  MapWindowPoints(nullptr, HandleOf(*dialog), reinterpret_cast<POINT*>(&place), 2);
  // The second button keeps its size and moves to two pixels right of and below the first one's
  // corner, so the two overlap.
  SetWindowPos(HandleOf(*second), nullptr, place.left + 2, place.top + 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

  CapturedOutput output;
  // Each title change followed by idle time gives the check another occasion to report; a count of
  // one shows that the second was silent.
  first->SetTitle("Again");
  Idle();
  second->SetTitle("And again");
  Idle();
  const std::string warnings = output.Take();
  EXPECT_EQ(Count(warnings, "Warning rectangles are intersecting !!!!!!!"), 1);
  EXPECT_THAT(warnings, AllOf(HasSubstr("  Main: "), HasSubstr("  Next: "), HasSubstr("  Inte: ")));
  delete dialog;
}

TEST(FocusTrace, EachNewFocusIsPrintedOnce) {
  RUN_WITH_VARIABLES({"KYTDlgFocusTraceOnIdle", "1"});
  CapturedOutput output;
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Focus", KYTDlgWndNoButton);
  new KYTDlgPushButton(dialog, "Button");
  Show(*dialog);
  Idle();
  // The focus has not moved since the first idle run, so this one must add no line.
  Idle();
  char expected[128];
  // The expected line is built from the window that really has the focus, so the test need not
  // know which control received it.
  std::snprintf(expected, sizeof expected, "keyboard focus owner handle=%p\n", static_cast<void*>(GetFocus()));
  EXPECT_EQ(Count(output.Take(), expected), 1);
  delete dialog;
}

}  // namespace
}  // namespace wexlorn::test
