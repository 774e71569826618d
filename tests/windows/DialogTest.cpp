/*
 * Exercises KYTDlgDialog on real windows: buttons, keyboard, modality, blocking display, layout,
 * position, full screen, and what is kept between runs. The test body uses the public object,
 * Inside reaches the inner one that owns the windows, and the checks compare window handles,
 * rectangles and logged notifications. Much of the library's work is deferred, so many tests call
 * Idle between a change and its check. Cases that depend on environment variables or on a second
 * run use child processes, which report through their output or their own expectations.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/introspection/KYTSYPIntrospectableAdapter.h"
#include "platform/objects/KYTFillDictionary.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/MenuProbes.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/bars/KYTDlgMenuItem.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The cast is unchecked. It holds because the inner object of a KYTDlgDialog is an l_KYTDlgDialog,
// and it must not be used once that object is gone.
l_KYTDlgDialog& Inside(const KYTDlgDialog& dialog) {
  return *static_cast<l_KYTDlgDialog*>(dialog.GetLetterObject());
}

HWND ButtonOf(const KYTDlgDialog& dialog, KYTULONG64 bit) {
  return CWnd::HandleOf(Inside(dialog).GetButtonWindow(bit));
}

CRect RectOf(HWND window) {
  return CWnd::FromHandle(window)->GetWindowRect();
}

/// The titles of the standard buttons, from left to right.
std::wstring BarOf(const KYTDlgDialog& dialog) {
  std::vector<CWnd*> buttons = Inside(dialog).GetButtonWindows();
  // The order of the returned list is not relied on. The left edges give the order a user sees.
  std::ranges::sort(buttons, {}, [](const CWnd* button) { return button->GetWindowRect().left; });
  std::wstring titles;
  for (const CWnd* button : buttons) titles += (titles.empty() ? L"" : L" ") + button->GetWindowText();
  return titles;
}

/// Prints the opacity of a dialog box's window, or -1 when it is not layered.
void PrintOpacity() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Faded", KYTDlgWndBtnClose);
  Show(*dialog);
  const HWND window = HandleOf(*dialog);
  BYTE alpha = 0;
  // The style is tested first because GetLayeredWindowAttributes gives no opacity for a window
  // that is not layered. An ordinary box therefore prints -1.
  const bool layered = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  std::printf("opacity %d\n", layered && GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr) ? alpha : -1);
  delete dialog;
}

/// Prints the notifications of a dialog box whose Cancel button has the focus when Enter is pressed.
void PrintEnterOnAFocusedCancel() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Question", KYTDlgWndBtnOKCancel);
  Show(*dialog);
  // The log starts after the box is shown, so what showing it sends is not printed.
  NotificationLog log(*dialog);
  SetFocus(ButtonOf(*dialog, KYTDlgWndCANCEL));
  keyboard.Press(VK_RETURN);
  for (const std::string& each : log.Take()) std::printf("%s\n", each.c_str());
  delete dialog;
}

// With the variable set to "1", Enter presses OK even though Cancel has the focus. Without it, the
// focused Cancel is pressed. Each case also checks that the other button stayed silent.
TEST(DialogEnterTest, OnTheOlderImagePathEnterKeepsToTheDefaultButtonWhateverHasTheFocus) {
  const struct {
    const char* highDPIOff;
    const char* clicked;
    const char* notClicked;
  } cases[] = {
      {"1", "KYTDlgDiaOKNotification", "KYTDlgDiaCANCELNotification"},
      {nullptr, "KYTDlgDiaCANCELNotification", "KYTDlgDiaOKNotification"},
  };
  for (const auto& each : cases) {
    // std::nullopt stands for a variable that is absent, which differs from an empty one. The
    // child thus does not depend on the environment the tests were started in.
    Variables variables = {{"KYTDlgHighDPI_OFF", std::nullopt}};
    if (each.highDPIOff) variables["KYTDlgHighDPI_OFF"] = each.highDPIOff;
    const std::string output = RunInChild({.variables = variables}, PrintEnterOnAFocusedCancel).output;
    EXPECT_THAT(output, testing::HasSubstr(each.clicked)) << output;
    EXPECT_THAT(output, testing::Not(testing::HasSubstr(each.notClicked))) << output;
  }
}

TEST(DialogTransparencyTest, TheSwitchFadesDialogBoxesByAPercentageKeptWithinZeroAndAHundred) {
  // The percentage is transparency, while Windows counts opacity up to 255: 40 leaves 60 percent,
  // and 0.6 * 255 = 153. 150 is cut to 100 and gives 0. -5 is raised to 0, and the window is then
  // not layered at all.
  for (const auto& [percent, opacity] : {std::pair{"40", "153"}, {"150", "0"}, {"-5", "-1"}}) {
    EXPECT_THAT(RunInChild({.variables = {{"KYTDlgDialogTransparency", percent}}}, PrintOpacity).output,
                testing::HasSubstr("opacity " + std::string(opacity) + "\n"))
        << percent;
  }
}

// Each test gets a main window from the base class. Make builds a box with one button in it,
// without showing it, and Open shows it as well. `content` points to the button made last, so a
// second Make or Open overwrites it.
class DialogTest : public MainWindowTest {
 protected:
  KYTDlgDialog* Make(const char* name, KYTULONG64 style) {
    auto* dialog = new KYTDlgDialog(main, name, style);
    content = new KYTDlgPushButton(dialog, "Content");
    return dialog;
  }

  KYTDlgDialog* Open(const char* name, KYTULONG64 style) {
    KYTDlgDialog* dialog = Make(name, style);
    Show(*dialog);
    return dialog;
  }

  KYTDlgPushButton* content = nullptr;
  // Subscribes to notifications on behalf of the host, for tests whose callbacks act on the box.
  KYTEventSubscriber host;
};

TEST_F(DialogTest, StyleAndNameChooseTheButtons) {
  // The Close bit alone still gives the default set, and beside the OK bit it adds no button. Two
  // presets merge without doubling OK and Cancel. The Help bit adds a button to the wizard but not
  // to OK, Apply, Close. The name counts too: the ending "_WithResetButton" puts Reset on the
  // left.
  const struct {
    const char* name;
    KYTULONG64 style;
    const wchar_t* bar;
  } cases[] = {
      {"Plain", KYTDlgWndCLOSE, L"OK Cancel Help"},
      {"Single", KYTDlgWndOK | KYTDlgWndCLOSE, L"OK"},
      {"Presets", KYTDlgWndBtnOKCancel | KYTDlgWndBtnOKCancelPreview, L"OK Cancel Preview"},
      {"TitleHelp", KYTDlgWndBtnOKApplyClose | KYTDlgWndHELP, L"OK Apply Close"},
      {"Wizard", KYTDlgWndBtnWizard | KYTDlgWndHELP, L"Previous Next Finish Cancel Help"},
      {"Options_WithResetButton", KYTDlgWndBtnOKCancel, L"Reset OK Cancel"},
      {"Bare", KYTDlgWndNoButton, L""},
  };
  for (const auto& each : cases) {
    const KYTDlgDialog* dialog = Open(each.name, each.style);
    EXPECT_EQ(BarOf(*dialog), each.bar) << each.name;
  }
}

TEST_F(DialogTest, NewStyleKeepsTheWindowAndChangesTheButtons) {
  KYTDlgDialog* dialog = Open("Panel", KYTDlgWndBtnOKCancel);
  // The handle is kept for comparison. A new style that made a new window would leave holders of
  // the old handle with a dead one.
  const HWND window = HandleOf(*dialog);
  Inside(*dialog).SetStyle(KYTDlgWndBtnClose);
  Idle();
  EXPECT_EQ(HandleOf(*dialog), window);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(BarOf(*dialog), L"Close");

  const NotificationLog log(*dialog);
  // The button made by the new style must be wired as well as visible, so it is pressed with the
  // mouse.
  mouse.Click(ButtonOf(*dialog, KYTDlgWndCLOSE));
  EXPECT_EQ(log.Count("KYTDlgDiaCLOSENotification"), 1);
}

TEST_F(DialogTest, ANewStyleLeavesThePanelWhereItWas) {
  KYTDlgDialog* dialog = Make("Panel", KYTDlgWndBtnOKCancel);
  // The position is that of the client area and not of the frame, which is why the checks convert
  // the client corner to screen coordinates.
  dialog->SetRectPosition(220, 180, 0);
  Show(*dialog);
  const CWnd& window = *Inside(*dialog).GetCWnd();
  EXPECT_EQ(window.ClientToScreen(CPoint()), CPoint(220, 180));

  // The new style has a different row of buttons. The client corner has to stay put all the same.
  dialog->SetStyle(KYTDlgWndBtnClose);
  Idle();
  EXPECT_EQ(window.ClientToScreen(CPoint()), CPoint(220, 180));
}

TEST_F(DialogTest, ARelativePositionCountsFromTheFatherAndMovesAtOnce) {
  KYTDlgDialog* dialog = Open("Panel", KYTDlgWndBtnOKCancel);
  const CPoint father = Inside(*dialog).GetParent()->GetCWnd()->ClientToScreen(CPoint());
  // The offset counts from the client corner of the father's window. No Idle follows, since the
  // box must have moved when the call returns.
  KYTDlgDialogProtected::SetRectRelativePositionEx(dialog, 30, 40, 1);
  EXPECT_EQ(Inside(*dialog).GetCWnd()->ClientToScreen(CPoint()), father + CSize(30, 40));
}

TEST_F(DialogTest, AFocusedButtonThatANewStyleRemovesStopsBeingTheDefault) {
  KYTDlgDialog* dialog = Open("Panel", KYTDlgWndOK | KYTDlgWndAPPLY | KYTDlgWndCANCEL);
  // The focus makes Apply the default button. When the new style takes Apply away, the default
  // must return to OK and not stay with a window that is gone.
  SetFocus(ButtonOf(*dialog, KYTDlgWndAPPLY));
  Inside(*dialog).SetStyle(KYTDlgWndBtnOKCancel);
  EXPECT_EQ(CWnd::HandleOf(Inside(*dialog).GetDefaultPushButton()), ButtonOf(*dialog, KYTDlgWndOK));
}

TEST_F(DialogTest, OnlyTheLatestModalDialogTakesInput) {
  KYTDlgDialog* a = Open("A", KYTDlgWndModal);
  KYTDlgDialog* b = Open("B", KYTDlgWndModal);
  const auto enabled = [&] {
    // The order is main window, first box, second box, as in the lists the checks compare with.
    return std::array{IsWindowEnabled(HandleOf(*main)), IsWindowEnabled(HandleOf(*a)), IsWindowEnabled(HandleOf(*b))};
  };
  // A control added to the first box while the second has the input must not enable the first box
  // again.
  new KYTDlgPushButton(a, "Late");
  Idle();
  EXPECT_THAT(enabled(), ElementsAre(FALSE, FALSE, TRUE));
  b->SetVisibility(KYTDlgHide);
  Idle();
  // The second box is hidden by now, and its own state does not matter, so the wildcard accepts
  // either.
  EXPECT_THAT(enabled(), ElementsAre(FALSE, TRUE, testing::_));
  a->SetVisibility(KYTDlgHide);
  Idle();
  EXPECT_THAT(enabled(), ElementsAre(TRUE, TRUE, TRUE));
}

TEST_F(DialogTest, EscapeCancelsOrClosesOrIsIgnored) {
  KYTDlgDialog* dialog = Open("Panel", KYTDlgWndBtnOKCancel);
  NotificationLog log(*dialog);
  keyboard.Press(VK_ESCAPE);
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgDiaCANCELNotification"));

  // With another title the button no longer counts as a cancel. Escape then asks to close the
  // window, and the box stays up because the decision is the host's.
  dialog->SetCANCELTitle("Stop");
  Idle();
  // Drops whatever the change of title may have sent, so that the next check sees the key alone.
  log.Take();
  keyboard.Press(VK_ESCAPE);
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgWindCloseNotification"));
  EXPECT_TRUE(IsWindowVisible(HandleOf(*dialog)));

  // With this set, the key sends neither of the two notifications seen above.
  KYTDlgDialogProtected::SetIgnoreEscapeKey(dialog, 1);
  keyboard.Press(VK_ESCAPE);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(DialogTest, TabGoesRoundTheControlsAndTheEnabledButtons) {
  KYTDlgDialog* dialog = Make("Panel", KYTDlgWndBtnOKApplyClose);
  // Apply is disabled before the box is shown, and the round must pass over it: OK, Close, the
  // content, and back to Close with Shift.
  dialog->SetAPPLYSensitivity(KYTDlgDisable);
  Show(*dialog);
  EXPECT_EQ(GetFocus(), ButtonOf(*dialog, KYTDlgWndOK));
  keyboard.Press(VK_TAB);
  EXPECT_EQ(GetFocus(), ButtonOf(*dialog, KYTDlgWndCLOSE));
  keyboard.Press(VK_TAB);
  EXPECT_EQ(dialog->GetFocus(), content);
  keyboard.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(GetFocus(), ButtonOf(*dialog, KYTDlgWndCLOSE));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonUntilThatIsDestroyed) {
  KYTDlgDialog* dialog = Open("Panel", KYTDlgWndNoButton);
  // The box has no standard buttons, so an ordinary control is made the default. Enter must reach
  // it through the box.
  Inside(*dialog).SetDefaultPushButton(CWnd::FromHandleAs<l_KYTDlgMfcPushButton>(HandleOf(*content)));
  NotificationLog log(*content);
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), Contains("KYTDlgPushBActivateNotification"));

  // The box still knows this button as its default. Deleting it must clear that, or Enter would go
  // to a destroyed window.
  delete content;
  Idle();
  // The log was watching the deleted button, so it turns to the box, and Take drops what came
  // before the key.
  log.Watch(*dialog);
  log.Take();
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(DialogTest, AButtonWhoseMenuComesUnderTheLeftButtonOpensItWhereItIsPressed) {
  KYTDlgDialog* dialog = Make("Panel", KYTDlgWndNoButton);
  // The menu then opens with the left button, where a context menu usually needs the right one.
  KYTDlgPushButtonProtected::SetContextualMenuActiveUnderLeftButton(content, true);
  (new KYTDlgPushItem(new KYTDlgContextualMenu(content, "Menu"), "Item"))->SetTitle("Item");
  Show(*dialog);

  std::optional<CPoint> opened;
  ModalDriver driver;
  driver.When(InMenu, [&] {
    // The point is read while the menu is up. Escape then closes the menu, which otherwise would
    // go on waiting for a choice.
    opened = l_KYTDialog::GetCtxPoint();
    keyboard.Press(VK_ESCAPE);
  });
  // The point is in the button's client coordinates, as the click needs it. It is converted only
  // afterwards, because the menu reports screen coordinates.
  POINT pressed{3, 4};
  mouse.Click(Place(*content, pressed));
  // The click may return before the menu has come and gone, so the test waits for both.
  ASSERT_TRUE(WaitUntil([&] { return opened && !InMenu(); }));
  ClientToScreen(HandleOf(*content), &pressed);
  EXPECT_EQ(*opened, CPoint(pressed));
}

TEST_F(DialogTest, BlockingDisplayAnswersWithTheButton) {
  KYTDlgDialog* dialog = Make("Question", KYTDlgWndModal | KYTDlgWndBtnOKCancel);
  const auto isUp = [&] { return IsWindowVisible(HandleOf(*dialog)) != FALSE; };
  // Enter answers 1 through OK and Escape 0 through Cancel. The same box serves both rounds, so
  // answering must hide it without destroying it.
  for (const auto& [key, answer] : {std::pair{VK_RETURN, 1}, std::pair{VK_ESCAPE, 0}}) {
    ModalDriver driver;
    // The key is arranged beforehand, since DisplayBlocked does not return until the box is
    // answered.
    driver.When(isUp, [key] { keyboard.Press(key); });
    EXPECT_EQ(Inside(*dialog).DisplayBlocked(), answer);
    Idle();
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(IsWindowEnabled(HandleOf(*main)));
  }
}

TEST_F(DialogTest, AModalDialogLeavesWindowsMadeWithoutTheLibraryToTheirOwner) {
  // A plain Windows window, made on the same thread and unknown to the library. Modality must
  // disable the library's own windows and leave this one enabled.
  const HWND foreign = CreateWindowExW(0, L"STATIC", L"Plug-in", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 100,
                                       nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(foreign, nullptr);
  KYTDlgDialog* dialog = Make("Question", KYTDlgWndModal | KYTDlgWndBtnOKCancel);
  bool foreignEnabled = false;
  bool mainEnabled = true;
  ModalDriver driver;
  driver.When([&] { return IsWindowVisible(HandleOf(*dialog)) != FALSE; },
              [&] {
                // The states are read while the box is up, because the main window is enabled
                // again once the box is answered.
                foreignEnabled = IsWindowEnabled(foreign) != FALSE;
                mainEnabled = IsWindowEnabled(HandleOf(*main)) != FALSE;
                keyboard.Press(VK_ESCAPE);
              });
  Inside(*dialog).DisplayBlocked();
  EXPECT_TRUE(foreignEnabled);
  EXPECT_FALSE(mainEnabled);
  DestroyWindow(foreign);
}

TEST_F(DialogTest, BlockingDisplaySurvivesItsDestructionAndLeavesTheQuit) {
  // The first round destroys the box from the callback of OK, and the answer is still 1. The
  // second destroys it from a button that gives no answer, and the result is 0.
  for (const bool pressesOK : {true, false}) {
    KYTDlgDialog* dialog = Make("Question", KYTDlgWndModal | KYTDlgWndBtnOKCancel);
    // Shows whether the inner object is gone without keeping it alive. The wait is needed because
    // the destruction is delayed.
    const WeakLetter<> letter = dialog->GetLetterObject();
    host.AddCallback(dialog, dialog->GetDiaOKNotification(), [=] { dialog->RequestDelayedDestruction(); });
    // Without an answer from a standard button, the blocking call has to notice for itself that
    // its box has gone.
    host.AddCallback(content, content->GetPushBActivateNotification(), [=] { dialog->RequestDelayedDestruction(); });
    ModalDriver driver;
    driver.Then([&] { mouse.Click(pressesOK ? ButtonOf(*dialog, KYTDlgWndOK) : HandleOf(*content)); });
    EXPECT_EQ(Inside(*dialog).DisplayBlocked(), pressesOK);
    EXPECT_TRUE(WaitUntil([&] { return !letter; }));
    EXPECT_TRUE(IsWindowEnabled(HandleOf(*main)));
  }

  ModalDriver driver;
  // A request to quit must end the blocking display with 0 and still be there for the loop outside
  // it.
  driver.Then([] { PostQuitMessage(0); });
  EXPECT_EQ(Inside(*Make("Last", KYTDlgWndModal)).DisplayBlocked(), 0);
  MSG quit;
  // Finds the request and removes it from the queue too, so it cannot end the message loop of a
  // later test.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(DialogTest, GridAndButtonsFollowTheSize) {
  auto* dialog = new KYTDlgDialog(main, "Grid", KYTDlgGridLayout | KYTDlgWndBtnOKCancel);
  for (short cell = 0; cell < 4; ++cell) {
    content = new KYTDlgPushButton(dialog, "Cell");
    // The cells are (0,0), (0,1), (1,0) and (1,1). `content` ends up as the last one, in the row
    // and column that are made resizable below.
    content->SetGridConstraints(static_cast<short>(cell / 2), static_cast<short>(cell % 2), 1, 1, KYTDlgGrid4Sides);
  }
  dialog->SetGridColumnResizable(1, 1);
  dialog->SetGridRowResizable(1, 1);
  Show(*dialog);
  const CRect window = RectOf(HandleOf(*dialog));
  const CRect cell = RectOf(HandleOf(*content));
  const CRect ok = RectOf(ButtonOf(*dialog, KYTDlgWndOK));
  EXPECT_LE(cell.bottom, ok.top);

  const CSize growth(120, 80);
  SetWindowPos(HandleOf(*dialog), nullptr, 0, 0, window.Width() + growth.cx, window.Height() + growth.cy,
               SWP_NOMOVE | SWP_NOZORDER);
  Idle();
  // All the growth goes to the one resizable row and column, so this cell keeps its corner and
  // gains the full 120 by 80.
  EXPECT_EQ(RectOf(HandleOf(*content)), CRect(cell.TopLeft(), cell.Size() + growth));
  // The buttons move with the lower right corner and keep their size.
  EXPECT_EQ(RectOf(ButtonOf(*dialog, KYTDlgWndOK)), CRect(ok.TopLeft() + growth, ok.Size()));
}

TEST_F(DialogTest, ADesignerHearsOfTheGridOfAFrameButNotOfTheDialogBoxAroundIt) {
  KYTDlgDialog* dialog = Make("Designed", KYTDlgGridLayout);
  auto* frame = new KYTDlgFrame(dialog, "Frame", KYTDlgGridLayout);
  std::vector<KYTString> fromDialog;
  std::vector<KYTString> fromFrame;
  KYTSYPIntrospectableAdapter::Attach(*dialog, [&](const KYTString& property) { fromDialog.push_back(property); });
  KYTSYPIntrospectableAdapter::Attach(*frame, [&](const KYTString& property) { fromFrame.push_back(property); });
  // Both layouts get the same three calls. The frame reports each of them and the box reports
  // none.
  for (ChildLayout* layout : std::initializer_list<ChildLayout*>{dialog, frame}) {
    layout->SetGridRowResizable(0, 1);
    layout->SetGridColumnResizable(0, 1);
    layout->SetDefaultOrientation(Vertical);
  }
  // Shows that the box's own listener is connected, so its silence about the grid means something.
  dialog->SetOKTitle("Go");
  EXPECT_THAT(fromDialog, ElementsAre("OKTitle"));
  EXPECT_THAT(fromFrame, ElementsAre("GridRowResizable", "GridColumnResizable", "DefaultOrientation"));
}

TEST_F(DialogTest, WizardHasItsOwnRolesForTheButtons) {
  KYTDlgDialog* dialog = Make("Wizard", KYTDlgWndBtnWizard);
  // In a wizard, the title for OK and the sensitivity for Apply must have no effect. The
  // sensitivity for Previous does, since that button has a role there.
  dialog->SetOKTitle("Ignored");
  dialog->SetAPPLYSensitivity(KYTDlgDisable);
  dialog->SetPREVIOUSSensitivity(KYTDlgDisable);
  Show(*dialog);
  EXPECT_EQ(BarOf(*dialog), L"Previous Next Finish Cancel");

  NotificationLog log(*dialog);
  // Three buttons are clicked and two notifications arrive, because Previous is disabled. The bits
  // keep their ordinary names although the wizard gives the buttons other roles.
  for (const KYTULONG64 bit : {KYTDlgWndPREVIEW, KYTDlgWndAPPLY, KYTDlgWndOK}) mouse.Click(ButtonOf(*dialog, bit));
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgDiaNEXTNotification", "KYTDlgDiaFINISHNotification"));
}

TEST_F(DialogTest, OpensWhereItIsToldAndGrowsInPlaceWithItsContent) {
  auto* dialog = new KYTDlgDialog(main, "Growing", KYTDlgWndAutoResize | KYTDlgWndBtnOKCancel);
  const auto addRow = [&](short row) {
    content = new KYTDlgPushButton(dialog, "Row");
    dialog->SetHorizontalAttachment(row, TopOrLeft, content, nullptr);
  };
  addRow(0);
  dialog->SetRectPosition(220, 180, 0);
  Show(*dialog);
  const CRect before = RectOf(HandleOf(*dialog));
  EXPECT_EQ(Inside(*dialog).GetCWnd()->ClientToScreen(CPoint()), CPoint(220, 180));

  // Rows added while the box is up make it taller. Its corner must not move, and the last row must
  // stay above the buttons.
  for (short row = 1; row < 5; ++row) addRow(row);
  Idle();
  EXPECT_EQ(RectOf(HandleOf(*dialog)).TopLeft(), before.TopLeft());
  EXPECT_GT(RectOf(HandleOf(*dialog)).Height(), before.Height());
  EXPECT_LE(RectOf(HandleOf(*content)).bottom, RectOf(ButtonOf(*dialog, KYTDlgWndOK)).top);
}

TEST_F(DialogTest, OnlyAPageMayOpenOffTheScreen) {
  const CPoint offScreen(-400, -300);
  // The name decides: one that begins with "DialogPage_" may stay off the screen, while others are
  // brought to where the left and top edges are not negative.
  for (const auto& [name, staysThere] : {std::pair{"Panel", false}, std::pair{"DialogPage_Panel", true}}) {
    KYTDlgDialog* dialog = Make(name, KYTDlgWndBtnOKCancel);
    dialog->SetRectPosition(offScreen.x, offScreen.y, 0);
    Show(*dialog);
    const CRect window = RectOf(HandleOf(*dialog));
    EXPECT_EQ(Inside(*dialog).GetCWnd()->ClientToScreen(CPoint()) == offScreen, staysThere) << name;
    EXPECT_EQ(window.left >= 0 && window.top >= 0, !staysThere) << name;
  }
}

TEST_F(DialogTest, APositionBeyondTheScreenCoordinatesOpensAtTheirEdge) {
  // Adding a frame or a size to these extremes would overflow an int. The corner has to end within
  // the range of a 16-bit coordinate. The name is that of a page, so the box is not brought back
  // on the screen.
  for (const CPoint asked : {CPoint(INT_MAX, INT_MAX), CPoint(INT_MIN, INT_MIN)}) {
    KYTDlgDialog* dialog = Make("DialogPage_Far", KYTDlgWndBtnOKCancel);
    dialog->SetRectPosition(asked.x, asked.y, 0);
    Show(*dialog);
    const CPoint corner = RectOf(HandleOf(*dialog)).TopLeft();
    for (const int coordinate : {corner.x, corner.y}) {
      EXPECT_GE(coordinate, SHRT_MIN);
      EXPECT_LE(coordinate, SHRT_MAX);
    }
    // The next round uses the same name, so this box goes first.
    delete dialog;
  }
}

TEST_F(DialogTest, AMinimumSizeBeyondAnyWindowIsTakenAsTheLargestWindow) {
  KYTDlgDialog* dialog = Open("Least", KYTDlgWndBtnOKCancel);
  // Adding the frame to such a minimum could overflow and turn it negative, which Windows would
  // take as no minimum at all.
  KYTDlgDialogProtected::SetMinSizeEx(dialog, INT_MAX, INT_MAX, 1);
  MINMAXINFO limits{};
  // Asks the window for its limits just as Windows does before a resize, so no actual resizing is
  // needed.
  SendMessageW(HandleOf(*dialog), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_GE(limits.ptMinTrackSize.x, SHRT_MAX);
  EXPECT_GE(limits.ptMinTrackSize.y, SHRT_MAX);
}

TEST_F(DialogTest, ShowsWithoutActivationOnRequest) {
  KYTDlgDialog* dialog = Make("Quiet", 0);
  // Has to come before the box is shown, because showing is what would activate it. The main
  // window must stay the active one.
  KYTDlgDialogProtected::NoDefaultActivation(dialog);
  dialog->SetVisibility(KYTDlgShow);
  Idle();
  EXPECT_TRUE(IsWindowVisible(HandleOf(*dialog)));
  EXPECT_EQ(GetActiveWindow(), HandleOf(*main));
}

/// The paints that a window whose procedure is replaced by `CountingPaints` received.
WNDPROC formerButtonProcedure = nullptr;
// A window procedure is a plain function and cannot carry state of its own, so the count and the
// former procedure stand outside it.
int buttonPaints = 0;

LRESULT CALLBACK CountingPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) ++buttonPaints;
  // The former procedure may be a handle and not a real address, so it has to be called through
  // CallWindowProcW.
  return CallWindowProcW(formerButtonProcedure, window, message, wParam, lParam);
}

// Only a box that comes on the screen is painted whole: one that is up already, and goes through its controls again
// since the focused one was disabled, leaves those that did not change as they stand.
TEST_F(DialogTest, AShownBoxThatGoesThroughItsControlsAgainDoesNotRepaintThemAll) {
  KYTDlgDialog* dialog = Make("Again", KYTDlgWndNoButton);
  new KYTDlgPushButton(dialog, "Next");
  auto* last = new KYTDlgPushButton(dialog, "Last");
  Show(*dialog);
  SetFocus(HandleOf(*content));
  const HWND unchanged = HandleOf(*last);
  // Put in place after the box is shown, so the first paint of the button is not counted.
  formerButtonProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(unchanged, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingPaints)));
  buttonPaints = 0;

  // Disabling the focused control makes the box look for another one to focus, and that is what
  // takes it through its controls again.
  content->SetSensitivity(KYTDlgDisable);
  Idle();
  EXPECT_NE(GetFocus(), HandleOf(*content));
  EXPECT_EQ(buttonPaints, 0);
  // The button outlives this test's interest in it, so its own procedure is put back before the
  // test ends.
  SetWindowLongPtrW(unchanged, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(formerButtonProcedure));
}

TEST_F(DialogTest, DestructionInFullScreenBringsTheMainWindowBack) {
  KYTDlgDialog* dialog = Open("Viewer", KYTDlgWndNoButton);
  dialog->SetFullScreen(1);
  Idle();
  // The main window is hidden while another window fills the screen, so destroying that window
  // must also show it again.
  EXPECT_FALSE(IsWindowVisible(HandleOf(*main)));
  EXPECT_EQ(Inside(*dialog).GetRectWidth(), GetSystemMetrics(SM_CXSCREEN));

  delete dialog;
  Idle();
  EXPECT_TRUE(IsWindowVisible(HandleOf(*main)));
  // The library keeps the full screen window in shared state. It has to be cleared, or later
  // windows would refer to a destroyed one.
  EXPECT_EQ(l_KYTDlgWindow::GetFullScreenWindowRoot(), nullptr);
}

TEST_F(DialogTest, OutlivesTheFullScreenWindowThatOwnedIt) {
  KYTDlgDialog* viewer = Open("Viewer", KYTDlgWndNoButton);
  viewer->SetFullScreen(1);
  Idle();
  KYTDlgDialog* dialog = Open("Settings", KYTDlgWndBtnOKCancel);
  // The rest of the test depends on this. Windows destroys owned windows together with their
  // owner, so deleting the viewer takes the window of "Settings" too.
  ASSERT_EQ(GetWindow(HandleOf(*dialog), GW_OWNER), HandleOf(*viewer));

  delete viewer;
  Idle();
  // Hiding and showing must leave the box with a living window again, whose buttons still work.
  dialog->SetVisibility(KYTDlgHide);
  Idle();
  dialog->SetVisibility(KYTDlgShow);
  Idle();
  ASSERT_TRUE(HandleOf(*dialog));
  EXPECT_TRUE(IsWindowVisible(HandleOf(*dialog)));
  const NotificationLog log(*dialog);
  mouse.Click(ButtonOf(*dialog, KYTDlgWndOK));
  EXPECT_EQ(log.Count("KYTDlgDiaOKNotification"), 1);
}

TEST_F(DialogTest, CtrlJHandsThePanelToTheChecker) {
  RUN_WITH_VARIABLES({"CTD_KYTCOMMAND_MODE", "1"}, {"KYTDlgNewDialogBoxChecker", std::nullopt});
  std::vector<void*> checked;
  // Takes the place of the module that would start the checker. It notes which panel it was handed
  // and returns null, so no checker comes up.
  KYTFillDictionary::Register("KYTDialogBoxCheckerStarter", [&](void* dialog) -> KYTBaseUnknown* {
    checked.push_back(dialog);
    return nullptr;
  });
  KYTDlgDialog* dialog = Open("Panel", KYTDlgWndBtnOKCancel);
  keyboard.Press({VK_CONTROL, 'J'});
  // Exactly one call is expected, with the address of the public dialog object itself.
  EXPECT_THAT(checked, ElementsAre(dialog));
}

/// Presses Ctrl+J over a dialog box, and answers where the checker that it starts would keep the box's reference.
void CheckWithCtrlJ(const std::string& expected) {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Panel", KYTDlgWndBtnOKCancel);
  KYTUnicodeString reference;
  // The starter reports back through a notification from the box. The cast to a reference throws
  // if the notification is of another type.
  dialog->AddCallback(dialog, "KYTCustomDialogBoxCheckerNotification", [&](KYTNotification* report) {
    reference = dynamic_cast<KYTCustomDialogBoxCheckerNotification&>(*report).GetCaptureFile();
  });
  Show(*dialog);
  keyboard.Press({VK_CONTROL, 'J'});
  // This runs in the child process, so a mismatch is found there and not by the parent's own
  // comparison.
  EXPECT_EQ(reference, KYTUnicodeString(expected));
}

TEST(DialogBoxCheckerTest, CtrlJStartsTheCheckerModuleThatTheSwitchChooses) {
  // Absent, the second variable chooses DialogBoxChecker. Merely being present, even empty, it
  // chooses DialogBoxChecker2. Without the command mode, Ctrl+J reports nothing and the reference
  // stays empty.
  RunInChild({.variables = {{"CTD_KYTCOMMAND_MODE", "1"}, {"KYTDlgNewDialogBoxChecker", std::nullopt}}}, CheckWithCtrlJ,
             "DialogBoxChecker/Panel.ref");
  RunInChild({.variables = {{"CTD_KYTCOMMAND_MODE", "1"}, {"KYTDlgNewDialogBoxChecker", ""}}}, CheckWithCtrlJ,
             "DialogBoxChecker2/Panel.ref");
  RunInChild({.variables = {{"CTD_KYTCOMMAND_MODE", std::nullopt}}}, CheckWithCtrlJ, "");
}

TEST(DialogGeometryTest, ComesBackInTheNextRunThoughItEndedMinimized) {
  // Static, as is the helper below, so that the functions handed to the child processes can use
  // both without capturing anything.
  static constexpr CRect kPlace(150, 120, 600, 440);
  static constexpr auto kOpen = [](RunningApplication& application) {
    auto* dialog = new KYTDlgDialog(&application, "Remembered", KYTDlgWndSavePreferences);
    new KYTDlgPushButton(dialog, "Content");
    Show(*dialog);
    return dialog;
  };
  RunInChild({}, [] {
    RunningApplication application;
    KYTDlgDialog* dialog = kOpen(application);
    MoveWindow(HandleOf(*dialog), kPlace.left, kPlace.top, kPlace.Width(), kPlace.Height(), TRUE);
    // A minimized window lies somewhere other than its normal place. What is saved must be the
    // normal place, which the second run compares.
    dialog->Minimize();
    Idle();
  });
  RunInChild({}, [] {
    RunningApplication application;
    EXPECT_EQ(RectOf(HandleOf(*kOpen(application))), kPlace);
  });
}

/// Opens an MDI child that keeps its size, gives its window `size` when that is not empty, and prints its client size.
void OpenRememberedChild(const std::string& size) {
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main", KYTDlgWndFrameMDI);
  Show(*document);
  auto* child = new KYTDlgDialog(document, "Remembered", KYTDlgWndChildMDI | KYTDlgWndSavePreferences);
  new KYTDlgPushButton(child, "Content");
  child->SetVisibility(KYTDlgShow);
  // A child of the frame may get its window later than the call that shows it, so the handle
  // itself is waited for too.
  ASSERT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
  Idle();
  // sscanf answers 2 only when both numbers were read. The empty text of the second run leaves the
  // size to what was saved.
  if (CSize given; std::sscanf(size.c_str(), "%ld %ld", &given.cx, &given.cy) == 2) {
    SetWindowPos(HandleOf(*child), nullptr, 0, 0, given.cx, given.cy, SWP_NOMOVE | SWP_NOZORDER);
    Idle();
  }
  CRect client;
  GetClientRect(HandleOf(*child), &client);
  std::printf("client %ld %ld\n", client.Width(), client.Height());
}

TEST(DialogGeometryTest, AnMDIChildComesBackAtItsSavedSize) {
  const std::string resized = RunInChild({}, OpenRememberedChild, "420 330").output;
  // The client area is smaller than the 420 by 330 given to the window, by a frame the test does
  // not know. It therefore takes the line the first run printed and looks for it in the second.
  const std::size_t line = resized.find("client ");
  ASSERT_NE(line, std::string::npos) << resized;
  const std::string size = resized.substr(line, resized.find('\n', line) - line);
  EXPECT_NE(RunInChild({}, OpenRememberedChild, "").output.find(size), std::string::npos) << size;
}

TEST(DialogSystemMenuTest, AnMDIChildOffersToClearTheConsoleAsAPopupDoes) {
  RUN_WITH_VARIABLES({"BRUMOOUTPUT", "console"});
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main", KYTDlgWndFrameMDI);
  Show(*document);
  auto* child = new KYTDlgDialog(document, "Child", KYTDlgWndChildMDI);
  auto* popup = new KYTDlgDialog(document, "Popup", KYTDlgWndBtnClose);
  // The two kinds of window get their system menus in different surroundings, so both must end
  // with the added entry.
  for (KYTDlgDialog* dialog : {child, popup}) {
    dialog->SetVisibility(KYTDlgShow);
    ASSERT_TRUE(WaitUntil([dialog] { return HandleOf(*dialog) && IsWindowVisible(HandleOf(*dialog)); }));
    // FALSE gives the menu as it stands. TRUE would reset it and lose the added entry.
    const HMENU menu = GetSystemMenu(HandleOf(*dialog), FALSE);
    std::wstring last(32, L'\0');
    // The call answers the number of characters copied, without the terminator. Cutting the buffer
    // to it lets the whole text be compared.
    last.resize(GetMenuStringW(menu, GetMenuItemCount(menu) - 1, last.data(), 32, MF_BYPOSITION));
    EXPECT_EQ(last, L"Clear console") << dialog->GetName().View();
  }
}

TEST(DialogRecordTest, ACapturedPressReplaysInASecondProcess) {
  const std::string folder = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", folder}}}, [] {
    RunningApplication application;
    auto* dialog = new KYTDlgDialog(&application, "Panel", KYTDlgWndBtnOKApplyClose);
    Show(*dialog);
    // The press is made with the mouse, so it goes into the record as a user's press would.
    mouse.Click(ButtonOf(*dialog, KYTDlgWndAPPLY));
  });
  const ChildResult replay = RunInChild({.variables = {{"KYTRECORDREPLAY", folder}, {"RECORD_TRACE", "2"}}}, [] {
    RunningApplication application;
    auto* dialog = new KYTDlgDialog(&application, "Panel", KYTDlgWndBtnOKApplyClose);
    const NotificationLog log(*dialog);
    // No input is made here. Once the box is shown, the press has to come from the record, and the
    // wait ends when it has arrived exactly once.
    dialog->SetVisibility(KYTDlgShow);
    EXPECT_TRUE(WaitUntil([&] { return log.Count("KYTDlgDiaAPPLYNotification") == 1; }));
  });
  // The trace shows the response that was read back, which is 3 for the captured press of Apply.
  EXPECT_THAT(replay.output, testing::HasSubstr("_response= 3"));
}

}  // namespace
}  // namespace wexlorn::test
