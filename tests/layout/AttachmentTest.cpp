/*
 * Checks how a box places its children from their attachments to numbered vertical and horizontal
 * tabs. The fixture builds a bare box with three blocks of known size, so the expected rectangles
 * follow from adding up widths and heights. A test attaches children, calls LayOut and compares;
 * where children change after that first layout it calls LayOutAgain. The last test uses a whole
 * dialog box instead and lets a callback delete it in the middle of a layout.
 */
#include "platform/objects/Ref.h"
#include "tests/layout/LayoutTest.h"
#include "wexlorn/controls/KYTDlgEditor.h"
#include "wexlorn/layout/KYTIDialogAttachInfo.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AttachmentTest : public ApplicationTest {
 protected:
  // Each call makes a new box and points the fields at its new blocks, so one test can start over
  // several times. The three widths differ and so do the three heights, which makes a mixed-up
  // child show in the result.
  void Fill(KYTULONG64 style = 0) {
    box = new BareBox(style);
    a = new Block(box, "A", 40, 20);
    b = new Block(box, "B", 60, 30);
    c = new Block(box, "C", 41, 40);
  }

  BareBox* box = nullptr;
  Block* a = nullptr;
  Block* b = nullptr;
  Block* c = nullptr;
};

TEST_F(AttachmentTest, ChildrenWithoutAttachmentsFormARowOrAColumn) {
  Fill();
  EXPECT_EQ(box->LayOut(), CSize(141, 40));
  // DRECT holds x, y, width and height. In a row c starts at 40 + 60 = 100; in the column below it
  // starts at 20 + 30 = 50.
  EXPECT_EQ(c->Rect(), (DRECT{100, 0, 41, 40}));

  Fill();
  box->SetDefaultOrientation(Vertical);
  EXPECT_EQ(box->LayOut(), CSize(60, 90));
  EXPECT_EQ(c->Rect(), (DRECT{0, 50, 41, 40}));
}

TEST_F(AttachmentTest, TabsLieInTheOrderOfTheirNumbersAndPushEachOther) {
  Fill();
  // Tab 10 is filled before tab 0 and still lies to its right, since the number decides and not
  // the order of the calls. Gaps between numbers take no room: tab 10 lands at 60, the width of b,
  // and horizontal tab 5 at 20, the height of a. The list of children may end with NULL, with
  // nullptr or with nothing.
  box->SetVerticalAttachment(10, TopOrLeft, c, NULL);
  box->SetVerticalAttachment(0, TopOrLeft, a, b, nullptr);
  box->SetHorizontalAttachment(0, TopOrLeft, a);
  box->SetHorizontalAttachment(5, TopOrLeft, b, c);

  EXPECT_EQ(box->LayOut(), CSize(101, 60));
  EXPECT_EQ(b->Rect(), (DRECT{0, 20, 60, 30}));
  EXPECT_EQ(c->Rect(), (DRECT{60, 20, 41, 40}));
  EXPECT_EQ(box->GetVerticalTabIndex(c, TopOrLeft), 10);
  // c is attached on its left side only, so its right side answers -1, while a null child answers
  // 0.
  EXPECT_EQ(box->GetVerticalTabIndex(c, BottomOrRight), -1);
  EXPECT_EQ(box->GetVerticalTabIndex(nullptr, TopOrLeft), 0);
  EXPECT_EQ(box->GetHorizontalTabIndex(nullptr, TopOrLeft), 0);
}

TEST_F(AttachmentTest, CentredChildrenShareTheirMiddleAndFarEdgesStretch) {
  Fill();
  box->SetVerticalAttachment(0, Center, a, b, c);
  box->LayOut();
  // The widest child sets the width of 60: a starts at (60 - 40) / 2 = 10, and c at (60 - 41) / 2
  // = 9.5, which is cut to 9.
  EXPECT_THAT((std::array{a->Rect().x, b->Rect().x, c->Rect().x}), ElementsAre(10, 0, 9));

  Fill();
  box->SetVerticalAttachment(0, TopOrLeft, a, b, c);
  box->SetVerticalAttachment(1, BottomOrRightRelative, a, b);
  box->LayOut();
  EXPECT_EQ(a->Rect(), (DRECT{0, 0, 60, 20}));
  box->Resize(85, 90);
  // a and b hang on both tabs and follow the far one to 85; c is held on the left only and keeps
  // its 41.
  EXPECT_THAT((std::array{a->Rect().dx, b->Rect().dx, c->Rect().dx}), ElementsAre(85, 85, 41));

  int width = 85;
  int height = 90;
  box->Manager().computeMinSize(width, height);
  EXPECT_EQ(width, 13);
}

TEST_F(AttachmentTest, ChildrenCanBeInsertedReplacedAndRemovedAfterTheFirstLayout) {
  Fill();
  box->SetHorizontalAttachment(0, TopOrLeft, a, b);
  box->LayOut();
  // Clears what the first layout left behind, so that the Layout flag checked below can only come
  // from the insertion.
  box->GetLetterObject()->ResetUpdateState();

  box->InsertAlongHorizontalTab(0, c, a, InsertBefore);
  EXPECT_TRUE(box->GetLetterObject()->CheckUpdateStateFlag(l_KYTDialog::Change::Layout));
  EXPECT_EQ(box->LayOutAgain(), CSize(141, 40));
  EXPECT_EQ(a->Rect().x, 41);

  auto* replacement = new Block(box, "D", 5, 5);
  // The replacement takes over the place of c, and a then leaves the tab, so the row is D and b: 5
  // + 60 = 65 wide, with b starting at 5.
  box->ReplaceKeepAttachments(replacement, c);
  box->RemoveAlongHorizontalTab(0, a);
  EXPECT_EQ(box->LayOutAgain(), CSize(65, 30));
  EXPECT_EQ(b->Rect().x, 5);
}

TEST_F(AttachmentTest, ACellAddedToALaidOutRowGetsAnEqualShare) {
  Fill();
  box->Attach4Sides(a);
  box->Attach4Sides(b);
  box->LayOut();
  box->Resize(120, 30);
  // The box keeps its width of 120 and the three cells share it, 120 / 3 = 40 each, although their
  // blocks ask for 40, 60 and 41.
  box->Attach4Sides(c);
  box->LayOutAgain();
  EXPECT_EQ(b->Rect(), (DRECT{40, 0, 40, 30}));
  EXPECT_EQ(c->Rect(), (DRECT{80, 0, 40, 30}));
}

TEST_F(AttachmentTest, AWindowThatSizesItselfMakesRoomForALateChild) {
  Fill(KYTDlgWndAutoResize);
  box->SetHorizontalAttachment(0, TopOrLeft, a, b);
  box->SetVerticalAttachment(0, TopOrLeft, a);
  box->LayOut();
  // b gets its far edge attached only after the first layout. The box must grow to 40 + 60 = 100,
  // or b would lie over a or be squeezed.
  box->SetVerticalAttachment(9, BottomOrRightRelative, b);
  EXPECT_EQ(box->LayOutAgain().cx, 100);
  EXPECT_EQ(b->Rect(), (DRECT{40, 0, 60, 30}));
}

TEST_F(AttachmentTest, AChildOnThreeTabsIsReportedAndLeavesThemAllWhenDestroyed) {
  Fill();
  CapturedOutput output;
  // The message names the later tab, vert_1, before the one that already held the child. It is
  // matched as a part of the output, so further reports may surround it.
  for (const unsigned short tab : {0, 1, 2}) box->SetVerticalAttachment(tab, TopOrLeft, a);
  box->SetVerticalAttachment(3, TopOrLeft, b);
  EXPECT_THAT(output.Take(), HasSubstr("Can't set 2 Tabs on the same component with the same alignment : TopOrLeft\n"
                                       "Component name = A\nFirst tab name = vert_1\nSecnd tab name = vert_0\n"));

  // Nor may a stranger get onto a tab, which it would never leave.
  auto* stranger = new Block(new BareBox, "Stranger", 9, 9);
  box->InsertAlongVerticalTab(3, stranger, b);
  box->ReplaceKeepAttachments(stranger, b);
  delete stranger;
  delete a;
  Idle();
  // Only b is left to measure. Had a or the stranger stayed on a tab, this layout would reach a
  // deleted block.
  EXPECT_EQ(box->LayOut(), CSize(60, 30));
}

TEST_F(AttachmentTest, AFarEdgeWithoutAnyAnchoredNeighbourStillLaysOut) {
  Fill();
  box->SetHorizontalAttachment(0, TopOrLeft, a, b);
  box->SetVerticalAttachment(0, BottomOrRight, b);
  EXPECT_EQ(box->LayOut().cy, 30);
}

TEST_F(AttachmentTest, ASashStopsShortOfAPanesMinimum) {
  Fill();
  box->Attach4Sides(a);
  box->Attach4Sides(b);
  l_KYTDlgTab* sash = box->Manager().GetTab(1, Vertical);
  sash->setSashEnabled();
  // The panes need 40 + 60 = 100 and the sash takes the other 7. Moving it only shares out the 100
  // anew, so the two widths below keep that sum and neither falls under 13.
  EXPECT_EQ(box->LayOut().cx, 107);

  EXPECT_TRUE(sash->SplitterMoved(500));
  EXPECT_THAT((std::array{a->Rect().dx, b->Rect().dx}), ElementsAre(87, 13));
  sash->SplitterMoved(-500);
  EXPECT_THAT((std::array{a->Rect().dx, b->Rect().dx}), ElementsAre(13, 87));
}

TEST_F(AttachmentTest, AManagerTakesOneTabForEachIndexAndAWalkMayStartAtAnyChild) {
  Fill();
  l_KYTDlgLayoutManager& manager = box->Manager();
  auto* own = new l_KYTDlgTab("vert_0", manager, Vertical, 0);
  manager.AddDialog(own);
  // Building a second tab with the same index on the same manager must not displace the one
  // already added.
  const l_KYTDlgTab twin("vert_0", manager, Vertical, 0);
  EXPECT_EQ(manager.GetTab(0, Vertical), own);

  box->SetVerticalAttachment(0, TopOrLeft, a, b, c);
  EXPECT_EQ(box->LayOut(), CSize(60, 90));
  manager.resetMarks();
  // The walk starts at b, so b and c, which comes after it, move by 5 while a stays at 0.
  own->detectCollision(5, nullptr, b->GetLetterObject());
  EXPECT_THAT((std::array{a->Rect().x, b->Rect().x, c->Rect().x}), ElementsAre(0, 5, 5));
}

TEST_F(AttachmentTest, TheXmlDumpKeepsAttachmentKindsAndAnswersPositions) {
  RUN_WITH_VARIABLES({"TYPE_DUMP", "XMLUI"});
  Fill();
  box->SetVerticalAttachment(0, TopOrLeft, a);
  box->SetVerticalAttachment(7, BottomOrRightRelative, a);
  box->LayOut();
  // In this mode the answer is the position of the tab, 40 for the width of a, and not its index
  // 7. Asking for BottomOrRight also finds the relative attachment.
  EXPECT_EQ(box->GetVerticalTabIndex(a, BottomOrRight), 40);
  EXPECT_THAT(KYTIDialogAttachInfo_var(a)->GetVerticalAttachments(), ElementsAre(TopOrLeft, BottomOrRightRelative));
}

class PlacingTest : public DialogBoxTest {};

// A field that the layout pushes beyond the coordinates a window can have is hidden, which takes its focus away; the
// host may delete the whole dialog box there, while the layout is still placing the children.
TEST_F(PlacingTest, ADialogBoxThatACallbackDeletesWhileItsChildrenArePlacedGoesQuietly) {
  auto* left = new KYTDlgEditor(dialog, "Left");
  auto* field = new KYTDlgEditor(dialog, "Field", KYTDlgEdtRichText);
  Show(*dialog);
  KYTDlgEditorProtected::SetFocus(field);
  Idle();
  ASSERT_EQ(GetFocus(), HandleOf(*field));
  // Empties itself when the dialog box dies. A second call would then delete null, which does
  // nothing, and only the count of calls would reveal it.
  const WeakRef<KYTDialog> box(dialog);
  int calls = 0;
  dialog->AddCallback(field, field->GetEditFocusOutNotification(), [&] {
    ++calls;
    delete box.Get();
  });

  left->SetVisibleTextWidth(6000);
  dialog->GetLetterObject()->RequestUpdateLayout();
  Idle();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(box);
}

}  // namespace
}  // namespace wexlorn::test
