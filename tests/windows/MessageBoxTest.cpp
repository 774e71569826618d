/*
 * Checks how message boxes come up, report to the host and close, mostly by driving real system
 * boxes with simulated input. Where a box must be answered, the test first gives a ModalDriver a
 * condition (a box is open) and an action (click a button), and only then makes the blocking call
 * and looks at its result. The replay and idle-session tests need variables in place before an
 * application starts, so they hand a function to RunInChild and judge the text it prints. A replay
 * test first runs StartAndEnd with a capture variable, to leave the record that its later runs
 * replay.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/commands/ApplicationState.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgNotify.h"
#include "wexlorn/windows/l_KYTDlgNotify.h"

namespace wexlorn::test {
namespace {

/// The system's message box that the thread shows, or null.
HWND OpenBox() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        // A box that exists but is not visible yet is passed over, so a driver waiting on this
        // does not click before the box is on the screen.
        if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

/// Clicks a button of the open box, by its system answer.
void Answer(int button) {
  // The system gives each button of a message box its answer as control id, so IDYES finds the Yes
  // button. The box must be open.
  mouse.Click(GetDlgItem(OpenBox(), button));
}

/// How many message boxes the thread has made since this was set up.
class BoxCount {
 public:
  BoxCount() : _hook(SetWindowsHookExW(WH_CBT, Made, nullptr, GetCurrentThreadId())) {}
  BoxCount(const BoxCount&) = delete;
  BoxCount& operator=(const BoxCount&) = delete;
  ~BoxCount() { UnhookWindowsHookEx(_hook); }
  static int Get() { return sMade; }

 private:
  // Called as a window is being made, with its handle in wParam. Counting here catches a box that
  // is created but never shown, which OpenBox would miss.
  static LRESULT CALLBACK Made(int code, WPARAM wParam, LPARAM lParam) {
    wchar_t name[16] = {};
    if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wParam), name, 16) &&
        std::wstring_view(name) == L"#32770")
      ++sMade;
    // The chain's answer is handed back because a nonzero one forbids the window's creation.
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  // Static because the hook procedure has no object to reach. The constructor does not set it
  // back, so it counts over the life of the process.
  static inline int sMade = 0;
  HHOOK _hook;
};

// Makes an application and lets it go at once. Run with KYTRECORDCAPTURE set, this leaves a record
// for a replay to use.
void StartAndEnd() {
  const RunningApplication application;
}

/// Shows a box without blocking, and prints whether a box came up and whether the host heard of it.
void ShowABoxWithoutBlocking() {
  RunningApplication application;
  KYTEventSubscriber host;
  int entered = 0;
  host.AddCallback(&application, KYTInteractiveApplication::DLGNOTIFYENTER(), [&] { ++entered; });
  const BoxCount boxes;
  auto* box = new KYTDlgNotify(&application, "Later", KYTDlgNfyInformation);
  box->SetText("Saved");
  box->SetVisibility(KYTDlgShow);
  Idle();
  std::printf("boxes %d entered %d\n", BoxCount::Get(), entered);
  delete box;
}

TEST(MessageBoxReplayTest, ABoxShownWithoutBlockingInATracedReplayIsAnnouncedAndObeysTheHideSwitch) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, StartAndEnd);
  // A null hide leaves the switch unset. With the switch at 1 no box is made and the host is not
  // told, yet the trace line is expected either way.
  const struct {
    const char* hide;
    const char* seen;
  } cases[] = {{nullptr, "boxes 1 entered 1"}, {"1", "boxes 0 entered 0"}};
  for (const auto& each : cases) {
    Variables variables = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "1"}, {"KYTRECORDREPLAYTIMER", "1"}};
    if (each.hide) variables["KYTDlgHideMessageBoxInReplay"] = each.hide;
    const ChildResult result = RunInChild({.variables = variables}, ShowABoxWithoutBlocking);
    EXPECT_THAT(result.output, testing::HasSubstr(each.seen)) << result.output;
    EXPECT_THAT(result.output, testing::HasSubstr("/REPLAY KYTDlgNotify::update\n"));
  }
}

/// Shows a box in the light form, and prints whether the host heard of it.
void ShowALightBox() {
  RunningApplication application;
  KYTEventSubscriber host;
  int entered = 0;
  host.AddCallback(&application, KYTInteractiveApplication::DLGNOTIFYENTER(), [&] { ++entered; });
  auto* box = new KYTDlgNotify(&application, "Light", KYTDlgNfyInformation);
  // ShowABoxWithoutBlocking listens for the same announcement and gets one; here the expected
  // count is 0, as this form does not tell the host.
  KYTDlgNotifyProtected::DisplayBlockedSimplified(box, "Saved", "Light");
  std::printf("light entered %d\n", entered);
  delete box;
}

TEST(MessageBoxReplayTest, TheLightFormStaysLightInAReplay) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, StartAndEnd);
  const Variables variables = {{"KYTRECORDREPLAY", record}, {"KYTRECORDREPLAYTIMER", "1"}};
  EXPECT_THAT(RunInChild({.variables = variables}, ShowALightBox).output, testing::HasSubstr("light entered 0\n"));
}

/// Shows a box as if another blocking display were under way.
void ShowABoxInsideAnother() {
  RunningApplication application;
  auto* box = new KYTDlgNotify(&application, "Nested", KYTDlgNfyInformation);
  // The flag is raised by hand, so that DisplayBlocked takes itself to be called within another
  // one and reports it. It is lowered again before the box is deleted.
  l_KYTInteractiveApplication::SetInDisplayBlocked(true);
  box->DisplayBlocked("Saved", "Nested");
  l_KYTInteractiveApplication::SetInDisplayBlocked(false);
  delete box;
}

TEST(MessageBoxReplayTest, ANestedDisplayInAReplayIsReportedOnceItsBoxHasCome) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, StartAndEnd);
  const std::string output = RunInChild({.variables = {{"KYTRECORDREPLAY", record},
                                                       {"RECORD_TRACE", "1"},
                                                       {"KYTRECORDREPLAYTIMER", "1"},
                                                       {"KYTDevelopmentStage", "1"}}},
                                        ShowABoxInsideAnother)
                                 .output;
  // The loop's trace line stands for the box having come, so the report must be found after it. If
  // it is missing, find gives npos, the largest value, and the comparison below fails too.
  const std::size_t before = output.find("Before loop Windows");
  const std::size_t report =
      output.find("RECORD ERROR RC = 2 KYTDlgNotify::DisplayBlocked called under DisplayBlocked.");
  ASSERT_NE(report, std::string::npos) << output;
  EXPECT_LT(before, report);
  // The advice ends its line, like the report.
  EXPECT_NE(output.find("capture the scenario again.\r\n\n", report), std::string::npos) << output;
}

using MessageBoxTest = MainWindowTest;

TEST_F(MessageBoxTest, ABlockingQuestionDisablesTheMainWindowAndAnswersNo) {
  auto* box = new KYTDlgNotify(main, "Question", KYTDlgNfyQuestion | KYTDlgNfyYesNo);
  // Starts as true so that the check below also fails if the driver's action never ran.
  bool mainWasEnabled = true;
  std::wstring caption;
  ModalDriver driver;
  driver.When([] { return OpenBox() != nullptr; },
              [&] {
                mainWasEnabled = IsWindowEnabled(HandleOf(*main)) != FALSE;
                caption = CWnd::FromHandle(OpenBox())->GetWindowText();
                Answer(IDNO);
              });
  // The library's answers are not the system's: IDNO is 7, but DisplayBlocked gives 4.
  EXPECT_EQ(box->DisplayBlocked("Keep the changes?", "Closing"), 4);
  EXPECT_EQ(box->GetText(), L"Keep the changes?");
  EXPECT_FALSE(mainWasEnabled);
  EXPECT_EQ(caption, L"Closing");
  EXPECT_TRUE(IsWindowEnabled(HandleOf(*main)));
}

// A box may be opened outside any notification, from a timer for instance.
TEST_F(MessageBoxTest, TheHostHandlesTheAnswerUnderTheBusyCursor) {
  auto* box = new KYTDlgNotify(main, "Question", KYTDlgNfyQuestion | KYTDlgNfyYesNo);
  // The busy cursor must be away first, or finding it shown at the end would prove nothing about
  // the display.
  ASSERT_TRUE(WaitUntil([] { return !The_l_KYTInteractiveApplication->IsBusyCursorShown(); }));
  ModalDriver driver;
  driver.When([] { return OpenBox() != nullptr; }, [] { Answer(IDYES); });
  EXPECT_EQ(box->DisplayBlocked("Go on?", "Working"), 3);
  EXPECT_TRUE(The_l_KYTInteractiveApplication->IsBusyCursorShown());
}

TEST_F(MessageBoxTest, AnswersFollowTheButtonSet) {
  // Each row pairs a style with the system button to click and the library's answer. IDYES, 6 to
  // the system, comes back as 3, and IDIGNORE, 5 to the system, as 7.
  const struct {
    KYTULONG64 style;
    int button;
    int answer;
  } cases[] = {
      {0, IDOK, 1},
      {KYTDlgNfyOKCancel, IDCANCEL, 2},
      {KYTDlgNfyYesNoCancel, IDYES, 3},
      {KYTDlgNfyRetryCancel, IDRETRY, 5},
      {KYTDlgNfyAbortRetryIgnore, IDIGNORE, 7},
      // Two sets count as none: a single OK.
      {KYTDlgNfyYesNo | KYTDlgNfyRetryCancel, IDOK, 1},
  };
  for (const auto& each : cases) {
    auto* box = new KYTDlgNotify(main, "Box", each.style);
    ModalDriver driver;
    driver.When([] { return OpenBox() != nullptr; }, [&] { Answer(each.button); });
    EXPECT_EQ(box->DisplayBlocked("Text", "Title"), each.answer) << each.style;
    delete box;
  }
}

TEST_F(MessageBoxTest, ShownWithoutBlockingItSendsOneNotification) {
  auto* box = new KYTDlgNotify(main, "Later", KYTDlgNfyYesNo);
  box->SetText("Go on?");
  NotificationLog log(*box);
  ModalDriver driver;
  driver.When([] { return OpenBox() != nullptr; }, [] { Answer(IDYES); });
  box->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([&] { return log.Count("KYTDlgNfyYesNotification") > 0; }));
  // The wait above ends at the first notification; running what is still pending gives a second
  // one the chance to show up.
  Idle();
  EXPECT_EQ(log.Count("KYTDlgNfyYesNotification"), 1);
}

TEST_F(MessageBoxTest, ACallbackThatDeletesTheBoxLeavesTheDisplayWhole) {
  auto* box = new KYTDlgNotify(main, "Gone", KYTDlgNfyOK);
  const WeakLetter<> letter = box->GetLetterObject();
  ModalDriver driver;
  driver.When([] { return OpenBox() != nullptr; },
              [&] {
                // The box is deleted while its DisplayBlocked is still on the stack, and only then
                // answered. The call must still come back with the OK answer, 1.
                delete box;
                Answer(IDOK);
              });
  EXPECT_EQ(box->DisplayBlocked("Text", "Title"), 1);
  EXPECT_TRUE(WaitUntil([&] { return !letter; }));
}

TEST_F(MessageBoxTest, FramesMovedUnderTheBoxStayOffTheScreenAndComeBackWhole) {
  auto* dialog = new KYTDlgDialog(main, "Dialog", KYTDlgWndNoButton);
  auto* moved = new KYTDlgFrame(dialog, "Moved");
  new KYTDlgPushButton(moved, "Button");
  Show(*dialog);
  ASSERT_NE(HandleOf(*moved), nullptr);

  auto* box = new KYTDlgNotify(dialog, "Box", 0);
  // Hiding the hidden box builds it, without showing it.
  box->SetVisibility(KYTDlgHide);
  auto* made = new KYTDlgFrame(box, "Made");
  auto* inside = new KYTDlgPushButton(made, "Inside");
  EXPECT_EQ(moved->Reparent(box), 1);
  Idle();
  // With a parent that was never shown the frame must not be visible, even though it stood in the
  // shown dialog box before.
  EXPECT_FALSE(IsWindowVisible(HandleOf(*moved)));

  for (KYTDlgFrame* frame : {moved, made}) EXPECT_EQ(frame->Reparent(dialog), 1);
  Idle();
  // The button was not moved itself; it checks that a frame's contents come along. The list's type
  // is spelled out because its pointers differ in type.
  for (KYTDialog* widget : std::initializer_list<KYTDialog*>{moved, made, inside}) {
    SCOPED_TRACE(widget->GetName().c_str());
    ASSERT_NE(HandleOf(*widget), nullptr);
    EXPECT_TRUE(IsWindowVisible(HandleOf(*widget)));
    EXPECT_EQ(GetAncestor(HandleOf(*widget), GA_ROOT), HandleOf(*dialog));
  }
  delete dialog;
}

TEST_F(MessageBoxTest, ButtonTitlesAreKeptOnlyWithoutAButtonSet) {
  auto* own = new KYTDlgNotify(main, "Own", 0);
  auto* set = new KYTDlgNotify(main, "Set", KYTDlgNfyOKCancel);
  // Both boxes get the same title: the one without a button set keeps it, and the one with OK and
  // Cancel drops it and reads back empty.
  own->SetOKTitle("Proceed");
  set->SetOKTitle("Proceed");
  EXPECT_EQ(own->GetOKTitle(), L"Proceed");
  EXPECT_EQ(set->GetOKTitle(), L"");
  EXPECT_EQ(own->GetText(), L" ");
}

TEST(MessageBoxTimeoutTest, ABoxLeftUnansweredEndsTheSessionWhenTheHostDisconnectsIdleSessions) {
  const ChildResult ended =
      RunInChild({.variables = {{"KYTDLGTRIGGERSESSIONTIMEOUTINLOCALMESSAGELOOPS", "1"}}, .mayExit = true}, [] {
        RunningApplication application;
        // Set before the box opens. Nobody answers the box, so the session must end while
        // DisplayBlocked is still waiting.
        KYTSetDisconnectionSettings({.active = true, .inactivityDuration = 1});
        auto* main = new ProbeWindow(application, "Main");
        Show(*main);
        auto* box = new KYTDlgNotify(main, "Idle", KYTDlgNfyQuestion | KYTDlgNfyYesNo);
        box->DisplayBlocked("Still there?", "Session");
        ADD_FAILURE() << "The session outlived its inactivity duration.";
      });
  // The child exits in the middle of the function, which mayExit allows, so it does not count as
  // finished.
  EXPECT_FALSE(ended.finished);
  EXPECT_THAT(ended.output, testing::HasSubstr("Session has been killed after inactivity, as explicitely requested"));
}

TEST_F(MessageBoxTest, AHostHearsTheStandardButtonsOfDialogBoxesFromABoxToo) {
  auto* box = new KYTDlgNotify(main, "Box");
  auto* dialog = new KYTDlgDialog(main, "Dialog");
  ASSERT_NE(box->GetDiaOKNotification(), nullptr);
  EXPECT_EQ(box->GetDiaOKNotification(), dialog->GetDiaOKNotification());
  EXPECT_EQ(box->GetDiaCANCELNotification(), dialog->GetDiaCANCELNotification());
  EXPECT_EQ(box->GetDiaHELPNotification(), dialog->GetDiaHELPNotification());
  // The cast chooses the constructor that takes a parent dialog object. Without a parent there is
  // no notification to give.
  EXPECT_EQ(KYTDlgNotify(static_cast<KYTDialog*>(nullptr), "Unattached").GetDiaOKNotification(), nullptr);
}

TEST_F(MessageBoxTest, AnEasyWarningWithOKAndCancelRemembersWhereTheCursorWas) {
  mouse.MoveTo(Place(HandleOf(*main)));
  POINT cursor{};
  GetCursorPos(&cursor);
  auto* remembering = new KYTDlgNotify(main, "Remembering", KYTDlgNfyEasyWarning | KYTDlgNfyOKCancel);
  auto* plain = new KYTDlgNotify(main, "Plain", KYTDlgNfyEasyWarning);
  const auto warningCorner = [] {
    // The warning is no system box: it is found by its own window class, and DisplayBlocked
    // returns without a driver to answer it.
    const HWND popup = FindWindowW(L"N/A [ l_KYTDlgMfcLongHelp ]", nullptr);
    RECT place{};
    GetWindowRect(popup, &place);
    return CPoint(place.left, place.top);
  };
  const auto rememberedBy = [](KYTDlgNotify& box) {
    return static_cast<l_KYTDlgNotify*>(box.GetLetterObject())->GetRememberedCursorPosition();
  };

  remembering->DisplayBlocked("Saved", "Note");
  EXPECT_EQ(CPoint(rememberedBy(*remembering)), CPoint(cursor));
  EXPECT_EQ(warningCorner(), CPoint(cursor));
  plain->DisplayBlocked("Saved", "Note");
  // (-1, -1) marks a box that remembered nothing. Its warning must then open somewhere other than
  // at the cursor.
  EXPECT_EQ(CPoint(rememberedBy(*plain)), CPoint(-1, -1));
  EXPECT_NE(warningCorner(), CPoint(cursor));
}

// A box made under the application has no window of its own: its warning opens over the main window.
TEST_F(MessageBoxTest, AnEasyWarningOfABoxUnderTheApplicationOpensOverTheMainWindow) {
  auto* box = new KYTDlgNotify(application.get(), "Loose", KYTDlgNfyEasyWarning);
  box->DisplayBlocked("Saved", "Note");
  const HWND popup = FindWindowW(L"N/A [ l_KYTDlgMfcLongHelp ]", nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(IsWindowVisible(popup));
  // An owned window stays above its owner, so this ties the warning to the main window although
  // the box's parent is the application.
  EXPECT_EQ(GetWindow(popup, GW_OWNER), HandleOf(*main));
  delete box;
}

}  // namespace
}  // namespace wexlorn::test
