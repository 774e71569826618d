/*
 * Takes an application through its whole life and checks the order of the stages: building, begin
 * notification, deletion of the windows, end, and exit code. Host writes each stage into `story`
 * and offers two hooks, onBuilding and onBegun, through which a test acts at a chosen moment. The
 * default onBegun destroys the host, so a test that replaces it ends the host in another way.
 * Tests that depend on the process itself, such as its exit code, output or program name, run in a
 * child through RunInChild, and the parent judges the result.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/commands/KYTNotifier.h"
#include "platform/record/KYTRecord.h"
#include "platform/wnd/Ole.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/Wexlorn.h"
#include "wexlorn/application/KYTDlgTimer.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgCursor.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A host with one window, which tells what happens to it.
class Host : public KYTInteractiveApplication {
 public:
  Host() : KYTInteractiveApplication(nullptr, "Host") {
    AddCallback(this, KYTBeginNotification::ClassName(), [this](KYTNotification* notification) {
      story.emplace_back("begun");
      onBegun();
      // Read after the hook, which by default has just destroyed the host: the notification must
      // stay alive until its callback returns.
      EXPECT_STREQ(notification->IsA(), "KYTBeginNotification");
    });
  }

  void BeginApplication() override {
    story.emplace_back("building");
    window = new Window(*this);
    window->SetVisibility(KYTDlgShow);
    // Runs after the window exists, so a hook may use `window`, or delete it.
    onBuilding();
  }

  int EndApplication() override {
    story.emplace_back("ending");
    MSG message;
    // No quit message may still wait in the queue when the host ends. PM_NOREMOVE leaves the queue
    // as it was found.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
    // The value that the tests expect back from RunApplication, from InitInASecondaryThread and as
    // the exit code of a child.
    return 5;
  }

  // Hands the action to a time-out of 0 instead of calling it here. The lambda holds its own copy,
  // so the caller's function object may be gone by then.
  void Soon(const std::function<void()>& action) {
    AddTimeOut(0, [action](KYTCommand*, int, void*) { action(); });
  }

  std::vector<std::string> story;
  // Set in BeginApplication and not reset when the window is deleted, so it may be used only while
  // the window lives.
  ProbeWindow* window = nullptr;
  std::function<void()> onBuilding = [] {};
  std::function<void()> onBegun = [this] { Destroy(); };

 private:
  // The destructor writes into the host's story, so a window must be deleted while its Host still
  // exists.
  struct Window : ProbeWindow {
    explicit Window(Host& owner) : ProbeWindow(owner, "Window"), host(owner) {}
    ~Window() override { host.story.emplace_back("window deleted"); }
    Host& host;
  };
};

const auto kWholeStory = ElementsAre("building", "begun", "window deleted", "ending");

TEST(StartAndEnd, HostRunsFromItsMainToItsExitCode) {
  const ChildResult result = RunInChild({.mayExit = true}, [] { std::exit(wexlorn::Run<Host>()); });
  EXPECT_EQ(result.exitCode, 5);
  // No cursor is defined in this run, so the count is 0; the next test defines one and expects 1.
  EXPECT_THAT(result.output, HasSubstr("## CURSORDISK ## 0"));
  EXPECT_THAT(result.output, Not(HasSubstr("Gdiplus")));
}

// Each cursor that tried the temporary folder counts, and a folder that cannot be made is no file to write.
TEST(StartAndEnd, ACursorFolderThatCannotBeMadeCountsItsCursorsAndLeavesWhatIsThere) {
  // A file already has the name that KYTTemp gives for the temporary folder, so no folder can be
  // made there.
  const std::filesystem::path taken = WriteTempFile("taken", "the user's");
  const ChildResult result = RunInChild({.variables = {{"KYTTemp", taken.string()}}, .mayExit = true}, [] {
    struct CursorHost : Host {
      // Run makes the host itself and the test gets no object to set up, so the hook is installed
      // by the constructor.
      CursorHost() {
        onBuilding = [] {
          const unsigned long cursor = KYTDialog::DefineCursor(2, 2, 0, 0, "*..*");
          // The cursor works even though nothing could be written for it on disk.
          EXPECT_NE(l_KYTDlgCursor::GetCursor(cursor)->GetNativeCursor(), nullptr);
        };
      }
    };
    std::exit(wexlorn::Run<CursorHost>());
  });
  EXPECT_THAT(result.output, HasSubstr("## CURSORDISK ## 1"));
  EXPECT_EQ(ReadTempFile("taken"), "the user's");
}

// Start-up makes its first COM object before it asks the host for its scripting object, and both need the apartment.
TEST(StartAndEnd, AsksForTheScriptingObjectWithCOMStarted) {
  struct ScriptingHost : Host {
    HRESULT GetVBAApplicationObject(IDispatch** object, KYTUnicodeString& name, KYTUnicodeString& licence) override {
      APTTYPE type{};
      APTTYPEQUALIFIER qualifier{};
      // Gives S_OK only on a thread where COM is started; otherwise it fails with
      // CO_E_NOTINITIALIZED.
      EXPECT_EQ(CoGetApartmentType(&type, &qualifier), S_OK);
      return Host::GetVBAApplicationObject(object, name, licence);
    }
  };
  EXPECT_EQ(RunInChild({.mayExit = true}, [] { std::exit(wexlorn::Run<ScriptingHost>()); }).exitCode, 5);
}

TEST(StartAndEnd, DestroyFromTheLoopDeletesTheWindowsBeforeTheHostEnds) {
  Host host;
  HWND native = nullptr;
  host.onBegun = [&] {
    KYTNotifier::AddWorkProc([&] {
      // The handle is kept because the window object is gone after the run, while IsWindow can
      // still be asked about the number.
      native = HandleOf(*host.window);
      EXPECT_TRUE(IsWindowVisible(native));
      EXPECT_EQ(CWnd::HandleOf(AfxGetMainWnd()), native);
      EXPECT_EQ(KYTInteractiveApplicationProtected::GetMainWindow(&host), host.window);
      host.Destroy();
    });
  };
  EXPECT_EQ(RunApplication(), 5);
  EXPECT_THAT(host.story, kWholeStory);
  EXPECT_FALSE(IsWindow(native));
  // It is not null during a run, as the test of the begin notification below checks, and the end
  // has to clear it.
  EXPECT_EQ(Static, nullptr);
  // The host's 5 goes to the caller of RunApplication and does not stay behind in the static.
  EXPECT_EQ(l_KYTInteractiveApplication::sReturnCode, 0);
  EXPECT_EQ(host.GetCommandLineArguments().size(), host.GetArgs().size());
}

// An end during BeginApplication skips "begun" but no later stage: the window is still deleted,
// and EndApplication still gives the 5.
TEST(StartAndEnd, HostThatEndsWhileBuildingGetsNoBeginNotification) {
  Host host;
  host.onBuilding = [&] { host.Destroy(); };
  EXPECT_EQ(RunApplication(), 5);
  EXPECT_THAT(host.story, ElementsAre("building", "window deleted", "ending"));
}

TEST(StartAndEnd, BeginNotificationOutlivesDestroyAndUpdateDisplay) {
  Host host;
  host.onBegun = [&] {
    host.Destroy();
    // Lets waiting work run while the callback is still on the stack. The end must hold off until
    // the callback has returned.
    host.UpdateDisplay();
    EXPECT_NE(Static, nullptr);
  };
  EXPECT_EQ(RunApplication(), 5);
  EXPECT_THAT(host.story, kWholeStory);
}

TEST(StartAndEnd, WidgetAndNotificationOutliveAnEndInsideTheirCallback) {
  Host host;
  host.onBegun = [&] {
    auto* button = new ProbeWidget(host.window, "Widget");
    // `button` is captured by value because the local pointer is gone when the callback runs;
    // `host` outlives the run and may go by reference.
    host.AddCallback(button, KYTDlgHelpNotification::ClassName(), [&, button](KYTNotification* notification) {
      host.Destroy();
      host.UpdateDisplay();
      EXPECT_STREQ(notification->IsA(), "KYTDlgHelpNotification");
      EXPECT_EQ(button->GetName(), "Widget");
      EXPECT_THAT(host.story, ElementsAre("building", "begun"));
      // A nested loop, which leaves the outer one no further idle time.
      do {
        AfxGetApp()->OnIdle(0);
      } while (AfxPumpMessage());
      // The nested loop ended by taking the quit message out of the queue. It is posted again so
      // that the outer loop ends too.
      PostQuitMessage(0);
    });
    host.Soon([button] { button->GetLetterObject()->Advise<KYTDlgHelpNotification>(); });
  };
  EXPECT_EQ(RunApplication(), 5);
  EXPECT_THAT(host.story, kWholeStory);
}

TEST(StartAndEnd, SecondaryThreadBecomesTheThreadOfTheTimers) {
  Host host;
  // Captures nothing, so it converts to the plain function pointer that a timer takes; the host
  // comes in through `data`.
  const auto end = [](unsigned, void* data) {
    EXPECT_EQ(AfxGetThread(), AfxGetApp());
    static_cast<Host*>(data)->Destroy();
  };
  host.onBegun = [&] { KYTDlgTimer::Register(1, end, &host, 0, 0); };
  // Joined before the checks below, so `story` is complete and no other thread writes to it while
  // it is read.
  std::thread([&] { EXPECT_EQ(KYTInteractiveApplicationProtected::InitInASecondaryThread(&host), 5); }).join();
  EXPECT_TRUE(host.GetLetterObject()->IsInitInASecondaryThread());
  EXPECT_THAT(host.story, kWholeStory);
}

TEST(StubMode, MakesNoLettersAndStillEnds) {
  RUN_WITH_VARIABLES({"KYTDLGBOUCHON", "Oui"});
  Host host;
  host.onBuilding = [&] {
    const ProbeWidget child(host.window, "Widget");
    EXPECT_EQ(host.window->GetLetterObject(), nullptr);
    EXPECT_EQ(child.GetLetterObject(), nullptr);
    // The window and the widget have no letter in this mode. These calls must do nothing, as the
    // getters below confirm.
    host.SetBusyCursor();
    host.UpdateDisplay();
    host.SetCurrentLongHelpId("Id");
    host.SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Inch);
    EXPECT_FALSE(host.GetLetterObject()->IsBusyCursorShown());
    EXPECT_EQ(host.GetCurrentLongHelpId(), "");
    EXPECT_EQ(host.GetMagnitudeCurrentUnit(KYTDlgControl::Length), 0);
    EXPECT_EQ(host.GetUIClass(), 0);

    // Starts at 1 so that the 0 expected below must have been written by GetArgs.
    int count = 1;
    char** texts = nullptr;
    host.GetArgs(&count, &texts);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(host.GetArgs()[1], "applicationTests");
    delete host.window;
  };
  EXPECT_EQ(RunApplication(), 5);
}

TEST(StubMode, EndsWhenTheHostEndsWhileBuilding) {
  RUN_WITH_VARIABLES({"KYTDLGBOUCHON", "Oui"});
  Host host;
  // Replaces the default that destroys the host, so the Destroy in onBuilding is the one thing
  // that can end this run.
  host.onBegun = [] {};
  host.onBuilding = [&] {
    delete host.window;
    host.Destroy();
  };
  EXPECT_EQ(RunApplication(), 5);
}

TEST(Scripting, StartsOleAndTakesControlFromTheUserOnlyOutOfProcess) {
  // Differs from both TRUE and FALSE, so a child in which OLE did not start is not mistaken for an
  // answer.
  constexpr int kWithoutOle = 9;
  const auto userControl = [](const Variables& variables) {
    return RunInChild({.variables = variables, .mayExit = true},
                      [] {
                        const RunningApplication application;
                        std::exit(AfxOleGetMessageFilter() ? AfxOleGetUserCtrl() : kWithoutOle);
                      })
        .exitCode;
  };
  EXPECT_EQ(userControl({}), TRUE);
  EXPECT_EQ(userControl({{"KYTScriptingOutOfProcess", "1"}}), FALSE);
}

TEST(StubMode, IsAskedForByTwoWordsOrByTheBatchMode) {
  const auto isStubMode = [](const Variables& variables) {
    return RunInChild({.variables = variables, .mayExit = true}, [] {
             // The host is built and not run: its construction alone must settle the mode, which
             // then becomes the exit code, 1 for stub mode.
             const Host host;
             std::exit(KYTDlgBouchon);
           }).exitCode == 1;
  };
  EXPECT_TRUE(isStubMode({{"KYTDLGBOUCHON", "YES"}}));
  EXPECT_TRUE(isStubMode({{"KYTBatchMode", "2"}}));
  EXPECT_FALSE(isStubMode({{"KYTDLGBOUCHON", "1"}}));
}

TEST(Capture, IsRefusedUnderSomeExecutableNames) {
  const Variables capture = {{"KYTRECORDCAPTURE", (TempFolder() / "record").string()}};
  // The child does not exit with Run's result, so the 17 comes from the library ending the
  // process.
  const ChildResult result =
      RunInChild({.variables = capture, .programName = "brumo.exe", .mayExit = true}, [] { wexlorn::Run<Host>(); });
  EXPECT_EQ(result.exitCode, 17);
  EXPECT_THAT(result.output,
              HasSubstr("RECORD ERROR RC = 17 /KYTRecordCapture/ Executable name not authorized : brumo."));
}

TEST(Capture, TellsTheReplayHowTheLibraryBehaved) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild(
      {.variables = {{"KYTRECORDCAPTURE", record}, {"KYTDlgToolbarsOnBottom", "1"}, {"KYTDlgDPIScaleRatio", "150"}}},
      [] { wexlorn::Run<Host>(); });
  // Neither display variable is set here, so the 150 and the tool bars at the bottom can come only
  // from the record. The program name is the one under which a capture is refused; a replay
  // accepts it.
  RunInChild({.variables = {{"KYTRECORDREPLAY", record}}, .programName = "brumo.exe"}, [] {
    Host host;
    host.onBuilding = [&] {
      int virtualDpi = 0;
      KYTRecord::GetMain()->GetSoftwareRecordLevel("HighDPI_virtual", &virtualDpi);
      EXPECT_EQ(virtualDpi, 150);
      EXPECT_EQ(l_KYTDialog::GetIADRecordLevel(), 38);
      EXPECT_TRUE(l_KYTInteractiveApplication::IsToolbarsOnBottom());

      PostMessageW(nullptr, WM_APP, 0, 0);
      host.UpdateDisplay();
      MSG message;
      EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_REMOVE)) << "a replay leaves the queue alone";
    };
    EXPECT_EQ(RunApplication(), 5);
    EXPECT_THAT(host.story, kWholeStory);
  });
}

}  // namespace
}  // namespace wexlorn::test
