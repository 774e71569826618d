/*
 * Moves a progress bar through ranges, steps and positions, and checks its arithmetic, the pixels
 * it paints and the calls it makes on the task bar. The fixture puts a fresh bar into the dialog
 * box; the tests of pixels and of the task bar show that box first. Pixels are read straight from
 * the window with no message pass in between, so a bar that paints late fails. The task bar is
 * replaced by a registered class that writes its calls into one shared list, which the test clears
 * between steps.
 */
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "tests/support/TaskbarList.h"
#include "wexlorn/controls/l_KYTDlgMfcProgress.h"
#include "wexlorn/controls/l_KYTDlgProgress.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

/// The colour on the screen now, without letting any message through first.
COLORREF PaintedPixel(HWND window, POINT point) {
  // The point goes from client to screen coordinates and then to the root's frame, because a DC
  // taken with DCX_WINDOW has its origin at the top left of the whole window, title bar included.
  ClientToScreen(window, &point);
  const HWND root = GetAncestor(window, GA_ROOT);
  RECT frame{};
  GetWindowRect(root, &frame);
  const HDC dc = GetDCEx(root, nullptr, DCX_WINDOW | DCX_CACHE);
  const COLORREF colour = GetPixel(dc, point.x - frame.left, point.y - frame.top);
  ReleaseDC(root, dc);
  return colour;
}

class ProgressTest : public DialogBoxTest {
 protected:
  void SetUp() override {
    DialogBoxTest::SetUp();
    bar = new KYTDlgProgress(dialog, "Progress");
  }

  // The cast is unchecked and relies on a progress bar having a progress letter.
  static const l_KYTDlgProgress& LetterOf(const KYTDlgProgress& bar) {
    return *static_cast<const l_KYTDlgProgress*>(bar.GetLetterObject());
  }

  KYTDlgProgress* bar = nullptr;
};

TEST_F(ProgressTest, TheRangeKeepsThePositionAndTheStepInsideIt) {
  EXPECT_EQ(bar->GetStep(), 10);
  // Eleven steps of 10 from 0 would give 110; the bar stops at 100.
  for (int step = 0; step < 11; ++step) bar->StepIt();
  EXPECT_EQ(bar->GetPos(), 100);

  int low = -1;
  int high = -1;
  // The range is 10 wide, so the step of 10 still fits, while the position of 100 is pulled down
  // to 60.
  bar->SetRange(50, 60);
  bar->GetRange(&low, &high);
  EXPECT_EQ(std::pair(low, high), std::pair(50, 60));
  EXPECT_EQ(std::pair(bar->GetStep(), bar->GetPos()), std::pair(10, 60));
  // A range 5 wide cuts the step from 10 to 5, and the position falls from 60 to 5.
  bar->SetRange(0, 5);
  EXPECT_EQ(std::pair(bar->GetStep(), bar->GetPos()), std::pair(5, 5));
  // An empty range and a reversed one are both ignored, so 0 to 5 stays in force.
  bar->SetRange(10, 10);
  bar->SetRange(20, 10);
  bar->GetRange(&low, &high);
  EXPECT_EQ(std::pair(low, high), std::pair(0, 5));

  bar->SetRange(0, 100);
  bar->SetPos(-3);
  EXPECT_EQ(bar->GetPos(), 0);
  bar->OffsetPos(1000);
  EXPECT_EQ(bar->GetPos(), 100);
  // A step may be negative: from 100 it leads to 70.
  bar->SetStep(-30);
  bar->StepIt();
  EXPECT_EQ(bar->GetPos(), 70);
}

TEST_F(ProgressTest, ArithmeticOnTheWidestRangesDoesNotOverflow) {
  // The range is 4,000,000,000 wide, more than a 32-bit int can hold, and adding the offset to the
  // position below would overflow as well. The results must still stop at the ends.
  bar->SetRange(-2'000'000'000, 2'000'000'000);
  bar->SetPos(2'000'000'000);
  bar->OffsetPos(2'000'000'000);
  EXPECT_EQ(bar->GetPos(), 2'000'000'000);
  bar->SetStep(2'000'000'000);
  EXPECT_EQ(bar->GetStep(), 2'000'000'000);
  bar->SetPos(-2'000'000'000);
  bar->OffsetPos(-2'000'000'000);
  EXPECT_EQ(bar->GetPos(), -2'000'000'000);
  EXPECT_EQ(l_KYTDlgMfcProgress::Boundary(200, 0, 100, 50), 100);
  // Position 0 is half way, so the boundary is 350 / 2 = 175. The product on the way there, 350 *
  // 2,000,000,000, needs 64 bits.
  EXPECT_EQ(l_KYTDlgMfcProgress::Boundary(350, -2'000'000'000, 2'000'000'000, 0), 175);
}

TEST_F(ProgressTest, SetPosPaintsAtOnceWithoutAnIdlePass) {
  const struct {
    int low, high, position;
  } cases[] = {{0, 100, 50}, {0, 1'000'000'000, 500'000'000}, {-2'000'000'000, 2'000'000'000, 0}};
  Show(*dialog);
  const HWND window = HandleOf(*bar);
  RECT client{};
  GetClientRect(window, &client);
  const int middle = client.right / 2;
  const int y = client.bottom / 2;
  for (const auto& [low, high, position] : cases) {
    bar->SetRange(low, high);
    // Emptying the bar first makes the column at 2 change colour in every case, so a paint left
    // from the case before cannot pass.
    bar->SetPos(low);
    EXPECT_EQ(PaintedPixel(window, {2, y}), l_KYTDlgMfcProgress::kToDoColour);
    bar->SetPos(position);
    EXPECT_EQ(PaintedPixel(window, {2, y}), l_KYTDlgMfcProgress::kDoneColour) << high;
    // Two pixels on either side of the middle leave room for rounding of the boundary.
    EXPECT_EQ(PaintedPixel(window, {middle - 2, y}), l_KYTDlgMfcProgress::kDoneColour) << high;
    EXPECT_EQ(PaintedPixel(window, {middle + 2, y}), l_KYTDlgMfcProgress::kToDoColour) << high;
  }
}

TEST_F(ProgressTest, AFallingBarLeavesNoColumnOfItsEarlierPosition) {
  Show(*dialog);
  const HWND window = HandleOf(*bar);
  RECT client{};
  GetClientRect(window, &client);
  const int y = client.bottom / 2;
  // The boundary is the first column that is not done: the one before it has the done colour, and
  // the boundary itself does not.
  const int boundary = l_KYTDlgMfcProgress::Boundary(client.right, 0, 100, 50);
  bar->SetPos(100);
  EXPECT_EQ(PaintedPixel(window, {boundary, y}), l_KYTDlgMfcProgress::kDoneColour);
  bar->SetPos(50);
  EXPECT_EQ(PaintedPixel(window, {boundary - 1, y}), l_KYTDlgMfcProgress::kDoneColour);
  EXPECT_EQ(PaintedPixel(window, {boundary, y}), l_KYTDlgMfcProgress::kToDoColour);
  bar->SetPos(0);
  EXPECT_EQ(PaintedPixel(window, {0, y}), l_KYTDlgMfcProgress::kToDoColour);
}

TEST_F(ProgressTest, OneBarShowsItsProgressOnTheTaskBarUntilItReachesAnEnd) {
  // Registered before the dialog box is shown, because showing it already produces the "init"
  // call. The returned cookie is needed to revoke the class at the end.
  const DWORD factory = TaskBarList::Register();
  auto* second = new KYTDlgProgress(dialog, "Second");
  Show(*dialog);
  // Both bars are at their minimum, and show nothing.
  std::vector<std::string>& calls = TaskBarList::Calls();
  EXPECT_THAT(calls, ElementsAre("init", "none", "none"));
  calls.clear();
  // The first bar to leave its minimum takes the task bar. The second then moves to 20 without
  // adding a call.
  bar->SetPos(37);
  second->SetPos(20);
  EXPECT_THAT(calls, ElementsAre("normal", "37 of 100"));
  EXPECT_TRUE(LetterOf(*bar).IsTaskBarOwner());

  calls.clear();
  // Reaching the maximum gives the task bar up. The second bar does not step in until it changes
  // next.
  bar->SetPos(100);
  EXPECT_THAT(calls, ElementsAre("none"));
  calls.clear();
  // Progress is counted from the minimum: position 20 is 2,000,000,020 above -2,000,000,000.
  second->SetRange(-2'000'000'000, 2'000'000'000);
  EXPECT_THAT(calls, ElementsAre("normal", "2000000020 of 4000000000"));

  calls.clear();
  // Deleting the owner has to clear the display and the flag that the bars share.
  delete second;
  Idle();
  EXPECT_THAT(calls, ElementsAre("none"));
  EXPECT_FALSE(l_KYTDlgProgress::sIsTaskBarProgressActive);
  CoRevokeClassObject(factory);
}

}  // namespace
}  // namespace wexlorn::test
