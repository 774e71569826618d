// Every payload that a widget writes is read back by the same widget to its last item, in the order and with the
// types that it was written in.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/NotificationData.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/l_KYTDlgFile.h"

namespace wexlorn::test {
namespace {

constexpr int kCurrentLevel = 38;

struct Case {
  KYTDialog* widget;
  KYTNotification* notification;
};

/// Saves the payload, then restores it from what was saved, and tells what went wrong.
std::string RoundTrip(const Case& each) {
  KYTMarshal written;
  const int saved = each.widget->SaveState(each.notification, written);
  if (saved != KYTRecord::kSaved && saved != KYTRecord::kSavedByMainWindow) return "not saved";
  KYTMarshal read(written.GetItems(), "round trip");
  const int restored = each.widget->RestoreState(each.notification, read);
  if (restored == KYTRecord::kNotRestored) return "not restored";
  if (read.HasFailed()) return "an item of another type";
  if (read.GetRemainingCount() != 0) return std::to_string(read.GetRemainingCount()) + " items left";
  return "";
}

class PayloadRoundTrip : public ApplicationTest {
 protected:
  /// In the child that records, at a current level, so that payloads carry and read their style record.
  void Start() {
    KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", kCurrentLevel);
    dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndBtnOKCancel | KYTDlgGridLayout);
  }

  void Check(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
      ASSERT_NE(each.notification, nullptr) << each.widget->GetName().View();
      EXPECT_EQ(RoundTrip(each), "") << each.widget->GetName().View() << " " << each.notification->IsA();
    }
  }

  KYTDlgDialog* dialog = nullptr;
};

TEST_F(PayloadRoundTrip, EveryControlReadsWhatItWrote) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()});
  Start();
  auto* push = new KYTDlgPushButton(dialog, "Push");
  auto* check = new KYTDlgCheckButton(dialog, "Check");
  auto* radio = new KYTDlgRadioButton(dialog, "Radio");
  auto* editor = new KYTDlgEditor(dialog, "Editor");
  editor->SetText("typed");
  auto* secret = new KYTDlgEditor(dialog, "Secret", KYTDlgEdtPassword);
  secret->SetText("hunter2");
  auto* length = new KYTDlgEditor(dialog, "Length", KYTDlgEdtDouble);
  length->SetValue(0.5);
  auto* spinner = new KYTDlgSpinner(dialog, "Spinner", KYTDlgSpnEntry | KYTDlgSpnDoublePrecision);
  spinner->SetValue(0.25);
  auto* slider = new KYTDlgSlider(dialog, "Slider");
  slider->SetCurrentValue(40);
  auto* bar = new KYTDlgScrollBar(dialog, "Bar");
  bar->SetScrollPos(7);
  Check({{push, push->GetPushBActivateNotification()},
         {push, push->GetPushBRepetitiveNotification()},
         {check, check->GetChkBModifyNotification()},
         {check, check->GetChkBDoubleClickNotification()},
         {radio, radio->GetRadBModifyNotification()},
         {editor, editor->GetEditModifyNotification()},
         {editor, editor->GetSelectionChangeNotification()},
         {secret, secret->GetEditModifyNotification()},
         {length, length->GetEditModifyNotification()},
         {spinner, spinner->GetSpinnerModifyNotification()},
         {spinner, spinner->GetSpinnerBtnUpNotification()},
         {spinner, spinner->GetSpinnerBtnDownNotification()},
         {slider, slider->GetSliderModifyNotification()},
         {slider, slider->GetSliderDragNotification()},
         {bar, bar->GetScrollBarModifyNotification()},
         {bar, bar->GetScrollBarDragNotification()}});
}

TEST_F(PayloadRoundTrip, ListsCombosAndBoxesReadWhatTheyWrote) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()});
  Start();
  auto* combo = new KYTDlgCombo(dialog, "Combo", KYTDlgCmbDropDown | KYTDlgCmbEntry);
  combo->SetLine(KYTUnicodeString("one"));
  combo->SetLine(KYTUnicodeString("two"));
  combo->SetSelect(1);
  auto* colours = new KYTDlgCombo(dialog, "Colours", KYTDlgCmbColor);
  colours->SetLine(KYTUnicodeString("Red"), static_cast<unsigned char>(255), static_cast<unsigned char>(0),
                   static_cast<unsigned char>(0));
  colours->SetSelect(0);
  auto* list = new KYTDlgSelectorList(dialog, "List", KYTDlgLstMultisel);
  for (const char* text : {"Brass", "Oak", "Tin"}) list->SetLine(KYTUnicodeString(text));
  int lines[] = {0, 2};
  list->SetSelect(lines, 2);
  auto* table = new KYTDlgMultiList(dialog, "Table", KYTDlgLstMultisel);
  KYTUnicodeString titles[] = {"Part", "Mass"};
  table->SetColumnTitles(2, titles);
  for (const char* part : {"P-1", "P-2", "P-3"}) {
    table->SetColumnItem(0, KYTUnicodeString(part));
    table->SetColumnItem(1, KYTUnicodeString("1.5"));
  }
  int rows[] = {1, 2};
  table->SetSelect(rows, 2);
  auto* box = new KYTDlgIconBox(dialog, "Icons");
  for (const char* name : {"First", "Second"}) new KYTDlgPushButton(box, name);
  auto* tabs = new KYTDlgTabContainer(dialog, "Tabs");
  new KYTDlgTabPage(tabs, "General");
  new KYTDlgTabPage(tabs, "Display");
  Show(*dialog);
  Check({{combo, combo->GetComboSelectNotification()},
         {combo, combo->GetComboModifyNotification()},
         {combo, combo->GetComboDropNotification()},
         {colours, colours->GetComboSelectNotification()},
         {list, list->GetListSelectNotification()},
         {list, list->GetListActivateNotification()},
         {table, table->GetListSelectNotification()},
         {table, table->GetListActivateNotification()},
         {table, table->GetListColumnActivateNotification()},
         {table, table->GetListCellModifyNotification()},
         {box, box->GetIBoxSelectNotification()},
         {box, box->GetIBoxModifyNotification()},
         {tabs, tabs->GetTabSelectNotification()},
         {dialog, dialog->GetDiaOKNotification()},
         {dialog, dialog->GetDiaCANCELNotification()},
         {dialog, dialog->GetWindCloseNotification()}});
}

TEST_F(PayloadRoundTrip, ADragReadsItsEndsPlaceEffectsAndKeys) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()});
  Start();
  auto* from = new KYTDlgPushButton(dialog, "From");
  auto* list = new KYTDlgSelectorList(dialog, "List");
  list->SetLine(KYTUnicodeString("Brass"));
  auto* drag = l_KYTDialog::GetDragButtonNotification();
  drag->source = from;
  drag->target = list;
  drag->x = 12;
  drag->y = -3;
  drag->allowedEffects = 3;
  drag->dropEffect = 1;
  drag->keyState = 8;
  Check({{from, drag}, {list, drag}});
  EXPECT_EQ(drag->source, from);
  EXPECT_EQ(drag->target, list);
  EXPECT_EQ(drag->y, -3);
  EXPECT_EQ(drag->keyState, 8UL);
}

TEST_F(PayloadRoundTrip, BarsMenusAndMainWindowsReadWhatTheyWrote) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()});
  Start();
  auto* main = new KYTDlgDocument(application.get(), "Main", KYTDlgGridLayout);
  auto* status = new KYTDlgStatusBar(main, "Status");
  auto* tools = new KYTDlgToolBar(main, "Tools");
  new KYTDlgPushButton(tools, "Save");
  auto* menu = new KYTDlgSubMenu(new KYTDlgBarMenu(main, "Bar"), "View");
  auto* push = new KYTDlgPushItem(menu, "Zoom");
  auto* check = new KYTDlgCheckItem(menu, "Grid");
  auto* radio = new KYTDlgRadioItem(menu, "Shaded");
  Show(*main);
  Check({{status, status->GetEditModifyNotification()},
         {tools, tools->GetWindCloseNotification()},
         {push, push->GetMenuIActivateNotification()},
         {check, check->GetChkIModifyNotification()},
         {radio, radio->GetRadIModifyNotification()},
         {main, main->GetEscapeNotification()},
         {main, main->GetKeyboardEarlyNotification()}});
}

TEST(FilePayloadRoundTrip, SingleAndMultipleSelectionsReadWhatTheyWrote) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()}, {"CAP_PATH1", TempFolder().string()},
                     {"REP_PATH1", TempFolder().string()});
  RunningApplication application;
  KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", kCurrentLevel);
  const KYTUnicodeString folder(TempFolder().string());
  // A standard box writes one file as a plain box does, and reads it as a multiple selection of one.
  const struct {
    bool many;
    bool standard;
    std::size_t files;
  } kinds[] = {{false, false, 0}, {true, false, 2}, {false, true, 1}};
  for (const auto& [many, standard, files] : kinds) {
    l_KYTDlgFile::RecordedState state;
    state.style = KYTDlgShow | KYTDlgEnable | (many ? KYTDlgFileMultiSelection : 0);
    state.standardBox = standard;
    state.name = "Files";
    state.response = 1;
    state.directory = folder;
    state.selection = folder + "\\a.txt";
    state.pattern = "*.txt";
    state.extension = "*.txt";
    state.files = {folder + "\\a.txt", folder + "\\b.txt"};
    KYTMarshal written;
    ASSERT_EQ(l_KYTDlgFile::StaticSaveState(l_KYTDlgFile::GetDiaOKNotification(), written, state), KYTRecord::kSaved);
    KYTMarshal read(written.GetItems(), "round trip");
    l_KYTDlgFile::RecordedState replayed;
    replayed.style = state.style;
    replayed.standardBox = standard;
    KYTULONG64 style = 0;
    KYTNotification* sent = nullptr;
    EXPECT_EQ(l_KYTDlgFile::StaticRestoreState(l_KYTDlgFile::GetDiaOKNotification(), read, replayed, style, sent),
              KYTRecord::kRestoredByFileBox);
    EXPECT_FALSE(read.HasFailed()) << many;
    EXPECT_EQ(read.GetRemainingCount(), 0U) << many;
    EXPECT_EQ(replayed.pattern, state.pattern) << many;
    EXPECT_EQ(replayed.extension, state.extension) << many;
    EXPECT_EQ(replayed.files.size(), files) << many;
  }
}

}  // namespace
}  // namespace wexlorn::test
