/*
 * Checks how a grid box sizes its columns and rows, places children in their cells and records
 * which child holds which cell. Most tests put blocks of a given size into a bare box, lay it out
 * or resize it, and compare the rectangles that come out; the blocks must be there first, since
 * the sizes of columns and rows come from them. The last test shows a dialog box instead and
 * deletes widgets from a callback in the middle of the layout.
 */
#include "platform/objects/KYTBaseUnknown_var.h"
#include "tests/layout/LayoutTest.h"
#include "wexlorn/layout/KYTDlgIndexedConstraints.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;

class GridTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    box = new BareBox(KYTDlgGridLayout);
  }

  Block* Put(const char* name, CSize size, const KYTDlgGridConstraints& constraints) {
    auto* block = new Block(box, name, size.cx, size.cy);
    block->SetGridConstraints(constraints);
    return block;
  }

  // Covers one cell. A child that spans more has its constraints written out: {1, 0, 2, 1, ...} is
  // row 1, column 0, two columns and one row.
  static KYTDlgGridConstraints At(short row, short column, unsigned sides = KYTDlgGridLeft | KYTDlgGridTop) {
    return {row, column, 1, 1, sides};
  }

  BareBox* box = nullptr;
};

TEST_F(GridTest, ColumnsTakeTheirWidestChildAndTheResizableOneFollowsTheBox) {
  Block* a = Put("A", {100, 20}, At(0, 0));
  Block* b = Put("B", {60, 30}, At(0, 1));
  Block* c = Put("C", {40, 10}, At(1, 0, KYTDlgGridRight | KYTDlgGridTop));
  Block* d = Put("D", {50, 10}, At(1, 1, KYTDlgGrid4Sides));
  box->SetGridColumnResizable(1, 1);

  // Column 0 takes 100 from A and column 1 takes 60 from B; the rows take 30 from B and 10 from C
  // and D.
  EXPECT_EQ(box->LayOut(), CSize(160, 40));
  EXPECT_EQ(a->Rect(), (DRECT{0, 0, 100, 20}));
  EXPECT_EQ(c->Rect(), (DRECT{60, 30, 40, 10}));
  EXPECT_EQ(d->Rect(), (DRECT{100, 30, 60, 10}));

  box->Resize(190, 40);
  // The 30 extra pixels go to column 1 alone. D, tied to four sides, grows from 60 to 90, while B
  // keeps its width at the left of the same column.
  EXPECT_EQ(d->Rect(), (DRECT{100, 30, 90, 10}));
  EXPECT_EQ(b->Rect(), (DRECT{100, 0, 60, 30}));
  box->Resize(160, 40);
  EXPECT_EQ(d->Rect(), (DRECT{100, 30, 60, 10}));
}

TEST_F(GridTest, JustificationPlacesAChildInsideItsCell) {
  // Wide and Tall make the cell 100 by 31, so a child of 60 by 10 has 40 and 21 pixels to spare.
  // Centring gives x = 20 and y = 10, the half of 21 rounded down.
  const std::pair<unsigned, DRECT> cases[] = {
      {0, {0, 0, 60, 10}},
      {KYTDlgGridRight | KYTDlgGridBottom, {40, 21, 60, 10}},
      {KYTDlgGrid4Sides, {0, 0, 100, 31}},
      {KYTDlgGrid4Sides | KYTDlgGridCstWidth, {20, 0, 60, 31}},
      {KYTDlgGridCenter, {20, 10, 60, 10}},
  };
  for (const auto& [justification, expected] : cases) {
    // A new box for each case, or the children of the case before would still hold these cells.
    box = new BareBox(KYTDlgGridLayout);
    Block* child = Put("Child", {60, 10}, At(0, 0, justification));
    Put("Wide", {100, 5}, At(1, 0));
    Put("Tall", {5, 31}, At(0, 1));
    box->LayOut();
    EXPECT_EQ(child->Rect(), expected) << justification;
  }
}

TEST_F(GridTest, ASpanningChildWidensItsLastColumn) {
  Block* left = Put("Left", {30, 10}, At(0, 0, KYTDlgGrid4Sides));
  Block* right = Put("Right", {30, 10}, At(0, 1, KYTDlgGrid4Sides));
  Block* both = Put("Both", {100, 10}, {1, 0, 2, 1, KYTDlgGrid4Sides});

  // The two columns offer 30 + 30 = 60; the 40 that Both still needs go to the second alone, which
  // becomes 70.
  EXPECT_EQ(box->LayOut(), CSize(100, 20));
  EXPECT_EQ(left->Rect(), (DRECT{0, 0, 30, 10}));
  EXPECT_EQ(right->Rect(), (DRECT{30, 0, 70, 10}));
  EXPECT_EQ(both->Rect(), (DRECT{0, 10, 100, 10}));
}

TEST_F(GridTest, ResizableColumnsShareGrowthEqually) {
  std::vector<Block*> blocks;
  for (short column = 0; const int width : {10, 50, 200}) {
    box->SetGridColumnResizable(column, 1);
    blocks.push_back(Put("Block", {width, 10}, At(0, column++, KYTDlgGrid4Sides)));
  }
  box->LayOut();
  // The columns need 10 + 50 + 200 = 260, so 30 are left over: ten for each, whatever its own
  // width.
  box->Resize(290, 10);
  EXPECT_EQ(blocks[0]->Rect(), (DRECT{0, 0, 20, 10}));
  EXPECT_EQ(blocks[1]->Rect(), (DRECT{20, 0, 60, 10}));
  EXPECT_EQ(blocks[2]->Rect(), (DRECT{80, 0, 210, 10}));
}

TEST_F(GridTest, AVeryWideBoxHasTheSameMinimumAsANarrowOne) {
  Put("Block", {100, 10}, At(0, 0, KYTDlgGrid4Sides));
  box->SetGridColumnResizable(0, 1);
  box->LayOut();
  for (int width : {500, 3800}) {
    int height = 10;
    box->Resize(width, height);
    // The variables go in with the box's present size and come back with the minimum, so both
    // widths must end at 13.
    box->Manager().computeMinSize(width, height);
    EXPECT_EQ(width, 13);
  }
}

TEST_F(GridTest, AnOccupiedCellIsReportedAndKeepsItsOccupant) {
  Block* first = Put("First", {10, 10}, {0, 0, 2, 2, 0});
  CapturedOutput output(stderr);
  // First spans rows and columns 0 and 1 and so already holds (1,1).
  Put("Second", {10, 10}, At(1, 1));
  EXPECT_THAT(output.Take(), HasSubstr("Second can't be attached in (1,1)\nFirst lies at this location\n"));
  EXPECT_EQ(box->Manager().getMatrix()->GetCell(1, 1)->GetObj(), first->GetLetterObject());
}

TEST_F(GridTest, NewConstraintsFreeTheOldCellsAndANegativePlaceRecordsNothing) {
  CapturedOutput output(stderr);
  Block* moved = Put("Moved", {10, 10}, At(0, 0));
  // Each call replaces the place before. Had the cells of row 0 stayed taken, Newcomer would be
  // reported on stderr, which must end up empty.
  moved->SetGridConstraints(0, 0, 2, 1, 0);
  moved->SetGridConstraints(At(1, 0));
  Put("Newcomer", {20, 20}, At(0, 0));
  // Row -1 is no place, so these 90 by 90 pixels do not count in the size of 20 by 30.
  Put("Nowhere", {90, 90}, {-1, 0, 1, 2, 0});

  EXPECT_EQ(box->LayOut(), CSize(20, 30));
  EXPECT_EQ(moved->Rect(), (DRECT{0, 20, 10, 10}));
  EXPECT_EQ(output.Take(), "");
}

TEST_F(GridTest, IndexedConstraintsReadAWidgetsOwnPlaceAndTheFatherPlacesAChild) {
  Block* child = Put("Child", {10, 10}, {2, 3, 4, 5, KYTDlgGridCenter});
  l_KYTDialog& letter = *box->GetLetterObject();
  // The box's letter yields the constraints of the box itself, although the child is passed.
  const auto ofBox = Ref<KYTDlgIndexedConstraints>::Adopt(letter.GetIndexedConstraints(child));
  EXPECT_EQ(ofBox->Export(), box->GetGridConstraints());
  const auto constraints = Ref<KYTDlgIndexedConstraints>::Adopt(child->GetLetterObject()->GetIndexedConstraints({}));
  EXPECT_EQ(constraints->Export(), child->GetGridConstraints());

  constraints->SetPosition(7, 8);
  // For writing, the child passed is the one that changes. Only row and column are new; the spans
  // 4 and 5 and the centring survive.
  letter.SetIndexedConstraints(child, constraints.Get());
  EXPECT_EQ(child->GetGridConstraints(), KYTDlgGridConstraints(7, 8, 4, 5, KYTDlgGridCenter));
}

TEST_F(GridTest, DebugLayoutSpreadsTheWidgetsAndDumpsTheMatrix) {
  RUN_WITH_VARIABLES({"DEBUG_LAYOUT", "0x3"}, {"KYTDevelopmentStage", "1"});
  CapturedOutput output;
  Block* a = Put("A", {10, 10}, At(0, 0));
  Block* b = Put("B", {10, 10}, At(0, 1));
  box->LayOut();

  // A ends at 15 and B begins 6 pixels later, at 21; without debugging they would touch.
  EXPECT_EQ(a->Rect(), (DRECT{5, 5, 10, 10}));
  EXPECT_EQ(b->Rect(), (DRECT{21, 5, 10, 10}));
  EXPECT_THAT(output.Take(), AllOf(HasSubstr("line=1, col=2\n+---+---+\n|  1|  2|\n+---+---+\n"),
                                   HasSubstr("vert_6 => B\n"), HasSubstr("LM_Box : layout de hori_0\n")));
}

using GridDialogTest = ApplicationTest;

// A grid places its children one after the other. A container among them tells of its new size as it is placed, and
// a host's callback there may delete it, or the whole dialog box, and may then run the message loop, which frees what
// is deleted and no longer busy: the grid places those that are left.
TEST_F(GridDialogTest, ACallbackThatDeletesAChildOrTheBoxAsTheFirstLayoutPlacesItLeavesTheRestPlaced) {
  struct Case {
    const char* name;
    bool wholeBox;
    bool runsTheLoop;
  };
  for (const auto& [name, wholeBox, runsTheLoop] :
       {Case{"the child", false, false}, Case{"the box", true, false}, Case{"the child, then the loop", false, true},
        Case{"the box, then the loop", true, true}}) {
    SCOPED_TRACE(name);
    auto* box = new KYTDlgDialog(application.get(), "Grid", KYTDlgWndNoButton | KYTDlgGridLayout);
    std::vector<WeakRef<KYTDialog>> children;
    for (short column = 0; column < 4; ++column) {
      // The container is the second of four, so two children are still to be placed when its
      // callback deletes something. The cast gives both arms of the conditional one type.
      KYTDialog* child = column == 1 ? static_cast<KYTDialog*>(new KYTDlgContainer(box, "Container"))
                                     : new KYTDlgPushButton(box, "Button");
      child->SetGridConstraints(0, column, 1, 1, KYTDlgGrid4Sides);
      children.emplace_back(child);
    }
    new KYTDlgPushButton(children[1].Get(), "Content");
    const WeakRef<KYTDialog> doomed = wholeBox ? WeakRef<KYTDialog>(box) : children[1];
    box->AddCallback(children[1].Get(), children[1]->GetResizeNotification(), [&doomed, runsTheLoop] {
      delete doomed.Get();
      if (runsTheLoop) Idle();
    });
    box->SetVisibility(KYTDlgShow);
    Idle();
    ASSERT_FALSE(doomed);
    // With wholeBox the callback has already deleted box, so only the other cases look at the
    // remaining children and delete it here.
    if (!wholeBox) {
      for (const int kept : {0, 2, 3}) EXPECT_NE(HandleOf(*children[kept].Get()), nullptr);
      delete box;
    }
  }
}

}  // namespace
}  // namespace wexlorn::test
