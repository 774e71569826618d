/*
 * Drives combo controls through their own calls and through mouse and keyboard input, then
 * compares what they report with the state of the native window, the notifications sent and the
 * pixels on the screen. Free helpers read the window behind a control, and the fixture builds
 * combos in the dialog it inherits. A test with input fills a combo, shows the dialog, sends the
 * input, waits until the window has reached a state and then checks. Tests of the older layout set
 * their variables before they create a combo, and the expected sizes and pixels there depend on
 * it.
 */
#include "tests/graphics/IconFiles.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/KYTDlgClipboard.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/lists/l_KYTDlgCombo.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

// These are compared by content with the names that the log returns, so they must match them
// letter for letter.
constexpr const char* kSelect = "KYTDlgComboSelectNotification";
constexpr const char* kDrop = "KYTDlgComboDropNotification";
constexpr const char* kCloseUp = "KYTDlgComboCloseUpNotification";
constexpr const char* kSingleClick = "KYTDlgComboSingleClickNotification";

/// What the log holds, without the presses that every click sends.
std::vector<std::string> WithoutClicks(NotificationLog& log) {
  // Take also empties the log, so a second call reports just what came in between.
  std::vector<std::string> names = log.Take();
  std::erase(names, kSingleClick);
  return names;
}

std::vector<std::string> LinesOf(const KYTDlgCombo& combo) {
  std::vector<std::string> lines;
  for (int line = 0; line < combo.GetLineCount(); ++line) {
    // A fresh string for each line, so a line that GetLine left unwritten would show as empty and
    // not as a repeat of the one before.
    KYTUnicodeString text;
    combo.GetLine(text, line);
    lines.emplace_back(text.ConvertToChar());
  }
  return lines;
}

bool IsDropped(const KYTDlgCombo& combo) {
  return SendMessageW(HandleOf(combo), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// Asks the window and not the control, so that a test can see whether the two agree; CB_GETCURSEL
// answers CB_ERR, which is -1, when nothing is selected.
int NativeSelection(const KYTDlgCombo& combo) {
  return static_cast<int>(SendMessageW(HandleOf(combo), CB_GETCURSEL, 0, 0));
}

/// The middle of the field, left of the button.
Place Field(const KYTDlgCombo& combo, int x) {
  RECT client{};
  GetClientRect(HandleOf(combo), &client);
  return Place(combo, POINT{x, client.bottom / 2});
}

/// The windows of the combo's field and list.
COMBOBOXINFO InfoOf(const KYTDlgCombo& combo) {
  COMBOBOXINFO info{};
  // GetComboBoxInfo fails unless the size is set beforehand.
  info.cbSize = sizeof info;
  // A function that returns a value cannot use ASSERT. After a failure here the test goes on, with
  // null window handles if nothing was filled in.
  EXPECT_TRUE(GetComboBoxInfo(HandleOf(combo), &info));
  return info;
}

// Its combos have the inherited dialog as father, which a test must show before it clicks, types
// or reads pixels.
class ComboTest : public DialogBoxTest {
 protected:
  // The texts go in one by one without an index, so their order is the order of the lines. A style
  // of 0 makes a simple combo, whose list stays open.
  KYTDlgCombo* MakeCombo(std::initializer_list<const char*> texts, KYTULONG64 style = KYTDlgCmbDropDown) {
    auto* combo = new KYTDlgCombo(dialog, "Combo", style);
    for (const char* text : texts) combo->SetLine(KYTUnicodeString(text));
    return combo;
  }

  /// A red colour, a line type of the mask repeated twice and two pixels thick, and a black square of 12 pixels.
  struct Palettes {
    KYTDlgCombo* colours;
    KYTDlgCombo* lines;
    KYTDlgCombo* icons;
  };
  // The mask holds sixteen bits, and the repeat of two stretches each bit over two pixels: 0x00FF
  // gives runs of 8 * 2 = 16 pixels.
  Palettes MakePalettes(unsigned short mask) {
    const Palettes made = {new KYTDlgCombo(dialog, "Colours", KYTDlgCmbColor),
                           new KYTDlgCombo(dialog, "Lines", KYTDlgCmbLineType),
                           new KYTDlgCombo(dialog, "Icons", KYTDlgCmbBitmap)};
    // The constants carry their types because these select the SetLine overload: unsigned char for
    // the parts of a colour, unsigned short for those of a line type.
    const unsigned char full = 255;
    const unsigned char none = 0;
    made.colours->SetLine(KYTUnicodeString(), full, none, none);
    const unsigned short two = 2;
    made.lines->SetLine(KYTUnicodeString(), mask, two, two);
    // A row of 12 one-bit pixels takes two bytes, so 12 rows need 24. All bits are set, including
    // the four at the end of a row that lie outside the width.
    std::vector<char> square(2 * 12, static_cast<char>(0xFF));
    made.icons->SetLine(KYTUnicodeString("Square"), square.data(), 12, 12);
    return made;
  }
};

TEST_F(ComboTest, TheFirstLinesSelectLineZeroAndLaterOnesGoWhereTheModeSays) {
  auto* combo = new KYTDlgCombo(dialog, "Combo", KYTDlgCmbDropDown);
  // A combo without lines already answers 0, so this value alone does not prove that a line
  // exists.
  EXPECT_EQ(combo->GetSelect(), 0);
  const KYTUnicodeString four[] = {"w", "x", "y", "z"};
  // Four lines are put at index 1 of a, b, c. With KYTDlgDataModify, w and x overwrite b and c,
  // and y and z are added, which makes five lines. With 0 all four are inserted before b, which
  // makes seven.
  const struct {
    unsigned long mode;
    std::vector<std::string> lines;
  } cases[] = {
      {KYTDlgDataModify, {"a", "w", "x", "y", "z"}},
      {0, {"a", "w", "x", "y", "z", "b", "c"}},
  };
  for (const auto& [mode, lines] : cases) {
    combo->ClearLine();
    // SetLine answers the number of lines after the call, not the index of the new one.
    EXPECT_EQ(combo->SetLine(KYTUnicodeString("a")), 1);
    combo->SetLine(KYTUnicodeString("b"));
    combo->SetLine(KYTUnicodeString("c"));
    EXPECT_EQ(combo->SetLine(four, 4, 1, mode), static_cast<int>(lines.size()));
    EXPECT_EQ(LinesOf(*combo), lines);
  }
  // The last case left seven lines. An index past the end appends, so the count becomes 8 and the
  // new line has index 7.
  EXPECT_EQ(combo->SetLine(KYTUnicodeString("end"), 99), 8);
  EXPECT_EQ(combo->Locate(KYTUnicodeString("end")), 7);
}

TEST_F(ComboTest, ClearLineTakesIndicesOfTheCombosLinesAsTheyWere) {
  auto* combo = MakeCombo({"0", "1", "2", "3", "4", "5"});
  combo->SetSelect(3);
  int doomed[] = {2, 2, 5};
  combo->ClearLine(doomed, 3);
  EXPECT_EQ(LinesOf(*combo), (std::vector<std::string>{"0", "1", "3", "4"}));
  // The selected line "3" survives at index 2, yet the selection goes back to 0 and does not
  // follow it.
  EXPECT_EQ(combo->GetSelect(), 0);
}

TEST_F(ComboTest, EachKindOfComboRefusesTheLinesAndKeysOfAnother) {
  auto* values = new KYTDlgCombo(dialog, "Values", KYTDlgCmbDouble | KYTDlgCmbDropDown);
  // A line of the wrong kind is refused with -1 and leaves the count alone, as the 1 from the next
  // call shows.
  EXPECT_EQ(values->SetLine(KYTUnicodeString("text")), -1);
  EXPECT_EQ(values->SetLine(1.5), 1);
  EXPECT_EQ(values->SetLine(2.5), 2);
  // The index lies past the two lines; the answer is the value of the last one.
  EXPECT_EQ(values->GetLine(9), 2.5);
  // A text is not converted to a number, even where it spells the value of a line.
  EXPECT_EQ(values->SetSelect(KYTUnicodeString("1.5")), -1);
  EXPECT_EQ(values->SetSelect(2.5), 1);
  NotificationLog log(*values);
  // No line holds 7.0, so the selection stays at 1, and no notification goes out although the
  // second argument asks for one.
  EXPECT_EQ(values->SetSelect(7.0, 1), 1);
  EXPECT_TRUE(log.Take().empty());

  auto* texts = MakeCombo({"a"});
  EXPECT_EQ(texts->SetLine(1.0), -1);
  NotificationLog textLog(*texts);
  // An unknown text also leaves the selection alone, but unlike an unknown value it still sends
  // the notification asked for.
  EXPECT_EQ(texts->SetSelect(KYTUnicodeString("none"), 1), 0);
  EXPECT_THAT(textLog.Take(), ElementsAre(kSelect));
}

// A combo without implementation object takes no line of any kind, and answers 0 as for every other call.
TEST_F(ComboTest, AComboWithoutFatherTakesNoLineAndAnswersZero) {
  KYTDlgCombo loose(nullptr, "Loose", 0);
  const KYTUnicodeString texts[] = {"a", "b"};
  const double values[] = {1.0, 2.0};
  EXPECT_EQ(loose.SetLine(KYTUnicodeString("a")), 0);
  EXPECT_EQ(loose.SetLine(texts, 2), 0);
  // A value gets the same 0 as a text here, whereas a text combo with a father answers -1 to it.
  EXPECT_EQ(loose.SetLine(1.0), 0);
  EXPECT_EQ(loose.SetLine(values, 2), 0);
  EXPECT_EQ(loose.GetLineCount(), 0);
}

TEST_F(ComboTest, DownAndEnterInADroppedListSendDropSelectAndCloseUp) {
  auto* combo = MakeCombo({"red", "green", "blue"});
  NotificationLog log(*combo);
  Show(*dialog);
  mouse.Click(Field(*combo, 10));
  ASSERT_TRUE(WaitUntil([&] { return IsDropped(*combo); }));
  keyboard.Press(VK_DOWN);
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !IsDropped(*combo); }));
  EXPECT_THAT(WithoutClicks(log), ElementsAre(kDrop, kSelect, kCloseUp));
  EXPECT_EQ(combo->GetSelect(), 1);
}

TEST_F(ComboTest, EscapeClosesTheListAndPutsTheSelectionBack) {
  auto* combo = MakeCombo({"red", "green", "blue"});
  combo->SetSelect(2);
  NotificationLog log(*combo);
  Show(*dialog);
  mouse.Click(Field(*combo, 10));
  ASSERT_TRUE(WaitUntil([&] { return IsDropped(*combo); }));
  // Discards the drop notification, so that the check below covers just the two key presses.
  log.Take();
  keyboard.Press(VK_UP);
  keyboard.Press(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return !IsDropped(*combo); }));
  EXPECT_THAT(WithoutClicks(log), ElementsAre(kCloseUp));
  EXPECT_EQ(combo->GetSelect(), 2);
  // The control and its window each hold a selection, and both must be back at 2.
  EXPECT_EQ(NativeSelection(*combo), 2);
}

// A simple combo's field does not scroll: it shows a line wider than itself, but takes no typing, paste or deletion
// that leaves a text wider than itself.
TEST_F(ComboTest, TheFieldOfASimpleComboRefusesWhatItCannotShowWhereverTheCaretIs) {
  auto* combo = MakeCombo({"a line far wider than its field"}, 0);
  // Four characters are far fewer than the line has, so the text stays too wide even after an edit
  // removes a whole word.
  combo->SetVisibleTextWidth(4);
  combo->SetSelect(0);
  Show(*dialog);
  const HWND field = InfoOf(*combo).hwndItem;
  const auto shown = [field] {
    // One more than the length, because GetWindowTextW counts the terminating null in the size of
    // the buffer. It returns the number of characters without it, and the resize cuts the null
    // off.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    return text;
  };
  mouse.Click(Field(*combo, 10));
  // Keys go to the window with the focus, so typing has to wait for the field to get it.
  ASSERT_TRUE(WaitUntil([&] { return GetFocus() == field; }));
  ASSERT_EQ(KYTDlgClipboard::PutStringToClipboard("pasted"), 0);
  // Each edit by key, as a modifier, or none, and the key.
  const std::pair<int, int> edits[] = {{VK_CONTROL, 'V'}, {VK_SHIFT, VK_INSERT}, {0, VK_DELETE},
                                       {0, VK_BACK},      {VK_CONTROL, VK_BACK}, {VK_CONTROL, VK_DELETE}};
  // Both ends are needed: Backspace has nothing to delete at the start, nor Delete at the end, so
  // one position alone would prove little for them.
  for (const int caret : {VK_HOME, VK_END}) {
    keyboard.Press(caret);
    keyboard.Type(L"ab c");
    // Lets the pending keys be handled first. An unchanged text read too early would pass without
    // testing anything.
    Idle();
    EXPECT_EQ(shown(), L"a line far wider than its field") << caret;
    for (const auto [modifier, key] : edits) {
      // Puts the caret back before each edit, since the one before may have moved it.
      keyboard.Press(caret);
      if (modifier) {
        keyboard.Press({modifier, key});
      } else {
        keyboard.Press(key);
      }
      Idle();
      EXPECT_EQ(shown(), L"a line far wider than its field") << caret << " " << modifier << " " << key;
    }
  }
}

TEST_F(ComboTest, ColourLineTypeAndIconLinesDrawTheirSamplesInTheField) {
  // With all sixteen bits set the sample has no gaps, so its first and last columns of ink tell
  // where it begins and ends.
  const auto [colours, lines, icons] = MakePalettes(0xFFFF);
  Show(*dialog);

  RECT field{};
  GetClientRect(HandleOf(*colours), &field);
  const int middle = field.bottom / 2;
  EXPECT_EQ(PixelAt(Place(*colours, POINT{12, middle})), RGB(255, 0, 0));
  const auto [lineStart, lineEnd] = ColumnsOfInk(HandleOf(*lines));
  EXPECT_LT(lineStart, 10);
  EXPECT_GT(lineEnd, 40);
  // Column 8 must fall inside the 12 pixels of the square.
  EXPECT_EQ(PixelAt(Place(*icons, POINT{8, middle})), RGB(0, 0, 0));
}

/// The rectangle in which the system last asked a combo to draw its field.
class FieldWatch {
 public:
  // A hook on the current thread sees sent messages before the window procedure does. WM_DRAWITEM
  // goes to the father of the combo, so watching the combo's own messages would miss it.
  explicit FieldWatch(HWND combo) : _hook(SetWindowsHookExW(WH_CALLWNDPROC, &Seen, nullptr, GetCurrentThreadId())) {
    watched = combo;
  }
  ~FieldWatch() { UnhookWindowsHookEx(_hook); }
  // A copy would remove the same hook a second time.
  FieldWatch(const FieldWatch&) = delete;
  FieldWatch& operator=(const FieldWatch&) = delete;

  // Static, like the watched window, because a hook procedure receives no pointer to an object.
  // That allows one watch at a time.
  static inline RECT field{};

 private:
  static LRESULT CALLBACK Seen(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message.message == WM_DRAWITEM) {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam);
      // The system sends the same message for lines of the dropped list; ODS_COMBOBOXEDIT marks
      // the one for the field.
      if (item.hwndItem == watched && (item.itemState & ODS_COMBOBOXEDIT)) field = item.rcItem;
    }
    // Runs for every code, so that other hooks in the chain still get the message.
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline HWND watched = nullptr;
  HHOOK _hook;
};

// A line-type sample lies half the free height of the content below the top of its area, which starts a pixel inside.
TEST_F(ComboTest, ALineTypeSampleLiesHalfTheContentsFreeHeightBelowItsArea) {
  const auto [colours, lines, icons] = MakePalettes(0xFFFF);
  lines->SetSelect(0);
  Show(*dialog);
  const FieldWatch watch(HandleOf(*lines));
  // The watch was set up after the dialog was shown, so the field has to be drawn again for the
  // hook to see it. An empty rectangle means that this has not happened yet.
  InvalidateRect(HandleOf(*lines), nullptr, TRUE);
  ASSERT_TRUE(WaitUntil([] { return FieldWatch::field.bottom > FieldWatch::field.top; }));
  const RECT field = FieldWatch::field;
  const int contentTop = field.top + 1;
  const int contentHeight = field.bottom - field.top - 2;
  int ink = -1;
  // Goes down one column and stops at the first dark pixel. If there is none, ink stays -1 and the
  // comparison fails.
  for (int y = field.top; y < field.bottom && ink < 0; ++y) {
    const COLORREF pixel = PixelAt(Place(*lines, POINT{field.left + 12, y}));
    if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 200) ink = y;
  }
  // The 2 taken from the height is the thickness of the line. For a field from 3 to 21 the content
  // starts at 4 and is 16 high, so the ink starts at 4 + 1 + 7 = 12.
  EXPECT_EQ(ink, contentTop + 1 + (contentHeight - 2) / 2);
}

TEST_F(ComboTest, UnderTheOlderLayoutTheSystemShowsTextsAndValuesAndTheEditorsCharactersSizeTheCombo) {
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"});
  // Without this the sizes below would be checked against the wrong layout.
  ASSERT_FALSE(l_KYTDlgVersioning::IsNewComboLayoutActivated());
  auto* values = new KYTDlgCombo(dialog, "Lengths", KYTDlgCmbDropDown | KYTDlgCmbDouble);
  values->SetVisibleTextWidth(12);
  for (const double value : {2.0, 3.0, 4.0}) values->SetLine(value);
  auto* simple = MakeCombo({"Metric", "Imperial", "Mixed"}, 0);
  simple->SetVisibleTextHeight(3);
  auto* names = new KYTDlgCombo(dialog, "Names", KYTDlgCmbDropDown);
  for (int line = 0; line < 20; ++line) names->SetLine(KYTUnicodeString(std::to_string(line).c_str()));
  Show(*dialog);

  const HWND list = HandleOf(*values);
  // Neither owner-draw style is set, so the system itself draws the lines and needs a text for
  // each value.
  EXPECT_EQ(GetWindowLongW(list, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE), 0);
  std::wstring shown(64, L'\0');
  // CB_GETLBTEXT is not told the size of the buffer, so the 64 characters must be enough. It
  // returns the length without the null.
  shown.resize(static_cast<size_t>(SendMessageW(list, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(shown.data()))));
  EXPECT_THAT(shown, testing::StartsWith(L"4"));
  // The value is written for the system alone: the line keeps no text of it.
  KYTUnicodeString text;
  KYTString icon;
  values->GetLine(text, icon, 2);
  EXPECT_TRUE(text.IsEmpty());

  const int character = l_KYTDialog::m_dwEditorCharacterWidth;
  const int line = l_KYTDialog::m_dwEditorCharacterHeight;
  RECT field{};
  GetWindowRect(list, &field);
  // With characters 7 pixels wide and a scroll bar of 17 this is 84 + 4 + 17 = 105.
  EXPECT_EQ(field.right - field.left, 12 * character + 4 + GetSystemMetrics(SM_CXVSCROLL));
  // The dropped list has room for the lines and no more, and for twelve of a longer list.
  for (const auto& [combo, shown] : {std::pair(values, 3), std::pair(names, 12)}) {
    mouse.Click(Field(*combo, 10));
    ASSERT_TRUE(WaitUntil([&] { return IsDropped(*combo); }));
    const COMBOBOXINFO info = InfoOf(*combo);
    RECT dropped{};
    GetClientRect(info.hwndList, &dropped);
    const auto lineHeight = static_cast<int>(SendMessageW(HandleOf(*combo), CB_GETITEMHEIGHT, 0, 0));
    // Room for the whole lines but not for one more: three lines of 16 pixels allow a height from
    // 48 to 63.
    EXPECT_GE(dropped.bottom, shown * lineHeight);
    EXPECT_LT(dropped.bottom, (shown + 1) * lineHeight);
    // The list has to be closed before the next round clicks another combo.
    keyboard.Press(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !IsDropped(*combo); }));
  }
  RECT always{};
  GetWindowRect(HandleOf(*simple), &always);
  // Three visible lines and the field make four; at 16 pixels each that is 64 + 11 = 75.
  EXPECT_EQ(always.bottom - always.top, 4 * line + 11);
}

/// The colours that the user sees along a row of a combo's window, from its left edge.
std::vector<COLORREF> RowOf(const KYTDlgCombo& combo, int y, int width) {
  std::vector<COLORREF> row;
  for (int x = 0; x < width; ++x) row.push_back(PixelAt(Place(combo, POINT{x, y})));
  return row;
}

bool IsDark(COLORREF colour) {
  // The channels are added, so the limit is a mean of 96. Pure red, with a sum of 255, counts as
  // dark too.
  return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 96;
}

/// The lengths of the runs of dark and light pixels, from the first dark one.
std::vector<int> InkRuns(const std::vector<COLORREF>& row) {
  // Skips the light margin, then alternates, so even indices are dark runs: two light, three dark
  // and one light pixel give 3, 1. A row without dark pixels gives an empty result, and the end of
  // the row cuts the last run.
  std::vector<int> runs;
  auto pixel = std::ranges::find_if(row, IsDark);
  while (pixel != row.end()) {
    const bool dark = IsDark(*pixel);
    const auto end = std::find_if(pixel, row.end(), [&](COLORREF colour) { return IsDark(colour) != dark; });
    runs.push_back(static_cast<int>(end - pixel));
    pixel = end;
  }
  return runs;
}

/// The middle of a combo's field.
int Middle(const KYTDlgCombo& combo) {
  RECT client{};
  GetClientRect(HandleOf(combo), &client);
  return client.bottom / 2;
}

TEST_F(ComboTest, UnderTheOlderLayoutPaletteLinesTakeTheirOwnHeightsAndDrawTheirSamples) {
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"}, {"KYTDlgHighDPI_OFF", "1"});
  const auto [colours, lines, icons] = MakePalettes(0x00FF);
  // As wide as the square, two bytes a row, but 30 rows high.
  std::vector<char> tall(2 * 30, static_cast<char>(0xFF));
  icons->SetLine(KYTUnicodeString("Tall"), tall.data(), 12, 30);
  Show(*dialog);

  // A well of the window frame and the shadow, around the colour.
  const std::vector<COLORREF> swatch = RowOf(*colours, Middle(*colours), 40);
  const auto frame = std::ranges::find(swatch, GetSysColor(COLOR_WINDOWFRAME));
  // Also fails when the frame colour is missing, since the distance is then 40. That keeps the two
  // reads below inside the row.
  ASSERT_LT(frame - swatch.begin(), 10);
  EXPECT_EQ(frame[1], GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(frame[2], RGB(255, 0, 0));

  // Eight bits lit and eight dark, two pixels each, over and over.
  RECT client{};
  GetClientRect(HandleOf(*lines), &client);
  // The stroke is two pixels thick, so in a height of 22 its first row is (22 - 2) / 2 = 10.
  const std::vector<int> runs = InkRuns(RowOf(*lines, (client.bottom - 2) / 2, 60));
  ASSERT_GE(runs.size(), 3U);
  // Compares three runs and no more, because the sample or the 60 columns may end within a later
  // one.
  EXPECT_THAT(std::vector<int>(runs.begin(), runs.begin() + 3), ElementsAre(16, 16, 16));

  const HWND iconList = HandleOf(*icons);
  EXPECT_EQ(SendMessageW(iconList, CB_GETITEMHEIGHT, 1, 0), 34);
  EXPECT_EQ(SendMessageW(iconList, CB_GETITEMHEIGHT, 0, 0),
            l_KYTDialog::SizeOfText(KYTUnicodeString("Square"), l_KYTDialog::hFont).cy + 4);
  // The text beside the square can add runs of its own, so it is enough that one has the width of
  // 12.
  EXPECT_THAT(InkRuns(RowOf(*icons, Middle(*icons), 30)), testing::Contains(12));
}

TEST_F(ComboTest, UnderTheOlderLayoutAFocusedListOfTextsShowsOneFocusRectangle) {
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"}, {"KYTDlgHighDPI_OFF", "1"});
  auto* combo = MakeCombo({"red", "green", "blue"});
  Show(*dialog);
  SetFocus(HandleOf(*combo));

  // The dotted rows, right of the text and left of the button: the top and the bottom of one rectangle.
  RECT client{};
  GetClientRect(HandleOf(*combo), &client);
  int dotted = 0;
  for (int y = 1; y < client.bottom - 1; ++y) {
    const std::vector<COLORREF> row = RowOf(*combo, y, client.right - GetSystemMetrics(SM_CXVSCROLL) - 4);
    // A row counts once if a pixel from column 40 on differs from the one there; plain background
    // adds 0. A second rectangle elsewhere would add rows, and one drawn over the first by
    // exclusive or, as DrawFocusRect does, would erase it.
    dotted += !std::all_of(row.begin() + 40, row.end(), [&](COLORREF colour) { return colour == row[40]; });
  }
  EXPECT_EQ(dotted, 2);
}

TEST_F(ComboTest, AnIconOfTheOlderImagePathIsReadOverTheWindowAndOverTheHighlight) {
  WriteTempFile("icons/Palette.bmp", PaletteBmp());
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"}, {"KYTDlgHighDPI_OFF", "1"},
                     {"KYTGraphicPath", (TempFolder() / "icons").string()});
  // Another control ahead of the icons can take the focus, so that their field is drawn over the
  // window colour and not over the highlight.
  MakeCombo({"focus"});
  auto* icons = new KYTDlgCombo(dialog, "Icons", KYTDlgCmbBitmap);
  // The image is given without folder or extension, and is looked up in the folder that
  // KYTGraphicPath names.
  icons->SetLine(KYTUnicodeString("Red"), KYTString("Palette"));
  Show(*dialog);

  // The icon's magenta corner takes the colour of what lies behind it.
  const std::vector<COLORREF> row = RowOf(*icons, Middle(*icons), 40);
  const auto red = std::ranges::find(row, RGB(255, 0, 0));
  ASSERT_NE(red, row.end());
  EXPECT_EQ(red[-1], GetSysColor(COLOR_WINDOW));
  const auto* letter = static_cast<const l_KYTDlgCombo*>(icons->GetLetterObject());
  const KBITMAP* focused = letter->GetComboItem(0)->GetImageFocus();
  // The image for the focus must be a separate one, because its background is filled with another
  // colour.
  ASSERT_TRUE(focused && focused != letter->GetComboItem(0)->GetImage());
  unsigned char* rgb = nullptr;
  int width = 0;
  int height = 0;
  ASSERT_EQ(l_KYTDlgBmp::KYTDlgIMAGENeutral2Rgb(focused, rgb, width, height), l_KYTDlgBmp::Done);
  // The conversion hands over an array that the caller must free.
  const std::unique_ptr<unsigned char[]> pixels(rgb);
  EXPECT_EQ(RGB(pixels[0], pixels[1], pixels[2]), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(ComboTest, AChangeOfUnitRewritesTheLinesAndKeepsTheTypedValueAndTheSelection) {
  auto* combo = new KYTDlgCombo(dialog, "Lengths", KYTDlgCmbDropDown | KYTDlgCmbEntry | KYTDlgCmbDouble);
  combo->SetMagnitude(KYTDlgControl::Length);
  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Meter);
  // The unit is metres at this point, so these are 1 and 2 millimetres.
  combo->SetLine(0.001);
  combo->SetLine(0.002);
  combo->SetSelect(1);
  Show(*dialog);
  const COMBOBOXINFO info = InfoOf(*combo);
  mouse.Click(Place(info.hwndItem));
  // Selects the whole text, so that the typed 5 replaces it and is not added to it.
  SendMessageW(info.hwndItem, EM_SETSEL, 0, -1);
  keyboard.Type(L"5");

  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Millimeter);
  ASSERT_TRUE(WaitUntil([&] { return combo->GetUnit() == KYTDlgControl::Millimeter; }));
  Idle();
  std::wstring field(64, L'\0');
  field.resize(static_cast<size_t>(GetWindowTextW(info.hwndItem, field.data(), 64)));
  // The 5 was typed as metres and never confirmed with Enter, yet it is converted like the lines:
  // 5 m become 5000 mm.
  EXPECT_EQ(field, L"5000 mm");
  EXPECT_EQ(combo->GetSelect(), 1);
  // The stored value keeps its number; the change of unit rewrites just the shown text, to 2 mm.
  EXPECT_EQ(combo->GetLine(1), 0.002);
  std::wstring shown(64, L'\0');
  shown.resize(
      static_cast<size_t>(SendMessageW(HandleOf(*combo), CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(shown.data()))));
  EXPECT_EQ(shown, L"2 mm");
}

/// Whether the rows between the end of a simple combo's list and the end of its window show what lies below them.
void ExpectTheFatherBelowTheList(const KYTDlgCombo& combo) {
  const COMBOBOXINFO info = InfoOf(combo);
  RECT window{};
  RECT list{};
  GetWindowRect(HandleOf(combo), &window);
  GetWindowRect(info.hwndList, &list);
  ASSERT_LT(list.bottom, window.bottom) << "the list fills the window, so there is nothing to see";
  // The bottom of a window rectangle is exclusive, so this row is the first below the combo and
  // shows the father. Without a combo, Place takes screen coordinates.
  const COLORREF father = PixelAt(Place(nullptr, POINT{list.left + 1, window.bottom}));
  // With a list that ends at 100 and a window that ends at 105, rows 100 to 104 must match row
  // 105.
  for (LONG y = list.bottom; y < window.bottom; ++y) {
    EXPECT_EQ(PixelAt(Place(nullptr, POINT{list.left + 1, y})), father) << "row " << y;
  }
}

TEST_F(ComboTest, BelowTheWholeLinesOfASimpleCombosListTheFatherShows) {
  auto* boxed = new KYTDlgDialog(application.get(), "Boxed", KYTDlgWndNoButton | KYTDlgGridLayout);
  auto* frame = new KYTDlgFrame(boxed, "Frame", KYTDlgGridLayout);
  frame->SetTitle("Units");
  frame->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  using Place = std::pair<KYTDialog*, KYTDialog*>;
  // A row above the combo makes the frame's own painting leave the band to what lies under the frame.
  auto* above = new KYTDlgLabel(frame, "Above");
  above->SetTitle("Length and mass");
  above->SetGridConstraints(0, 0, 1, 1, KYTDlgGridLeft);
  // Place is the local pair here: the window to show and the father of the combo. The first round
  // puts the combo straight into the dialog, the second into a titled frame of another dialog.
  for (const auto& [window, father] : {Place(dialog, dialog), Place(boxed, frame)}) {
    KYTDlgCombo* combo = new KYTDlgCombo(father, "Units", 0);
    // Row 1 lies below the label; the combo in the plain dialog gets no grid position.
    if (father == frame) combo->SetGridConstraints(1, 0, 1, 1, KYTDlgGrid4Sides);
    for (const char* text : {"Metric", "Imperial", "Mixed"}) combo->SetLine(KYTUnicodeString(text));
    combo->SetVisibleTextHeight(3);
    Show(*window);
    ExpectTheFatherBelowTheList(*combo);
  }
}

}  // namespace
}  // namespace wexlorn::test
