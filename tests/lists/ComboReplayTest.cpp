/*
 * Checks that work done in combo boxes is recorded and comes back in a replay. ComboReplay runs
 * WorkWithCombos in child processes: one uses mouse and keyboard and writes the record, the next
 * builds the scene again and lets the record do the work. Both print their callbacks and final
 * values, which the parent compares line by line. ComboRestore stays in this process and hands
 * payloads straight to RestoreState, to check which line is found, what is sent and what is
 * reported.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/lists/KYTDlgCombo.h"
#include "wexlorn/lists/l_KYTDlgCombo.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kSelect = "KYTDlgComboSelectNotification";

/// The combos of a dialog, the same in the capturing and in the replaying process but for the lines of the fruits.
struct ComboScene {
  explicit ComboScene(bool withoutPlum) {
    fruit->SetLine(KYTUnicodeString("apple"));
    fruit->SetLine(KYTUnicodeString("pear"));
    // Without this line the record names a text that the replaying process cannot find.
    if (!withoutPlum) fruit->SetLine(KYTUnicodeString("plum"));
    entry->SetLine(KYTUnicodeString("one"));
    entry->SetLine(KYTUnicodeString("two"));
    sizes->SetLine(1.5);
    sizes->SetLine(2.5);
    const unsigned char full = 255;
    const unsigned char dark = 200;
    const unsigned char none = 0;
    // Both lines are called Red and differ only in the colour, so the text alone cannot tell which
    // one was chosen.
    colours->SetLine(KYTUnicodeString("Red"), full, none, none);
    colours->SetLine(KYTUnicodeString("Red"), dark, none, none);
    for (KYTDlgCombo* combo : {fruit, entry, sizes, colours}) {
      // Naming the base type lets getters of different notification types stand in one list.
      for (KYTNotification* notification : std::initializer_list<KYTNotification*>{combo->GetComboSelectNotification(),
                                                                                   combo->GetComboModifyNotification(),
                                                                                   combo->GetComboDropNotification()}) {
        // The lambda copies the two pointers, because the loop variables are gone when it runs. It
        // reaches story through this, so the scene must stay in place as long as callbacks can
        // come.
        dialog->AddCallback(combo, notification, [this, combo, notification] {
          story.push_back(std::string(combo->GetName().c_str()) + " " + notification->IsA());
        });
      }
    }
    // A notifying setter in a callback: the replay repeats the callback, and so the setter, once.
    dialog->AddCallback(fruit, fruit->GetComboSelectNotification(), [this] { sizes->SetSelect(2.5, 1); });
    // Comes last, so that all lines and callbacks are in place before the box starts to work.
    dialog->SetVisibility(KYTDlgShow);
  }

  /// The story and the values at the end, as the other process must print them too.
  void Tell() const {
    KYTUnicodeString typed;
    entry->GetField(typed);
    std::printf("story:");
    for (const std::string& line : story) std::printf(" [%s]", line.c_str());
    std::printf("\nvalues: fruit %d entry %s sizes %d %g colours %d\n", fruit->GetSelect(), typed.ConvertToChar(),
                sizes->GetSelect(), sizes->GetField(), colours->GetSelect());
    // The parent reads these lines from the child's output, so they are pushed out at once.
    std::fflush(stdout);
  }

  // Members are built in the order written here: the dialog box needs the application, and the
  // combos need the dialog box. Moving a combo above them would pass a pointer that is not set
  // yet.
  RunningApplication application;
  KYTDlgDialog* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  KYTDlgCombo* fruit = new KYTDlgCombo(dialog, "Fruit", KYTDlgCmbDropDown);
  KYTDlgCombo* entry = new KYTDlgCombo(dialog, "Entry", KYTDlgCmbDropDown | KYTDlgCmbEntry);
  KYTDlgCombo* sizes = new KYTDlgCombo(dialog, "Sizes", KYTDlgCmbDropDown | KYTDlgCmbDouble);
  KYTDlgCombo* colours = new KYTDlgCombo(dialog, "Colours", KYTDlgCmbColor);
  std::vector<std::string> story;
};

bool IsDropped(const KYTDlgCombo& combo) {
  return SendMessageW(HandleOf(combo), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

/// Opens the list with a click on the field, moves down `lines` and takes the line with Enter.
void ChooseWithTheKeyboard(const KYTDlgCombo& combo, int lines) {
  RECT client{};
  GetClientRect(HandleOf(combo), &client);
  mouse.Click(Place(combo, POINT{10, client.bottom / 2}));
  // The arrow keys are meant for the open list, so they wait until it is down. A failed assertion
  // leaves only this function; the caller goes on.
  ASSERT_TRUE(WaitUntil([&] { return IsDropped(combo); }));
  // Counts from the line selected when the list opens: starting at apple, 2 steps reach plum.
  for (int line = 0; line < lines; ++line) keyboard.Press(VK_DOWN);
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !IsDropped(combo); }));
}

void TypeInto(const KYTDlgCombo& combo, const wchar_t* text) {
  COMBOBOXINFO info{};
  // The call below fails unless the structure tells its own size.
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(HandleOf(combo), &info));
  mouse.Click(Place(info.hwndItem));
  // Selects the whole text of the edit field, so that typing replaces what stands there instead of
  // adding to it.
  SendMessageW(info.hwndItem, EM_SETSEL, 0, -1);
  keyboard.Type(text);
  keyboard.Press(VK_RETURN);
}

/// Chooses plum, types a text that is no line and chooses the second red; a replay does it all by itself. The replay
/// may have no plum.
void WorkWithCombos(const std::string& withoutPlum) {
  // Any text that is not empty means a scene without plum; Replay passes "1" for it.
  ComboScene scene(!withoutPlum.empty());
  if (l_KYTDialog::IsCapture()) {
    Show(*scene.dialog);
    ChooseWithTheKeyboard(*scene.fruit, 2);
    TypeInto(*scene.entry, L"three");
    ChooseWithTheKeyboard(*scene.colours, 1);
  } else {
    // A replay clicks nothing itself. It waits until the record has no blocks left, then lets Idle
    // finish what they set going, so that Tell prints the values at the end.
    ASSERT_TRUE(WaitUntil([] { return !KYTRecord::GetMain()->HasBlocksToReplay(); }));
    Idle();
  }
  scene.Tell();
}

class ComboReplay : public testing::Test {
 protected:
  std::string Capture() { return RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, WorkWithCombos, "").output; }
  std::string Replay(bool withoutPlum = false) {
    const Variables variables = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
    return RunInChild({.variables = variables}, WorkWithCombos, withoutPlum ? "1" : "").output;
  }

  // Both processes of a test use this path, so Capture has to run before Replay.
  std::string record = (TempFolder() / "record").string();
};

TEST_F(ComboReplay, TheCallbacksAndTheValuesOfACaptureComeBackInTheReplay) {
  const std::string captured = Capture();
  // Choosing plum sends a drop and a select. The callback of that select moves Sizes, whose own
  // select therefore stands before anything from Entry. Typing into Entry sends a modify and no
  // drop.
  ASSERT_EQ(LineStartingWith(captured, "story:"),
            "story: [Fruit KYTDlgComboDropNotification] [Fruit KYTDlgComboSelectNotification] "
            "[Sizes KYTDlgComboSelectNotification] [Entry KYTDlgComboModifyNotification] "
            "[Colours KYTDlgComboDropNotification] [Colours KYTDlgComboSelectNotification]");
  ASSERT_EQ(LineStartingWith(captured, "values:"), "values: fruit 2 entry three sizes 1 2.5 colours 1");

  const std::string replayed = Replay();
  EXPECT_EQ(LineStartingWith(replayed, "story:"), LineStartingWith(captured, "story:"));
  EXPECT_EQ(LineStartingWith(replayed, "values:"), LineStartingWith(captured, "values:"));
  // The second red is the one whose colour was recorded, so nothing warns.
  EXPECT_THAT(
      replayed,
      AllOf(
          HasSubstr("/REPLAY/ RestoreState KYTDlgCombo          /Command Name/ Fruit /Notification/ KYTDlgComboSelect"),
          HasSubstr("_text= plum\n"), HasSubstr("r_FieldContent= three _dEntry="), Not(HasSubstr("WARNING")),
          Not(HasSubstr("RECORD ERROR"))));
}

TEST_F(ComboReplay, AMissingLineIsReportedWithTenAndTheReplayGoesOn) {
  Capture();
  const std::string replayed = Replay(true);
  EXPECT_THAT(replayed, AllOf(HasSubstr("/REPLAY/ RestoreState I am a Combo, my name is Fruit\n"
                                        "/REPLAY/ RestoreState My path : Fruit->Dialog\n"
                                        "/REPLAY/ RestoreState ERROR : The line selected at capture time was :plum.\n"
                                        "/REPLAY/ RestoreState This line cannot be found in current list while "
                                        "replaying. Aborting...\nRECORD ERROR RC = 10\n")));
  // Nothing was selected, so the callback that sets the sizes did not run; the later blocks still did.
  EXPECT_THAT(LineStartingWith(replayed, "story:"),
              AllOf(Not(HasSubstr("Fruit KYTDlgComboSelect")), Not(HasSubstr("Sizes")),
                    HasSubstr("[Colours KYTDlgComboSelectNotification]")));
  EXPECT_EQ(LineStartingWith(replayed, "values:"), "values: fruit 0 entry three sizes 0 1.5 colours 1");
}

/// Records of older levels carry no style record, so a payload is read as it stands, in this process.
class ComboRestore : public DialogBoxTest {
 protected:
  struct Restored {
    int selection;
    std::vector<std::string> sent;
    std::string output;
  };

  Restored Restore(KYTDlgCombo& combo, KYTNotification* notification, std::vector<KYTMarshal::Item> items) {
    // The log begins here, so it holds nothing of what the caller did to the combo before.
    NotificationLog log(combo);
    KYTMarshal stream(std::move(items), "old");
    CapturedOutput output;
    // Cases whose line cannot be found pass through here too, so kRestored does not mean that a
    // line was selected. A failed search shows in the output and in what was sent.
    EXPECT_EQ(combo.RestoreState(notification, stream), KYTRecord::kRestored);
    EXPECT_FALSE(stream.HasFailed());
    // The letter's, since the public selection shows none as the first line.
    const int selection = static_cast<const l_KYTDlgCombo*>(LetterOf(&combo))->GetSelection();
    return {selection, log.Take(), output.Take()};
  }

  KYTDlgCombo* MakeCombo(KYTULONG64 style) { return new KYTDlgCombo(dialog, "Combo", style); }
};

TEST_F(ComboRestore, ASelectionFindsItsLineByTextAndAttributeAndWarnsOfTwins) {
  using Items = std::vector<KYTMarshal::Item>;
  const unsigned char dark = 200;
  const unsigned char none = 0;
  KYTDlgCombo* texts = MakeCombo(KYTDlgCmbDropDown);
  for (const char* text : {"pear", "plum", "pear"}) texts->SetLine(KYTUnicodeString(text));
  KYTDlgCombo* colours = MakeCombo(KYTDlgCmbColor);
  colours->SetLine(KYTUnicodeString("Red"), static_cast<unsigned char>(255), none, none);
  colours->SetLine(KYTUnicodeString("Red"), dark, none, none);
  KYTDlgCombo* values = MakeCombo(KYTDlgCmbDropDown | KYTDlgCmbEntry | KYTDlgCmbDouble);
  for (const double value : {1.0, 2.5, 2.5}) values->SetLine(value);

  // The payloads come in several shapes: a text or a colour behind two integers, or a bare text or
  // number. The cases share their combos and run in this order, so a later one starts from the
  // selection that an earlier one left.
  const struct {
    KYTDlgCombo* combo;
    bool isModify;
    Items items;
    int selection;
    const char* warning;
  } cases[] = {
      {texts, false, Items{1, 1, std::string("pear")}, 0, "WARNING : 2 lines matches selection in combo Combo"},
      {colours, false, Items{2, 4, std::string("Red"), dark, none, none}, 1, nullptr},
      {values, false, Items{2.5}, 1, nullptr},
      {values, true, Items{std::string(), 2.5}, 2, nullptr},
      {texts, false, Items{std::string("plum")}, 1, nullptr},
  };
  int index = 0;
  for (const auto& [combo, isModify, items, selection, warning] : cases) {
    SCOPED_TRACE(testing::Message() << "case " << index++);
    // The cast to the base type gives both arms of the conditional one type.
    KYTNotification* notification = isModify ? static_cast<KYTNotification*>(combo->GetComboModifyNotification())
                                             : combo->GetComboSelectNotification();
    // Restore takes the items by value and moves them into its stream, so the table keeps its own
    // copy.
    const Restored restored = Restore(*combo, notification, items);
    EXPECT_EQ(restored.selection, selection);
    EXPECT_THAT(restored.sent, ElementsAre(notification->IsA()));
    EXPECT_THAT(restored.output, Not(HasSubstr("RECORD ERROR")));
    if (warning) {
      EXPECT_THAT(restored.output, HasSubstr(warning));
    } else {
      EXPECT_THAT(restored.output, Not(HasSubstr("WARNING :")));
    }
  }
}

TEST_F(ComboRestore, AnExtendedModifyIsSentAgainAndTracedAsACloseUpIs) {
  RUN_WITH_VARIABLES({"RECORD_TRACE", "1"});
  KYTDlgCombo* combo = MakeCombo(KYTDlgCmbDropDown | KYTDlgCmbEntry);
  // An extended modify is sent again when it is restored, whereas a close-up leaves only its line
  // in the trace, hence the empty list.
  const struct {
    KYTNotification* notification;
    std::vector<std::string> sent;
  } cases[] = {
      {combo->GetComboModifyExtNotification(), {"KYTDlgComboModifyExtNotification"}},
      {combo->GetComboCloseUpNotification(), {}},
  };
  for (const auto& [notification, sent] : cases) {
    SCOPED_TRACE(notification->IsA());
    const Restored restored = Restore(*combo, notification, {});
    EXPECT_EQ(restored.sent, sent);
    EXPECT_THAT(restored.output, HasSubstr(std::string("/REPLAY/ RestoreState KYTDlgCombo          /Command Name/ ") +
                                           "Combo /Notification/ " + notification->IsA() + "\n"));
  }
}

TEST_F(ComboRestore, ASelectionWithoutLineSelectsNothingAndOneThatIsGoneIsReported) {
  RUN_WITH_VARIABLES({"RECORD_TRACE", "2"});
  using Items = std::vector<KYTMarshal::Item>;
  KYTDlgCombo* texts = MakeCombo(KYTDlgCmbDropDown);
  texts->SetLine(KYTUnicodeString("pear"));
  KYTDlgCombo* palette = MakeCombo(KYTDlgCmbColor);
  // The line has no text, only the colour 1, 2, 3. The case below that asks for 9, 2, 3 differs in
  // red alone and must still find nothing.
  palette->SetLine(KYTUnicodeString(), static_cast<unsigned char>(1), static_cast<unsigned char>(2),
                   static_cast<unsigned char>(3));
  KYTDlgCombo* values = MakeCombo(KYTDlgCmbDropDown | KYTDlgCmbDouble);
  values->SetLine(1.0);

  // A capture without a selection wrote nothing after the style.
  Restored restored = Restore(*texts, texts->GetComboSelectNotification(), {});
  // The empty payload takes the selection away, and the notification is sent all the same, as for
  // any restored selection.
  EXPECT_EQ(restored.selection, -1);
  EXPECT_THAT(restored.sent, ElementsAre(kSelect));
  EXPECT_THAT(restored.output, Not(HasSubstr("RECORD ERROR")));

  // The case of values has to stay last: its result remains in restored and is looked at once more
  // after the loop.
  const struct {
    KYTDlgCombo* combo;
    Items items;
    const char* report;
  } gone[] = {
      {texts, Items{1, 1, std::string("kiwi")}, "The line selected at capture time was :kiwi.\n"},
      {texts, Items{std::string("kiwi")}, "The line selected at capture time was :kiwi.\n"},
      // An older record of a palette of one line names the line before the last, which does not exist.
      {palette, Items{std::string()}, "The line selected at capture time was :.\n"},
      {palette,
       Items{2, 4, std::string(), static_cast<unsigned char>(9), static_cast<unsigned char>(2),
             static_cast<unsigned char>(3)},
       "was : color red=9 green=2 blue=3 \n.\n"},
      {values, Items{7.0}, "ERROR : The line selected in the recording step:7.000000:\n"},
  };
  for (const auto& [combo, items, report] : gone) {
    combo->SetSelect(0);
    restored = Restore(*combo, combo->GetComboSelectNotification(), items);
    EXPECT_EQ(restored.selection, 0) << report;
    EXPECT_THAT(restored.sent, IsEmpty()) << report;
    EXPECT_THAT(restored.output, AllOf(HasSubstr(report), HasSubstr("RECORD ERROR RC = 10\n"))) << report;
  }
  // The last one: the trace tells the value that was looked for, not the one the combo kept.
  EXPECT_THAT(restored.output, HasSubstr("_dVal= 7.000000\n"));
}

}  // namespace
}  // namespace wexlorn::test
