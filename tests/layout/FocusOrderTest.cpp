/*
 * Tests where the Tab key takes the focus and how a container scrolls to keep the focused control
 * visible. Buttons are put into grid cells, the dialog box is shown, one button gets the focus,
 * and the keyboard is then driven for a full round. The names collected on the way are compared
 * with the expected order. The scrolling tests set the focus directly and compare window
 * rectangles on screen.
 */
#include "tests/layout/LayoutTest.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/layout/KYTDlgContainer.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/layout/KYTDlgTabContainer.h"
#include "wexlorn/layout/l_KYTDlgContainer.h"

namespace wexlorn::test {
namespace {

class FocusOrderTest : public DialogBoxTest {
 protected:
  FocusOrderTest() : DialogBoxTest(KYTDlgGridLayout) {}

  static KYTDlgPushButton* Put(KYTDialog* father, int row, int column, const char* title, KYTULONG64 style = 0) {
    // The title also serves as the name of the button, which is what Round collects.
    auto* button = new KYTDlgPushButton(father, title, style);
    button->SetTitle(title);
    button->SetGridConstraints(static_cast<short>(row), static_cast<short>(column), 1, 1, KYTDlgGrid4Sides);
    return button;
  }

  /// The titles of the buttons that Tab reaches from the focused one, in order, until it comes back.
  std::vector<std::string> Round() const {
    std::vector<std::string> visited;
    const HWND start = GetFocus();
    // The key is pressed before anything is recorded, so the starting button comes last in the
    // list. The caller must have set the focus first. If it never returns to the start, the loop
    // ends after 20 stops, and a window without a letter is noted as "?".
    do {
      keyboard.Press(VK_TAB);
      const l_KYTDialog* letter = LetterLink::LetterOf(GetFocus());
      visited.push_back(letter ? letter->GetName().c_str() : "?");
    } while (GetFocus() != start && visited.size() < 20);
    return visited;
  }
};

TEST_F(FocusOrderTest, TabGoesByRowsAndThenFromLeftToRightWhateverTheOrderOfCreation) {
  Put(dialog, 1, 1, "D");
  Put(dialog, 1, 0, "C");
  Put(dialog, 0, 1, "B");
  KYTDlgPushButton* first = Put(dialog, 0, 0, "A");
  Put(dialog, 2, 0, "Hidden")->SetVisibility(KYTDlgHide);
  Put(dialog, 2, 1, "Disabled", KYTDlgDisable);
  Show(*dialog);
  SetFocus(HandleOf(*first));
  // The creation order was D, C, B, A, while the round follows the cells row by row. The hidden
  // and the disabled button in the third row are passed over.
  EXPECT_THAT(Round(), testing::ElementsAre("B", "C", "D", "A"));
}

TEST_F(FocusOrderTest, TabPassesOverThePagesThatDoNotShow) {
  KYTDlgPushButton* before = Put(dialog, 0, 0, "Before");
  auto* tabs = new KYTDlgTabContainer(dialog, "Tabs");
  tabs->SetGridConstraints(1, 0, 1, 1, KYTDlgGrid4Sides);
  for (const char* name : {"One", "Two"}) {
    auto* page = new KYTDlgTabPage(tabs, name, KYTDlgGridLayout);
    page->SetTitle(name);
    Put(page, 0, 0, name);
  }
  Show(*dialog);
  SetFocus(HandleOf(*before));
  const std::vector<std::string> round = Round();
  // Only the presence of the pages' buttons is checked, so other stops of the round do not matter.
  EXPECT_THAT(round, testing::Contains("One"));
  EXPECT_THAT(round, testing::Not(testing::Contains("Two")));

  // Pages count from 0, so this selects "Two". The focus goes back to the button before the tabs,
  // so that the second round starts where the first did.
  tabs->SetSelectedPage(1, 0);
  Idle();
  SetFocus(HandleOf(*before));
  EXPECT_THAT(Round(), testing::AllOf(testing::Contains("Two"), testing::Not(testing::Contains("One"))));
}

TEST_F(FocusOrderTest, AControlThatTakesTheFocusIsScrolledIntoView) {
  auto* view = new KYTDlgContainer(dialog, "View");
  view->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  auto* content = new KYTDlgFrame(view, "Content", KYTDlgGridLayout | KYTDlgFraNoFrame);
  constexpr int kRows = 12;
  std::vector<KYTDlgPushButton*> buttons;
  for (int row = 0; row < kRows; ++row) buttons.push_back(Put(content, row, 0, "Row"));
  // The view is 80 high and 150 wide. Twelve rows would have less than 7 pixels each, so the last
  // button is out of sight at first.
  view->GetLetterObject()->SetRectDimensions(1, 1, 80, 150, false, true);
  Show(*dialog);

  const auto& container = static_cast<const l_KYTDlgContainer&>(*view->GetLetterObject());
  SetFocus(HandleOf(*buttons.back()));
  // Scrolling down gives the content a negative origin. The wait is needed because the scrolling
  // may follow the change of focus later.
  ASSERT_TRUE(WaitUntil([&] { return container.GetOrigin().y < 0; }));
  RECT shown;
  RECT area;
  GetWindowRect(HandleOf(*buttons.back()), &shown);
  GetWindowRect(HandleOf(*view), &area);
  EXPECT_LE(shown.bottom, area.bottom);
  EXPECT_GE(shown.top, area.top);

  SetFocus(HandleOf(*buttons.front()));
  // Going back to the first button must bring the content fully back to its start, not merely
  // somewhere near it.
  ASSERT_TRUE(WaitUntil([&] { return container.GetOrigin().y == 0; }));
}

TEST_F(FocusOrderTest, AControlWiderThanTheViewShowsFromItsLeftEdge) {
  auto* view = new KYTDlgContainer(dialog, "View");
  view->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  auto* content = new KYTDlgFrame(view, "Content", KYTDlgGridLayout | KYTDlgFraNoFrame);
  // This neighbour is itself wider than the view and pushes the second button out of sight to the
  // right, so focusing that one has to scroll sideways.
  Put(content, 0, 0, "A button wider than the whole view of its container, by far");
  KYTDlgPushButton* wide = Put(content, 0, 1, "Another button wider than the whole view of its container");
  view->GetLetterObject()->SetRectDimensions(1, 1, 80, 150, false, true);
  Show(*dialog);

  const auto& container = static_cast<const l_KYTDlgContainer&>(*view->GetLetterObject());
  SetFocus(HandleOf(*wide));
  ASSERT_TRUE(WaitUntil([&] { return container.GetOrigin().x < 0; }));
  RECT shown;
  RECT area;
  GetWindowRect(HandleOf(*wide), &shown);
  GetWindowRect(HandleOf(*view), &area);
  // The button cannot fit into 150 pixels, so one end has to be cut off. Aligning the left edges
  // keeps the beginning of its title readable.
  EXPECT_EQ(shown.left, area.left);
}

}  // namespace
}  // namespace wexlorn::test
