#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

constexpr const char* kSelect = "KYTDlgComboSelectNotification";
constexpr const char* kDrop = "KYTDlgComboDropNotification";
constexpr const char* kCloseUp = "KYTDlgComboCloseUpNotification";
constexpr const char* kSingleClick = "KYTDlgComboSingleClickNotification";

/// What the log holds, without the presses that every click sends.
std::vector<std::string> WithoutClicks(NotificationLog& log) {
  std::vector<std::string> names = log.Take();
  std::erase(names, kSingleClick);
  return names;
}

std::vector<std::string> LinesOf(const KYTDlgCombo& combo) {
  std::vector<std::string> lines;
  for (int line = 0; line < combo.GetLineCount(); ++line) {
    KYTUnicodeString text;
    combo.GetLine(text, line);
    lines.emplace_back(text.ConvertToChar());
  }
  return lines;
}

bool IsDropped(const KYTDlgCombo& combo) {
  return SendMessageW(HandleOf(combo), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

int NativeSelection(const KYTDlgCombo& combo) {
  return static_cast<int>(SendMessageW(HandleOf(combo), CB_GETCURSEL, 0, 0));
}

/// The middle of the field, left of the button.
Place Field(const KYTDlgCombo& combo, int x) {
  RECT client{};
  GetClientRect(HandleOf(combo), &client);
  return Place(combo, POINT{x, client.bottom / 2});
}

class ComboTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  }

  KYTDlgCombo* MakeCombo(std::initializer_list<const char*> texts, KYTULONG64 style = KYTDlgCmbDropDown) {
    auto* combo = new KYTDlgCombo(dialog, "Combo", style);
    for (const char* text : texts) combo->SetLine(KYTUnicodeString(text));
    return combo;
  }

  KYTDlgDialog* dialog = nullptr;
};

TEST_F(ComboTest, TheFirstLinesSelectLineZeroAndLaterOnesGoWhereTheModeSays) {
  auto* combo = new KYTDlgCombo(dialog, "Combo", KYTDlgCmbDropDown);
  EXPECT_EQ(combo->GetSelect(), 0);
  const KYTUnicodeString four[] = {"w", "x", "y", "z"};
  const struct {
    unsigned long mode;
    std::vector<std::string> lines;
  } cases[] = {
      {KYTDlgDataModify, {"a", "w", "x", "y", "z"}},
      {0, {"a", "w", "x", "y", "z", "b", "c"}},
  };
  for (const auto& [mode, lines] : cases) {
    combo->ClearLine();
    EXPECT_EQ(combo->SetLine(KYTUnicodeString("a")), 1);
    combo->SetLine(KYTUnicodeString("b"));
    combo->SetLine(KYTUnicodeString("c"));
    EXPECT_EQ(combo->SetLine(four, 4, 1, mode), static_cast<int>(lines.size()));
    EXPECT_EQ(LinesOf(*combo), lines);
  }
  EXPECT_EQ(combo->SetLine(KYTUnicodeString("end"), 99), 8);
  EXPECT_EQ(combo->Locate(KYTUnicodeString("end")), 7);
}

TEST_F(ComboTest, ClearLineTakesIndicesOfTheCombosLinesAsTheyWere) {
  auto* combo = MakeCombo({"0", "1", "2", "3", "4", "5"});
  combo->SetSelect(3);
  int doomed[] = {2, 2, 5};
  combo->ClearLine(doomed, 3);
  EXPECT_EQ(LinesOf(*combo), (std::vector<std::string>{"0", "1", "3", "4"}));
  EXPECT_EQ(combo->GetSelect(), 0);
}

TEST_F(ComboTest, EachKindOfComboRefusesTheLinesAndKeysOfAnother) {
  auto* values = new KYTDlgCombo(dialog, "Values", KYTDlgCmbDouble | KYTDlgCmbDropDown);
  EXPECT_EQ(values->SetLine(KYTUnicodeString("text")), -1);
  EXPECT_EQ(values->SetLine(1.5), 1);
  EXPECT_EQ(values->SetLine(2.5), 2);
  EXPECT_EQ(values->GetLine(9), 2.5);
  EXPECT_EQ(values->SetSelect(KYTUnicodeString("1.5")), -1);
  EXPECT_EQ(values->SetSelect(2.5), 1);
  NotificationLog log(*values);
  EXPECT_EQ(values->SetSelect(7.0, 1), 1);
  EXPECT_TRUE(log.Take().empty());

  auto* texts = MakeCombo({"a"});
  EXPECT_EQ(texts->SetLine(1.0), -1);
  NotificationLog textLog(*texts);
  EXPECT_EQ(texts->SetSelect(KYTUnicodeString("none"), 1), 0);
  EXPECT_THAT(textLog.Take(), ElementsAre(kSelect));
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
  log.Take();
  keyboard.Press(VK_UP);
  keyboard.Press(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return !IsDropped(*combo); }));
  EXPECT_THAT(WithoutClicks(log), ElementsAre(kCloseUp));
  EXPECT_EQ(combo->GetSelect(), 2);
  EXPECT_EQ(NativeSelection(*combo), 2);
}

TEST_F(ComboTest, ColourLineTypeAndIconLinesDrawTheirSamplesInTheField) {
  auto* colours = new KYTDlgCombo(dialog, "Colours", KYTDlgCmbColor);
  const unsigned char red = 255;
  const unsigned char none = 0;
  colours->SetLine(KYTUnicodeString(), red, none, none);
  auto* lines = new KYTDlgCombo(dialog, "Lines", KYTDlgCmbLineType);
  const unsigned short solid = 0xFFFF;
  const unsigned short two = 2;
  lines->SetLine(KYTUnicodeString(), solid, two, two);
  auto* icons = new KYTDlgCombo(dialog, "Icons", KYTDlgCmbBitmap);
  std::vector<char> square(2 * 12, static_cast<char>(0xFF));
  icons->SetLine(KYTUnicodeString("Square"), square.data(), 12, 12);
  Show(*dialog);

  RECT field{};
  GetClientRect(HandleOf(*colours), &field);
  const int middle = field.bottom / 2;
  EXPECT_EQ(PixelAt(Place(*colours, POINT{12, middle})), RGB(255, 0, 0));
  const auto [lineStart, lineEnd] = ColumnsOfInk(HandleOf(*lines));
  EXPECT_LT(lineStart, 10);
  EXPECT_GT(lineEnd, 40);
  EXPECT_EQ(PixelAt(Place(*icons, POINT{8, middle})), RGB(0, 0, 0));
}

// The combo draws every line in the newer layout, so its lines are made for it whatever the dialog version.
TEST_F(ComboTest, ValueAndLineTypeLinesShowUnderAnOlderDialogVersion) {
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"});
  ASSERT_FALSE(l_KYTDlgVersioning::IsNewComboLayoutActivated());
  auto* values = new KYTDlgCombo(dialog, "Lengths", KYTDlgCmbDropDown | KYTDlgCmbDouble);
  values->SetLine(2.0);
  auto* lines = new KYTDlgCombo(dialog, "Lines", KYTDlgCmbLineType);
  const unsigned short solid = 0xFFFF;
  const unsigned short two = 2;
  lines->SetLine(KYTUnicodeString(), solid, two, two);
  Show(*dialog);

  std::wstring shown(64, L'\0');
  shown.resize(
      static_cast<size_t>(SendMessageW(HandleOf(*values), CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(shown.data()))));
  EXPECT_THAT(shown, testing::StartsWith(L"2"));
  EXPECT_GT(ColumnsOfInk(HandleOf(*lines)).second, 40);
}

TEST_F(ComboTest, AChangeOfUnitRewritesTheLinesAndKeepsTheTypedValueAndTheSelection) {
  auto* combo = new KYTDlgCombo(dialog, "Lengths", KYTDlgCmbDropDown | KYTDlgCmbEntry | KYTDlgCmbDouble);
  combo->SetMagnitude(KYTDlgControl::Length);
  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Meter);
  combo->SetLine(0.001);
  combo->SetLine(0.002);
  combo->SetSelect(1);
  Show(*dialog);
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(HandleOf(*combo), &info));
  mouse.Click(Place(info.hwndItem));
  SendMessageW(info.hwndItem, EM_SETSEL, 0, -1);
  keyboard.Type(L"5");

  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Millimeter);
  ASSERT_TRUE(WaitUntil([&] { return combo->GetUnit() == KYTDlgControl::Millimeter; }));
  Idle();
  std::wstring field(64, L'\0');
  field.resize(static_cast<size_t>(GetWindowTextW(info.hwndItem, field.data(), 64)));
  EXPECT_EQ(field, L"5000 mm");
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(combo->GetLine(1), 0.002);
  std::wstring shown(64, L'\0');
  shown.resize(
      static_cast<size_t>(SendMessageW(HandleOf(*combo), CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(shown.data()))));
  EXPECT_EQ(shown, L"2 mm");
}

TEST_F(ComboTest, BelowTheWholeLinesOfASimpleCombosListTheFatherShows) {
  KYTDlgCombo* combo = MakeCombo({"Metric", "Imperial", "Mixed"}, 0);
  combo->SetVisibleTextHeight(3);
  Show(*dialog);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(HandleOf(*combo), &info));
  RECT window{};
  RECT list{};
  GetWindowRect(HandleOf(*combo), &window);
  GetWindowRect(info.hwndList, &list);
  ASSERT_LT(list.bottom, window.bottom) << "the list fills the window, so there is nothing to see";
  const COLORREF father = PixelAt(Place(nullptr, POINT{list.left + 1, window.bottom}));
  for (LONG y = list.bottom; y < window.bottom; ++y) {
    EXPECT_EQ(PixelAt(Place(nullptr, POINT{list.left + 1, y})), father) << "row " << y;
  }
}

}  // namespace
}  // namespace wexlorn::test
