/*
 * Drives a slider by calls, by mouse and by keys, and checks the values it takes, the
 * notifications it sends and how wide it makes itself for its labels. The fixture stores the value
 * at each drag notification, while modify notifications are read from a log, since keys send the
 * first kind and not the second. The tests of the older look build their own application, because
 * their variables have to be set before it. The replay test records a drag in one child process
 * and plays it back in another.
 */
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kModify = "KYTDlgSliderModifyNotification";

RECT ClientOf(const KYTDialog& widget) {
  RECT client{};
  GetClientRect(HandleOf(widget), &client);
  return client;
}

class SliderTest : public DialogBoxTest {
 protected:
  void SetUp() override {
    DialogBoxTest::SetUp();
    slider = new KYTDlgSlider(dialog, "Slider");
    dialog->AddCallback(slider, slider->GetSliderDragNotification(),
                        [this] { dragged.push_back(slider->GetCurrentValue()); });
  }

  /// Gives the slider the focus, as a click on its track would.
  void Focus() {
    Show(*dialog);
    // The window must be on the screen before it can take the focus. Setting the focus directly
    // leaves the value as it was.
    SetFocus(HandleOf(*slider));
  }

  KYTDlgSlider* slider = nullptr;
  std::vector<float> dragged;
};

TEST_F(SliderTest, OnlyARangeWhoseStepsPointFromTheMinimumToTheMaximumIsTaken) {
  // The step count carries the direction, so its sign must match that of maximum minus minimum: 10
  // to 0 needs a negative count and 0 to 10 a positive one. Equal ends are refused.
  const struct {
    float minimum, maximum;
    int steps;
    bool taken;
  } cases[] = {{10, 0, -5, true}, {0, 10, -5, false}, {5, 5, 1, false}, {0, 1, 4, true}, {1, 0, 4, false}};
  for (const auto& [minimum, maximum, steps, taken] : cases) {
    // Puts a known range in place first, so that a refused range shows as 0 to 100 in 10 steps and
    // not as a leftover of the row before.
    slider->SetRange(0, 100, 10);
    slider->SetRange(minimum, maximum, steps);
    float low = 0;
    float high = 0;
    int count = 0;
    slider->GetRange(low, high, count);
    EXPECT_EQ(count == steps && low == minimum && high == maximum, taken) << minimum << " " << maximum << " " << steps;
  }
}

TEST_F(SliderTest, AValueOutsideTheRangeIsRefusedAndOneOffTheStepsIsKept) {
  NotificationLog log(*slider);
  // The call returns the value in force, here still 0, and a refused value sends nothing even with
  // notification asked for.
  EXPECT_EQ(slider->SetCurrentValue(150, 1), 0);
  EXPECT_THAT(log.Take(), ElementsAre());
  // Steps are 10 apart, yet 37.5 is kept as given and not moved to 40.
  EXPECT_EQ(slider->SetCurrentValue(37.5, 0), 37.5);
  // Every comparison with NaN is false, so a test for "below the minimum or above the maximum"
  // alone would let it through.
  EXPECT_EQ(slider->SetCurrentValue(std::nanf(""), 1), 37.5);
  EXPECT_EQ(slider->SetCurrentValue(50, 1), 50);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  // The value is not pulled into a new range: 50 stays although the range ends at 10.
  slider->SetRange(0, 10, 10);
  EXPECT_EQ(slider->GetCurrentValue(), 50);
}

TEST_F(SliderTest, DraggingTheThumbToTheMiddleReportsEachStepAndThenTheRelease) {
  Show(*dialog);
  NotificationLog log(*slider);
  const RECT client = ClientOf(*slider);
  mouse.Press(Place(*slider, POINT{3, client.bottom - 3}));
  // Moving one pixel at a time gives each step its turn. The many moves within a step must add
  // nothing, so five values come out.
  for (int x = 4; x <= client.right / 2; ++x) mouse.MoveTo(Place(*slider, POINT{x, client.bottom - 3}));
  mouse.Release();
  EXPECT_THAT(dragged, ElementsAre(10, 20, 30, 40, 50));
  EXPECT_EQ(log.Take().back(), kModify);
  EXPECT_EQ(slider->GetCurrentValue(), 50);
}

TEST_F(SliderTest, APressOnTheTrackBesideTheThumbMovesNothing) {
  Show(*dialog);
  NotificationLog log(*slider);
  const RECT client = ClientOf(*slider);
  // The thumb is at the left end, so this click near the right end meets only the track.
  mouse.Click(Place(*slider, POINT{client.right - 3, client.bottom - 3}));
  EXPECT_THAT(log.Take(), ElementsAre());
  EXPECT_EQ(slider->GetCurrentValue(), 0);
}

TEST_F(SliderTest, KeysMoveByAStepOrATenthAndReportOnlyDrags) {
  slider->SetCurrentValue(50);
  Focus();
  NotificationLog log(*slider);
  keyboard.Press(VK_RIGHT);
  keyboard.Press({VK_CONTROL, VK_RIGHT});
  keyboard.Press(VK_PRIOR);
  keyboard.Press(VK_END);
  keyboard.Press(VK_RIGHT);
  // The first Right goes from 50 to 60 and End goes from 70 to 100. The last Right is already at
  // the maximum and reports nothing.
  EXPECT_THAT(dragged, ElementsAre(60, 70, 100));
  EXPECT_THAT(log.Take(), Not(Contains(kModify)));
}

TEST_F(SliderTest, OnAReversedRangeRightMovesTowardTheMaximum) {
  // Five steps from 10 down to 0 are 2 apart. Right takes 6 to 4, the two Lefts give 6 and 8, Home
  // goes to the minimum 10, and the last Left has nowhere to go.
  slider->SetRange(10, 0, -5);
  slider->SetCurrentValue(6);
  Focus();
  keyboard.Press(VK_RIGHT);
  keyboard.Press(VK_LEFT);
  keyboard.Press(VK_LEFT);
  keyboard.Press(VK_HOME);
  keyboard.Press(VK_LEFT);
  EXPECT_THAT(dragged, ElementsAre(4, 6, 8, 10));
}

TEST_F(SliderTest, AVerticalSliderPagesByTheLargerOfATenthAndAStep) {
  // The fixture's slider is horizontal, so it is replaced. The new one needs its own callback, as
  // the first was tied to the deleted widget.
  delete slider;
  slider = new KYTDlgSlider(dialog, "Vertical", KYTDlgCtrVertical);
  dialog->AddCallback(slider, slider->GetSliderDragNotification(),
                      [this] { dragged.push_back(slider->GetCurrentValue()); });
  // A step is 0.25 and a tenth of the range is 0.1, so a page moves by the larger, 0.25. The final
  // Left does nothing on a vertical slider.
  slider->SetRange(0, 1, 4);
  Focus();
  keyboard.Press(VK_UP);
  keyboard.Press(VK_PRIOR);
  keyboard.Press(VK_NEXT);
  keyboard.Press(VK_LEFT);
  EXPECT_THAT(dragged, ElementsAre(0.25, 0.5, 0.25));
}

TEST_F(SliderTest, AValueFarBeyondANewRangeLeavesTheThumbAtTheEnd) {
  slider->SetRange(0, 1e9F, 10);
  slider->SetCurrentValue(1e9F);
  // The value stays at a thousand million times the new maximum, so a thumb placed by plain
  // proportion would lie far outside the window.
  slider->SetRange(0, 1, 1);
  Show(*dialog);
  NotificationLog log(*slider);
  const RECT client = ClientOf(*slider);
  mouse.Click(Place(*slider, POINT{client.right - 10, client.bottom - 5}));
  // A click on the bare track sends nothing, so the modify shows that the thumb was under the
  // cursor.
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
}

TEST(OlderSliderTest, ALabelWithManyDecimalsIsMeasuredWithAllItsDigits) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOGLOOK", "Y1"});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* slider = new KYTDlgSlider(dialog, "Slider", KYTDlgCtrVertical);
  // The larger end, 100, with 14 decimals is 100 * 10^14 = 10^16, a one and sixteen zeros. That is
  // beyond 32 bits, so the count of digits must not be made in an int.
  slider->SetDecimalPoint(14);
  slider->SetCurrentValue(50);
  Show(*dialog);
  const CSize label = l_KYTDialog::SizeOfText(L" 10000000000000000. ", l_KYTDialog::hFont, 0);
  EXPECT_EQ(ClientOf(*slider).right, 15 + label.cx);
  delete dialog;
}

// The larger end is counted in units of its last decimal, rounded half up: 0.125 with two decimals is " 13. ".
TEST(OlderSliderTest, ALabelIsMeasuredWithTheDigitsOfItsLargerEndRounded) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOGLOOK", "Y1"});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* slider = new KYTDlgSlider(dialog, "Slider", KYTDlgCtrVertical);
  // 0.125 is exact in binary, so 12.5 is a true half and the rounding decides between 12 and 13.
  slider->SetRange(0, 0.125F, 1);
  slider->SetDecimalPoint(2);
  Show(*dialog);
  const CSize label = l_KYTDialog::SizeOfText(L" 13. ", l_KYTDialog::hFont, 0);
  EXPECT_EQ(ClientOf(*slider).right, 15 + label.cx);
  delete dialog;
}

// Drags the thumb from the left end to the middle when capturing. When replaying, it waits for the
// modify to come from the record; either way the value must end at 50.
void DragToTheMiddle() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* slider = new KYTDlgSlider(dialog, "Slider");
  int modified = 0;
  dialog->AddCallback(slider, slider->GetSliderModifyNotification(), [&] { ++modified; });
  dialog->SetVisibility(KYTDlgShow);
  if (slider->IsCapture()) {
    Show(*dialog);
    const RECT client = ClientOf(*slider);
    mouse.Drag(Place(*slider, POINT{3, client.bottom - 3}), Place(*slider, POINT{client.right / 2, client.bottom - 3}));
  }
  ASSERT_TRUE(WaitUntil([&] { return modified > 0; }));
  EXPECT_EQ(slider->GetCurrentValue(), 50);
}

TEST(SliderReplay, ACapturedDragReplaysInASecondProcess) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, DragToTheMiddle);
  const Variables watched = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  // The trace must name the slider and the value 50, so a replay that reached the end without
  // restoring the state would fail here.
  EXPECT_THAT(RunInChild({.variables = watched}, DragToTheMiddle).output,
              AllOf(HasSubstr("/REPLAY/ RestoreState KYTDlgSlider         /Command Name/ Slider"),
                    HasSubstr("_currentValue= 50.000000"), Not(HasSubstr("RECORD ERROR"))));
}

}  // namespace
}  // namespace wexlorn::test
