/*
 * Tests a KYTDlgSelectorList through its own calls, through mouse and keyboard input, and through
 * recording and replay. Tests of its contents build a list with MakeList and read it back with
 * LinesOf and SelectedOf. Tests of input show the dialog first, since clicks are aimed at list box
 * rectangles, and then compare notifications and selection. The replay tests run a function in
 * child processes: the run with KYTRECORDCAPTURE performs the mouse step itself, and later runs
 * with KYTRECORDREPLAY must reach the notification from the recording. The child prints what it
 * heard in brackets, and the parent searches that output.
 */
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDlgStatic.h"
#include "wexlorn/lists/l_KYTDlgSelectorList.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// NotificationLog reports notifications under these names, and the tests compare them as text, so
// the spelling must match exactly.
constexpr const char* kSelect = "KYTDlgListSelectNotification";
constexpr const char* kSingleClick = "KYTDlgListSingleClickNotification";
constexpr const char* kContextual = "KYTDlgListContextualLineNotification";

// Stays below GetLineCount because GetLine answers an index past the end with the last line, so a
// wrong bound would show up as a repeated text, not as a failure.
std::vector<std::string> LinesOf(const KYTDlgSelectorList& list) {
  std::vector<std::string> lines;
  for (int line = 0; line < list.GetLineCount(); ++line) {
    KYTUnicodeString text;
    list.GetLine(text, line);
    lines.emplace_back(text.ConvertToChar());
  }
  return lines;
}

std::vector<int> SelectedOf(const KYTDlgSelectorList& list) {
  std::vector<int> lines(static_cast<size_t>(list.GetLineCount()));
  lines.resize(static_cast<size_t>(list.GetSelect(lines.data(), list.GetLineCount())));
  return lines;
}

/// Where a line lies in the list box, in its client coordinates.
POINT MiddleOfLine(const KYTDlgSelectorList& list, int line) {
  // The list box itself supplies the rectangle, so callers must show the dialog before they ask
  // for a line.
  RECT rect{};
  SendMessageW(HandleOf(list), LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&rect));
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class SelectorListTest : public DialogBoxTest {
 protected:
  // Appends the texts in the order given. Lines and selection can be set and read before the
  // dialog is shown; a test calls Show once it needs the window.
  KYTDlgSelectorList* MakeList(std::initializer_list<const char*> texts, KYTULONG64 style = 0) {
    auto* list = new KYTDlgSelectorList(dialog, "List", style);
    for (const char* text : texts) list->SetLine(KYTUnicodeString(text));
    return list;
  }
};

TEST_F(SelectorListTest, SetLineAppendsInsertsOrReplacesAndAnswersAsTheHostExpects) {
  const KYTUnicodeString two[] = {"x", "y"};
  const struct {
    int line;
    unsigned long mode;
    int result;
    std::vector<std::string> lines;
  } cases[] = {
      {5, KYTDlgDataAdd, 5, {"a", "b", "c", "x", "y"}},
      {-1, KYTDlgDataModify, 5, {"a", "b", "c", "x", "y"}},
      {1, KYTDlgDataAdd, 1, {"a", "x", "y", "b", "c"}},
      {2, KYTDlgDataModify, 2, {"a", "b", "x", "y"}},
  };
  for (const auto& [line, mode, result, lines] : cases) {
    auto* list = MakeList({"a", "b", "c"});
    EXPECT_EQ(list->SetLine(two, 2, line, mode), result) << line;
    EXPECT_EQ(LinesOf(*list), lines) << line;
    delete list;
  }
  auto* list = MakeList({"a"});
  // A null array or a negative count answers 0 and leaves the list untouched.
  EXPECT_EQ(list->SetLine(nullptr, 1, 0, 0), 0);
  EXPECT_EQ(list->SetLine(two, -1, 0, 0), 0);
  EXPECT_EQ(LinesOf(*list), std::vector<std::string>{"a"});
}

TEST_F(SelectorListTest, ClearLineTakesIndicesOfTheListAsItWasAndKeepsTheOtherSelection) {
  auto* list = MakeList({"a", "b", "c", "d", "e"}, KYTDlgLstMultisel);
  int selected[] = {1, 4};
  list->SetSelect(selected, 2);
  int doomed[] = {1, 1, 3, 9, -2};
  list->ClearLine(doomed, 5);
  EXPECT_EQ(LinesOf(*list), (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_EQ(SelectedOf(*list), std::vector<int>{2});
  EXPECT_EQ(list->GetSelectCount(), 1);
}

// Enough lines for several pages and blocks of texts, texts longer than a block, and enough replaced and removed texts
// that the list packs the others together, more than once.
TEST_F(SelectorListTest, ManyLinesKeepTheirTextsAndSelectionThroughInsertsReplacementsAndRemovals) {
  constexpr int kLines = 10'000;
  const std::wstring longText(40'000, L'w');
  // The vectors model and selected repeat by simple means what the list should hold after each
  // step, and are compared with it at the end.
  std::vector<std::wstring> model;
  auto* list = new KYTDlgSelectorList(dialog, "List", KYTDlgLstMultisel);
  for (int line = 0; line < kLines; ++line) {
    model.push_back(line % 2'500 == 7 ? longText + std::to_wstring(line) : L"Line " + std::to_wstring(line));
    list->SetLine(KYTUnicodeString(model.back()));
  }
  std::vector<int> everyThird;
  for (int line = 0; line < kLines; line += 3) everyThird.push_back(line);
  list->SetSelect(everyThird.data(), static_cast<int>(everyThird.size()));
  std::vector<bool> selected(kLines);
  for (const int line : everyThird) selected[static_cast<size_t>(line)] = true;

  const KYTUnicodeString inserted[] = {"in 1", KYTUnicodeString(longText), ""};
  list->SetLine(inserted, 3, 4'095, KYTDlgDataAdd);
  model.insert(model.begin() + 4'095, {L"in 1", longText, L""});
  selected.insert(selected.begin() + 4'095, 3, false);
  for (int round = 0; round < 3; ++round) {
    for (int line = 0; line < kLines / 2; line += 1 + round) {
      model[static_cast<size_t>(line)] = L"Round " + std::to_wstring(round) + L" " + std::to_wstring(line);
      selected[static_cast<size_t>(line)] = false;
      list->SetLine(KYTUnicodeString(model[static_cast<size_t>(line)]), line, KYTDlgDataModify);
    }
  }
  // The list now has 10003 lines. Removing the odd ones, 1 to 10001, leaves 5002.
  std::vector<int> everySecond;
  for (int line = 1; line < list->GetLineCount(); line += 2) everySecond.push_back(line);
  list->ClearLine(everySecond.data(), static_cast<int>(everySecond.size()));
  // Moves the even entries down in place. The target line / 2 is never beyond the source, so no
  // entry is overwritten before it is read.
  for (size_t line = 0; line < model.size(); line += 2) {
    model[line / 2] = model[line];
    selected[line / 2] = selected[line];
  }
  model.resize((model.size() + 1) / 2);
  selected.resize(model.size());

  ASSERT_EQ(list->GetLineCount(), static_cast<int>(model.size()));
  std::vector<int> expectedSelection;
  for (int line = 0; line < list->GetLineCount(); ++line) {
    KYTUnicodeString text;
    list->GetLine(text, line);
    ASSERT_EQ(text.View(), model[static_cast<size_t>(line)]) << line;
    if (selected[static_cast<size_t>(line)]) expectedSelection.push_back(line);
  }
  EXPECT_EQ(SelectedOf(*list), expectedSelection);
  EXPECT_EQ(list->GetSelectCount(), static_cast<int>(expectedSelection.size()));
  EXPECT_EQ(list->IsSelect(KYTUnicodeString(longText + L"7507")), 0);
  EXPECT_EQ(list->IsSelect(KYTUnicodeString(model.back())), selected.back() ? 1 : 0);

  // So far the list had no window to keep its lines in. Showing the dialog must now give the list
  // box the same lines.
  Show(*dialog);
  const HWND box = HandleOf(*list);
  ASSERT_EQ(SendMessageW(box, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(model.size()));
  for (const size_t line : {size_t{0}, size_t{2'048}, model.size() - 1}) {
    // LB_GETTEXT also writes a terminating null, hence the extra character. It returns the length
    // without it, and the resize drops it again.
    std::wstring shown(model[line].size() + 1, L'?');
    shown.resize(static_cast<size_t>(SendMessageW(box, LB_GETTEXT, line, reinterpret_cast<LPARAM>(shown.data()))));
    EXPECT_EQ(shown, model[line]) << line;
  }
}

TEST_F(SelectorListTest, SelectionFollowsTheSingleOrMultipleRules) {
  auto* multiple = MakeList({"a", "b", "a"}, KYTDlgLstMultisel);
  int first[] = {0};
  int third[] = {2};
  multiple->SetSelect(first, 1);
  EXPECT_EQ(multiple->SetSelect(third, 1), 2);
  int one = -1;
  // The answer is the full count of 2, although the buffer has room for one index and receives the
  // first.
  EXPECT_EQ(multiple->GetSelect(&one, 1), 2);
  EXPECT_EQ(one, 0);
  multiple->ClearSelect();
  KYTUnicodeString a[] = {"a"};
  EXPECT_EQ(multiple->SetSelect(a, 1), 2);
  EXPECT_EQ(SelectedOf(*multiple), (std::vector<int>{0, 2}));

  auto* single = MakeList({"a", "b", "c"});
  int second[] = {1};
  single->SetSelect(second, 1);
  int two[] = {0, 1};
  // Two lines at once are refused by a single selection list, which keeps the line it had.
  EXPECT_EQ(single->SetSelect(two, 2), 0);
  EXPECT_EQ(SelectedOf(*single), std::vector<int>{1});
  EXPECT_EQ(single->IsSelect(KYTUnicodeString("b")), 1);
  EXPECT_EQ(single->IsSelect(7), 0);
}

TEST_F(SelectorListTest, GetLineFallsBackToTheLastLineAndGetItemRectRefusesLinesThatAreNotShown) {
  auto* list = MakeList({"a", "b"});
  KYTUnicodeString text;
  list->GetLine(text, 99);
  EXPECT_EQ(text, L"b");
  Show(*dialog);
  // The sevens are a mark: a refused call returns 0 and must leave the rectangle as it was.
  DRECT rect{7, 7, 7, 7};
  EXPECT_EQ(list->GetItemRect(-1, rect), 0);
  EXPECT_EQ(list->GetItemRect(2, rect), 0);
  EXPECT_EQ(rect, (DRECT{7, 7, 7, 7}));
  ASSERT_EQ(list->GetItemRect(1, rect), 1);
  EXPECT_GT(rect.y, 2);
}

TEST_F(SelectorListTest, TenCharactersMakeTheListNinetyFourPixelsWideAndOneLineHasNoHorizontalBar) {
  const char* wide = "a line far wider than the ten characters that the list shows";
  auto* list = MakeList({wide});
  auto* narrow = MakeList({wide});
  narrow->SetVisibleTextHeight(1);
  Show(*dialog);
  // Ten characters and 4 pixels more: a character width of 9 gives 94.
  EXPECT_EQ(list->GetLetterObject()->GetRectWidth(), 10 * l_KYTDialog::m_dwEditorCharacterWidth + 4);
  EXPECT_TRUE(GetWindowLongW(HandleOf(*list), GWL_STYLE) & WS_HSCROLL);
  EXPECT_FALSE(GetWindowLongW(HandleOf(*narrow), GWL_STYLE) & WS_HSCROLL);
}

TEST_F(SelectorListTest, AClickTellsOfThePressBeforeTheSelectionItMakes) {
  auto* list = MakeList({"alpha", "beta", "gamma"});
  NotificationLog log(*list);
  Show(*dialog);
  mouse.Click(Place(*list, MiddleOfLine(*list, 1)));
  // The selection comes last of the two, so once it is in the log the press must be there too, and
  // the order can be checked.
  ASSERT_TRUE(WaitUntil([&] { return log.Count(kSelect) > 0; }));
  EXPECT_THAT(log.Take(), ElementsAre(kSingleClick, kSelect));
  EXPECT_EQ(SelectedOf(*list), std::vector<int>{1});
}

TEST_F(SelectorListTest, CharactersTypedInARowSelectTheLineThatStartsWithThemAll) {
  auto* list = MakeList({"apple", "banana", "berry", "cherry", "bxylophone"});
  NotificationLog log(*list);
  Show(*dialog);
  SetFocus(HandleOf(*list));
  // The "b" selects banana, and "be" then moves on to berry, which is why two selections are
  // heard.
  keyboard.Type(L"be");
  ASSERT_TRUE(WaitUntil([&] { return SelectedOf(*list) == std::vector<int>{2}; }));
  EXPECT_THAT(log.Take(), ElementsAre(kSelect, kSelect));
  // After the pause a character starts afresh; a failed search of two starts again with the last one.
  ASSERT_TRUE(WaitUntil([&] {
    // The condition types on every poll, so the character is sent again until the pause has
    // passed. Cherry is the one line with a "c" in front, so repeats cannot lead to another line.
    keyboard.Type(L"c");
    return SelectedOf(*list) == std::vector<int>{3};
  }));
}

TEST_F(SelectorListTest, ASearchThatFoundNothingInAListWithoutSelectionGoesOnFromTheTop) {
  for (const KYTULONG64 style : {KYTULONG64{0}, KYTULONG64{KYTDlgLstMultisel}}) {
    auto* list = MakeList({"apple", "banana", "berry"}, style);
    Show(*dialog);
    SetFocus(HandleOf(*list));
    keyboard.Type(L"zb");
    ASSERT_TRUE(WaitUntil([&] { return SelectedOf(*list) == std::vector<int>{1}; })) << style;
    // The next round starts with a dialog that holds just its own list.
    delete list;
  }
}

TEST_F(SelectorListTest, WithoutMultiCharacterSearchEachCharacterSearchesAlone) {
  RUN_WITH_VARIABLES({"KYTDlgNoMultiCharSearch", "1"});
  auto* list = MakeList({"apple", "banana", "berry", "cherry"});
  Show(*dialog);
  SetFocus(HandleOf(*list));
  keyboard.Type(L"be");
  EXPECT_EQ(SelectedOf(*list), std::vector<int>{1});
}

TEST_F(SelectorListTest, CtrlASelectsEveryLineOfAMultipleSelectionListOnly) {
  auto* multiple = MakeList({"a", "b", "c"}, KYTDlgLstMultisel);
  auto* single = MakeList({"a", "b", "c"});
  NotificationLog log(*multiple);
  Show(*dialog);
  SetFocus(HandleOf(*multiple));
  keyboard.Press({VK_CONTROL, 'A'});
  EXPECT_EQ(SelectedOf(*multiple), (std::vector<int>{0, 1, 2}));
  // Selecting three lines by the key tells of one selection, not of three.
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  SetFocus(HandleOf(*single));
  keyboard.Press({VK_CONTROL, 'A'});
  EXPECT_EQ(single->GetSelectCount(), 0);
}

/// A tap presses Ctrl for the user; it must not stay down once the list loses the focus, or goes.
TEST_F(SelectorListTest, TheCtrlKeyOfATapIsLetGoWhenTheListLosesTheFocusOrGoes) {
  auto* list = MakeList({"a", "b"}, KYTDlgLstMultisel);
  auto* other = MakeList({"c"});
  Show(*dialog);
  const auto tap = [](HWND window) {
    SetFocus(window);
    GESTURENOTIFYSTRUCT gesture{};
    gesture.cbSize = sizeof gesture;
    gesture.hwndTarget = window;
    SendMessageW(window, WM_GESTURENOTIFY, 0, reinterpret_cast<LPARAM>(&gesture));
    // A negative GetAsyncKeyState means that the key is down. The state is that of the whole
    // system, so a key left down would reach later input as well.
    return WaitUntil([] { return GetAsyncKeyState(VK_CONTROL) < 0; });
  };
  ASSERT_TRUE(tap(HandleOf(*list)));
  SetFocus(HandleOf(*other));
  EXPECT_TRUE(WaitUntil([] { return GetAsyncKeyState(VK_CONTROL) >= 0; }));
  ASSERT_TRUE(tap(HandleOf(*list)));
  // The key is down again at this point, so the deletion itself has to release it.
  delete list;
  EXPECT_TRUE(WaitUntil([] { return GetAsyncKeyState(VK_CONTROL) >= 0; }));
}

TEST_F(SelectorListTest, ARightPressBelowTheLastLineLeavesNoContextualLine) {
  auto* list = MakeList({"a", "b"});
  NotificationLog log(*list);
  Show(*dialog);
  mouse.Click(Place(*list, MiddleOfLine(*list, 1)), Button::Right);
  EXPECT_EQ(list->GetContextualLine(), 1);
  RECT client{};
  GetClientRect(HandleOf(*list), &client);
  // The press lies near the lower edge, below both lines. It must replace the 1 of the press
  // before with -1, and it notifies all the same.
  mouse.Click(Place(*list, POINT{client.right / 2, client.bottom - 3}), Button::Right);
  EXPECT_EQ(list->GetContextualLine(), -1);
  EXPECT_THAT(log.Take(), ElementsAre(kContextual, kContextual));
}

TEST_F(SelectorListTest, ADragFromALineNamesItBeforeTheDragStarts) {
  auto* list = MakeList({"a", "b", "c", "d"});
  // Both callbacks write into one vector, so their order can be compared.
  std::vector<std::string> heard;
  dialog->AddCallback(list, Pooled<KYTDlgListContextualLineNotification>(),
                      [&] { heard.push_back("line " + std::to_string(list->GetContextualLine())); });
  dialog->AddCallback(list, Pooled<KYTDlgDragButtonNotification>(), [&] {
    heard.push_back("drag " + std::to_string(Pooled<KYTDlgDragButtonNotification>()->keyState));
  });
  Show(*dialog);
  const POINT from = MiddleOfLine(*list, 3);
  mouse.Drag(Place(*list, from), Place(*list, POINT{from.x + 2, from.y - 8}));
  ASSERT_TRUE(WaitUntil([&] { return heard.size() >= 2; }));
  EXPECT_THAT(heard, ElementsAre("line 3", "drag 1"));
}

/// Selects "cherry" by a click in a list whose lines come in the order that the variable gives.
void SelectCherry() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* list = new KYTDlgSelectorList(dialog, "Fruits");
  const bool reordered = std::getenv("REORDERED") != nullptr;
  const bool gone = std::getenv("GONE") != nullptr;
  for (const char* text : reordered ? std::initializer_list<const char*>{"date", "cherry", "banana", "apple"}
                          : gone    ? std::initializer_list<const char*>{"apple", "banana"}
                                    : std::initializer_list<const char*>{"apple", "banana", "cherry"}) {
    list->SetLine(KYTUnicodeString(text));
  }
  std::string heard;
  // Listening begins before the dialog is shown, so that a replayed selection finds the callback
  // in place.
  dialog->AddCallback(list, list->GetListSelectNotification(), [&] {
    // The leading space makes a notification without selected lines visible: it prints "[ ]" and
    // ends the wait.
    heard = " ";
    for (const int line : SelectedOf(*list)) heard += std::to_string(line) + " ";
  });
  dialog->SetVisibility(KYTDlgShow);
  // Only the capturing run clicks. In a replay the recording must cause the selection.
  if (list->IsCapture()) {
    Show(*dialog);
    mouse.Click(Place(*list, MiddleOfLine(*list, 2)));
  }
  // On a timeout the assertion leaves the function before the output, so the parent misses the
  // bracketed text.
  ASSERT_TRUE(WaitUntil([&] { return !heard.empty(); }));
  std::printf("[%s]", heard.c_str());
}

TEST(SelectorListReplay, ASelectionReplaysByTextAfterTheLinesMoved) {
  const std::string record = (TempFolder() / "record").string();
  // The capture must run first, as both replays read the file that it writes.
  EXPECT_THAT(RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, SelectCherry).output, HasSubstr("[ 2 ]"));
  const Variables replay = {
      {"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}, {"REORDERED", "1"}};
  EXPECT_THAT(RunInChild({.variables = replay}, SelectCherry).output,
              AllOf(HasSubstr("/REPLAY/ RestoreState KYTDlgSelectorList   /Command Name/ Fruits"),
                    HasSubstr("_text= cherry"), HasSubstr("[ 1 ]"), Not(HasSubstr("RECORD ERROR"))));
  // Where the line is gone, the replay says which list lost it, fails, and still tells of the selection.
  const Variables gone = {{"KYTRECORDREPLAY", record}, {"KYTRECORDREPLAYTIMER", "1"}, {"GONE", "1"}};
  EXPECT_THAT(
      RunInChild({.variables = gone}, SelectCherry).output,
      AllOf(HasSubstr("ERROR : The line selected in the recording step:cherry:"), HasSubstr("My path : Fruits->Dialog"),
            HasSubstr("RECORD ERROR RC = 10"), HasSubstr("[ ]"), Not(HasSubstr("Object name is"))));
}

/// Selects the second of two files, in a list of file paths that lie in the folder that ROOT names.
void SelectSecondFile() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* list = new KYTDlgSelectorList(dialog, "Files");
  list->DefineContentsAsFilePath();
  // ROOT must be set, because a std::string cannot be made from a null pointer.
  const std::string root = std::getenv("ROOT");
  for (const char* name : {"\\a.txt", "\\b.txt"}) list->SetLine(KYTUnicodeString(root + name));
  std::string heard;
  dialog->AddCallback(list, list->GetListSelectNotification(), [&] {
    for (const int line : SelectedOf(*list)) heard += std::to_string(line) + " ";
  });
  dialog->SetVisibility(KYTDlgShow);
  if (list->IsCapture()) {
    Show(*dialog);
    mouse.Click(Place(*list, MiddleOfLine(*list, 1)));
  }
  ASSERT_TRUE(WaitUntil([&] { return !heard.empty(); }));
  std::printf("[%s]", heard.c_str());
}

TEST(SelectorListReplay, AFileChosenUnderACaptureRootReplaysUnderTheReplayRoot) {
  const std::string record = (TempFolder() / "record").string();
  const Variables capture = {{"KYTRECORDCAPTURE", record}, {"ROOT", "C:\\Captured"}, {"CAP_PATH1", "c:\\captured\\"}};
  EXPECT_THAT(RunInChild({.variables = capture}, SelectSecondFile).output, HasSubstr("[1 ]"));
  const Variables replay = {{"KYTRECORDREPLAY", record},
                            {"RECORD_TRACE", "2"},
                            {"KYTRECORDREPLAYTIMER", "1"},
                            {"ROOT", "D:\\Replayed"},
                            {"REP_PATH1", "D:\\Replayed"}};
  EXPECT_THAT(RunInChild({.variables = replay}, SelectSecondFile).output,
              AllOf(HasSubstr("_text= D:\\Replayed\\b.txt"), HasSubstr("[1 ]"), Not(HasSubstr("RECORD ERROR"))));
}

/// Drags from below the last line of a list, or with EMPTY_LINE from its second line, which is empty, and prints the
/// contextual line that the drag names.
void DragFromNoLineOrAnEmptyOne() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* list = new KYTDlgSelectorList(dialog, "Fruits");
  list->SetLine(KYTUnicodeString("apple"));
  // An empty line and the space below the lines both lack a text, but the first has index 1 and
  // the second answers -1.
  const bool emptyLine = std::getenv("EMPTY_LINE") != nullptr;
  if (emptyLine) list->SetLine(KYTUnicodeString(""));
  std::string heard;
  dialog->AddCallback(list, Pooled<KYTDlgDragButtonNotification>(),
                      [&] { heard = "line " + std::to_string(list->GetContextualLine()); });
  dialog->SetVisibility(KYTDlgShow);
  if (list->IsCapture()) {
    Show(*dialog);
    RECT client{};
    GetClientRect(HandleOf(*list), &client);
    const POINT from = emptyLine ? MiddleOfLine(*list, 1) : POINT{client.right / 2, client.bottom - 4};
    mouse.Drag(Place(*list, from), Place(*list, POINT{from.x + 8, from.y - 8}));
  }
  ASSERT_TRUE(WaitUntil([&] { return !heard.empty(); }));
  std::printf("[%s]", heard.c_str());
}

TEST(SelectorListReplay, ADragReplaysFromNoLineOrFromAnEmptyLineAsItWasRecorded) {
  struct Case {
    Variables variables;
    const char* line;
  };
  for (const Case& each : {Case{{}, "[line -1]"}, Case{{{"EMPTY_LINE", "1"}}, "[line 1]"}}) {
    const std::string record = (TempFolder() / "record").string();
    Variables capture = each.variables;
    capture["KYTRECORDCAPTURE"] = record;
    EXPECT_THAT(RunInChild({.variables = capture}, DragFromNoLineOrAnEmptyOne).output, HasSubstr(each.line));
    Variables replay = each.variables;
    // EMPTY_LINE has to reach the replay too, since the child builds its lines from it.
    replay.merge(Variables{{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}});
    EXPECT_THAT(RunInChild({.variables = replay}, DragFromNoLineOrAnEmptyOne).output,
                AllOf(HasSubstr(each.line), Not(HasSubstr("RECORD ERROR")), Not(HasSubstr("Aborting"))))
        << each.line;
  }
}

}  // namespace
}  // namespace wexlorn::test
