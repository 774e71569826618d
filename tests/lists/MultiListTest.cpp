// A multi-column list on the screen, driven by real input.

#include <commctrl.h>

#include <utility>

#include "platform/wnd/CFrameWnd.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/Input.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/bars/KYTDlgMenuItem.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"
#include "wexlorn/replay/Payload.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Thread id 0 makes GetGUIThreadInfo look at the foreground thread. The call fails unless cbSize
// is set beforehand, and a failed call counts as no menu.
bool InMenu() {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(0, &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

constexpr const char* kColumnActivate = "KYTDlgListColumnActivateNotification";
constexpr const char* kCellModify = "KYTDlgListCellModifyNotification";
constexpr const char* kSelect = "KYTDlgListSelectNotification";

/// The left of a cell's label, where a click selects its line.
Place Row(const KYTDlgMultiList& list, int row, int column = 0) {
  // LVM_GETSUBITEMRECT reads its question from the rectangle it fills: top carries the column and
  // left the part wanted. Both must be set before the call, which then overwrites them with client
  // coordinates. A label from y 20 to y 40 gives a point at y 30, 6 pixels in from its left edge.
  RECT cell{};
  cell.top = column;
  cell.left = LVIR_LABEL;
  SendMessageW(HandleOf(list), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
  return Place(list, POINT{cell.left + 6, (cell.top + cell.bottom) / 2});
}

// The tests tell a line from a row. A line is an index in the model, in the order of insertion,
// and stays with its texts when the list is sorted; a row is a position in the native list. The
// helpers here that read texts take rows and ask the native window, so what they return is what is
// displayed, not what the model holds.
class MultiListTest : public DialogBoxTest {
 protected:
  // The second column stores the number of the line as its text, so it identifies a line wherever
  // sorting puts it: {"b", "a", "c"} becomes b/0, a/1, c/2. The row argument is the grid row in
  // the dialog, which lets a test stack several lists without overlap.
  KYTDlgMultiList* MakeList(const char* name, KYTULONG64 style, std::initializer_list<const char*> texts, int row = 0) {
    auto* list = new KYTDlgMultiList(dialog, name, style);
    KYTUnicodeString titles[] = {"Name", "Size"};
    list->SetColumnTitles(2, titles);
    int line = 0;
    for (const char* text : texts) {
      list->SetColumnItem(0, KYTUnicodeString(text));
      list->SetColumnItem(1, KYTUnicodeString(std::to_string(line++)));
    }
    // Four visible lines leave an empty strip under three entries and make a list of twelve
    // scroll; tests below depend on both.
    list->SetVisibleLineCount(4);
    list->SetGridConstraints(0, static_cast<short>(row), 1, 1, KYTDlgGrid4Sides);
    return list;
  }

  /// What the native list shows on a row, as it asks for it.
  static std::string RowText(const KYTDlgMultiList& list, int row, int column = 0) {
    // The buffer takes 63 characters and the terminator; a longer text would come back cut.
    wchar_t buffer[64] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = 64;
    SendMessageW(HandleOf(list), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return std::string(KYTUnicodeString(buffer).Utf8());
  }

  // Reads the first column from the top row down, so that comparing the result with a vector
  // checks both the content and the order shown.
  static std::vector<std::string> Rows(const KYTDlgMultiList& list) {
    std::vector<std::string> rows;
    const int count = static_cast<int>(SendMessageW(HandleOf(list), LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) rows.push_back(RowText(list, row));
    return rows;
  }

  // The titles belong to the header, a child window of the list, and HDM_GETITEMRECT answers in
  // the header's coordinates. The place is therefore built on the header; built on the list, it
  // would be measured from the wrong origin.
  static Place Title(const KYTDlgMultiList& list, int column) {
    const HWND header = reinterpret_cast<HWND>(SendMessageW(HandleOf(list), LVM_GETHEADER, 0, 0));
    RECT item{};
    SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    return Place(header, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
  }

  static int TopRow(const KYTDlgMultiList& list) {
    return static_cast<int>(SendMessageW(HandleOf(list), LVM_GETTOPINDEX, 0, 0));
  }
};

TEST_F(MultiListTest, TitleClicksSortAnAutoSortListAndTheSelectedLineStays) {
  auto* list = MakeList("Files", KYTDlgLstAutoSort, {"b", "a", "c"});
  Show(*dialog);
  NotificationLog log(*list);
  EXPECT_THAT(Rows(*list), ElementsAre("b", "a", "c"));

  mouse.Click(Title(*list, 0));
  // The first click sorts in ascending order and the second, further down, in descending order.
  // Both waits compare all the rows, so a partly refreshed list does not pass.
  ASSERT_TRUE(WaitUntil([&] { return Rows(*list) == std::vector<std::string>{"a", "b", "c"}; }));
  EXPECT_THAT(log.Take(), Contains(kColumnActivate));
  EXPECT_EQ(RowText(*list, 0, 1), "1") << "the other columns follow";

  mouse.Click(Row(*list, 0));
  ASSERT_TRUE(WaitUntil([&] { return list->IsSelect(1) == 1; }));
  EXPECT_THAT(log.Take(), Contains(kSelect));
  EXPECT_EQ(list->GetSelectCount(), 1);

  mouse.Click(Title(*list, 0));
  ASSERT_TRUE(WaitUntil([&] { return Rows(*list) == std::vector<std::string>{"c", "b", "a"}; }));
  EXPECT_EQ(list->IsSelect(1), 1);
  EXPECT_EQ(list->GetSelectCount(), 1);
  EXPECT_NE(SendMessageW(HandleOf(*list), LVM_GETITEMSTATE, 2, LVIS_SELECTED) & LVIS_SELECTED, 0)
      << "line 1 now shows on the last row";
}

// The rows show what the last update gave them: a change shows whole at the next one, never row by row before it,
// and the selected line is selected again on whichever row then shows it.
TEST_F(MultiListTest, ChangesReachTheRowsAtTheUpdateAndTheSelectionStaysWithItsLines) {
  struct Case {
    const char* change;
    void (*apply)(KYTDlgMultiList&);
    std::vector<std::string> after;
    int selectedRow;  ///< Where line 0, "b", shows afterwards.
  };
  const Case cases[] = {
      {"sort", [](KYTDlgMultiList& list) { list.SortColumn(0); }, {"a", "b", "c"}, 1},
      {"deletion", [](KYTDlgMultiList& list) { list.ClearLine(1); }, {"b", "c"}, 0},
      {"new text", [](KYTDlgMultiList& list) { list.SetColumnItem(0, "z", 1); }, {"b", "z", "c"}, 0},
  };
  std::vector<KYTDlgMultiList*> lists;
  // One list per case, each in its own grid row, so that no change starts from what another left
  // behind. The bound must equal the number of cases, since the loop below indexes the lists by
  // case.
  for (short row = 0; row < 3; ++row) lists.push_back(MakeList("Files", 0, {"b", "a", "c"}, row));
  Show(*dialog);
  for (size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].change);
    KYTDlgMultiList& list = *lists[k];
    int first = 0;
    list.SetSelect(&first, 1);
    // Lets the selection reach the native list first, so that the update seen afterwards belongs
    // to the change alone.
    Idle();

    cases[k].apply(list);
    // Must follow the change directly: reading the rows sends messages within the thread and
    // handles none that are queued, whereas the wait below gives the update its turn.
    EXPECT_THAT(Rows(list), ElementsAre("b", "a", "c")) << "nothing shows before the update";
    ASSERT_TRUE(WaitUntil([&] { return Rows(list) == cases[k].after; }));
    const HWND native = HandleOf(list);
    // Searching from -1 includes row 0. Together with the count of 1, this shows that the old row
    // did not stay selected beside the new one.
    EXPECT_EQ(SendMessageW(native, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), cases[k].selectedRow);
    EXPECT_EQ(SendMessageW(native, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  }
}

TEST_F(MultiListTest, AColumnTakesTheWidthOfItsWidestTextBehindThousandsOfLongerButNarrowerOnes) {
  auto* list = new KYTDlgMultiList(dialog, "Names", 0);
  // Ten W are wider than twenty i in a proportional font, though half as many characters. A width
  // chosen by length, or from the first lines alone, would miss this text, which comes last at
  // index 2500.
  const std::wstring wide(10, L'W');
  std::vector<KYTUnicodeString> texts(2500, KYTUnicodeString(std::wstring(20, L'i')));
  texts.emplace_back(wide);
  list->SetColumnItems(0, texts.data(), static_cast<int>(texts.size()));
  Show(*dialog);

  const HWND native = HandleOf(*list);
  const HDC dc = GetDC(native);
  // A fresh device context holds the system font, so the list's own font has to be selected for
  // the measured width to be comparable. The previous font goes back in before the context is
  // released.
  const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(native, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(dc, before);
  ReleaseDC(native, dc);
  // Strictly greater, because the column needs some margin around the text; a width equal to the
  // bare text would not pass.
  EXPECT_GT(SendMessageW(native, LVM_GETCOLUMNWIDTH, 0, 0), size.cx);
}

TEST_F(MultiListTest, AListThatLosesTheKeysLeavesItsMainWindowWithoutActiveView) {
  auto* main = new KYTDlgDocument(application.get(), "Main");
  auto* list = new KYTDlgMultiList(main, "Files", 0);
  auto* other = new KYTDlgMultiList(main, "Others", 0);
  Show(*main);
  CFrameWnd* frame = CFrameWnd::ParentFrameOf(HandleOf(*list));
  ASSERT_NE(frame, nullptr);
  // The list gets both the focus and the role of active view, and the check before the focus moves
  // on proves that there was a view to lose. Without it, a frame that never had one would pass
  // too.
  SetFocus(HandleOf(*list));
  frame->SetActiveView(CWnd::FromHandlePermanent(HandleOf(*list)));
  ASSERT_NE(frame->GetActiveView(), nullptr);
  SetFocus(HandleOf(*other));
  EXPECT_EQ(frame->GetActiveView(), nullptr);
  // This window is separate from the dialog that the other tests build on, so the test deletes it
  // itself.
  delete main;
}

TEST_F(MultiListTest, OnTheOlderImagePathTheSortedTitleShowsItsArrowAsABitmapOfTheScreen) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"});
  // Confirms that the variable took effect; otherwise the checks below would examine the arrow of
  // the other image path.
  ASSERT_FALSE(l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated());
  auto* list = MakeList("Files", KYTDlgLstAutoSort, {"b", "a", "c"});
  Show(*dialog);
  mouse.Click(Title(*list, 0));
  const HWND header = reinterpret_cast<HWND>(SendMessageW(HandleOf(*list), LVM_GETHEADER, 0, 0));
  HDITEMW item{};
  item.mask = HDI_FORMAT | HDI_BITMAP;
  // The arrow comes with the sort that the click starts, so the header item is asked again until
  // its format carries HDF_BITMAP. Before that, hbm holds no bitmap to inspect.
  ASSERT_TRUE(WaitUntil([&] {
    SendMessageW(header, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return (item.fmt & HDF_BITMAP) != 0;
  }));
  BITMAP bitmap{};
  // GetObjectW returns the number of bytes it filled in. For a DIB section bmBits would point to
  // the pixels; for a device-dependent bitmap it is null, which is how the two are told apart
  // here.
  ASSERT_EQ(GetObjectW(item.hbm, sizeof(bitmap), &bitmap), static_cast<int>(sizeof(bitmap)));
  EXPECT_EQ(bitmap.bmBits, nullptr) << "a device-dependent bitmap has no pixels of its own in reach";
  EXPECT_GT(bitmap.bmWidth, 0);
}

TEST_F(MultiListTest, TheDividerOfAHiddenColumnOffersNoResizing) {
  auto* list = MakeList("Files", 0, {"b", "a", "c"});
  list->SetColumnVisibility(1, 4);
  Show(*dialog);
  const HWND header = reinterpret_cast<HWND>(SendMessageW(HandleOf(*list), LVM_GETHEADER, 0, 0));
  // The hidden column keeps its place in the header with a width of 0, so its divider falls on the
  // right edge of the first column.
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(HandleOf(*list), LVM_GETCOLUMNWIDTH, 1, 0) == 0; }));
  RECT first{};
  SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  // One pixel to the right of the first column's edge is on the side of the hidden column: with an
  // edge at 100, the pointer goes to 101.
  mouse.MoveTo(Place(header, POINT{first.right + 1, (first.top + first.bottom) / 2}));

  // The header chooses its cursor from where the pointer is, so the move has to come first.
  // Sending WM_SETCURSOR directly makes it choose at once, before GetCursor is read.
  SendMessageW(header, WM_SETCURSOR, reinterpret_cast<WPARAM>(header), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  // System cursors are shared, so loading the arrow again yields the same handle and comparing
  // handles is enough.
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(MultiListTest, SynchronisedListsSortAndScrollTogetherUntilOneGoes) {
  // Twelve entries against four visible lines, so there is something to scroll. Sorted, they begin
  // with a, b and end with z.
  std::initializer_list<const char*> many = {"m", "c", "x", "a", "q", "b", "z", "k", "d", "e", "f", "g"};
  auto* left = MakeList("Left", KYTDlgLstAutoSort, many, 0);
  auto* right = MakeList("Right", KYTDlgLstAutoSort, many, 1);
  left->Synchronize(right);
  Show(*dialog);

  mouse.Click(Title(*left, 0));
  ASSERT_TRUE(WaitUntil([&] { return RowText(*right, 0) == "a"; }));
  EXPECT_EQ(RowText(*right, 1), "b");

  mouse.Scroll(Row(*left, 1), -1);
  // Requires the left list to have moved off row 0 as well; two lists that both stayed at the top
  // would otherwise count as scrolling together.
  ASSERT_TRUE(WaitUntil([&] { return TopRow(*left) > 0 && TopRow(*right) == TopRow(*left); }));
  EXPECT_EQ(right->GetFirstLine(), left->GetFirstLine());

  // The remaining list has to forget its partner: the clicks that follow sort it again, and a link
  // to the deleted list would be followed then.
  delete left;
  Idle();
  NotificationLog log(*right);
  mouse.Click(Title(*right, 0));
  // Waits until the first click is reported before making the second, so that two separate
  // activations are counted. The descending order they lead to shows "z" on row 0.
  ASSERT_TRUE(WaitUntil([&] { return log.Count(kColumnActivate) == 1; }));
  mouse.Click(Title(*right, 0));
  ASSERT_TRUE(WaitUntil([&] { return RowText(*right, 0) == "z"; }));
}

TEST_F(MultiListTest, EditingACellOfASortedListReportsTheLineAndEscapeStoresNothing) {
  auto* list = MakeList("Files", KYTDlgLstAutoSort, {"b", "a", "c"});
  list->SetColumnEditable(1, 1);
  Show(*dialog);
  list->SortColumn(0);
  list->SetColumnItem(1, "x", 0);  // shows again, in the sorted order
  Idle();
  NotificationLog log(*list);

  list->EditCell(2, 1);  // line 2, "c", on the last row
  // Keys go to the window that has the focus, so typing has to wait until the editor exists.
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(HandleOf(*list), LVM_GETEDITCONTROL, 0, 0) != 0; }));
  keyboard.Type(L"42");
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return log.Count(kCellModify) > 0; }));
  // Starting from -1, a value that GetModifiedCell left untouched could not be mistaken for a real
  // line or column.
  int line = -1;
  int column = -1;
  EXPECT_EQ(list->GetModifiedCell(line, column), 1);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(column, 1);
  KYTUnicodeString text;
  list->GetColumnItem(1, text, 2);
  EXPECT_EQ(text, KYTUnicodeString("42"));
  // Drops the report of the first edit, so that the check after Escape sees only what the second
  // one causes.
  log.Take();

  list->EditCell(0, 1);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(HandleOf(*list), LVM_GETEDITCONTROL, 0, 0) != 0; }));
  keyboard.Type(L"lost");
  keyboard.Press(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(HandleOf(*list), LVM_GETEDITCONTROL, 0, 0) == 0; }));
  // An absent notification cannot be waited for. Idling gives a late one time to arrive before the
  // log is checked.
  Idle();
  EXPECT_THAT(log.Take(), Not(Contains(kCellModify)));
  list->GetColumnItem(1, text, 0);
  EXPECT_EQ(text, KYTUnicodeString("x"));
}

// The native list drops its selection for the editor and selects the edited line at the end, and the model hears of
// both, so that a host reading the selection when the edit is reported finds the edited line.
TEST_F(MultiListTest, AnEditedLineIsTheSelectedOneWhenTheEditIsReported) {
  auto* list = MakeList("Files", KYTDlgLstMultisel, {"b", "a", "c"});
  Show(*dialog);
  int lines[] = {0, 1};
  list->SetSelect(lines, 2);
  Idle();
  // Stays empty until the report, which is what the wait below looks for. The callback makes room
  // for all three lines, then cuts the vector to the number GetSelect returns, so no -1 remains in
  // it.
  std::vector<int> selectedOnReport;
  dialog->AddCallback(list, list->GetListCellModifyNotification(), [&] {
    selectedOnReport.assign(3, -1);
    selectedOnReport.resize(static_cast<size_t>(list->GetSelect(selectedOnReport.data(), 3)));
  });

  list->EditCell(2, 1);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(HandleOf(*list), LVM_GETEDITCONTROL, 0, 0) != 0; }));
  EXPECT_EQ(list->GetSelectCount(), 0) << "no line shows selected while the editor is open";
  keyboard.Type(L"7");
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !selectedOnReport.empty(); }));
  EXPECT_THAT(selectedOnReport, ElementsAre(2));
  Idle();
  EXPECT_EQ(SendMessageW(HandleOf(*list), LVM_GETSELECTEDCOUNT, 0, 0), 1);
}

// The native list hands over no text when the typed one equals column 0's.
TEST_F(MultiListTest, TypingTheTextOfTheFirstColumnStillStoresIt) {
  auto* list = MakeList("Files", 0, {"same", "other"});
  Show(*dialog);
  NotificationLog log(*list);
  list->EditCell(0, 1);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(HandleOf(*list), LVM_GETEDITCONTROL, 0, 0) != 0; }));
  keyboard.Type(L"same");
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return log.Count(kCellModify) > 0; }));
  KYTUnicodeString text;
  list->GetColumnItem(1, text, 0);
  EXPECT_EQ(text, KYTUnicodeString("same"));
}

// An edit begun in a disabled list, as a modal box leaves the windows under it, opens an editor that cannot take the
// focus, so nothing ends it. When its dialog box goes, the list's letter is freed before the window that holds the
// editor, which hears of its end last. Freed blocks are filled, so that an editor still reaching the letter crashes.
TEST_F(MultiListTest, AnEditorThatNeverHadTheFocusOutlivesItsListQuietlyWhenTheDialogBoxGoes) {
  RUN_WITH_VARIABLES({"WINEDEBUG", "warn+heap"});
  auto* list = MakeList("Files", 0, {"a", "b"});
  Show(*dialog);
  // A disabled window cannot take the keyboard focus, and neither can the editor inside it. The
  // assertion on GetFocus below confirms that this state was reached.
  list->SetSensitivity(KYTDlgDisable);
  Idle();
  list->EditCell(0, 1);
  const auto editor = reinterpret_cast<HWND>(SendMessageW(HandleOf(*list), LVM_GETEDITCONTROL, 0, 0));
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(GetFocus(), editor);

  // The exchange clears the fixture's pointer before the deletion runs, so nothing that looks at
  // it later finds a dialog that is gone.
  delete std::exchange(dialog, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
}

/// Counts the native list's requests to begin an edit, once they were answered.
class BeginEditWatch {
 public:
  // WH_CALLWNDPROCRET runs after the window procedure has returned, so a request is counted once
  // its answer is known. The hook is limited to this thread and its procedure lies in this
  // process, hence no module handle.
  BeginEditWatch() : _hook(SetWindowsHookExW(WH_CALLWNDPROCRET, &Seen, nullptr, GetCurrentThreadId())) {}
  ~BeginEditWatch() { UnhookWindowsHookEx(_hook); }
  // A copy would hold the same hook and remove it a second time in its destructor.
  BeginEditWatch(const BeginEditWatch&) = delete;
  BeginEditWatch& operator=(const BeginEditWatch&) = delete;

  static int Count() { return count; }

 private:
  // Static, because Windows calls it without an object. The order of the tests matters: lParam
  // describes a message only under HC_ACTION, and that message's own lParam points to an NMHDR
  // only for WM_NOTIFY.
  static LRESULT CALLBACK Seen(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message.message == WM_NOTIFY &&
        reinterpret_cast<const NMHDR*>(message.lParam)->code == LVN_BEGINLABELEDITW) {
      ++count;
    }
    // Passes the call on whether or not it was counted, so that other hooks of the thread keep
    // working.
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  // Shared because the static procedure has no object to reach. It is not reset by a new watch, so
  // a second one in the same process would go on from the old total.
  static inline int count = 0;
  HHOOK _hook;
};

// A click on the selected line asks the native list for an editor, which a line that takes no edits refuses: the list
// then keeps no editor, and what is typed reaches neither the cell nor a window that is gone.
TEST_F(MultiListTest, AClickOnALineThatTakesNoEditsOpensNoEditorAndTypingChangesNothing) {
  auto* list = MakeList("Files", 0, {"a", "b"});
  list->SetColumnEditable(0, 1);
  list->SetRowEditable(0, 0);
  Show(*dialog);
  NotificationLog log(*list);
  const BeginEditWatch watch;
  const HWND native = HandleOf(*list);
  const auto editor = [native] { return reinterpret_cast<HWND>(SendMessageW(native, LVM_GETEDITCONTROL, 0, 0)); };
  const auto selected = [native](int row) { return SendMessageW(native, LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0; };
  // The row is selected from the other one, so that the click on it is no double click.
  const auto clickSelected = [&](int row) {
    // 1 - row names the other line, which works because the list has exactly two. An assertion
    // that fails in here leaves the lambda only, not the test.
    mouse.Click(Row(*list, 1 - row));
    ASSERT_TRUE(WaitUntil([&] { return selected(1 - row) && GetFocus() == native; }));
    keyboard.Press(row == 0 ? VK_UP : VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return selected(row); }));
    mouse.Click(Row(*list, row));
  };

  // The second round shows that a refusal leaves the list able to ask again: the count has to go
  // from 1 to 2.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    clickSelected(0);
    // That no editor opened cannot be waited for, so the test waits for the answered request and
    // then looks for the editor.
    ASSERT_TRUE(WaitUntil([&] { return BeginEditWatch::Count() == attempt; }));
    EXPECT_EQ(editor(), nullptr);
    keyboard.Type(L"12.5");
    keyboard.Press(VK_RETURN);
    Idle();
  }
  EXPECT_THAT(log.Take(), Not(Contains(kCellModify)));
  KYTUnicodeString text;
  list->GetColumnItem(0, text, 0);
  EXPECT_EQ(text, KYTUnicodeString("a"));

  // A line that takes edits opens its editor on the same gesture.
  clickSelected(1);
  ASSERT_TRUE(WaitUntil([&] { return editor() != nullptr; }));
  keyboard.Type(L"12.5");
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return log.Count(kCellModify) > 0; }));
  list->GetColumnItem(0, text, 1);
  EXPECT_EQ(text, KYTUnicodeString("12.5"));
}

TEST_F(MultiListTest, RightClicksNameTheLineUnderThemAndCtrlASelectsEveryLine) {
  auto* list = MakeList("Files", KYTDlgLstMultisel, {"b", "a", "c"});
  Show(*dialog);
  list->SortColumn(0);
  list->SetColumnItem(1, "x", 0);
  Idle();
  NotificationLog log(*list);

  // Aims at the second column of row 0, so that line and column are both 1 and differ from the row
  // that was clicked.
  mouse.Click(Row(*list, 0, 1), Button::Right);
  ASSERT_TRUE(WaitUntil([&] { return log.Count("KYTDlgListContextualLineNotification") == 1; }));
  EXPECT_EQ(list->GetContextualLine(), 1) << "row 0 shows line 1 once sorted";
  EXPECT_EQ(list->GetContextualColumn(), 1);
  RECT client{};
  GetClientRect(HandleOf(*list), &client);
  // Three pixels above the lower edge lies the space of the fourth visible line, which three
  // entries leave empty; the list reports it as line -1.
  mouse.Click(Place(*list, POINT{10, client.bottom - 3}), Button::Right);
  ASSERT_TRUE(WaitUntil([&] { return log.Count("KYTDlgListContextualLineNotification") == 2; }));
  EXPECT_EQ(list->GetContextualLine(), -1);

  // The click gives the list the focus that Ctrl+A needs and leaves one line selected, so the
  // count of 3 has to come from the keys.
  mouse.Click(Row(*list, 1));
  keyboard.Press({VK_CONTROL, 'A'});
  ASSERT_TRUE(WaitUntil([&] { return list->GetSelectCount() == 3; }));
  Idle();
  EXPECT_EQ(SendMessageW(HandleOf(*list), LVM_GETSELECTEDCOUNT, 0, 0), 3);
}

TEST_F(MultiListTest, AContextualMenuOpenedOverAColumnNamesThatColumn) {
  auto* list = MakeList("Files", 0, {"b", "a", "c"});
  auto* menu = new KYTDlgContextualMenu(list, "Menu");
  (new KYTDlgPushItem(menu, "Open"))->SetTitle("Open");
  Show(*dialog);
  RECT cell{};
  cell.top = 1;
  cell.left = LVIR_LABEL;
  SendMessageW(HandleOf(*list), LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));

  bool opened = false;
  ModalDriver driver;
  // An open menu runs a message loop of its own, so the reaction has to be registered before the
  // menu opens. Escape then closes it, and the flag records that it was seen.
  driver.When(InMenu, [&] {
    opened = true;
    keyboard.Press(VK_ESCAPE);
  });
  KYTDlgOpenContextualMenu(list, POINTL{cell.left + 4, (cell.top + cell.bottom) / 2});
  ASSERT_TRUE(WaitUntil([&] { return opened && !InMenu(); }));
  EXPECT_EQ(list->GetContextualColumn(), 1);
}

TEST_F(MultiListTest, InReadOnlyModeAClickIsReportedAndSelectsNothing) {
  auto* list = MakeList("Files", 0, {"b", "a", "c"});
  list->SetReadOnlyMode(1);
  Show(*dialog);
  NotificationLog log(*list);
  mouse.Click(Row(*list, 1));
  mouse.DoubleClick(Row(*list, 1));
  // The click and the double click must give at least two reports before the selection is checked,
  // so an empty selection cannot mean that the input had not arrived yet.
  ASSERT_TRUE(WaitUntil([&] { return log.Count("KYTDlgListSingleClickNotification") >= 2; }));
  Idle();
  EXPECT_EQ(list->GetSelectCount(), 0);
  EXPECT_THAT(log.Take(), Not(Contains("KYTDlgListActivateNotification")));
}

// The traces follow the restore: its first line, then what the selection became, the mask of its update included; a
// line that the list misses is reported with nothing of a restore before it.
TEST_F(MultiListTest, ARecordedSelectionIsFoundByItsTextsAfterTheLinesMoved) {
  RUN_WITH_VARIABLES({"RECORD_TRACE", "2"});
  auto* list = MakeList("Files", KYTDlgLstMultisel, {"b", "a", "c"});
  list->SetColumnVisibility(2, 4);
  int lines[] = {1, 2};
  list->SetSelect(lines, 2);
  l_KYTDialog* letter = list->GetLetterObject();
  KYTMarshal written;
  ASSERT_EQ(letter->SaveState(list->GetListSelectNotification(), written), KYTRecord::kSaved);

  list->ClearLine();
  for (const char* text : {"c", "b", "a"}) list->SetColumnItem(0, KYTUnicodeString(text));
  for (const char* text : {"2", "0", "1"}) list->SetColumnItem(1, KYTUnicodeString(text));
  list->SetColumnItem(2, "", 2);
  // Outside a record the replay reads no style record.
  KYTMarshal style;
  // Writes a style record on its own just to learn how many items it takes. That many are skipped
  // at the front of what SaveState wrote, and the rest is what the restore reads.
  l_KYTDialog::SaveStyle(style, "KYTDlgMultiList", 0);
  const std::vector<KYTMarshal::Item> payload(
      written.GetItems().begin() + static_cast<std::ptrdiff_t>(style.GetItems().size()), written.GetItems().end());
  KYTMarshal read(payload, "test");
  NotificationLog log(*list);
  CapturedOutput output;
  EXPECT_EQ(letter->RestoreState(list->GetListSelectNotification(), read), KYTRecord::kRestored);
  std::vector<int> selected(3, -1);
  selected.resize(static_cast<size_t>(list->GetSelect(selected.data(), 3)));
  EXPECT_THAT(selected, ElementsAre(0, 2));
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  const std::string traces = output.Take();
  const size_t first = traces.find("/REPLAY/ RestoreState KYTDlgMultiList      /Command Name/ Files /Notification/ ");
  ASSERT_NE(first, std::string::npos) << traces;
  EXPECT_LT(first, traces.find("itemData= c"));
  // The key has 12 characters, so the number starts 12 places after the match; stoull stops at the
  // first character that is not a digit.
  const size_t mask = traces.find("updateState=");
  ASSERT_NE(mask, std::string::npos);
  EXPECT_NE(std::stoull(traces.substr(mask + 12)) & l_KYTDlgMultiList::Change::Selection, 0U);

  // With "a" gone, one of the two recorded lines can no longer be found, though "c" still can. The
  // restore has to refuse as a whole, and its report names the missing line by its column texts, a
  // and 1.
  list->ClearLine(2);  // "a"
  // Starts from the saved payload again rather than from the marshal that the first restore has
  // already read.
  KYTMarshal again(payload, "test");
  EXPECT_EQ(letter->RestoreState(list->GetListSelectNotification(), again), KYTRecord::kNotRestored);
  const std::string report = output.Take();
  EXPECT_THAT(report, HasSubstr("/REPLAY/ RestoreState ERROR : The line selected in the recording step:a|1|\n"
                                "/REPLAY/ RestoreState was not found in the list while replaying. Aborting...\n"
                                "/REPLAY/ RestoreState I am a MultiList, my name is Files\n"));
  EXPECT_THAT(report, Not(HasSubstr("Command Name")));
}

TEST_F(MultiListTest, AReplayedCellEditAndColumnActivationChangeTheModelWithoutSorting) {
  auto* list = MakeList("Files", KYTDlgLstAutoSort, {"b", "a", "c"});
  l_KYTDialog* letter = list->GetLetterObject();
  KYTMarshal column;
  SaveValues(column, static_cast<unsigned short>(2), 1, 0);
  KYTMarshal cell;
  SaveValues(cell, 1, 2);
  cell.Write("edited", 6);
  KYTMarshal columnRead(column.GetItems(), "test");
  KYTMarshal cellRead(cell.GetItems(), "test");
  EXPECT_EQ(letter->RestoreState(list->GetListColumnActivateNotification(), columnRead), KYTRecord::kRestored);
  EXPECT_EQ(list->GetSelectedColumn(), 1);
  EXPECT_EQ(KYTDlgMultiListProtected::GetOriginalRowIndex(list, 0), 0);
  EXPECT_EQ(letter->RestoreState(list->GetListCellModifyNotification(), cellRead), KYTRecord::kRestored);
  KYTUnicodeString text;
  list->GetColumnItem(1, text, 2);
  EXPECT_EQ(text, KYTUnicodeString("edited"));
}

/// Selects the first and the last of three files, in a list whose paths lie in the folder that ROOT names, and prints
/// the selected lines once both are.
void SelectFirstAndLastFiles() {
  // Runs in a child process, once to capture and once to replay, with the same code for both. ROOT
  // has to be set by the caller, as it is turned into a string without a check.
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* list = new KYTDlgMultiList(dialog, "Files", KYTDlgLstMultisel);
  KYTUnicodeString titles[] = {"Path", "Size"};
  list->SetColumnTitles(2, titles);
  list->DefineContentsAsFilePath();
  const std::string root = std::getenv("ROOT");
  for (const char* name : {"\\a.txt", "\\b.txt", "\\c.txt"}) {
    list->SetColumnItem(0, KYTUnicodeString(root + name));
    list->SetColumnItem(1, "12");
  }
  std::string heard;
  dialog->AddCallback(list, list->GetListSelectNotification(), [&] {
    std::vector<int> selected(3, -1);
    selected.resize(static_cast<size_t>(list->GetSelect(selected.data(), 3)));
    if (selected.size() < 2) return;
    for (const int line : selected) heard += std::to_string(line) + " ";
  });
  dialog->SetVisibility(KYTDlgShow);
  // Real clicks are made while capturing only. In a replay the same selection has to come from the
  // record, and it reaches the same callback.
  if (list->IsCapture()) {
    Show(*dialog);
    mouse.Click(Row(*list, 0));
    // Holding Ctrl adds the third file to the selection; a plain click would replace the first
    // one.
    mouse.ClickHolding(VK_CONTROL, Row(*list, 2));
  }
  ASSERT_TRUE(WaitUntil([&] { return !heard.empty(); }));
  std::printf("[%s]", heard.c_str());
}

TEST(MultiListReplay, FilesChosenUnderACaptureRootReplayUnderTheReplayRoot) {
  const std::string record = (TempFolder() / "record").string();
  // The capture root is given in another case than ROOT and with a closing backslash, while the
  // replay root has none. The rewritten paths must still come out as D:\Replayed\a.txt, with a
  // single separator.
  const Variables capture = {{"KYTRECORDCAPTURE", record}, {"ROOT", "C:\\Captured"}, {"CAP_PATH1", "c:\\captured\\"}};
  EXPECT_THAT(RunInChild({.variables = capture}, SelectFirstAndLastFiles).output, HasSubstr("[0 2 ]"));
  // Names the same record as the capture, so this run depends on the first one having finished.
  const Variables replay = {{"KYTRECORDREPLAY", record},
                            {"RECORD_TRACE", "2"},
                            {"KYTRECORDREPLAYTIMER", "1"},
                            {"ROOT", "D:\\Replayed"},
                            {"REP_PATH1", "D:\\Replayed"}};
  EXPECT_THAT(RunInChild({.variables = replay}, SelectFirstAndLastFiles).output,
              AllOf(HasSubstr("to : D:\\Replayed\\a.txt"), HasSubstr("to : D:\\Replayed\\c.txt"), HasSubstr("[0 2 ]"),
                    Not(HasSubstr("RECORD ERROR"))));
}

}  // namespace
}  // namespace wexlorn::test
