/*
 * Moves a scroll bar by calls, by scroll messages and by the mouse, and checks its position, its
 * native range and the notifications it sends. The fixture's callbacks store the position at each
 * modify and each drag, while a log gives the names, so a test can see both what was sent and
 * where the bar stood. The replay tests run one function in two child processes: the capturing one
 * does the scrolling, and the other has to reach the same result from the record.
 */
#include <chrono>
#include <tuple>

#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr const char* kModify = "KYTDlgScrollBarModifyNotification";
constexpr const char* kDrag = "KYTDlgScrollBarDragNotification";

SCROLLINFO NativeInfo(const KYTDialog& bar) {
  SCROLLINFO info{};
  // GetScrollInfo needs the size and the mask filled in beforehand. SB_CTL fits because the handle
  // is that of the control itself.
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(HandleOf(bar), SB_CTL, &info);
  return info;
}

RECT ClientOf(const KYTDialog& widget) {
  RECT client{};
  GetClientRect(HandleOf(widget), &client);
  return client;
}

class ScrollBarTest : public DialogBoxTest {
 protected:
  void SetUp() override {
    DialogBoxTest::SetUp();
    bar = new KYTDlgScrollBar(dialog, "Bar");
    // Both notifications write to one list, so a finished drag leaves the position of its closing
    // modify behind those of its moves.
    for (KYTNotification* notification : std::initializer_list<KYTNotification*>{bar->GetScrollBarModifyNotification(),
                                                                                 bar->GetScrollBarDragNotification()}) {
      dialog->AddCallback(bar, notification, [this] { positions.push_back(bar->GetScrollPos()); });
    }
  }

  /// What the dialog box hears from its bar, as the system would send it.
  void Scroll(int code) const {
    // A scroll bar control reports to its parent, with its own handle in lParam. The position sent
    // is 0, so the outcome must come from the position that the bar itself holds.
    SendMessageW(HandleOf(*dialog), WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(HandleOf(*bar)));
  }

  KYTDlgScrollBar* bar = nullptr;
  std::vector<int> positions;
};

TEST_F(ScrollBarTest, ANewBarIsHorizontalAndEndsItsNativeRangeOneBelowTheMaximum) {
  Show(*dialog);
  const SCROLLINFO info = NativeInfo(*bar);
  // The maximum is 100 and the native range ends at 99, with a page of 10.
  EXPECT_EQ(std::tuple(info.nMin, info.nMax, info.nPage, info.nPos), std::tuple(0, 99, 10U, 0));
  const RECT client = ClientOf(*bar);
  EXPECT_EQ(client.right, 150);
  EXPECT_EQ(client.bottom, GetSystemMetrics(SM_CYHSCROLL) + 2);
  EXPECT_FALSE(GetWindowLongW(HandleOf(*bar), GWL_STYLE) & SBS_VERT);
}

TEST_F(ScrollBarTest, ItsGeometryIsReadWholeOrNotAtAll) {
  bar->SetRectDimensions(3, 4, 20, 150);
  const l_KYTDialog& letter = *bar->GetLetterObject();
  int x = -1;
  int y = -1;
  int height = -1;
  // One null pointer makes the call write nothing at all, so the other three keep their -1.
  letter.GetRectDimensions(&x, &y, &height, nullptr);
  EXPECT_EQ(std::make_tuple(x, y, height), std::make_tuple(-1, -1, -1));
  int width = -1;
  letter.GetRectDimensions(&x, &y, &height, &width);
  EXPECT_EQ(std::make_tuple(x, y, height, width), std::make_tuple(3, 4, 20, 150));
}

TEST_F(ScrollBarTest, SetScrollPosTakesOnlyANewPositionInTheRange) {
  NotificationLog log(*bar);
  // The return value is the position in force after the call. Of these four calls only the first
  // notifies: the second changes nothing, 101 is out of range, and the last passes 0 for silence.
  EXPECT_EQ(bar->SetScrollPos(50, 1), 50);
  EXPECT_EQ(bar->SetScrollPos(50, 1), 50);
  EXPECT_EQ(bar->SetScrollPos(101, 1), 50);
  EXPECT_EQ(bar->SetScrollPos(100, 0), 100);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  // A new range does not pull the position in, so 100 stays although the range ends at 10.
  bar->SetScrollRange(0, 10);
  EXPECT_EQ(bar->GetScrollPos(), 100);
}

TEST_F(ScrollBarTest, ArrowsAndTroughStepFromTheBarsOwnPositionWithinTheNativeRange) {
  // A page is 10, so 95 would go to 105 and stops at 99, and 5 would go to -5 and stops at 0. A
  // scroll that cannot move the bar, such as 99 down to 99, still sends a modify.
  const struct {
    int from, code, to;
  } cases[] = {{99, SB_LINEDOWN, 99}, {95, SB_PAGEDOWN, 99}, {5, SB_PAGEUP, 0}, {0, SB_LINEUP, 0},
               {40, SB_LINEUP, 39},   {40, SB_BOTTOM, 99},   {40, SB_TOP, 0}};
  Show(*dialog);
  NotificationLog log(*bar);
  for (const auto& [from, code, to] : cases) {
    // Set silently, so that the log holds only what the scroll message causes.
    bar->SetScrollPos(from, 0);
    Idle();
    Scroll(code);
    EXPECT_EQ(bar->GetScrollPos(), to) << from << " " << code;
    EXPECT_THAT(log.Take(), ElementsAre(kModify));
  }
  Scroll(SB_ENDSCROLL);
  EXPECT_THAT(log.Take(), ElementsAre());
}

TEST_F(ScrollBarTest, AClickOnAnArrowMovesByOne) {
  bar->SetScrollPos(40);
  Show(*dialog);
  const RECT client = ClientOf(*bar);
  // Three pixels from either end lies on an arrow.
  mouse.Click(Place(*bar, POINT{client.right - 3, client.bottom / 2}));
  mouse.Click(Place(*bar, POINT{client.right - 3, client.bottom / 2}));
  mouse.Click(Place(*bar, POINT{3, client.bottom / 2}));
  EXPECT_THAT(positions, ElementsAre(41, 42, 41));
}

TEST_F(ScrollBarTest, DraggingTheThumbReportsEachMoveAndThenTheEndBeyondSixteenBits) {
  // A scroll message carries only 16 bits of position, up to 65,535. The wide range makes the drag
  // end beyond that, where a position taken from the message would be wrong.
  bar->SetScrollRange(0, 1'000'000);
  bar->SetScrollBoxSize(100'000);
  Show(*dialog);
  NotificationLog log(*bar);
  const RECT client = ClientOf(*bar);
  const int arrow = GetSystemMetrics(SM_CXHSCROLL);
  const int y = client.bottom / 2;
  // A native scroll bar follows its thumb in a message loop of its own, so the press does not
  // return until the release. The moves and the release must therefore be lined up before the
  // press.
  ModalDriver driver;
  // The press may come after the driver's first turn; the bar tracks its thumb from then on.
  driver.When([&] { return GetCapture() == HandleOf(*bar); },
              [&] {
                for (int x = arrow + 6; x <= client.right / 2; x += 4) mouse.MoveTo(Place(*bar, POINT{x, y}));
              });
  driver.Then([] { mouse.Release(); });
  mouse.Press(Place(*bar, POINT{arrow + 4, y}));

  std::vector<std::string> story = log.Take();
  ASSERT_THAT(story, SizeIs(Gt(2U)));
  EXPECT_EQ(story.back(), kModify);
  // With the closing modify taken off, everything left has to be a drag.
  story.pop_back();
  EXPECT_THAT(story, Each(kDrag));
  EXPECT_GT(bar->GetScrollPos(), 65'535);
  // The last entry comes from the modify and the one before it from the last drag. The release
  // must not move the bar away from where that drag left it.
  EXPECT_EQ(bar->GetScrollPos(), positions.at(positions.size() - 2));
}

// Clicks the right arrow three times when capturing, which takes the bar from 0 to 3. When
// replaying it clicks nothing and waits for the three modifies to come from the record.
void DragToTheMiddle() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* bar = new KYTDlgScrollBar(dialog, "Bar");
  int modified = 0;
  dialog->AddCallback(bar, bar->GetScrollBarModifyNotification(), [&] { ++modified; });
  dialog->SetVisibility(KYTDlgShow);
  if (bar->IsCapture()) {
    Show(*dialog);
    const RECT client = ClientOf(*bar);
    for (int click = 0; click < 3; ++click) mouse.Click(Place(*bar, POINT{client.right - 3, client.bottom / 2}));
  }
  ASSERT_TRUE(WaitUntil([&] { return modified >= 3; }));
  EXPECT_EQ(bar->GetScrollPos(), 3);
}

// A replayed drag is dozens of steps, which a watched replay shows one by one.
TEST_F(ScrollBarTest, AWatchedReplayFlashesTheBubbleOfEachStep) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()}, {"KYTRecordVisualDebug", "1"});
  KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", 38);
  Show(*dialog);
  KYTMarshal written;
  // Saves one step and restores it in the same process, so that the restoring alone can be timed.
  ASSERT_EQ(bar->SaveState(bar->GetScrollBarModifyNotification(), written), KYTRecord::kSaved);
  KYTMarshal read(written.GetItems(), "step");
  const auto start = std::chrono::steady_clock::now();
  bar->RestoreState(bar->GetScrollBarModifyNotification(), read);
  // A steady clock is not moved by changes of the system time. The limit keeps the bubble of one
  // step from holding up a replay of dozens.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
}

TEST(ScrollBarReplay, CapturedClicksReplayInASecondProcess) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, DragToTheMiddle);
  const Variables watched = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  // The traced value 3 shows that the record holds the bar's position and not just the fact of a
  // click.
  EXPECT_THAT(RunInChild({.variables = watched}, DragToTheMiddle).output,
              AllOf(HasSubstr("/REPLAY/ RestoreState KYTDlgScrollBar      /Command Name/ Bar"),
                    HasSubstr("_currentValue= 3"), Not(HasSubstr("RECORD ERROR"))));
}

/// Drags the thumb to 30 and then 40, where it is let go, and prints what the application heard.
void DragTheThumb() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* bar = new KYTDlgScrollBar(dialog, "Bar");
  std::string heard;
  dialog->AddCallback(bar, bar->GetScrollBarDragNotification(),
                      [&] { heard += "drag " + std::to_string(bar->GetScrollPos()) + ", "; });
  dialog->AddCallback(bar, bar->GetScrollBarModifyNotification(),
                      [&] { heard += "modify " + std::to_string(bar->GetScrollPos()); });
  dialog->SetVisibility(KYTDlgShow);
  if (bar->IsCapture()) {
    Show(*dialog);
    // Sent straight to the dialog box with the position in the high word, so no thumb tracking
    // starts and the steps are the same on each run.
    for (const auto& [code, position] : {std::pair{SB_THUMBTRACK, 30}, {SB_THUMBTRACK, 40}, {SB_THUMBPOSITION, 40}}) {
      SendMessageW(HandleOf(*dialog), WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(HandleOf(*bar)));
    }
  }
  // The modify closes the drag, so once it is heard the story is complete.
  ASSERT_TRUE(WaitUntil([&] { return heard.find("modify") != std::string::npos; }));
  // The brackets mark both ends of the story, so an extra step before or after it breaks the
  // match.
  std::printf("[%s]", heard.c_str());
}

TEST(ScrollBarReplay, AReplayedDragMovesTheBarAndSendsTheDragAgain) {
  const std::string record = (TempFolder() / "record").string();
  // Both processes must print this. A replay that only set the final position would lose the two
  // drags.
  const std::string story = "[drag 30, drag 40, modify 40]";
  EXPECT_THAT(RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, DragTheThumb).output, HasSubstr(story));
  EXPECT_THAT(
      RunInChild({.variables = {{"KYTRECORDREPLAY", record}, {"KYTRECORDREPLAYTIMER", "1"}}}, DragTheThumb).output,
      AllOf(HasSubstr(story), Not(HasSubstr("RECORD ERROR"))));
}

}  // namespace
}  // namespace wexlorn::test
