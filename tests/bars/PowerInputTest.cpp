/*
 * Checks a status bar's text field that stands in for the editors of a linked dialog box, from
 * splitting one line into fields up to recording and replaying a session. The first tests call the
 * split and join functions directly with a fixed semicolon. Those built on the fixture use real
 * mouse and keyboard input on live windows, and take the separator from the bar because it depends
 * on the locale. Typed text goes from the field into the editors, Return commits it and presses
 * OK, and text typed in an editor is mirrored back. Window changes are waited for before they are
 * relied on.
 */
#include <array>
#include <string>
#include <vector>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/bars/KYTDlgStatusBar.h"
#include "wexlorn/bars/PowerInputText.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/controls/KYTDlgEditor.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each slot starts as "stale", so a slot that the split leaves unwritten shows up in the result
// instead of passing for an empty field. The count returned by the split goes to found when the
// caller wants it.
std::vector<std::string> Split(const std::wstring& text, std::size_t count, int* found = nullptr) {
  std::vector<KYTUnicodeString> fields(count, KYTUnicodeString("stale"));
  const int answer = SplitPowerInputText(text, L';', fields);
  if (found) *found = answer;
  std::vector<std::string> texts;
  for (const KYTUnicodeString& field : fields) texts.push_back(field.ConvertToUTF8());
  return texts;
}

TEST(PowerInputText, FieldsSplitAtTheSeparatorOutsideQuotes) {
  int found = 0;
  EXPECT_THAT(Split(L"1;2", 2, &found), ElementsAre("1", "2"));
  EXPECT_EQ(found, 2);
  EXPECT_THAT(Split(L"\"a;b\";c", 2, &found), ElementsAre("a;b", "c"));
  EXPECT_EQ(found, 2);
  // The count is that of the fields in the text, not of the slots filled: three fields into two
  // slots give 1 and 2, and the answer 3 tells the caller that the line doesn't fit.
  EXPECT_THAT(Split(L"1;2;3", 2, &found), ElementsAre("1", "2"));
  EXPECT_EQ(found, 3);
  // A lone separator stands between two empty fields, so both slots are overwritten with empty
  // text and the count is 2, not 0.
  EXPECT_THAT(Split(L";", 2, &found), ElementsAre("", ""));
  EXPECT_EQ(found, 2);
  // With one field a quote is a character like any other.
  EXPECT_THAT(Split(L"say \"hi\"", 1, &found), ElementsAre("say \"hi\""));
  EXPECT_EQ(found, 1);
}

// Joining must undo splitting. Among several fields, a;b needs quotes or it would come back as
// two; a single field is left bare, because a split into one slot keeps quotes as ordinary
// characters.
TEST(PowerInputText, AFieldThatHoldsTheSeparatorIsQuotedOnlyAmongSeveral) {
  const std::array<KYTUnicodeString, 2> two = {KYTUnicodeString("a;b"), KYTUnicodeString("c")};
  const KYTUnicodeString joined = JoinPowerInputText(two, L';');
  EXPECT_EQ(joined.ConvertToUTF8(), "\"a;b\";c");
  EXPECT_THAT(Split(joined.c_str(), 2), ElementsAre("a;b", "c"));
  const std::array<KYTUnicodeString, 1> one = {KYTUnicodeString("a;b")};
  EXPECT_EQ(JoinPowerInputText(one, L';').ConvertToUTF8(), "a;b");
}

/// A main window whose status bar has the power-input field, and a linked dialog box of two editors.
class PowerInputTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    document = new KYTDlgDocument(application.get(), "Main");
    bar = new KYTDlgStatusBar(document, "Status");
    bar->SetPowerInputMode(1);
    bar->SetDefaultPowerInputLabel("Command");
    document->SetRectDimensions(20, 20, 200, 700);
    KYTDlgDocumentProtected::SetFreeResize(document);
    Show(*document);
    dialog = new KYTDlgDialog(document, "Block", KYTDlgPowerInputLink | KYTDlgWndBtnOKCancel);
    width = new KYTDlgEditor(dialog, "Width");
    height = new KYTDlgEditor(dialog, "Height");
    width->SetTitle("Width");
    height->SetTitle("Height");
    // Away from the status bar, which the user clicks.
    dialog->SetRectPosition(40, 60);
    Show(*dialog);
    // The tests rely on both editors being in the bar's list, so the set-up waits for them. A
    // failed assertion in SetUp keeps the test body from running.
    ASSERT_TRUE(WaitUntil([&] { return Bar().GetPowerInputControlsList().getCount() == 2; }));
  }

  l_KYTDlgStatusBar& Bar() const { return static_cast<l_KYTDlgStatusBar&>(*bar->GetLetterObject()); }
  HWND Field() const { return Bar().GetPowerInputTextCWnd()->GetSafeHwnd(); }
  std::string FieldText() const {
    return KYTUnicodeString(Bar().GetPowerInputTextCWnd()->GetWindowText()).ConvertToUTF8();
  }
  // Reads what the window shows, whereas GetText is checked only after Return has committed the
  // typing. The buffer has one place more than the length for the closing null, and the resize
  // trims it to the count copied: for "120", 4 places and then 3.
  static std::string Text(KYTDlgEditor& editor) {
    const HWND window = HandleOf(editor);
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return KYTUnicodeString(text).ConvertToUTF8();
  }
  /// The separator of this user's locale.
  std::wstring Separator() const { return std::wstring(1, bar->GetFieldSeparator().ConvertToWChar()); }
  // Comparing addresses rather than texts finds the first field, so equal fields still get their
  // separator. No quotes are added, so a field given here must not hold the separator if it is to
  // stay one field.
  std::wstring Fields(std::initializer_list<std::wstring> fields) const {
    std::wstring joined;
    for (const std::wstring& field : fields) {
      if (&field != fields.begin()) joined += Separator();
      joined += field;
    }
    return joined;
  }

  /// Clicks into the field and selects what it shows, the empty fields of the dialog box, so that typing replaces it.
  void FocusField() {
    mouse.Click(Place(Field()));
    ASSERT_TRUE(WaitUntil([&] { return GetFocus() == Field(); }));
    keyboard.Press(VK_HOME);
    keyboard.Press({VK_SHIFT, VK_END});
  }

  // SetUp fills these pointers, and the fixture has no code of its own that deletes them. A test
  // that deletes one of the objects sets its pointer to null.
  KYTDlgDocument* document = nullptr;
  KYTDlgStatusBar* bar = nullptr;
  KYTDlgDialog* dialog = nullptr;
  KYTDlgEditor* width = nullptr;
  KYTDlgEditor* height = nullptr;
};

TEST_F(PowerInputTest, TheLinkedDialogTakesTheFieldWithItsTitlesAsTheLabel) {
  // The linked box has the field as soon as it is shown, with no click on either of them.
  EXPECT_EQ(static_cast<l_KYTDialog*>(Bar().GetPowerInputFocus()), dialog->GetLetterObject());
  const std::wstring label = Fields({L"Width", L"Height"});
  EXPECT_EQ(Bar().GetPowerInputCurrentLabel(), KYTUnicodeString(label));
  EXPECT_TRUE(IsWindowEnabled(Bar().GetPowerInputButtonCWnd()->GetSafeHwnd()));
}

// The bar of the main window shows the power-input help of its own widgets, and nothing of a box that has no main
// window.
TEST_F(PowerInputTest, HoveringGivesThePowerInputHelpToTheBarOfTheWidgetsOwnMainWindowOnly) {
  // The father parameter is generic because one box hangs from the document and the other straight
  // from the application. Tops of 100 and 400 keep the two boxes apart for the pointer.
  const auto boxWithButton = [](auto* father, const char* name, const char* help, short top) {
    auto* box = new KYTDlgDialog(father, name, KYTDlgWndNoButton);
    auto* button = new KYTDlgPushButton(box, name);
    button->SetTitle(name);
    button->SetPowerInputHelp(help);
    box->SetRectPosition(600, top);
    Show(*box);
    return button;
  };
  KYTDlgPushButton* inside = boxWithButton(document, "Inside", "Inside help", 100);
  KYTDlgPushButton* outside = boxWithButton(application.get(), "Outside", "Outside help", 400);

  mouse.MoveTo(Place(*inside));
  ASSERT_TRUE(WaitUntil([&] { return Bar().GetPowerInputCurrentLabel() == KYTUnicodeString("Inside help"); }));
  mouse.MoveTo(Place(*outside));
  // Waiting until the hover has registered gives the next check its meaning: a label that must not
  // appear would also be absent before the move was handled.
  ASSERT_TRUE(WaitUntil([&] { return l_KYTDlgMfcShortHelp::m_currentDialog.Get() == outside->GetLetterObject(); }));
  EXPECT_NE(Bar().GetPowerInputCurrentLabel(), KYTUnicodeString("Outside help"));
}

TEST_F(PowerInputTest, TwoTypedFieldsFillBothEditorsThreeFillNoneAndEnterCommitsAndPressesOK) {
  NotificationLog log(*dialog);
  log.Watch(*width);
  log.Watch(*height);
  log.Watch(*bar);
  FocusField();
  EXPECT_EQ(FieldText(), KYTUnicodeString(Separator()).ConvertToUTF8());

  // Three fields, typed so that the text never holds two: the editors stay as they are.
  keyboard.Type(Separator() + Separator());
  // With a semicolon as separator the text goes from ;; to 7;; then 7;8; and 7;8;9, as Right steps
  // over each separator. Typed from left to right it would pass through 7;8, which is two fields
  // and would fill the editors.
  keyboard.Press(VK_HOME);
  keyboard.Type(L"7");
  keyboard.Press(VK_RIGHT);
  keyboard.Type(L"8");
  keyboard.Press(VK_RIGHT);
  keyboard.Type(L"9");
  EXPECT_EQ(FieldText(), KYTUnicodeString(Fields({L"7", L"8", L"9"})).ConvertToUTF8());
  EXPECT_EQ(Text(*width), "");
  EXPECT_EQ(Text(*height), "");

  keyboard.Press(VK_END);
  keyboard.Press({VK_SHIFT, VK_HOME});
  keyboard.Type(Fields({L"120", L"45"}));
  EXPECT_EQ(Text(*width), "120");
  EXPECT_EQ(Text(*height), "45");
  // Drops what the typing logged, so that the next Take starts with what Return causes.
  log.Take();

  keyboard.Press(VK_RETURN);
  const std::vector<std::string> sent = log.Take();
  // The modify notification has to come first: the values are committed before OK is sent, so a
  // handler of OK can read them.
  EXPECT_EQ(sent.front(), "KYTDlgEditModifyNotification");
  EXPECT_THAT(sent, Contains("KYTDlgDiaOKNotification"));
  EXPECT_EQ(width->GetText().ConvertToUTF8(), "120");
  EXPECT_EQ(height->GetText().ConvertToUTF8(), "45");
  EXPECT_EQ(FieldText(), "");
}

TEST_F(PowerInputTest, UpRecallsTheLastLineAndARecalledLineFillsTheEditorsAgain) {
  FocusField();
  keyboard.Type(Fields({L"1", L"2"}));
  keyboard.Press(VK_RETURN);
  // Other values are put in the editors so that the 1 and 2 expected below can only come from the
  // recalled line. Up is then pressed without another click, so the field must have kept the
  // keyboard after Return.
  width->SetText("5");
  height->SetText("6");
  Idle();
  keyboard.Press(VK_UP);
  EXPECT_EQ(FieldText(), KYTUnicodeString(Fields({L"1", L"2"})).ConvertToUTF8());
  EXPECT_EQ(Text(*width), "1");
  EXPECT_EQ(Text(*height), "2");
}

TEST_F(PowerInputTest, TheHistoryKeepsTheLastTwentyLinesAndUpStopsAtTheOldest) {
  FocusField();
  const auto line = [&](int number) { return Fields({std::to_wstring(number), L"x"}); };
  for (int number = 1; number <= 21; ++number) {
    bar->SetPowerInputText(KYTUnicodeString(line(number)));
    keyboard.Press(VK_RETURN);
    ASSERT_EQ(FieldText(), "");
  }
  keyboard.Press(VK_UP);
  EXPECT_EQ(FieldText(), KYTUnicodeString(line(21)).ConvertToUTF8());
  for (int step = 0; step < 20; ++step) keyboard.Press(VK_UP);
  EXPECT_EQ(FieldText(), KYTUnicodeString(line(2)).ConvertToUTF8());
  keyboard.Press(VK_DOWN);
  EXPECT_EQ(FieldText(), KYTUnicodeString(line(3)).ConvertToUTF8());
}

TEST_F(PowerInputTest, AnApplicationThatTakesTheLineStopsTheDefaultButtonButTheFieldEmpties) {
  NotificationLog log(*dialog);
  // The callback sets the state while the bar's modify notification is handled, which must be
  // before the default button is pressed for it to hold back OK.
  document->AddCallback(bar, bar->GetEditModifyNotification(), [this] { bar->SetPowerInputState(1); });
  FocusField();
  keyboard.Type(Fields({L"1", L"2"}));
  keyboard.Press(VK_RETURN);
  EXPECT_THAT(log.Take(), Not(Contains("KYTDlgDiaOKNotification")));
  EXPECT_EQ(FieldText(), "");
}

TEST_F(PowerInputTest, TheFieldMirrorsWhatTheUserTypesInTheDialogWithoutChangingIt) {
  mouse.Click(Place(*width));
  ASSERT_TRUE(WaitUntil([&] { return GetFocus() == HandleOf(*width); }));
  const std::wstring quoted = L"say \"hi\"" + Separator() + L" twice";
  keyboard.Type(quoted);
  // The first field holds the separator, so it is wrapped in quotes while its inner quotes stay
  // single. The separator at the end stands before the empty Height field.
  EXPECT_EQ(FieldText(),
            "\"" + KYTUnicodeString(quoted).ConvertToUTF8() + "\"" + KYTUnicodeString(Separator()).ConvertToUTF8());
  EXPECT_EQ(Text(*width), KYTUnicodeString(quoted).ConvertToUTF8());
  EXPECT_EQ(Text(*height), "");
}

TEST_F(PowerInputTest, EscapeSendsTheDialogsCancel) {
  NotificationLog log(*dialog);
  FocusField();
  keyboard.Press(VK_ESCAPE);
  EXPECT_THAT(log.Take(), Contains("KYTDlgDiaCANCELNotification"));
}

TEST_F(PowerInputTest, ThePanelButtonHidesTheDialogAndShowsItAgain) {
  const HWND popup = HandleOf(*dialog);
  mouse.Click(Place(Bar().GetPowerInputButtonCWnd()->GetSafeHwnd()));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(popup); }));
  EXPECT_EQ(Bar().GetPowerInputPanelVisibility(static_cast<l_KYTDlgDialog*>(dialog->GetLetterObject())), KYTDlgHide);
  mouse.Click(Place(Bar().GetPowerInputButtonCWnd()->GetSafeHwnd()));
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(popup) != FALSE; }));
}

TEST_F(PowerInputTest, EveryDialogBoxTakesTheFieldWhenAllPanelsAskForIt) {
  RUN_WITH_VARIABLES({"PowerInputAnyPanel", "On"});
  // This box lacks the KYTDlgPowerInputLink flag, so only the variable lets it take the field from
  // the linked box of the fixture.
  auto* unlinked = new KYTDlgDialog(document, "Unlinked", KYTDlgWndBtnOKCancel);
  new KYTDlgEditor(unlinked, "Depth");
  unlinked->SetRectPosition(300, 60);
  Show(*unlinked);
  EXPECT_TRUE(
      WaitUntil([&] { return static_cast<l_KYTDialog*>(Bar().GetPowerInputFocus()) == unlinked->GetLetterObject(); }));
}

TEST(PowerInputPanels, ThoseThatStartHiddenLeaveTheKeyboardToTheField) {
  RUN_WITH_VARIABLES({"PowerInputDefaultValue", "Off"});
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main");
  auto* bar = new KYTDlgStatusBar(document, "Status");
  bar->SetPowerInputMode(1);
  Show(*document);
  auto* dialog = new KYTDlgDialog(document, "Block", KYTDlgPowerInputLink | KYTDlgWndBtnOKCancel);
  new KYTDlgEditor(dialog, "Width");
  // The box is asked to show, yet the bar must report it hidden and its window must stay invisible
  // while the field has the focus.
  dialog->SetVisibility(KYTDlgShow);
  auto& letter = static_cast<l_KYTDlgStatusBar&>(*bar->GetLetterObject());
  ASSERT_TRUE(WaitUntil([&] { return letter.GetPowerInputFocus() == dialog->GetLetterObject(); }));
  EXPECT_EQ(letter.GetPowerInputPanelVisibility(static_cast<l_KYTDlgDialog*>(dialog->GetLetterObject())), KYTDlgHide);
  EXPECT_TRUE(WaitUntil([&] { return GetFocus() == letter.GetPowerInputTextCWnd()->GetSafeHwnd(); }));
  EXPECT_FALSE(IsWindowVisible(HandleOf(*dialog)));
  delete document;
}

TEST_F(PowerInputTest, ADeletedEditorLeavesTheField) {
  delete height;
  height = nullptr;
  Idle();
  EXPECT_EQ(Bar().GetPowerInputControlsList().getCount(), 1);
  // The label shrinks from both titles to one, with no separator left behind.
  EXPECT_EQ(Bar().GetPowerInputCurrentLabel(), KYTUnicodeString("Width"));
}

// Runs once to record and once to replay, so both runs must build the same objects with the same
// names. Only the capturing run uses mouse and keyboard; in the other, OK and the value 3 have to
// come from the record. The wait for OK at the end serves both.
void FillTwoFieldsAndValidate() {
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main");
  document->SetRectDimensions(20, 20, 200, 700);
  KYTDlgDocumentProtected::SetFreeResize(document);
  auto* bar = new KYTDlgStatusBar(document, "Status");
  bar->SetPowerInputMode(1);
  auto* dialog = new KYTDlgDialog(document, "Block", KYTDlgPowerInputLink | KYTDlgWndBtnOKCancel);
  auto* width = new KYTDlgEditor(dialog, "Width");
  new KYTDlgEditor(dialog, "Height");
  int validated = 0;
  document->AddCallback(dialog, dialog->GetDiaOKNotification(), [&] { ++validated; });
  dialog->SetRectPosition(40, 60);
  document->SetVisibility(KYTDlgShow);
  dialog->SetVisibility(KYTDlgShow);
  if (bar->IsCapture()) {
    Show(*document);
    Show(*dialog);
    auto& letter = static_cast<l_KYTDlgStatusBar&>(*bar->GetLetterObject());
    ASSERT_TRUE(WaitUntil([&] { return letter.GetPowerInputControlsList().getCount() == 2; }));
    mouse.Click(Place(letter.GetPowerInputTextCWnd()->GetSafeHwnd()));
    keyboard.Press(VK_HOME);
    keyboard.Press({VK_SHIFT, VK_END});
    const std::wstring separator(1, bar->GetFieldSeparator().ConvertToWChar());
    keyboard.Type(L"3" + separator + L"4");
    keyboard.Press(VK_RETURN);
  }
  ASSERT_TRUE(WaitUntil([&] { return validated > 0; }));
  EXPECT_EQ(width->GetText().ConvertToUTF8(), "3");
}

TEST(PowerInputReplay, AValidatedLineIsReplayedWithItsFieldsAndItsDefaultButton) {
  const std::string record = (TempFolder() / "record").string();
  // This run must come first, since it writes the record that the second child reads from the same
  // path.
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, FillTwoFieldsAndValidate);
  const Variables watched = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  const std::string output = RunInChild({.variables = watched}, FillTwoFieldsAndValidate).output;
  EXPECT_THAT(output, HasSubstr("/REPLAY/ RestoreState KYTDlgStatusBar      /Command Name/ Status"));
  // Only the start of the line is matched, because the separator after the 3 varies with the
  // locale.
  EXPECT_THAT(output, HasSubstr("_PowerInputText= 3"));
}

}  // namespace
}  // namespace wexlorn::test
