/*
 * Drives the spinner control through real windows with simulated mouse and keyboard input, and
 * checks its value, its field's text and the notifications it sends. A test mostly sets the
 * spinner up before showing the dialog, attaches a log or a callback, sends input, and then
 * compares; taking the log empties it, so each check sees only what came since the one before.
 * Values and notifications are checked at once, whereas text is waited for. The replay tests run
 * one function in two child processes, first capturing a record and then replaying it.
 */
#include <string>

#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/KYTDialogProtected.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kModify = "KYTDlgSpinnerModifyNotification";
constexpr const char* kUp = "KYTDlgSpinnerBtnUpNotification";
constexpr const char* kDown = "KYTDlgSpinnerBtnDownNotification";

// The text field is the spinner's first child window, so it can be found only once the dialog has
// been shown.
HWND FieldOf(const KYTDlgSpinner& spinner) {
  return GetWindow(HandleOf(spinner), GW_CHILD);
}

std::wstring FieldText(const KYTDlgSpinner& spinner) {
  // GetWindowTextW also writes a terminating null, so the buffer holds one character more than the
  // text and the last one is dropped afterwards: for "0.3", four are allocated and three kept.
  std::wstring text(GetWindowTextLengthW(FieldOf(spinner)) + 1, L'\0');
  GetWindowTextW(FieldOf(spinner), text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return text;
}

/// The middle of an arrow, in the spinner's client area.
Place Arrow(const KYTDlgSpinner& spinner, bool up) {
  // The arrows fill a square at the right end, as wide as the client area is high. In a client
  // area of 100 by 20 the up arrow is clicked at (90, 5) and the down arrow at (90, 15).
  RECT client{};
  GetClientRect(HandleOf(spinner), &client);
  const int side = client.bottom;
  return Place(HandleOf(spinner), POINT{client.right - side / 2, up ? side / 4 : side - side / 4});
}

class SpinnerTest : public DialogBoxTest {
 protected:
  // The style picks the mode: 0 gives a plain spinner with a range, other bits add typing, double
  // precision or free text. A test that calls this twice still gets a single second button.
  KYTDlgSpinner* Make(KYTULONG64 style) {
    auto* spinner = new KYTDlgSpinner(dialog, "Spinner", style);
    // A second control, to which the focus can go.
    if (!other) other = new KYTDlgPushButton(dialog, "Other");
    return spinner;
  }

  /// Gives the field the focus, as a click in it would, with its text selected.
  void Focus(const KYTDlgSpinner& spinner) {
    // The click has to come first, because it sets the caret and would undo a selection. With
    // everything selected, the next typed character replaces the whole text.
    mouse.Click(Place(FieldOf(spinner)));
    SendMessageW(FieldOf(spinner), EM_SETSEL, 0, -1);
  }

  void WaitForText(const KYTDlgSpinner& spinner, const std::wstring& text) {
    // Polls, since the field may be written later than the value changes. The message reads the
    // text again on failure, so it shows what the field held at the end of the wait.
    EXPECT_TRUE(WaitUntil([&] { return FieldText(spinner) == text; }))
        << KYTUnicodeString(FieldText(spinner).c_str()).ConvertToChar();
  }

  // Takes the focus away from a spinner's field, which is one of the ways typed text is accepted.
  KYTDlgPushButton* other = nullptr;
};

TEST_F(SpinnerTest, FiveUpsOnADoubleSpinnerStopAtTheMaximumAndNotifyFourTimes) {
  auto* spinner = Make(KYTDlgSpnDoublePrecision);
  spinner->SetMinMaxStep(0, 1, 0.3);
  std::vector<double> values;
  dialog->AddCallback(spinner, spinner->GetSpinnerModifyNotification(), [&] { values.push_back(spinner->GetValue()); });
  Show(*dialog);
  for (int click = 0; click < 5; ++click) mouse.Click(Arrow(*spinner, true));
  // The fourth step would give 1.2 and is cut to the maximum; the fifth changes nothing and stays
  // silent. The last value is compared exactly because it is the bound itself, while the sums
  // carry rounding.
  EXPECT_THAT(values, ElementsAre(DoubleEq(0.3), DoubleEq(0.6), DoubleEq(0.9), 1.0));
  WaitForText(*spinner, L"1");

  values.clear();
  // The arrow clicks have left the keyboard with the spinner. From 1 the keys give 0.7, 0.4 and
  // 0.1, then the minimum instead of -0.2, then silence.
  for (int press = 0; press < 5; ++press) keyboard.Press(VK_DOWN);
  EXPECT_THAT(values, ElementsAre(DoubleEq(0.7), DoubleEq(0.4), DoubleEq(0.1), 0.0));
  WaitForText(*spinner, L"0");

  // Steps that come back to zero by rounding land on it exactly.
  spinner->SetMinMaxStep(-1, 1, 0.1);
  spinner->SetValue(0.3);
  WaitForText(*spinner, L"0.3");
  // Taking 0.1 from 0.3 three times in binary arithmetic leaves about -2.8e-17, not zero, so the
  // exact comparison below fails unless the spinner snaps the result.
  for (int press = 0; press < 3; ++press) keyboard.Press(VK_DOWN);
  EXPECT_EQ(spinner->GetValue(), 0);
  WaitForText(*spinner, L"0");
}

TEST_F(SpinnerTest, RangeStepsAreAPartOfTheRangeAndAStepAtABoundDoesNothing) {
  auto* spinner = Make(0);
  // The third argument is a number of steps, not their size: three steps over 0 to 1 move the
  // value by a third each.
  spinner->SetRange(0, 1, 3);
  // An undefined spinner offers both arrows, even at a bound.
  spinner->SetSensitivity(KYTDlgUndefined);
  NotificationLog log(*spinner);
  Show(*dialog);
  // The value already is the minimum, so the down arrow has nowhere to go although it can be
  // pressed.
  mouse.Click(Arrow(*spinner, false));
  EXPECT_THAT(log.Take(), IsEmpty());
  spinner->SetSensitivity(KYTDlgEnable);
  Focus(*spinner);

  std::vector<float> values;
  dialog->AddCallback(spinner, spinner->GetSpinnerModifyNotification(),
                      [&] { values.push_back(spinner->GetCurrentValue()); });
  // Three presses reach the maximum and the fourth is silent. The way down adds three more values
  // and again one silent press, which makes the six below.
  for (int press = 0; press < 4; ++press) keyboard.Press(VK_UP);
  EXPECT_THAT(values, ElementsAre(FloatEq(1.0F / 3), FloatEq(2.0F / 3), 1.0F));
  WaitForText(*spinner, L"1.000000");
  for (int press = 0; press < 4; ++press) keyboard.Press(VK_DOWN);
  EXPECT_THAT(values, SizeIs(6));
  EXPECT_EQ(values.back(), 0);
}

TEST_F(SpinnerTest, TenStepsOfARangeReachItsMaximumAndTheEleventhSendsNothing) {
  auto* spinner = Make(0);
  NotificationLog log(*spinner);
  Show(*dialog);
  // No range is set, so this also pins the default one: from 0 to 10 in ten steps of 1.
  for (int click = 0; click < 11; ++click) mouse.Click(Arrow(*spinner, true));
  EXPECT_EQ(log.Take(), std::vector<std::string>(10, kModify));
  EXPECT_EQ(spinner->GetCurrentValue(), 10);
}

TEST_F(SpinnerTest, ADoubleClickOnAnArrowStepsTwice) {
  auto* spinner = Make(0);
  Show(*dialog);
  // Windows can deliver the second press of a double click as a message of its own rather than as
  // another button press; it must step the value all the same.
  mouse.DoubleClick(Arrow(*spinner, true));
  EXPECT_EQ(spinner->GetCurrentValue(), 2);
}

TEST_F(SpinnerTest, HoldingAnArrowRepeatsTheStepUntilTheRelease) {
  auto* spinner = Make(0);
  // A thousand steps of 1 keep the maximum far away, so the repeat cannot end at a bound while the
  // test waits.
  spinner->SetRange(0, 1000, 1000);
  Show(*dialog);
  mouse.Press(Arrow(*spinner, true));
  // The press alone accounts for one step, so a value of 4 takes at least three repeats.
  EXPECT_TRUE(WaitUntil([&] { return spinner->GetCurrentValue() >= 4; }));
  mouse.Release();
  // Read right after the release and compared again after idling: a repeat that outlived the
  // release would have moved the value in between.
  const float released = spinner->GetCurrentValue();
  Idle();
  EXPECT_EQ(spinner->GetCurrentValue(), released);
}

TEST_F(SpinnerTest, ADisabledSpinnerStepsNeitherByMouseNorByKey) {
  auto* spinner = Make(KYTDlgSpnEntry);
  spinner->SetSensitivity(KYTDlgDisable);
  NotificationLog log(*spinner);
  Show(*dialog);
  // Only the field's window is checked to be disabled. The spinner's own window still receives the
  // press and the focus, so the key below really reaches a disabled spinner.
  EXPECT_FALSE(IsWindowEnabled(FieldOf(*spinner)));
  mouse.Click(Arrow(*spinner, true));
  EXPECT_EQ(GetFocus(), HandleOf(*spinner)) << "the press is shown, and takes the focus";
  keyboard.Press(VK_UP);
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_EQ(spinner->GetCurrentValue(), 0);
}

// On either image path: a frame around two halves lit from the top left, and a pressed half sunken.
TEST_F(SpinnerTest, TheArrowsAreARaisedSquareWhosePressedHalfSinks) {
  auto* spinner = Make(0);
  Show(*dialog);
  RECT client{};
  GetClientRect(HandleOf(*spinner), &client);
  const int left = client.right - client.bottom;
  // Coordinates count from the top left corner of the arrows' square, so (0, 0) is its frame and
  // (1, 1) the lit edge of the upper half.
  const auto at = [&](int x, int y) { return PixelAt(Place(HandleOf(*spinner), POINT{left + x, y})); };
  EXPECT_EQ(at(0, 0), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(at(1, 1), RGB(255, 255, 255));

  mouse.Press(Arrow(*spinner, true));
  // The colours are waited for, because the arrow is repainted some time after the press or the
  // release.
  EXPECT_TRUE(WaitUntil([&] { return at(1, 1) == GetSysColor(COLOR_BTNSHADOW); }));
  mouse.Release();
  EXPECT_TRUE(WaitUntil([&] { return at(1, 1) == RGB(255, 255, 255); }));
}

// The window, its client edge included, is the field and a square as high as the field.
TEST_F(SpinnerTest, TheSpinnerIsAsLargeAsItsFieldAndTheSquareOfItsArrows) {
  auto* spinner = Make(KYTDlgSpnEntry);
  spinner->SetVisibleTextWidth(7);
  Show(*dialog);
  const CSize metrics = l_KYTDialog::GetTextMetricsW(l_KYTDialog::hFont);
  // The field is 7 pixels higher than a line of the dialog font. The same height serves as the
  // width of the arrows' square, which is why it comes back in the width below.
  const int fieldHeight = metrics.cy + 7;
  RECT window{};
  GetWindowRect(HandleOf(*spinner), &window);
  EXPECT_EQ(window.bottom - window.top, fieldHeight);
  EXPECT_EQ(window.right - window.left, l_KYTDialog::PixelsOf(7, metrics.cx) + 4 + fieldHeight);
}

TEST_F(SpinnerTest, OnlyAFormatWithOneFloatingConversionIsUsed) {
  auto* spinner = Make(0);
  spinner->SetCurrentValue(0.5F);
  Show(*dialog);
  // The formats that are used take exactly one double; "%%" prints a percent sign and takes none.
  // The others would read a different type, further arguments or none, or ask for a width of 100,
  // and the value is shown as "%f" would show it.
  const struct {
    const char* format;
    const wchar_t* shown;
  } cases[] = {
      {"%.2f", L"0.50"},    {"%+08.3e", L"+5.000e-01"}, {"about %g%%", L"about 0.5%"}, {"%s", L"0.500000"},
      {"%d", L"0.500000"},  {"%f %f", L"0.500000"},     {"%n%f", L"0.500000"},         {"%Lf", L"0.500000"},
      {"%*f", L"0.500000"}, {"%100f", L"0.500000"},     {"no number", L"0.500000"},    {"%", L"0.500000"},
  };
  for (const auto& [format, shown] : cases) {
    spinner->SetFormat(format);
    // Going through 0.25 makes the second call a real change of value, so the text must be written
    // anew with the format under test.
    spinner->SetCurrentValue(0.25F);
    spinner->SetCurrentValue(0.5F);
    WaitForText(*spinner, shown);
  }
  // A long text around the number is cut, not overrun.
  const std::string longFormat = std::string(5000, 'x') + "%f";
  spinner->SetFormat(longFormat.c_str());
  spinner->SetCurrentValue(0.25F);
  EXPECT_TRUE(WaitUntil([&] { return FieldText(*spinner).starts_with(L"xxx"); }));
  // The 5000 leading characters come out as fewer than 512, so the number behind them is not shown
  // at all.
  EXPECT_LT(FieldText(*spinner).size(), 512U);
}

TEST_F(SpinnerTest, ARangeIsTakenOnlyWhenItIsOrderedAndHasSteps) {
  auto* spinner = Make(0);
  NotificationLog log(*spinner);
  float minimum = 0;
  float maximum = 0;
  float steps = 0;
  // The number of steps may be given as a float and is rounded: 0.5 becomes 1 and is accepted,
  // while 0.0 below becomes 0 and is refused.
  spinner->SetRange(0, 10, 0.5F, 1);
  spinner->GetRange(minimum, maximum, steps);
  EXPECT_EQ(steps, 1);
  // A refused range leaves the former one whole: the maximum stays 10 and the steps stay 1, and
  // nothing is sent even though the last argument asks for it.
  spinner->SetRange(10, 0, 5.0F, 1);
  spinner->SetRange(0, 10, 0.0F, 1);
  spinner->GetRange(minimum, maximum, steps);
  EXPECT_EQ(maximum, 10);
  EXPECT_EQ(steps, 1);
  EXPECT_THAT(log.Take(), IsEmpty());

  // The new minimum lies above the value 0, so the value is raised to 5, and the trailing 1 asks
  // for the notification.
  spinner->SetRange(5, 10, 10, 1);
  EXPECT_EQ(spinner->GetCurrentValue(), 5);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  spinner->SetRange(0, 30, 10);
  EXPECT_EQ(spinner->SetCurrentValue(20), 20);
  // The setter returns the value that holds afterwards. 40 is beyond the maximum of 30 and is
  // refused, not cut, so 20 comes back.
  EXPECT_EQ(spinner->SetCurrentValue(40, 1), 20);
  // A maximum below the value does not pull it down as a higher minimum pulls it up: the value
  // stays 20 and nothing is sent.
  spinner->SetRange(5, 10, 10, 1);
  EXPECT_EQ(spinner->GetCurrentValue(), 20);
  EXPECT_THAT(log.Take(), IsEmpty());

  // Halves round up, not to the even neighbour: 2.5 gives 3 and not 2. Passing an int selects the
  // overload that returns the steps as a whole number.
  for (const auto& [given, rounded] : {std::pair{2.5F, 3}, {3.4F, 3}}) {
    spinner->SetRange(0, 10, given);
    int count = 0;
    spinner->GetRange(minimum, maximum, count);
    EXPECT_EQ(count, rounded);
  }
}

TEST_F(SpinnerTest, EachModeAnswersOnlyItsOwnSetters) {
  auto* plain = Make(0);
  auto* precise = Make(KYTDlgSpnDoublePrecision | KYTDlgSpnUserIncrement);
  plain->SetMinMaxStep(0, 5, 1);
  plain->SetValue(3);
  EXPECT_EQ(plain->GetValue(), 0);
  // The -1 shows whether the getter writes at all: a plain spinner has no double range to give and
  // leaves the variables alone.
  double low = -1;
  double high = -1;
  double step = -1;
  plain->GetMinMaxStep(low, high, step);
  EXPECT_EQ(low, -1);
  plain->SetCurrentText("text");
  EXPECT_TRUE(plain->GetCurrentText().IsEmpty());

  precise->SetRange(0, 100, 10);
  precise->SetFormat("%.1f");
  // Double precision wins when both mode bits are set, so the setters of the float mode do
  // nothing, and this one returns 0.
  EXPECT_EQ(precise->SetCurrentValue(3), 0);
  EXPECT_STREQ(precise->GetFormat(), "%f");
  int steps = -1;
  float minimum = -1;
  float maximum = -1;
  precise->GetRange(minimum, maximum, steps);
  EXPECT_EQ(minimum, -1);
  // Unlike the minimum, the number of steps is written even in the wrong mode, as 0.
  EXPECT_EQ(steps, 0);
  // A double spinner keeps its mode: the arrows step its value.
  precise->SetButtonUpSensitivity(KYTDlgDisable);
  EXPECT_EQ(precise->GetButtonUpSensitivity(), KYTDlgEnable);
}

TEST_F(SpinnerTest, TypedTextIsTakenOnEnterAndAValueOutsideTheRangeIsRefused) {
  auto* spinner = Make(KYTDlgSpnEntry);
  NotificationLog log(*spinner);
  Show(*dialog);
  Focus(*spinner);
  // Typing alone changes only the field; the value follows on Enter, and the field is then
  // rewritten in the spinner's format.
  keyboard.Type(L"7");
  EXPECT_THAT(log.Take(), IsEmpty());
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  EXPECT_EQ(spinner->GetCurrentValue(), 7);
  WaitForText(*spinner, L"7.000000");
  // The low word of EM_GETSEL is the start of the selection, so this waits for the caret to go
  // back to the front.
  EXPECT_TRUE(WaitUntil([&] { return LOWORD(SendMessageW(FieldOf(*spinner), EM_GETSEL, 0, 0)) == 0; }));

  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), IsEmpty());

  SendMessageW(FieldOf(*spinner), EM_SETSEL, 0, -1);
  // 15 is beyond the default maximum of 10. A plain spinner drops such a value and restores its
  // text, where a double spinner would take the nearest bound.
  keyboard.Type(L"15");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), IsEmpty());
  WaitForText(*spinner, L"7.000000");
  EXPECT_EQ(spinner->GetCurrentValue(), 7);
}

TEST_F(SpinnerTest, LeavingTheFieldTakesItsTextOnceAndTabLeavesIt) {
  auto* spinner = Make(KYTDlgSpnEntry);
  NotificationLog log(*spinner);
  Show(*dialog);
  Focus(*spinner);
  keyboard.Type(L"3");
  // Tab moves the focus away, and losing the focus takes the text just as Enter does.
  keyboard.Press(VK_TAB);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  EXPECT_EQ(spinner->GetCurrentValue(), 3);
  EXPECT_NE(GetFocus(), FieldOf(*spinner));

  Focus(*spinner);
  // The text has not been edited since it was last taken, so this second departure has nothing to
  // report.
  SetFocus(HandleOf(*other));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SpinnerTest, ADoubleSpinnerRefusesWhatIsNoNumberWhileItIsTyped) {
  auto* spinner = Make(KYTDlgSpnEntry | KYTDlgSpnDoublePrecision);
  spinner->SetUnit(KYTDlgControl::Millimeter);
  // Range and value are in metres whatever unit is displayed: 0.0254 shows as "25.4 mm", and 12.5
  // typed in millimetres is stored as 0.0125.
  spinner->SetMinMaxStep(0, 1, 0.001);
  spinner->SetValue(0.0254);
  NotificationLog log(*spinner);
  Show(*dialog);
  WaitForText(*spinner, L"25.4 mm");
  Focus(*spinner);
  // The whole text is selected, so an accepted letter would have wiped it; the unchanged text
  // shows that each was refused.
  keyboard.Type(L"abc");
  WaitForText(*spinner, L"25.4 mm");
  EXPECT_THAT(log.Take(), IsEmpty());
  SendMessageW(FieldOf(*spinner), EM_SETSEL, 0, -1);
  // The first minus may begin a number and replaces the selection; the second cannot follow it and
  // is refused.
  keyboard.Type(L"--");
  WaitForText(*spinner, L"-");

  SendMessageW(FieldOf(*spinner), EM_SETSEL, 0, -1);
  keyboard.Type(L"12.5mm");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 0.0125);
  WaitForText(*spinner, L"12.5 mm");

  // Beyond the maximum is the maximum; the same value written otherwise tells nobody.
  SendMessageW(FieldOf(*spinner), EM_SETSEL, 0, -1);
  // 5000 mm is 5 m, which is cut to the maximum of 1. Typing 1000.0 afterwards gives 1 again, so
  // it only puts the text back into its usual form.
  keyboard.Type(L"5000");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  EXPECT_EQ(spinner->GetValue(), 1);
  SendMessageW(FieldOf(*spinner), EM_SETSEL, 0, -1);
  keyboard.Type(L"1000.0");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), IsEmpty());
  WaitForText(*spinner, L"1000 mm");
}

TEST_F(SpinnerTest, ADoubleSpinnerOfAMagnitudeFollowsTheApplicationsUnitSilently) {
  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Millimeter);
  auto* spinner = Make(KYTDlgSpnEntry | KYTDlgSpnDoublePrecision);
  spinner->SetMagnitude(KYTDlgControl::Length);
  spinner->SetMinMaxStep(0, 1, 0.0254);
  spinner->SetValue(0.0254);
  NotificationLog log(*spinner);
  Show(*dialog);
  WaitForText(*spinner, L"25.4 mm");
  // A new unit rewrites the text but leaves the stored value alone, so the log below holds nothing
  // but the click. The step of 0.0254 is one inch, hence "2 in".
  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Inch);
  WaitForText(*spinner, L"1 in");
  mouse.Click(Arrow(*spinner, true));
  WaitForText(*spinner, L"2 in");
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 0.0508);
}

TEST_F(SpinnerTest, AnUndefinedDoubleSpinnerShowsNothingAndKeepsAnEmptyField) {
  auto* spinner = Make(KYTDlgSpnEntry | KYTDlgSpnDoublePrecision);
  spinner->SetValue(4);
  spinner->SetSensitivity(KYTDlgUndefined);
  NotificationLog log(*spinner);
  Show(*dialog);
  WaitForText(*spinner, L"");
  Focus(*spinner);
  keyboard.Type(L"4");
  // Erasing the typed character leaves the field as empty as it was shown, so Enter finds nothing
  // new.
  keyboard.Press(VK_BACK);
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), IsEmpty());
  // Under an undefined sensitivity even the stored value is news, once it is written otherwise.
  keyboard.Type(L"4");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), IsEmpty());
  SendMessageW(FieldOf(*spinner), EM_SETSEL, 0, -1);
  // The value is still 4, but the text differs from the "4" entered before. An enabled double
  // spinner would keep silent about an equal value written otherwise.
  keyboard.Type(L"4.0");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
}

TEST_F(SpinnerTest, AUserIncrementSpinnerShowsItsValueWrittenAfterItsBuild) {
  auto* spinner = Make(KYTDlgSpnUserIncrement);
  spinner->SetCurrentValue(3);
  Show(*dialog);
  // Free text and value share the field in this mode: a value is written with the default format
  // and can then be read back as text.
  WaitForText(*spinner, L"3.000000");
  EXPECT_EQ(spinner->GetCurrentText(), KYTUnicodeString("3.000000"));
  EXPECT_EQ(spinner->GetCurrentValue(), 3);
}

TEST_F(SpinnerTest, UserIncrementArrowsOnlyReportTheirPresses) {
  auto* spinner = Make(KYTDlgSpnUserIncrement | KYTDlgSpnEntry);
  spinner->SetCurrentText("Medium");
  NotificationLog log(*spinner);
  Show(*dialog);
  WaitForText(*spinner, L"Medium");
  mouse.Click(Arrow(*spinner, true));
  mouse.Click(Arrow(*spinner, false));
  EXPECT_THAT(log.Take(), ElementsAre(kUp, kDown));
  EXPECT_EQ(FieldText(*spinner), L"Medium");
  EXPECT_EQ(spinner->GetCurrentText(), KYTUnicodeString("Medium"));

  spinner->SetButtonUpSensitivity(KYTDlgDisable);
  // 0 is no sensitivity the spinner accepts, so the down arrow stays enabled and is the only one
  // to report below.
  spinner->SetButtonDownSensitivity(0);
  // Lets the new sensitivities reach the window before the arrows are clicked.
  Idle();
  mouse.Click(Arrow(*spinner, true));
  mouse.Click(Arrow(*spinner, false));
  EXPECT_THAT(log.Take(), ElementsAre(kDown));

  Focus(*spinner);
  keyboard.Type(L"Large");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  EXPECT_EQ(spinner->GetCurrentText(), KYTUnicodeString("Large"));
}

TEST_F(SpinnerTest, TheFieldsTextStandsClearOfBothItsEnds) {
  constexpr int kMargin = 2;
  KYTDlgSpinner* spinner = Make(KYTDlgSpnUserIncrement);
  spinner->SetVisibleTextWidth(4);
  // In a proportional font a W is wider than the average character by which the width is counted,
  // so this text presses against both ends of the field.
  spinner->SetCurrentText("WWWW");
  Show(*dialog);

  RECT field{};
  GetClientRect(FieldOf(*spinner), &field);
  const auto [first, end] = ColumnsOfInk(FieldOf(*spinner));
  EXPECT_GE(first, kMargin);
  // Guards against an empty field, which could otherwise meet the margins without showing
  // anything.
  EXPECT_GT(end, first);
  EXPECT_LE(end + kMargin, field.right);
}

TEST_F(SpinnerTest, ThePowerInputTakesTheTypedTextOnceAndLeavingTheFieldThenTakesNothing) {
  auto* spinner = Make(KYTDlgSpnUserIncrement | KYTDlgSpnEntry);
  NotificationLog log(*spinner);
  Show(*dialog);
  Focus(*spinner);
  keyboard.Type(L"Large");
  // Calls the spinner's input handler directly instead of pressing Enter. It must also mark the
  // text as taken, or losing the focus below would report it again.
  static_cast<l_KYTDialog&>(*spinner->GetLetterObject()).ActivateInput(nullptr);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  EXPECT_EQ(spinner->GetCurrentText(), KYTUnicodeString("Large"));
  SetFocus(HandleOf(*other));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SpinnerTest, TheFieldOfAnEditableSpinnerIsItsTabStopAndItsPowerInput) {
  auto* editable = Make(KYTDlgSpnEntry);
  auto* fixed = Make(0);
  fixed->SetVisibleTextWidth(9);
  Show(*dialog);
  EXPECT_TRUE(GetWindowLongW(FieldOf(*editable), GWL_STYLE) & WS_TABSTOP);
  EXPECT_TRUE(GetWindowLongW(FieldOf(*fixed), GWL_STYLE) & ES_READONLY);
  // Each character of the width is an average one of the dialog font; the arrows are as wide as the field is high.
  const auto width = [](const KYTDlgSpinner& spinner) {
    RECT field{};
    GetClientRect(FieldOf(spinner), &field);
    return field.right;
  };
  const int average = l_KYTDialog::GetTextMetricsW(l_KYTDialog::hFont).cx;
  // Nine characters are four more than the default width, which is therefore five.
  EXPECT_EQ(width(*fixed) - width(*editable), 4 * average);
  RECT client{};
  GetClientRect(HandleOf(*fixed), &client);
  EXPECT_EQ(client.right - width(*fixed), client.bottom);
  EXPECT_EQ(KYTDialogProtected::GetInputText(editable), KYTUnicodeString("0.000000"));
}

TEST_F(SpinnerTest, TheArrowKeysOfASpinnerOrASliderNeverReachTheMainWindowsEarlyCallback) {
  auto* document = new KYTDlgDocument(application.get(), "Main", KYTDlgGridLayout);
  auto* spinner = new KYTDlgSpinner(document, "Spinner");
  auto* slider = new KYTDlgSlider(document, "Slider");
  auto* button = new KYTDlgPushButton(document, "Button");
  spinner->SetGridConstraints(0, 0, 1, 1, KYTDlgGridLeft);
  slider->SetGridConstraints(1, 0, 1, 1, KYTDlgGridLeft);
  button->SetGridConstraints(2, 0, 1, 1, KYTDlgGridLeft);
  int early = 0;
  KYTEventSubscriber host;
  // A separate subscriber counts the keys that the document announces before its controls handle
  // them.
  host.AddCallback(document, document->GetKeyboardEarlyNotification(), [&] { ++early; });
  Show(*document);

  SetFocus(HandleOf(*spinner));
  keyboard.Press(VK_UP);
  SetFocus(HandleOf(*slider));
  keyboard.Press(VK_RIGHT);
  EXPECT_EQ(early, 0);
  EXPECT_EQ(spinner->GetCurrentValue(), 1);
  EXPECT_EQ(slider->GetCurrentValue(), 10);
  SetFocus(HandleOf(*button));
  // A button does not use the arrow key, so this one is announced. It proves that the count of 0
  // above was not due to a callback that never fires.
  keyboard.Press(VK_UP);
  EXPECT_GT(early, 0);
  delete document;
}

// Runs unchanged in the capturing and in the replaying process, so both build the same dialog
// under the same names.
void StepUpTwice() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* spinner = new KYTDlgSpinner(dialog, "Spinner");
  int modified = 0;
  dialog->AddCallback(spinner, spinner->GetSpinnerModifyNotification(), [&] { ++modified; });
  dialog->SetVisibility(KYTDlgShow);
  // Only the capturing process clicks. In the replay the two notifications have to come from the
  // record, and the wait below holds for both.
  if (spinner->IsCapture()) {
    Show(*dialog);
    mouse.Click(Arrow(*spinner, true));
    mouse.Click(Arrow(*spinner, true));
  }
  ASSERT_TRUE(WaitUntil([&] { return modified == 2; }));
  EXPECT_EQ(spinner->GetCurrentValue(), 2);
  EXPECT_TRUE(WaitUntil([&] { return FieldText(*spinner) == L"2.000000"; }));
}

TEST(SpinnerReplay, CapturedStepsReplayInASecondProcess) {
  const std::string record = (TempFolder() / "record").string();
  // The capture must finish first, since the second process replays the record it leaves under the
  // same path.
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, StepUpTwice);
  const Variables watched = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  EXPECT_THAT(RunInChild({.variables = watched}, StepUpTwice).output,
              AllOf(HasSubstr("/REPLAY/ RestoreState KYTDlgSpinner        /Command Name/ Spinner"),
                    HasSubstr("_currentValue= 2.000000 _text= "), HasSubstr("timer= 0 update= 1"),
                    Not(HasSubstr("RECORD ERROR"))));
}

void TypeAWord() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* spinner = new KYTDlgSpinner(dialog, "Words", KYTDlgSpnUserIncrement | KYTDlgSpnEntry);
  new KYTDlgPushButton(dialog, "Other");
  int modified = 0;
  dialog->AddCallback(spinner, spinner->GetSpinnerModifyNotification(), [&] { ++modified; });
  dialog->SetVisibility(KYTDlgShow);
  // As in the stepping scenario, input is sent only while capturing; in a replay the word has to
  // come out of the record.
  if (spinner->IsCapture()) {
    Show(*dialog);
    mouse.Click(Place(FieldOf(*spinner)));
    SendMessageW(FieldOf(*spinner), EM_SETSEL, 0, -1);
    keyboard.Type(L"Large");
    keyboard.Press(VK_RETURN);
  }
  ASSERT_TRUE(WaitUntil([&] { return modified == 1; }));
  EXPECT_EQ(spinner->GetCurrentText(), KYTUnicodeString("Large"));
  EXPECT_TRUE(WaitUntil([&] { return FieldText(*spinner) == L"Large"; }));
}

TEST(SpinnerReplay, ACapturedTypedTextReplaysWithItsText) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, TypeAWord);
  const Variables watched = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  // The trace must show the typed word itself being restored, because no key is pressed in the
  // second process.
  EXPECT_THAT(RunInChild({.variables = watched}, TypeAWord).output,
              AllOf(HasSubstr("_text= Large"), HasSubstr("update= -1"), Not(HasSubstr("RECORD ERROR"))));
}

}  // namespace
}  // namespace wexlorn::test
