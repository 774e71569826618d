/*
 * Drives editor fields with keyboard and mouse and checks what they show, answer and report. In
 * the fixture, Make creates an editor in the dialog box, Focus shows the box and clicks the
 * editor, and a NotificationLog collects its reports. Shown reads the window while Text asks the
 * editor; the two can differ until a commit or an idle update, so many tests call Idle or
 * WaitUntil before they compare. The tests on entries kept across runs and on replay use child
 * processes, where one run leaves behind what the next one reads.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/EntryHistory.h"
#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/core/l_KYTDlgList.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace wexlorn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kModify = "KYTDlgEditModifyNotification";
// Comes just before kModify when Enter commits; leaving the field commits with kModify alone.
constexpr const char* kModifyExt = "KYTDlgEditModifyExtNotification";
constexpr const char* kFocusOut = "KYTDlgEditFocusOutNotification";

/// What the window shows.
std::string Shown(const KYTDialog& editor) {
  const HWND window = HandleOf(editor);
  // One more character than the length, for the null that GetWindowTextW writes. Its result does
  // not count that null, so the resize cuts it off again.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return KYTUnicodeString(text).ConvertToUTF8();
}

std::string Text(KYTDlgEditor& editor) {
  return editor.GetText().ConvertToUTF8();
}

/// The commits and focus changes, without the selection changes that come with typing.
std::vector<std::string> EditorReports(NotificationLog& log) {
  std::vector<std::string> reports;
  // Taking also empties the log, so each call gives what was reported since the one before.
  for (const std::string& name : log.Take()) {
    if (name.starts_with("KYTDlgEdit")) reports.push_back(name);
  }
  return reports;
}

l_KYTDlgEditor& LetterOf(KYTDlgEditor& editor) {
  return static_cast<l_KYTDlgEditor&>(*editor.GetLetterObject());
}

class EditorTest : public DialogBoxTest {
 protected:
  KYTDlgEditor* Make(const char* name, KYTULONG64 style = 0) { return new KYTDlgEditor(dialog, name, style); }

  /// Shows the dialog box and gives the editor the focus, as a click would.
  void Focus(KYTDlgEditor& editor) {
    Show(*dialog);
    mouse.Click(Place(editor));
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(WaitUntil([&] { return GetFocus() == HandleOf(editor); }));
  }
};

// The value is kept in metres whatever the unit shown: 25.40 typed as millimetres gives 0.0254,
// shown as 25.4 mm and, after the change of unit, as 1 in. Changing the unit rewrites the text but
// is no modification, so it reports nothing.
TEST_F(EditorTest, ALengthTypedInMillimetresIsCommittedOnEnterAndShownAgainInTheUnitsOfTheApplication) {
  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Millimeter);
  KYTDlgEditor* length = Make("Length", KYTDlgEdtDouble);
  length->SetMagnitude(KYTDlgControl::Length);
  Focus(*length);
  EXPECT_EQ(Shown(*length), "0 mm");
  NotificationLog log(*length);

  keyboard.Press({VK_CONTROL, 'A'});
  keyboard.Type(L"25.40");
  EXPECT_THAT(EditorReports(log), IsEmpty());
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(EditorReports(log), ElementsAre(kModifyExt, kModify));
  EXPECT_DOUBLE_EQ(length->GetValue(), 0.0254);
  EXPECT_TRUE(WaitUntil([&] { return Shown(*length) == "25.4 mm"; })) << Shown(*length);
  EXPECT_EQ(Text(*length), "25.4 mm");

  keyboard.Press({VK_CONTROL, 'A'});
  // Reads as the value already held, so Enter reports nothing, yet the text is still put back into
  // its normal form.
  keyboard.Type(L"25.400");
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(EditorReports(log), IsEmpty()) << "the value is the same";
  EXPECT_TRUE(WaitUntil([&] { return Shown(*length) == "25.4 mm"; })) << Shown(*length);

  keyboard.Press({VK_CONTROL, 'A'});
  // The digits 3 and 0 are refused one by one while the space stays. What is left still reads as
  // 25.4, so Enter has nothing to report.
  keyboard.Type(L"25.4 30");
  EXPECT_EQ(Shown(*length), "25.4 ") << "a second number is refused as it is typed";
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(EditorReports(log), IsEmpty());
  EXPECT_DOUBLE_EQ(length->GetValue(), 0.0254);

  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Inch);
  EXPECT_TRUE(WaitUntil([&] { return Shown(*length) == "1 in"; })) << Shown(*length);
  EXPECT_THAT(EditorReports(log), IsEmpty());
  EXPECT_DOUBLE_EQ(length->GetValue(), 0.0254);
}

TEST_F(EditorTest, AFontHeightBeyondAnyFontLeavesARichEditorShown) {
  KYTDlgEditor* rich = Make("Rich", KYTDlgEdtMultiline | KYTDlgEdtRichText);
  rich->SetText("Text");
  Show(*dialog);
  // The extremes of both signs; INT_MIN has no positive counterpart in an int, so merely negating
  // it would overflow.
  for (const int height : {INT_MAX, INT_MIN}) {
    KYTDlgEditorProtected::SetFontHeight(rich, height);
    Idle();
    EXPECT_TRUE(IsWindowVisible(HandleOf(*rich))) << height;
  }
}

// A letter is refused at the keystroke, and nothing is reported while typing. Clicking another
// field commits, with the modification told before the loss of focus.
TEST_F(EditorTest, AnIntegerEditorRefusesALetterAndCommitsWhenTheUserLeavesIt) {
  KYTDlgEditor* count = Make("Count", KYTDlgEdtInteger);
  KYTDlgEditor* other = Make("Other");
  Focus(*count);
  NotificationLog log(*count);

  keyboard.Type(L"12a");
  EXPECT_EQ(Shown(*count), "12");
  EXPECT_THAT(EditorReports(log), IsEmpty());
  mouse.Click(Place(*other));
  EXPECT_THAT(EditorReports(log), ElementsAre(kModify, kFocusOut));
  EXPECT_EQ(count->GetIntegerValue(), 12);

  mouse.Click(Place(*count));
  // Drops what the click into the field has logged, so that the next check sees only the leaving.
  log.Take();
  mouse.Click(Place(*other));
  EXPECT_THAT(EditorReports(log), ElementsAre(kFocusOut)) << "nothing changed";
}

// Two number types cancel each other, while a password may have one. Multi-line drops both the
// type and the password but keeps KYTDlgEdtNoCR, and wrapping is dropped when the editor is not
// multi-line.
TEST_F(EditorTest, TwoTypesAtOnceMakeAPlainEditorAndAMultiLineOneIsNeverTyped) {
  const struct {
    KYTULONG64 style;
    KYTULONG64 kept;
  } cases[] = {
      {KYTDlgEdtInteger | KYTDlgEdtFloat, 0},
      {KYTDlgEdtDouble | KYTDlgEdtPassword, KYTDlgEdtDouble | KYTDlgEdtPassword},
      {KYTDlgEdtMultiline | KYTDlgEdtInteger | KYTDlgEdtPassword | KYTDlgEdtNoCR, KYTDlgEdtMultiline | KYTDlgEdtNoCR},
      {KYTDlgEdtWrap | KYTDlgEdtReadOnly, KYTDlgEdtReadOnly},
  };
  // Covers bits 14 to 30, so whatever the filter does to the lower bits is left out of the
  // comparison.
  constexpr KYTULONG64 kEditorBits = 0x7FFFC000;
  for (const auto& [style, kept] : cases) {
    EXPECT_EQ(l_KYTDlgEditor::FilterCreationStyle(style) & kEditorBits, kept) << std::hex << style;
  }

  KYTDlgEditor* any = Make("Any", KYTDlgEdtInteger | KYTDlgEdtFloat);
  Focus(*any);
  // An integer or float editor would refuse the x; with both types asked for, neither is in force
  // and the letter gets in.
  keyboard.Type(L"x1");
  EXPECT_EQ(Shown(*any), "x1");
}

TEST_F(EditorTest, ATextThatTheTypeRefusesIsAnsweredUntilTheNextCommitButNeverShown) {
  KYTDlgEditor* count = Make("Count", KYTDlgEdtInteger);
  count->SetText("7");
  Show(*dialog);
  // The window refuses the word and keeps 7, while GetText answers with what was set. Enter then
  // commits what the window holds, which brings the answer back to 7.
  count->SetText("seven");
  Idle();
  EXPECT_EQ(Shown(*count), "7");
  EXPECT_EQ(Text(*count), "seven");
  mouse.Click(Place(*count));
  keyboard.Press(VK_RETURN);
  EXPECT_EQ(Text(*count), "7");
}

// By default Enter inserts CR LF and reports nothing. Once Shift+Enter is active the keys change
// roles: Enter commits and leaves the text alone, and Shift+Enter breaks the line.
TEST_F(EditorTest, EnterBreaksTheLineOfAMultiLineEditorUnlessShiftEnterIsActive) {
  KYTDlgEditor* notes = Make("Notes", KYTDlgEdtMultiline);
  Focus(*notes);
  NotificationLog log(*notes);
  keyboard.Type(L"a");
  keyboard.Press(VK_RETURN);
  keyboard.Type(L"b");
  EXPECT_EQ(Shown(*notes), "a\r\nb");
  EXPECT_THAT(EditorReports(log), IsEmpty());

  KYTDlgEditorProtected::SetShiftEnterActive(notes, 1);
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(EditorReports(log), ElementsAre(kModifyExt, kModify));
  EXPECT_EQ(Text(*notes), "a\r\nb");
  keyboard.Press({VK_SHIFT, VK_RETURN});
  EXPECT_EQ(Shown(*notes), "a\r\nb\r\n");
}

TEST_F(EditorTest, LinesAreReadWrittenAndClearedWithTheirBreaks) {
  KYTDlgEditor* notes = Make("Notes", KYTDlgEdtMultiline);
  // Sets the text and returns the editor, so that each case starts afresh and the call under test
  // can follow directly.
  const auto with = [&](const char* text) -> KYTDlgEditor& {
    notes->SetText(text);
    return *notes;
  };
  const auto line = [&](int number) {
    KYTUnicodeString read;
    notes->GetLine(read, number);
    return read.ConvertToUTF8();
  };

  EXPECT_EQ(with("a\nb").GetLineCount(), 2);
  EXPECT_EQ(Text(*notes), "a\r\nb") << "bare line feeds are stored as CR LF";
  // A break at the end opens no further line, and an empty text has none at all.
  EXPECT_EQ(with("a\r\n").GetLineCount(), 1);
  EXPECT_EQ(with("").GetLineCount(), 0);
  with("ab\r\ncd");
  // Lines are numbered from 0, and a number past the end reads as empty instead of failing.
  EXPECT_EQ(line(1), "cd");
  EXPECT_EQ(line(5), "");

  const struct {
    const char* text;
    int number;
    const char* cleared;
  } clears[] = {{"ab\r\ncd\r\nef", 1, "ab\r\nef"},
                {"ab\r\ncd\r\nef", 2, "ab\r\ncd"},
                {"ab\r\ncd", 7, "ab\r\ncd"},
                {"ab\r\n\r\ncd", 2, "ab\r\n"}};
  for (const auto& [text, number, cleared] : clears) {
    with(text).ClearLine(number);
    EXPECT_EQ(Text(*notes), cleared) << text << " " << number;
  }

  const struct {
    const char* text;
    int number;
    const char* result;
  } sets[] = {{"x", 0, "t\r\nx"}, {"x", -1, "x\r\nt"}, {"ab\r\ncd", 1, "ab\r\nt\r\ncd"},
              {"x", 9, "x\r\nt"}, {"", 0, "t"},        {"", 2, "t"}};
  for (const auto& [text, number, result] : sets) {
    with(text).SetLine("t", number);
    EXPECT_EQ(Text(*notes), result) << text << " " << number;
  }

  with("");
  const KYTUnicodeString lines[] = {"p", "q"};
  EXPECT_EQ(KYTDlgEditorProtected::SetLines(notes, lines, 2, 1), 2);
  EXPECT_EQ(Text(*notes), "\r\np\r\nq");

  KYTDlgEditor* single = Make("Single");
  single->SetText("one");
  // A single-line editor has its whole text replaced, whatever the line number.
  EXPECT_EQ(single->SetLine("two", 3), 1);
  EXPECT_EQ(Text(*single), "two");
  EXPECT_EQ(Make("Bare", KYTDlgEdtMultiline | KYTDlgEdtNoCR)->GetLineCount(), 0);
}

TEST_F(EditorTest, WithoutCarriageReturnsTheApplicationSeesBareLineFeedsThatCountOne) {
  KYTDlgEditor* bare = Make("Bare", KYTDlgEdtMultiline | KYTDlgEdtNoCR);
  KYTDlgEditor* plain = Make("Plain", KYTDlgEdtMultiline);
  bare->SetText("a\nbc");
  plain->SetText("a\nbc");
  Show(*dialog);
  EXPECT_EQ(Text(*bare), "a\nbc");

  // In "a\nbc" the positions 2 to 4 enclose bc. The window holds "a\r\nbc", where bc starts at 3,
  // so positions are converted on the way in and out.
  bare->SetSelection(2, 4);
  int start = 0;
  int end = 0;
  bare->GetSelection(start, end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 4);
  SendMessageW(HandleOf(*bare), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 3) << "the window counts the CR";

  // Here the CR counts: in "a\r\nbc" position 2 lies between CR and LF, and a caret must not split
  // the pair, so it moves to 3.
  plain->SetSelection(2, 2);
  plain->GetSelection(start, end);
  EXPECT_EQ(start, 3) << "a position between CR and LF moves past the LF";
}

TEST_F(EditorTest, ARichEditorMapsItsPositionsBothWays) {
  const KYTUnicodeString text("ab\r\ncd\r\n\r\nef");
  // The text has 12 characters and three breaks, each of which a rich edit control counts as one,
  // so its positions run from 0 to 9.
  for (int rich = 0; rich <= 9; ++rich) {
    int start = 0;
    int end = 0;
    l_KYTDlgEditor::TranslatePositionsFromRichEditRefToInternalRef(text, rich, rich, start, end);
    // Each line feed before start stands for one character that the control does not count, so
    // taking them off must give the control's position back: 3 maps to 4, with one line feed
    // before it, and 4 - 1 = 3.
    const int breaksBefore = static_cast<int>(std::count(text.View().begin(), text.View().begin() + start, L'\n'));
    EXPECT_EQ(start - breaksBefore, rich) << rich;
  }

  KYTDlgEditor* rich = Make("Rich", KYTDlgEdtMultiline | KYTDlgEdtRichText);
  rich->SetText("ab\ncd");
  Show(*dialog);
  // In "ab\r\ncd" the positions 4 to 6 enclose cd. The control itself, asked below, counts the
  // break as one and says 3.
  rich->SetSelection(4, 6);
  int start = 0;
  int end = 0;
  rich->GetSelection(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 6);
  SendMessageW(HandleOf(*rich), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 3);
}

TEST_F(EditorTest, ARichEditorShowsTheBarThatALineWiderThanItNeeds) {
  KYTDlgEditor* rich = Make("Rich", KYTDlgEdtMultiline | KYTDlgEdtRichText);
  rich->SetVisibleTextWidth(10);
  // Forty wide letters take far more pixels than the field has, though fewer characters than it has pixels.
  rich->SetText(std::string(40, 'W').c_str());
  Show(*dialog);
  EXPECT_TRUE(WaitUntil([&] { return (GetWindowLongW(HandleOf(*rich), GWL_STYLE) & WS_HSCROLL) != 0; }));
  // The flag is a negative one: when it is clear, a horizontal bar is needed.
  EXPECT_EQ(LetterOf(*rich).GetScrollBarNeeds() & l_KYTDlgEditor::kNoHorizontalBarNeeded, 0);
}

TEST_F(EditorTest, ARichEditorIsAsTallAsAPlainOneOfAsManyLines) {
  KYTDlgEditor* notes = Make("Notes", KYTDlgEdtMultiline | KYTDlgEdtWrap);
  KYTDlgEditor* rich = Make("Rich", KYTDlgEdtMultiline | KYTDlgEdtWrap | KYTDlgEdtRichText);
  notes->SetVisibleTextHeight(3);
  rich->SetVisibleTextHeight(3);
  // Attached at the left and top only, neither field is stretched, so the heights compare what
  // three lines ask for in each kind of editor.
  notes->SetGridConstraints(0, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  rich->SetGridConstraints(1, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  Show(*dialog);
  RECT plain{};
  RECT fancy{};
  GetWindowRect(HandleOf(*notes), &plain);
  GetWindowRect(HandleOf(*rich), &fancy);
  EXPECT_EQ(fancy.bottom - fancy.top, plain.bottom - plain.top);
}

// The editor counts the lines that the layout gives it room for; its own size keeps the count that it came from.
TEST_F(EditorTest, AFieldThatTheLayoutMakesTallEnoughForItsLinesCountsThemAndShowsNoBar) {
  auto* grid = new KYTDlgDialog(application.get(), "Grid", KYTDlgWndNoButton | KYTDlgGridLayout);
  auto* notes = new KYTDlgEditor(grid, "Notes", KYTDlgEdtMultiline | KYTDlgEdtWrap);
  auto* tall = new KYTDlgEditor(grid, "Tall", KYTDlgEdtMultiline | KYTDlgEdtWrap);
  notes->SetVisibleTextHeight(2);
  tall->SetVisibleTextHeight(10);
  // Both fields share a row and are attached on four sides, so notes gets the height of tall's ten
  // lines although it asked for two. That is why four lines fit without a bar and twelve do not.
  notes->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  tall->SetGridConstraints(0, 1, 1, 1, KYTDlgGrid4Sides);
  notes->SetText("a\nb\nc\nd");
  Show(*grid);
  const auto bar = [](const KYTDlgEditor& editor) {
    return (GetWindowLongW(HandleOf(editor), GWL_STYLE) & WS_VSCROLL) != 0;
  };
  EXPECT_TRUE(WaitUntil([&] { return !bar(*notes); })) << "the four lines fit";
  EXPECT_EQ(notes->GetVisibleTextHeight(), 10);
  EXPECT_EQ(tall->GetVisibleTextHeight(), 10);
  EXPECT_EQ(tall->GetVisibleTextWidth(), 10);

  notes->SetText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
  EXPECT_TRUE(WaitUntil([&] { return bar(*notes); })) << "twelve lines do not";
}

TEST_F(EditorTest, TheBarsFollowTheTextThatTheFieldNowHolds) {
  auto* grid = new KYTDlgDialog(application.get(), "Grid", KYTDlgWndNoButton | KYTDlgGridLayout);
  auto* notes = new KYTDlgEditor(grid, "Notes", KYTDlgEdtMultiline);
  // Attached at two sides, with no height asked for, the field keeps its default of five lines.
  // The bar must come with twelve lines and go again when one is left.
  notes->SetGridConstraints(0, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  notes->SetText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
  Show(*grid);
  const auto bar = [&] { return (GetWindowLongW(HandleOf(*notes), GWL_STYLE) & WS_VSCROLL) != 0; };
  EXPECT_TRUE(WaitUntil(bar)) << "twelve lines do not fit in five";

  notes->SetText("one");
  EXPECT_TRUE(WaitUntil([&] { return !bar(); })) << "one line does";
}

// The older layout adds 4 pixels to the characters at the build, and 16 to those that the host asks for later.
TEST_F(EditorTest, TheWidthThatTheHostAsksBeforeTheBuildTakesTheUpdatesMargin) {
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"});
  // The widths below are those of the older layout, so the test stops here if the variable has not
  // selected it.
  ASSERT_FALSE(l_KYTDlgVersioning::IsNewEditorLayoutActivated());
  auto* grid = new KYTDlgDialog(application.get(), "Grid", KYTDlgWndNoButton | KYTDlgGridLayout);
  auto* plain = new KYTDlgEditor(grid, "Plain");
  auto* wide = new KYTDlgEditor(grid, "Wide");
  wide->SetVisibleTextWidth(20);
  plain->SetGridConstraints(0, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  wide->SetGridConstraints(1, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  Show(*grid);
  const auto width = [](const KYTDlgEditor& editor) {
    RECT rect{};
    GetWindowRect(HandleOf(editor), &rect);
    return rect.right - rect.left;
  };
  // An editor whose width was never set counts ten characters.
  EXPECT_EQ(width(*plain), 10 * l_KYTDialog::m_dwEditorCharacterWidth + 4);
  EXPECT_EQ(width(*wide), 20 * l_KYTDialog::m_dwEditorCharacterWidth + 16);
}

// A dialog box without decoration is laid out by its host, which keeps the size that it gave.
TEST_F(EditorTest, InADialogBoxWithoutDecorationAWidthAskedLaterKeepsTheHostsSize) {
  auto* placed = new KYTDlgDialog(application.get(), "Placed", KYTDlgWndNoDecoration | KYTDlgWndBtnClose);
  auto* name = new KYTDlgEditor(placed, "Name");
  Show(*placed);
  name->SetRectDimensions(10, 10, 30, 200);
  Idle();
  // Forty characters would normally resize the field; the 200 given to SetRectDimensions must win,
  // here and after the limit of 8.
  name->SetVisibleTextWidth(40);
  name->SetMaxCharacterWidth(8);
  Idle();
  RECT rect{};
  GetWindowRect(HandleOf(*name), &rect);
  EXPECT_EQ(rect.right - rect.left, 200);
  EXPECT_EQ(SendMessageW(HandleOf(*name), EM_GETLIMITTEXT, 0, 0), 8) << "the limit goes through all the same";
}

TEST_F(EditorTest, AnEditorBuiltWithoutTextChecksAndReportsNothing) {
  KYTDlgEditor* name = Make("Name");
  int checked = 0;
  // The counter travels as the callback's data, since the lambda captures nothing. It must stay at
  // 0, as must the selection reports: building an empty field is no change by the user.
  name->SetInputCallback(
      [](const KYTUnicodeString&, void* count) {
        ++*static_cast<int*>(count);
        return 1;
      },
      &checked);
  NotificationLog log(*name);
  Show(*dialog);
  EXPECT_THAT(log.Take(), Not(Contains("KYTDlgSelectionChangeNotification")));
  EXPECT_EQ(checked, 0);
}

TEST_F(EditorTest, ATextThatTheApplicationSetsEntersTheHistoryAtTheNextUpdate) {
  KYTDlgEditor* name = Make("Name");
  Focus(*name);
  keyboard.Type(L"typed");
  keyboard.Press(VK_RETURN);
  name->SetText("set");
  Idle();
  // The history is found by the editor's name and lists the oldest entry first. "typed" came in
  // with Enter, "set" with the idle update.
  EXPECT_THAT(EntryHistory("Name", false).GetEntries(),
              ElementsAre(KYTUnicodeString("typed"), KYTUnicodeString("set")));
  // Each entry shown is validated, and recorded again, without moving in the list.
  std::vector<std::string> walk;
  // The field shows "set", the newest entry. One step up gives "typed", the next goes past the
  // oldest to an empty field, and two steps down come back the same way.
  for (const UINT key : {VK_UP, VK_UP, VK_DOWN, VK_DOWN}) {
    keyboard.Press(key);
    walk.push_back(Shown(*name));
  }
  EXPECT_THAT(walk, ElementsAre("typed", "", "typed", "set"));
}

TEST_F(EditorTest, ARichEditorChecksWhatIsTypedAsItChanges) {
  KYTDlgEditor* rich = Make("Rich", KYTDlgEdtRichText);
  // Returning 0 refuses the text. SearchSubString is negative when nothing is found, so "h" and
  // "hi" pass, and "hi!" is refused and leaves "hi" in the window.
  rich->SetVerifyCallback([](const KYTUnicodeString& text, void*) { return text.SearchSubString("!") < 0 ? 1 : 0; },
                          nullptr);
  Focus(*rich);
  keyboard.Type(L"hi!");
  EXPECT_EQ(Shown(*rich), "hi");
}

TEST_F(EditorTest, TheCharacterLimitReachesTheControlAtBuildAndOnEachChange) {
  KYTDlgEditor* code = Make("Code");
  KYTDlgEditor* rich = Make("Rich", KYTDlgEdtRichText);
  code->SetMaxCharacterWidth(3);
  rich->SetMaxCharacterWidth(3);
  // Zero does not lift the limit: the control still gets 3 when it is built.
  code->SetMaxCharacterWidth(0);
  Show(*dialog);
  EXPECT_EQ(SendMessageW(HandleOf(*code), EM_GETLIMITTEXT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(HandleOf(*rich), EM_GETLIMITTEXT, 0, 0), 3);
  // The window exists by now, so the new limit reaches it with the idle update. Seven digits typed
  // then stop at five.
  code->SetMaxCharacterWidth(5);
  Idle();
  EXPECT_EQ(SendMessageW(HandleOf(*code), EM_GETLIMITTEXT, 0, 0), 5);
  mouse.Click(Place(*code));
  keyboard.Type(L"1234567");
  EXPECT_EQ(Shown(*code), "12345");
}

TEST_F(EditorTest, AVeryLongLineIsDrawnUnsmoothed) {
  KYTDlgEditor* line = Make("Line");
  Show(*dialog);
  const auto font = [&] { return reinterpret_cast<HFONT>(SendMessageW(HandleOf(*line), WM_GETFONT, 0, 0)); };
  line->SetText(std::string(1000, 'W').c_str());
  Idle();
  EXPECT_EQ(font(), l_KYTDialog::hFont);
  // A thousand letters keep the normal font and five thousand switch to the other, so the
  // threshold lies between the two.
  line->SetText(std::string(5000, 'W').c_str());
  Idle();
  EXPECT_EQ(font(), l_KYTDialog::hFontFAT);
  // If both fonts were one handle, the two checks above would prove nothing.
  EXPECT_NE(l_KYTDialog::hFontFAT, l_KYTDialog::hFont);
}

TEST_F(EditorTest, APasswordStaysOutOfThePowerInputField) {
  KYTDlgEditor* name = Make("Name", KYTDlgPowerInputLink);
  KYTDlgEditor* secret = Make("Secret", KYTDlgEdtPassword | KYTDlgPowerInputLink);
  Show(*dialog);
  l_KYTDlgList fields;
  // Both editors carry KYTDlgPowerInputLink, so it is the password style that keeps secret out of
  // the list.
  LetterOf(*name).BuildPowerInputFieldList(fields, 1);
  LetterOf(*secret).BuildPowerInputFieldList(fields, 1);
  EXPECT_EQ(fields.getCount(), 1);
  EXPECT_EQ(fields[0], &LetterOf(*name));
}

TEST_F(EditorTest, ARecalledNumberIsReportedByTheNextCommitWhateverTheType) {
  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Millimeter);
  KYTDlgEditor* length = Make("Length", KYTDlgEdtDouble);
  length->SetMagnitude(KYTDlgControl::Length);
  Focus(*length);
  keyboard.Press({VK_CONTROL, 'A'});
  keyboard.Type(L"10");
  keyboard.Press(VK_RETURN);
  keyboard.Press({VK_CONTROL, 'A'});
  keyboard.Type(L"20");
  keyboard.Press(VK_RETURN);
  // Created after the two commits, so that their reports stay out of the checks below.
  NotificationLog log(*length);

  // Recalling an entry changes only what is shown. The field last committed 20 mm, so 10 mm counts
  // as a modification at the next Enter, which reports it and makes the value 0.01 m.
  keyboard.Press(VK_UP);
  EXPECT_TRUE(WaitUntil([&] { return Shown(*length) == "10 mm"; })) << Shown(*length);
  EXPECT_THAT(EditorReports(log), IsEmpty());
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(EditorReports(log), ElementsAre(kModifyExt, kModify));
  EXPECT_DOUBLE_EQ(length->GetValue(), 0.01);
}

// The 9 is ignored, and leaving the field reports the loss of focus without a modification. A
// read-only field also has no tab stop; it gets one at the idle update after it becomes writable.
TEST_F(EditorTest, AReadOnlyFieldTakesNoTypingAndNeverCommits) {
  KYTDlgEditor* part = Make("Part", KYTDlgEdtReadOnly);
  KYTDlgEditor* other = Make("Other");
  part->SetText("KX-1");
  Focus(*part);
  NotificationLog log(*part);
  keyboard.Type(L"9");
  mouse.Click(Place(*other));
  EXPECT_EQ(Shown(*part), "KX-1");
  EXPECT_THAT(EditorReports(log), ElementsAre(kFocusOut));
  EXPECT_FALSE(GetWindowLongW(HandleOf(*part), GWL_STYLE) & WS_TABSTOP);

  part->SetReadOnly(0);
  Idle();
  EXPECT_TRUE(GetWindowLongW(HandleOf(*part), GWL_STYLE) & WS_TABSTOP);

  mouse.Click(Place(*part));
  // Two commits are needed: Up steps back from KX-3, the entry shown, to KX-2.
  for (const wchar_t* text : {L"KX-2", L"KX-3"}) {
    keyboard.Press({VK_CONTROL, 'A'});
    keyboard.Type(text);
    keyboard.Press(VK_RETURN);
  }
  keyboard.Press(VK_UP);
  EXPECT_TRUE(WaitUntil([&] { return Shown(*part) == "KX-2"; })) << "a field made writable keeps its entries";
}

TEST_F(EditorTest, TheTextImageIsInkOnATransparentGround) {
  KYTDlgEditor* label = Make("Label");
  label->SetText("W");
  int width = 0;
  int height = 0;
  unsigned char* pixels = nullptr;
  KYTDlgEditorProtected::GetTextImage(label, KYTDlgEditorProtected::TextRectangle, width, height, pixels);
  ASSERT_NE(pixels, nullptr);
  int opaque = 0;
  int clear = 0;
  // Four bytes a pixel, the last of them the alpha. Pixels at smoothed edges have a value in
  // between and count as neither ink nor ground.
  for (int i = 0; i < width * height; ++i) {
    opaque += pixels[4 * i + 3] == 255;
    clear += pixels[4 * i + 3] == 0;
  }
  // The image is allocated by GetTextImage with new[], and the caller frees it.
  delete[] pixels;
  EXPECT_GT(opaque, 0);
  EXPECT_GT(clear, opaque);

  KYTDlgEditor* empty = Make("Empty");
  // pixels still holds the freed address, so the call itself must set it to null when there is no
  // text to draw.
  KYTDlgEditorProtected::GetTextImage(empty, KYTDlgEditorProtected::TextRectangle, width, height, pixels);
  EXPECT_EQ(pixels, nullptr);
}

/// The host of a field that it paints in its own colour.
class ColouredEditor : public KYTDlgEditor {
 public:
  using KYTDlgEditor::KYTDlgEditor;
  using KYTDlgEditor::SetColor;
};

TEST_F(EditorTest, ADarkBackgroundTakesWhiteText) {
  auto* dark = new ColouredEditor(dialog, "Dark");
  dark->SetText("MMMM");
  dark->SetColor(20, 20, 60);
  Show(*dialog);
  RECT client{};
  GetClientRect(HandleOf(*dark), &client);
  // Near the right edge, beyond the four letters, where only the background shows.
  EXPECT_EQ(PixelAt(Place(*dark, POINT{client.right - 3, client.bottom / 2})), RGB(20, 20, 60));
  bool white = false;
  // Scans the middle row through the left half, where it crosses the strokes of the letters.
  // Smoothed edges blend with the ground, so one pure white pixel is enough and ends the scan.
  for (int x = 1; x < client.right / 2 && !white; ++x) {
    white = PixelAt(Place(*dark, POINT{x, client.bottom / 2})) == RGB(255, 255, 255);
  }
  EXPECT_TRUE(white) << "the letters are white";
}

TEST_F(EditorTest, AFieldThatStealsTheFocusTakesWhatIsTypedElsewhereInTheMainWindow) {
  auto* document = new KYTDlgDocument(application.get(), "Main");
  auto* button = new KYTDlgPushButton(document, "Other");
  auto* find = new KYTDlgEditor(document, "Find", KYTDlgEdtStealFocus);
  KYTDlgDocumentProtected::SetFocusTheftActive(document, true);
  Show(*document);
  // The key goes to a button, which takes no text. It must both move the focus to find and arrive
  // there, so the first letter is not lost.
  SetFocus(HandleOf(*button));
  keyboard.Type(L"x");
  EXPECT_EQ(GetFocus(), HandleOf(*find));
  EXPECT_EQ(Shown(*find), "x");
  KYTDlgDocumentProtected::SetFocusTheftActive(document, false);
}

// First of two runs, each in its own process, so the entries can reach the second only if they are
// stored outside the process.
void CommitThreeEntries() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* field = new KYTDlgEditor(dialog, "Field");
  auto* secret = new KYTDlgEditor(dialog, "Secret", KYTDlgEdtPassword);
  Show(*dialog);
  mouse.Click(Place(*field));
  for (const wchar_t* text : {L"a", L"b", L"c"}) {
    // Selecting everything lets the next letter replace the last one; otherwise the entries would
    // be a, ab and abc.
    keyboard.Press({VK_CONTROL, 'A'});
    keyboard.Type(text);
    keyboard.Press(VK_RETURN);
  }
  mouse.Click(Place(*secret));
  keyboard.Type(L"hunter2");
  keyboard.Press(VK_RETURN);
  delete dialog;
  Idle();
}

void WalkUpTheEntries() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* field = new KYTDlgEditor(dialog, "Field");
  // Same name as the password field of the first run, but without the password style: if the
  // password had been stored under that name, Up would now show it in clear.
  auto* secret = new KYTDlgEditor(dialog, "Secret");
  Show(*dialog);
  for (KYTDlgEditor* editor : {field, secret}) {
    mouse.Click(Place(*editor));
    // One step for each entry committed to field. The brackets make an empty field visible in the
    // output.
    for (int i = 0; i < 3; ++i) {
      keyboard.Press(VK_UP);
      Idle();
      std::printf("[%s]", Shown(*editor).c_str());
    }
  }
  delete dialog;
}

TEST(EditorAcrossRuns, UpOffersTheCommittedEntriesNewestFirstButNoPassword) {
  RunInChild({}, CommitThreeEntries);
  // The new field starts empty, so the first step up gives c, the newest. The three empty pairs
  // come from secret, which has nothing to offer.
  EXPECT_THAT(RunInChild({}, WalkUpTheEntries).output, HasSubstr("[c][b][a][][][]"));
}

// Runs twice, first to capture and then to replay. Both runs create the same dialog box and field,
// so that the record finds the command that it names.
void TypeAPassword() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* secret = new KYTDlgEditor(dialog, "Secret", KYTDlgEdtPassword);
  int modified = 0;
  dialog->AddCallback(secret, secret->GetEditModifyNotification(), [&] { ++modified; });
  dialog->SetVisibility(KYTDlgShow);
  // Only the capturing run types. In the replay this block is skipped, and the modification must
  // come from the record.
  if (secret->IsCapture()) {
    Show(*dialog);
    mouse.Click(Place(*secret));
    keyboard.Type(L"hunter2");
    keyboard.Press(VK_RETURN);
  }
  // Ends the wait in either run, whether the commit was typed or restored; only then is the text
  // compared.
  ASSERT_TRUE(WaitUntil([&] { return modified > 0; }));
  EXPECT_EQ(Text(*secret), "hunter2");
}

TEST(EditorReplay, APasswordIsTypedAgainButNeverPrinted) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, TypeAPassword);
  // The second run asks for the detailed trace, the one that tells restored texts. Its own check
  // that the field holds the password again shows that the record carries it, so its absence from
  // the output is due to masking.
  const Variables watched = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  const std::string output = RunInChild({.variables = watched}, TypeAPassword).output;
  EXPECT_THAT(output, HasSubstr("/REPLAY/ RestoreState KYTDlgEditor         /Command Name/ Secret "
                                "/Notification/ KYTDlgEditModifyNotification"));
  EXPECT_THAT(output, Not(HasSubstr("hunter2")));
}

TEST(VirtualEditor, TheStateWordComesFromTheStyleAndTheRectangleStays) {
  const struct {
    int style;
    unsigned state;
  } cases[] = {{KYTDlgShow | KYTDlgEnable, 2},
               {KYTDlgEnable, 8},
               {KYTDlgDisable, 16},
               {KYTDlgShow | KYTDlgHide, 6},
               {KYTDlgShow | KYTDlgDisable, 18}};
  for (const auto& [style, state] : cases) EXPECT_EQ(KYTDlgVirtualEditor(nullptr, "Field", style).GetState(), state);

  KYTDlgVirtualEditor editor(nullptr, "Field", KYTDlgShow);
  editor.SetValue("12");
  editor.Display(DRECT{1, 2, 30, 40});
  // Hiding leaves the rectangle as Display set it, so the copy made afterwards still has it, along
  // with the value.
  editor.Hide();
  const KYTDlgVirtualEditor copy(editor);
  EXPECT_EQ(copy.GetRectangle(), (DRECT{1, 2, 30, 40}));
  EXPECT_EQ(copy.GetValue().ConvertToUTF8(), "12");
  EXPECT_EQ(copy.GetEditModifyNotification(), editor.GetEditModifyNotification());
}

}  // namespace
}  // namespace wexlorn::test
