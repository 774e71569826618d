#include <string>

#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/KYTDlgEditor.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using EditorRestore = DialogBoxTest;

// Records of older levels hold a focus-out with the text alone, and no style record. The detailed trace tells the text
// brought back, masked in a password field.
TEST_F(EditorRestore, AFocusOutBringsTheTextBackAndTellsNobody) {
  RUN_WITH_VARIABLES({"RECORD_TRACE", "2"});
  auto* editor = new KYTDlgEditor(dialog, "Field");
  auto* secret = new KYTDlgEditor(dialog, "Secret", KYTDlgEdtPassword);
  Show(*dialog);
  for (KYTDlgEditor* each : {editor, secret}) {
    NotificationLog log(*each);
    KYTMarshal stream({std::string("hunter2")}, "old");
    CapturedOutput output;
    EXPECT_EQ(each->RestoreState(each->GetEditFocusOutNotification(), stream), KYTRecord::kRestored);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(each->GetText().ConvertToUTF8(), "hunter2");
    const std::string printed = output.Take();
    EXPECT_THAT(printed, HasSubstr("/Notification/ KYTDlgEditFocusOutNotification\n"));
    EXPECT_THAT(printed, HasSubstr(std::string("/REPLAY/ RestoreState                      _refUniStr= ") +
                                   (each == secret ? "********" : "hunter2") + "\n"));
    if (each == secret) EXPECT_THAT(printed, Not(HasSubstr("hunter2")));
  }
}

// The keys that a multi-line editor hands to its callbacks are told in the trace as they are replayed.
TEST_F(EditorRestore, AKeyboardShortcutIsTracedAndSentAgain) {
  RUN_WITH_VARIABLES({"RECORD_TRACE", "1"});
  auto* editor = new KYTDlgEditor(dialog, "Notes");
  Show(*dialog);
  NotificationLog log(*editor);
  KYTNotification* undo = KYTDlgEditorProtected::GetKeyboardCtrlNotification(editor, 'Z');
  KYTMarshal stream({}, "old");
  CapturedOutput output;
  EXPECT_EQ(editor->RestoreState(undo, stream), KYTRecord::kRestored);
  EXPECT_THAT(log.Take(), testing::ElementsAre(undo->IsA()));
  EXPECT_THAT(output.Take(), HasSubstr("/REPLAY/ RestoreState KYTDlgEditor         /Command Name/ Notes "
                                       "/Notification/ KYTDlgKeyboardCtrlZNotification\n"));
}

}  // namespace
}  // namespace wexlorn::test
