// The model of a multi-column list, before any window exists.

#include <numeric>

#include <commctrl.h>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/NotificationLog.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Works on lists in a dialog that most tests never show, so the answers come from the model alone.
// A line is the number under which a cell was stored, and a row is its place on display; sorting
// changes rows but not lines.
class MultiListModelTest : public DialogBoxTest {
 protected:
  KYTDlgMultiList* Make(KYTULONG64 style = 0) { return new KYTDlgMultiList(dialog, "List", style); }

  static void Fill(KYTDlgMultiList& list, int column, std::initializer_list<const char*> texts) {
    for (const char* text : texts) list.SetColumnItem(column, KYTUnicodeString(text));
  }

  static std::string Text(const KYTDlgMultiList& list, int column, int line) {
    // The dash marks a cell that was not read: GetColumnItem leaves the text alone when it has
    // none to give, while an empty cell answers with an empty string.
    KYTUnicodeString text("-");
    list.GetColumnItem(column, text, line);
    return std::string(text.Utf8());
  }

  /// The texts of a column in the order of the displayed rows.
  static std::vector<std::string> Shown(KYTDlgMultiList& list, int column = 0) {
    std::vector<std::string> shown;
    for (int row = 0; row < list.GetLineCount(); ++row) {
      const int line = KYTDlgMultiListProtected::GetOriginalRowIndex(&list, row);
      shown.push_back(Text(list, column, line));
    }
    return shown;
  }

  static std::vector<int> Selected(const KYTDlgMultiList& list) {
    // One place more than the list has lines, so an answer with too many entries would show, and
    // data() points at real storage even for an empty list. The vector is then cut to the count
    // that GetSelect returns.
    std::vector<int> lines(static_cast<size_t>(list.GetLineCount()) + 1, -1);
    lines.resize(static_cast<size_t>(list.GetSelect(lines.data(), static_cast<int>(lines.size()))));
    return lines;
  }
};

TEST_F(MultiListModelTest, FillingAColumnGrowsOnlyThatColumnAndAppendsPastTheEnd) {
  auto* list = Make();
  const KYTUnicodeString three[] = {"x", "y", "z"};
  // Filling column 2 alone creates the columns before it, but its three cells don't add to the
  // line count.
  list->SetColumnItems(2, three, 3, 0, 0);
  EXPECT_EQ(list->GetColumnCount(), 3);
  EXPECT_EQ(list->GetLineCount(), 0);
  EXPECT_EQ(list->GetColumnVisibility(1), 2U);

  auto* other = Make();
  Fill(*other, 0, {"a", "b"});
  other->SetColumnItem(0, "x", 5, 0);
  EXPECT_EQ(other->GetLineCount(), 3);
  EXPECT_EQ(Text(*other, 0, 2), "x");
  EXPECT_EQ(Text(*other, 0, 99), "x") << "a line past the end reads the last cell";

  auto* padded = Make(l_KYTDlgMultiList::kPaddedLines);
  Fill(*padded, 0, {"a", "b"});
  padded->SetColumnItem(0, "x", 5, 0);
  EXPECT_EQ(padded->GetLineCount(), 6);
  EXPECT_EQ(Text(*padded, 0, 4), "");
  EXPECT_EQ(Text(*padded, 0, 5), "x");
  EXPECT_EQ(Text(*padded, 0, 99), "-");

  other->SetColumnItem(0, "first", 0, KYTDlgDataAdd);
  other->SetColumnItem(0, "B", 2, KYTDlgDataModify);
  EXPECT_EQ(Text(*other, 0, 0), "first");
  EXPECT_EQ(Text(*other, 0, 1), "a");
  EXPECT_EQ(Text(*other, 0, 2), "B");
}

TEST_F(MultiListModelTest, ClearLineTakesIndicesAsTheyWereBeforeTheCall) {
  auto* list = Make();
  Fill(*list, 0, {"l0", "l1", "l2", "l3", "l4"});
  int lines[] = {1, 1, 3, 42, -1};
  list->ClearLine(lines, 5);
  EXPECT_EQ(list->GetLineCount(), 3);
  EXPECT_EQ(Text(*list, 0, 0), "l0");
  EXPECT_EQ(Text(*list, 0, 1), "l2");
  EXPECT_EQ(Text(*list, 0, 2), "l4");
}

TEST_F(MultiListModelTest, ReorderColumnsMovesOnlyAWholePermutationAndKeepsTheSelection) {
  auto* list = Make(KYTDlgLstMultisel);
  Fill(*list, 0, {"a0", "a1", "a2"});
  Fill(*list, 1, {"b0", "b1", "b2"});
  Fill(*list, 2, {"c0", "c1", "c2"});
  int selected[] = {0, 2};
  list->SetSelect(selected, 2);

  // An entry says where the column at its position goes, counted from the list's first column. The
  // cases act on the same list in turn: {1, 0} turns a, b, c into b, a, c, and {1, 2, 0} then
  // sends b to 1, a to 2 and c to 0. An order that isn't a permutation of the moved columns
  // changes nothing.
  const struct {
    std::vector<int> order;
    int start;
    const char* column0;
  } cases[] = {
      {{1, 1, 2}, 0, "a0"},  // a column twice
      {{0, 5, 1}, 0, "a0"},  // outside the list
      {{0}, 1, "a0"},        // outside the moved columns
      {{1, 0}, 0, "b0"},    {{1, 2, 0}, 0, "c0"},
  };
  for (const auto& [order, start, column0] : cases) {
    std::vector<int> copy = order;
    list->ReorderColumns(copy.data(), static_cast<int>(copy.size()), start);
    EXPECT_EQ(Text(*list, 0, 0), column0) << "start " << start;
    EXPECT_THAT(Selected(*list), ElementsAre(0, 2));
    EXPECT_EQ(list->GetSelectCount(), 2);
  }
  EXPECT_EQ(Text(*list, 1, 1), "b1");
  EXPECT_EQ(Text(*list, 2, 2), "a2");
}

TEST_F(MultiListModelTest, OnTheOlderImagePathAnIconLargerThanARowIsNotShown) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"});
  // Checks that the variable took effect, since the size limit tested here belongs to the older
  // path only.
  ASSERT_FALSE(l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated());
  auto* list = Make();
  list->SetColumnItem(0, "locked", "CheckLock");
  list->SetColumnItem(0, "background", "I_LookClientMDIBackground");
  const auto* letter = static_cast<l_KYTDlgMultiList*>(list->GetLetterObject());

  // GetListItem takes the row first and the column second, the other way round from SetColumnItem
  // and Text.
  const ListItem* small = letter->GetListItem(0, 0);
  ASSERT_NE(small->GetIcon(), nullptr);
  EXPECT_EQ(small->GetIconWidth(), 16);
  const ListItem* large = letter->GetListItem(1, 0);
  EXPECT_EQ(large->GetIcon(), nullptr);
  EXPECT_EQ(large->GetIconWidth(), 0);
  EXPECT_TRUE(large->IsIconic()) << "the name stays, for the sort by icons";
}

TEST_F(MultiListModelTest, SortingOrdersTextsNumbersAndIconsAndReversesOnTheSecondCall) {
  auto* list = Make();
  Fill(*list, 0, {"b", "a", "c"});
  list->SortColumn(0);
  EXPECT_THAT(Shown(*list), ElementsAre("a", "b", "c"));
  list->SortColumn(0);
  EXPECT_THAT(Shown(*list), ElementsAre("c", "b", "a"));

  auto* numbers = Make();
  Fill(*numbers, 0, {"10", "-2.5", ""});
  numbers->SetColumnSortMethod(0, KYTDlgLstNumericSort);
  numbers->SortColumn(0);
  EXPECT_THAT(Shown(*numbers), ElementsAre("", "-2.5", "10"));
  EXPECT_EQ(KYTDlgMultiListProtected::GetSortedRowIndex(numbers, 0), 2);
  // The comparisons that take two pointers ask the list sorted last.
  const int ten = 0;
  const int none = 2;
  // The pointers lead to line numbers and not to texts, so the comparison needs a list to look
  // them up in: 10 against the empty cell gives 1.
  EXPECT_EQ(l_KYTDlgMultiList::sortcolumnNUM(&ten, &none), 1);
  EXPECT_EQ(l_KYTDlgMultiList::sortcolumnABC(&ten, &ten), 0);
  // Deleting the list must also clear the shared note of which list was sorted last, or the next
  // comparison would read freed memory.
  delete numbers;
  EXPECT_EQ(l_KYTDlgMultiList::sortcolumnNUM(&ten, &none), 0) << "no list is being sorted any more";

  auto* icons = Make();
  icons->SetColumnItem(0, "", "z");
  icons->SetColumnItem(0, "", "y");
  icons->SortColumn(0);
  EXPECT_THAT(Shown(*icons, 0), ElementsAre("", ""));
  EXPECT_EQ(KYTDlgMultiListProtected::GetOriginalRowIndex(icons, 0), 1);

  auto* empty = Make();
  empty->SortColumn(0);
  EXPECT_EQ(KYTDlgMultiListProtected::GetOriginalRowIndex(empty, 0), -1);
}

// Ignores its arguments and answers 0, 1, -1 in a cycle, so the same pair can compare differently
// from one call to the next.
int Contrary(KYTUnicodeString, KYTUnicodeString) {
  static int calls = 0;
  return (++calls % 3) - 1;
}

// Such a comparison is undefined behaviour for std::sort, so the list's own sorting has to cope
// with it: it must end, and rows 0 to 499 must still show each line exactly once.
TEST_F(MultiListModelTest, AnInconsistentComparisonStillEndsWithEveryLineShownOnce) {
  auto* list = Make();
  for (int line = 0; line < 500; ++line) list->SetColumnItem(0, KYTUnicodeString(std::to_string(line % 37)));
  list->SetColumnSortMethod(0, KYTDlgLstUserSort, Contrary);
  list->SortColumn(0);
  std::vector<int> rows;
  for (int row = 0; row < 500; ++row) rows.push_back(KYTDlgMultiListProtected::GetOriginalRowIndex(list, row));
  std::sort(rows.begin(), rows.end());
  std::vector<int> all(500);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_THAT(rows, ElementsAreArray(all));
}

TEST_F(MultiListModelTest, TheSelectFormsAnswerAsTheirContractsSay) {
  auto* single = Make();
  Fill(*single, 0, {"a", "b", "c"});
  NotificationLog log(*single);
  int outside[] = {5};
  EXPECT_EQ(single->SetSelect(outside, 1, 1), 0);
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgListSelectNotification"));
  int two[] = {2, 0};
  // A list with single selection takes only the first of the two lines, 2, and reports one.
  EXPECT_EQ(single->SetSelect(two, 2), 1);
  EXPECT_THAT(Selected(*single), ElementsAre(2));

  auto* multiple = Make(KYTDlgLstMultisel);
  Fill(*multiple, 0, {"a", "b", "a", "c"});
  KYTUnicodeString texts[] = {"a", "c"};
  EXPECT_EQ(multiple->SetSelect(0, texts, 2), 3);
  int lines[2] = {};
  EXPECT_EQ(multiple->GetSelect(lines, 2), 2);
  KYTUnicodeString copied[2];
  // The two forms count differently when the buffer is too small: by line the answer is the number
  // written, 2, while by text it is the number selected, 3, of which only two fit.
  EXPECT_EQ(multiple->GetSelect(0, copied, 2), 3);
  EXPECT_EQ(multiple->IsSelect(0, KYTUnicodeString("c")), 1);
  // Read-only mode clears the selection and then refuses a new one.
  multiple->SetReadOnlyMode(1);
  EXPECT_EQ(multiple->GetSelectCount(), 0);
  EXPECT_EQ(multiple->SetSelect(0, texts, 1), 0);
}

TEST_F(MultiListModelTest, ADeletedListLeavesItsPartnersWhichStillSort) {
  auto* left = Make();
  auto* right = Make();
  Fill(*left, 0, {"b", "a", "c"});
  Fill(*right, 0, {"x", "y", "z"});
  left->Synchronize(right);
  left->SortColumn(0);
  EXPECT_THAT(Shown(*right), ElementsAre("y", "x", "z"));
  // The deleted list must be taken out of its partner's links, because the sort that follows goes
  // through the partners that are left.
  delete left;
  right->SortColumn(0);
  EXPECT_THAT(Shown(*right), ElementsAre("x", "y", "z"));

  auto* shorter = Make();
  Fill(*shorter, 0, {"q"});
  // The order of three lines reaches a list with only one, which must show its own line and
  // nothing beyond it.
  right->Synchronize(shorter);
  right->SortColumn(0);
  EXPECT_THAT(Shown(*shorter), ElementsAre("q"));
}

TEST_F(MultiListModelTest, EditabilityAndTooltipsFollowTheirRows) {
  auto* list = Make();
  Fill(*list, 0, {"b", "a"});
  EXPECT_EQ(KYTDlgMultiListProtected::IsCellEditable(list, 1, 0), 1);
  list->SetRowEditable(1, 0);
  EXPECT_EQ(KYTDlgMultiListProtected::IsCellEditable(list, 1, 0), 0);
  EXPECT_EQ(KYTDlgMultiListProtected::IsCellEditable(list, 0, 0), 1);
  // Making the column editable overrides the flag set on row 1 before, so the later call wins.
  list->SetColumnEditable(0, 1);
  EXPECT_EQ(KYTDlgMultiListProtected::IsCellEditable(list, 1, 0), 1);
  EXPECT_EQ(KYTDlgMultiListProtected::IsCellEditable(list, 1, 7), 1) << "a column outside the list counts as editable";

  list->SortColumn(0);
  SetTooltipOnMultiListCell(list, 0, 0, "first row");
  auto* letter = static_cast<l_KYTDlgMultiList*>(list->GetLetterObject());
  EXPECT_EQ(letter->GetListItem(0, 0)->GetTooltip(), KYTUnicodeString("first row"));
  EXPECT_EQ(letter->GetListItem(0, 0)->GetText(), KYTUnicodeString("a"));
  list->SetColumnItem(0, "z");
  ASSERT_NE(letter->GetListItem(2, 0), nullptr) << "a row that the order does not reach yet shows its own line";
  EXPECT_EQ(letter->GetListItem(2, 0)->GetText(), KYTUnicodeString("z"));

  // A list without a parent must still answer with a defined value.
  KYTDlgMultiList stub(nullptr, "Stub");
  EXPECT_EQ(stub.GetTitlesVisibility(), 4U);
}

TEST_F(MultiListModelTest, ACellKeepsItsSelectionAndItsTooltipAsLinesMoveAndWhenCopied) {
  auto* list = Make(KYTDlgLstMultisel);
  Fill(*list, 0, {"a", "b", "c"});
  // One tooltip is set before the selection and one after it, so neither call may wipe out what
  // the other stored in the cell.
  SetTooltipOnMultiListCell(list, 1, 0, "tip");
  int selected[] = {1, 2};
  list->SetSelect(selected, 2);
  SetTooltipOnMultiListCell(list, 2, 0, "later tip");

  list->SetColumnItem(0, KYTUnicodeString("new"), 0, 0UL);
  EXPECT_THAT(Selected(*list), ElementsAre(2, 3));
  int first = 0;
  list->ClearLine(&first, 1);
  EXPECT_THAT(Selected(*list), ElementsAre(1, 2));

  const auto* letter = static_cast<l_KYTDlgMultiList*>(list->GetLetterObject());
  const ListItem copy = *letter->GetListItem(1, 0);
  EXPECT_TRUE(copy.IsSelected());
  EXPECT_EQ(copy.GetTooltip(), KYTUnicodeString("tip"));
  EXPECT_EQ(letter->GetListItem(2, 0)->GetTooltip(), KYTUnicodeString("later tip"));
  EXPECT_FALSE(letter->GetListItem(0, 0)->IsSelected());
  EXPECT_TRUE(letter->GetListItem(0, 0)->GetTooltip().IsEmpty());
}

TEST_F(MultiListModelTest, ColumnsAndLinesFarBeyondTheListAreIgnored) {
  auto* list = Make();
  Fill(*list, 0, {"a"});
  // For INT_MAX, even the usual index plus one would overflow an int, so these calls must be
  // turned away before any size is worked out or storage grown.
  list->SetRowEditable(INT_MAX, 0);
  list->SetColumnEditable(INT_MAX, 1);
  list->SetColumnTextWidth(INT_MAX, 5);
  list->SetColumnPixelWidth(INT_MAX, 5);
  list->SetColumnVisibility(INT_MAX, KYTDlgHide);
  list->SetColumnSortMethod(INT_MAX, KYTDlgLstNumericSort);
  EXPECT_EQ(list->SetColumnItem(INT_MAX, "far"), 0);
  EXPECT_EQ(list->GetColumnCount(), 1);
  EXPECT_EQ(list->GetLineCount(), 1);

  list->SetRowEditable(3, 0);
  Fill(*list, 0, {"b", "c", "d"});
  EXPECT_EQ(KYTDlgMultiListProtected::IsCellEditable(list, 3, 0), 0) << "a line may still be flagged before it exists";
}

// A column is as wide as its widest cell, each cell counting its own icon: a wide text without icon adds none.
TEST_F(MultiListModelTest, ABuiltColumnCountsTheIconOfEachCellWithThatCellAlone) {
  auto* list = Make();
  list->SetColumnItem(0, "WWWWWWWWWW");
  list->SetColumnItem(0, "a", "I_LookOrderUp");
  Show(*dialog);
  const int text =
      static_cast<int>(SendMessageW(HandleOf(*list), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(L"WWWWWWWWWW")));
  EXPECT_EQ(list->GetColumnPixelWidth(0), text + 12);
  // The native rows mark the cells whose icon the row drawing draws.
  for (const int row : {0, 1}) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    SendMessageW(HandleOf(*list), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, row == 1 ? 0 : -1) << row;
  }
}

// Selecting every line leaves the focus on the row of the last, as selecting them one by one does.
TEST_F(MultiListModelTest, SelectingEveryLineLeavesTheFocusOnTheLastLinesRow) {
  auto* list = Make(KYTDlgLstMultisel);
  Fill(*list, 0, {"b", "c", "a"});
  Show(*dialog);
  list->SortColumn(0);
  int all[] = {0, 1, 2};
  list->SetSelect(all, 3);
  Idle();
  EXPECT_EQ(SendMessageW(HandleOf(*list), LVM_GETSELECTEDCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(HandleOf(*list), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 0)
      << "line 2, a, shows on the first row";
}

TEST_F(MultiListModelTest, ColumnsAsWideAsTheHostAsksBeyondTheWidestTotalAreHidden) {
  auto* list = Make();
  for (int column = 0; column < 3; ++column) {
    Fill(*list, column, {"a"});
    // Adding up widths of INT_MAX would overflow an int, so the total has to be worked out without
    // that. The cell added to the same column gives the list contents to measure.
    list->SetColumnPixelWidth(column, INT_MAX);
  }
  Show(*dialog);
  for (int column = 0; column < 3; ++column) EXPECT_EQ(list->GetColumnVisibility(column), KYTDlgHide) << column;
}

// Only a change of contents measures the columns, so a list built with titles alone keeps what its host asked for.
TEST_F(MultiListModelTest, ColumnsSizedByTheHostOfAListBuiltWithoutLinesStayShownWhateverTheirTotal) {
  auto* list = Make();
  KYTUnicodeString titles[] = {"A", "B"};
  list->SetColumnTitles(2, titles);
  // Together 40,000 pixels. The native control is asked as well below, so the width must have
  // reached the window and not only the model.
  for (int column = 0; column < 2; ++column) list->SetColumnPixelWidth(column, 20'000);
  Show(*dialog);
  for (int column = 0; column < 2; ++column) {
    EXPECT_EQ(list->GetColumnVisibility(column), 2U) << column;
    EXPECT_EQ(SendMessageW(HandleOf(*list), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0), 20'000) << column;
  }
}

// The system cannot show the scroll bar of a list too low for it, and Wine reports no such bar: the rule is asked
// alone.
TEST(MultiListScrollBarRule, OnlyAOneLineListOfTheHostDialogsGrowsAndOnlyForABarOffScreen) {
  // One call of the rule with the answer expected. From the third case on, a case differs from the
  // first in one input only, so a failure points to the condition that broke: the dialog's name,
  // the number of lines, the flag, or the state of the bar.
  struct Case {
    const char* dialog;
    int lines;
    bool withoutBar;
    DWORD state;
    bool grows;
  };
  const Case cases[] = {
      {"PropertyDialog", 1, true, STATE_SYSTEM_OFFSCREEN, true},
      {"FilterDialog", 1, true, STATE_SYSTEM_OFFSCREEN, true},
      {"Other", 1, true, STATE_SYSTEM_OFFSCREEN, false},
      {"PropertyDialog", 2, true, STATE_SYSTEM_OFFSCREEN, false},
      {"PropertyDialog", 1, false, STATE_SYSTEM_OFFSCREEN, false},
      {"PropertyDialog", 1, true, 0, false},
      {"PropertyDialog", 1, true, STATE_SYSTEM_INVISIBLE, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(l_KYTDlgMultiList::GrowsForScrollBar(c.dialog, c.lines, c.withoutBar, c.state), c.grows)
        << c.dialog << " " << c.lines << " " << c.withoutBar << " " << c.state;
  }
}

}  // namespace
}  // namespace wexlorn::test
