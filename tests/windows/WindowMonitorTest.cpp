#include <gmock/gmock.h>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;

l_KYTDlgDialog& Inside(const KYTDlgDialog& dialog) {
  return *static_cast<l_KYTDlgDialog*>(dialog.GetLetterObject());
}

class WindowMonitorTest : public ApplicationTest {};

TEST_F(WindowMonitorTest, AShownModalDialogIsWatchedUntilItGoes) {
  RUN_WITH_VARIABLES({"KYTDlgWindowMonitoringAllWindows", "1"});
  auto* main = new KYTDlgDocument(application.get(), "Main");
  Show(*main);
  CapturedOutput output;
  auto* dialog = new KYTDlgDialog(main, "Question", KYTDlgWndModal | KYTDlgWndBtnOKCancel);
  Show(*dialog);
  EXPECT_TRUE(Inside(*dialog).IsMonitorStarted());
  std::string traces;
  EXPECT_TRUE(WaitUntil([&] {
    traces += output.Take();
    return traces.find("WAIT_TIMEOUT") != std::string::npos;
  }));
  EXPECT_THAT(traces, HasSubstr(":: WindowMonitoringThreadCode MainWindow="));

  // A quick stop, start and stop leaves each thread its own record.
  Inside(*dialog).StopMonitor();
  Inside(*dialog).StartMonitor();
  Inside(*dialog).StopMonitor();
  EXPECT_FALSE(Inside(*dialog).IsMonitorStarted());
  delete dialog;
  EXPECT_TRUE(WaitUntil([&] {
    traces += output.Take();
    return traces.find("WAIT_OBJECT_0") != std::string::npos;
  }));
}

TEST_F(WindowMonitorTest, AModalDialogOfAWindowThatIsNoMainWindowIsNotWatched) {
  RUN_WITH_VARIABLES({"KYTDlgWindowMonitoringAllWindows", "1"});
  auto* window = new ProbeWindow(*application, "Window");
  Show(*window);
  auto* modal = new KYTDlgDialog(window, "Modal", KYTDlgWndModal | KYTDlgWndBtnOKCancel);
  Show(*modal);
  EXPECT_FALSE(Inside(*modal).IsMonitorStarted());
}

TEST_F(WindowMonitorTest, NoMonitorRunsUnlessSwitchedOn) {
  auto* main = new ProbeWindow(*application, "Main");
  Show(*main);
  auto* modal = new KYTDlgDialog(main, "Modal", KYTDlgWndModal | KYTDlgWndBtnOKCancel);
  Show(*modal);
  EXPECT_FALSE(Inside(*modal).IsMonitorStarted());
}

}  // namespace
}  // namespace wexlorn::test
