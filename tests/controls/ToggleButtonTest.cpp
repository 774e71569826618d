/*
 * Exercises check buttons and radio buttons through real clicks, direct state changes and record
 * and replay, comparing the stored state, the mark on the window and the order of notifications.
 * The fixture builds radio buttons whose callbacks append their names to one list, so a test can
 * see which button of a group reported first. Separators divide the radio buttons of a dialog into
 * groups. Some tests start their own application with an older look, for which the environment
 * variables must be set before the application is created.
 */
#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kModify = "KYTDlgChkBModifyNotification";
constexpr const char* kDoubleClick = "KYTDlgChkBDoubleClickNotification";

class ToggleButtonTest : public DialogBoxTest {
 protected:
  // The state is set before the callback is added, so the initial state leaves no entry in the
  // story.
  KYTDlgRadioButton* AddRadio(const char* name, unsigned state = KYTDlgUncheck) {
    auto* radio = new KYTDlgRadioButton(dialog, name);
    radio->SetTitle(name);
    radio->SetState(state);
    dialog->AddCallback(radio, radio->GetRadBModifyNotification(),
                        [this, radio] { story.emplace_back(radio->GetName().c_str()); });
    return radio;
  }

  // Names of the radio buttons in the order in which they reported a change.
  std::vector<std::string> story;
};

// Needs the button's window, so it can be used only after the dialog has been shown.
const l_KYTDlgMfcPushButton& WindowOf(const KYTDialog& button) {
  return *CWnd::FromHandleAs<l_KYTDlgMfcPushButton>(HandleOf(button));
}

TEST_F(ToggleButtonTest, AClickTogglesAndTheCallbackSeesTheNewStateShown) {
  auto* check = new KYTDlgCheckButton(dialog, "Check");
  check->SetTitle("Check me");
  std::vector<std::pair<unsigned, bool>> seen;
  // Both halves are read inside the callback, so a mark that was updated only after the
  // notification would show up as a mismatch.
  dialog->AddCallback(check, check->GetChkBModifyNotification(),
                      [&] { seen.emplace_back(check->GetState(), WindowOf(*check).GetCheckedState()); });
  EXPECT_EQ(check->GetState(), KYTDlgUncheck);
  Show(*dialog);

  mouse.Click(*check);
  mouse.Click(*check);
  EXPECT_THAT(seen, ElementsAre(std::pair(KYTDlgCheck, true), std::pair(KYTDlgUncheck, false)));
}

TEST_F(ToggleButtonTest, ARealDoubleClickTogglesOnceAndThenReportsTheDoubleClick) {
  auto* check = new KYTDlgCheckButton(dialog, "Check");
  check->SetTitle("Double");
  NotificationLog log(*check);
  Show(*dialog);

  // The first press toggles and the second only reports the double click. Were the second to
  // toggle as well, the button would end unchecked.
  mouse.DoubleClick(*check);
  EXPECT_THAT(log.Take(), ElementsAre(kModify, kDoubleClick));
  EXPECT_EQ(check->GetState(), KYTDlgCheck);
}

// After the style, a click records the state, unsigned, and a double click a signed 0; a double click recorded with an
// unsigned 0, as records were once made, still replays.
TEST_F(ToggleButtonTest, AClickRecordsTheUnsignedStateAndADoubleClickASignedZero) {
  // In a capture at a current level, at which payloads carry and read their style record.
  constexpr int kCurrentLevel = 38;
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()});
  KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", kCurrentLevel);
  auto* check = new KYTDlgCheckButton(dialog, "Check");
  // Pairs each notification with the type expected of the last item in its record; the items
  // before it are not looked at.
  const std::vector<std::pair<KYTNotification*, KYTMarshal::DataType>> cases = {
      {check->GetChkBModifyNotification(), KYTMarshal::kUnsignedInt},
      {check->GetChkBDoubleClickNotification(), KYTMarshal::kInt}};
  for (const auto& [notification, type] : cases) {
    KYTMarshal written;
    ASSERT_EQ(check->SaveState(notification, written), KYTRecord::kSaved);
    ASSERT_FALSE(written.GetItems().empty());
    EXPECT_EQ(KYTMarshal::TypeOf(written.GetItems().back()), type) << notification->IsA();
  }
  KYTMarshal written;
  check->SaveState(check->GetChkBDoubleClickNotification(), written);
  std::vector<KYTMarshal::Item> older = written.GetItems();
  // Turns a fresh double-click record into the older form by replacing its final signed 0 with an
  // unsigned one.
  older.back() = 0U;
  KYTMarshal read(older, "older record");
  NotificationLog log(*check);
  EXPECT_EQ(check->RestoreState(check->GetChkBDoubleClickNotification(), read), KYTRecord::kRestored);
  EXPECT_FALSE(read.HasFailed());
  // Nothing may be left unread, or the items that follow would be read out of step. Restoring also
  // sends the notification again, as the log shows.
  EXPECT_EQ(read.GetRemainingCount(), 0U);
  EXPECT_THAT(log.Take(), ElementsAre(kDoubleClick));
}

TEST_F(ToggleButtonTest, SetStateNotifiesOnlyAChangeAndOnlyWhenAsked) {
  auto* check = new KYTDlgCheckButton(dialog, "Check");
  NotificationLog log(*check);
  // The second argument asks for a notification. The first call changes the state without asking,
  // the second asks without a change, and only the third does both.
  check->SetState(KYTDlgCheck, 0);
  check->SetState(KYTDlgCheck, 1);
  EXPECT_THAT(log.Take(), ElementsAre());
  // 0 stands for unchecked here, but the state reads back as KYTDlgUncheck.
  check->SetState(0, 1);
  EXPECT_THAT(log.Take(), ElementsAre(kModify));
  EXPECT_EQ(check->GetState(), KYTDlgUncheck);
}

TEST(OlderCheckButtonTest, AnUndefinedButtonIsEnabledAndShowsTheThirdMark) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOGLOOK", "Y1"});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* check = new KYTDlgCheckButton(dialog, "Check");
  check->SetState(KYTDlgCheck);
  check->SetSensitivity(KYTDlgUndefined);
  Show(*dialog);
  EXPECT_TRUE(IsWindowEnabled(HandleOf(*check)));
  // The mark shown is the third one even though the state was set to checked: the undefined
  // sensitivity decides what is displayed.
  EXPECT_EQ(SendMessageW(HandleOf(*check), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  // The dialog goes before the application, which is a local object and is destroyed at the end of
  // the test.
  delete dialog;
}

TEST_F(ToggleButtonTest, AButtonWithoutMarkThatIsCheckedAndEnabledInOneBatchLooksChecked) {
  auto* check = new KYTDlgCheckButton(dialog, "Check", KYTDlgBtnNoIndicator);
  check->SetSensitivity(KYTDlgDisable);
  Show(*dialog);
  // State and sensitivity change with no message handled in between, so the window meets both at
  // once, and the checked look must survive the enabling.
  check->SetState(KYTDlgCheck);
  check->SetSensitivity(KYTDlgEnable);
  Idle();
  EXPECT_TRUE(WindowOf(*check).GetCheckedState());
}

TEST_F(ToggleButtonTest, AClickChecksARadioButtonAndUnchecksItsGroupUpToTheSeparator) {
  KYTDlgRadioButton* a = AddRadio("A", KYTDlgCheck);
  KYTDlgRadioButton* b = AddRadio("B");
  new KYTDlgSeparator(dialog, "Separator");
  KYTDlgRadioButton* c = AddRadio("C", KYTDlgCheck);
  Show(*dialog);

  mouse.Click(*b);
  // The button that loses its mark reports before the clicked one. C lies behind the separator and
  // neither changes nor reports.
  EXPECT_THAT(story, ElementsAre("A", "B"));
  EXPECT_EQ(a->GetState(), KYTDlgUncheck);
  EXPECT_EQ(c->GetState(), KYTDlgCheck);
  // Clicking the button that is already checked changes nothing, so the story stays at two
  // entries.
  mouse.Click(*b);
  EXPECT_EQ(story.size(), 2U);

  const auto isTabStop = [](const KYTDialog& radio) {
    return (GetWindowLongW(HandleOf(radio), GWL_STYLE) & WS_TABSTOP) != 0;
  };
  // The tab stop follows the mark, which leaves each group with one button that Tab can reach. C
  // is the checked one of its own group.
  EXPECT_FALSE(isTabStop(*a));
  EXPECT_TRUE(isTabStop(*b));
  EXPECT_TRUE(isTabStop(*c));
}

// A radio group is counted from the number that the father's list gives a button, which a host may set apart from
// its place, until a brother before it leaves.
TEST_F(ToggleButtonTest, ARadioButtonFindsItsGroupByTheNumberItWasGiven) {
  KYTDlgRadioButton* a = AddRadio("A", KYTDlgCheck);
  auto* b = new KYTDlgLabel(dialog, "B");
  new KYTDlgSeparator(dialog, "Separator");
  KYTDlgRadioButton* c = AddRadio("C");
  const int place = dialog->GetChildNumberFromChild(c);
  // C stands behind the separator but now carries the number of B, which stands before it.
  // Counting from that number puts C in the group of A, so the click unchecks A.
  c->GetLetterObject()->SetNumChild(b->GetLetterObject()->GetNumChild());
  Show(*dialog);

  EXPECT_EQ(dialog->GetChildNumberFromChild(c), place);
  mouse.Click(*c);
  EXPECT_THAT(story, ElementsAre("A", "C"));
  EXPECT_EQ(a->GetState(), KYTDlgUncheck);

  // Removing a brother numbers the ones after it afresh, which drops the borrowed number: C is
  // back to its place in the list plus one.
  delete b;
  EXPECT_EQ(c->GetLetterObject()->GetNumChild(), dialog->GetChildNumberFromChild(c) + 1);
}

TEST_F(ToggleButtonTest, ANewRadioButtonHasNoStateUntilOneIsSet) {
  auto* radio = new KYTDlgRadioButton(dialog, "Radio");
  EXPECT_EQ(radio->GetState(), 0U);
  NotificationLog log(*radio);
  // 0 is a state of its own, distinct from KYTDlgUncheck, so unchecking a new radio button counts
  // as a change and is reported. A new check button starts out unchecked instead.
  radio->SetState(KYTDlgUncheck, 1);
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgRadBModifyNotification"));
  EXPECT_EQ(radio->GetState(), KYTDlgUncheck);
}

TEST(OlderRadioButtonTest, EachGroupBetweenSeparatorsKeepsItsMarkWhenTheOtherIsClicked) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOGLOOK", "Y1"});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  std::vector<KYTDlgRadioButton*> radios;
  // The empty name stands for the separator, so A and B form one group and C and D the other.
  for (const char* name : {"A", "B", "", "C", "D"}) {
    if (!*name) {
      new KYTDlgSeparator(dialog, "Separator");
      continue;
    }
    radios.push_back(new KYTDlgRadioButton(dialog, name));
    radios.back()->SetTitle(name);
    // The size already counts the button just added: A and C, the first and third, are checked, B
    // and D are not.
    radios.back()->SetState(radios.size() % 2 ? KYTDlgCheck : KYTDlgUncheck);
  }
  Show(*dialog);
  // Each click moves the mark within its own group. If the separator were ignored, the click on D
  // would also clear B.
  mouse.Click(*radios[1]);
  mouse.Click(*radios[3]);

  const auto marks = [&] {
    std::vector<LRESULT> shown;
    for (const KYTDlgRadioButton* radio : radios) shown.push_back(SendMessageW(HandleOf(*radio), BM_GETCHECK, 0, 0));
    return shown;
  };
  EXPECT_THAT(marks(), ElementsAre(BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED, BST_CHECKED));
  delete dialog;
}

void ClickBoth() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* check = new KYTDlgCheckButton(dialog, "Check");
  auto* first = new KYTDlgRadioButton(dialog, "First");
  auto* second = new KYTDlgRadioButton(dialog, "Second");
  first->SetState(KYTDlgCheck);
  std::vector<std::string> story;
  for (KYTDialog* widget : std::initializer_list<KYTDialog*>{check, first, second}) {
    KYTNotification* modify = check->GetChkBModifyNotification();
    // Every widget in the list other than the check button is a radio button, which is what makes
    // this cast valid.
    if (widget != check) modify = static_cast<KYTDlgRadioButton*>(widget)->GetRadBModifyNotification();
    dialog->AddCallback(widget, modify, [&story, widget] { story.emplace_back(widget->GetName().c_str()); });
  }
  dialog->SetVisibility(KYTDlgShow);
  // Clicks are made only while capturing; a replaying process gets them from the record and must
  // reach the same story and states.
  if (l_KYTDialog::IsCapture()) {
    Show(*dialog);
    mouse.Click(*check);
    mouse.Click(*second);
  }
  // Two clicks give three entries, since checking Second also unchecks First, which reports before
  // it.
  ASSERT_TRUE(WaitUntil([&] { return story.size() >= 3; }));
  EXPECT_THAT(story, ElementsAre("Check", "First", "Second"));
  EXPECT_EQ(check->GetState(), KYTDlgCheck);
  EXPECT_EQ(first->GetState(), KYTDlgUncheck);
  EXPECT_EQ(second->GetState(), KYTDlgCheck);
}

TEST(ToggleButtonReplay, CapturedClicksReplayInASecondProcess) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, ClickBoth);
  const Variables watched = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "1"}, {"KYTRECORDREPLAYTIMER", "1"}};
  // The trace has to name both clicked buttons. First was never clicked itself, and the scenario's
  // own checks cover its change.
  EXPECT_THAT(RunInChild({.variables = watched}, ClickBoth).output,
              AllOf(HasSubstr("/REPLAY/ RestoreState KYTDlgCheckButton    /Command Name/ Check"),
                    HasSubstr("/REPLAY/ RestoreState KYTDlgRadioButton    /Command Name/ Second"),
                    Not(HasSubstr("RECORD ERROR"))));
}

}  // namespace
}  // namespace wexlorn::test
