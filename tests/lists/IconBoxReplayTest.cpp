/*
 * Checks that a captured session with an icon box plays back to the same notifications and final
 * values. The same function runs in two child processes: during the capture it sends mouse input,
 * during the replay it waits until the record has no blocks left. Both runs print their story and
 * values, and the parent compares these lines. The capture has to run first, because it writes the
 * record that the replay reads.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Clicks the icon box, which activates its shown button, then chooses the arc from its palette; a replay does it all
/// by itself.
void UseTheIconBox() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* box = new KYTDlgIconBox(dialog, "Shapes");
  auto* line = new KYTDlgPushButton(box, "Line");
  auto* arc = new KYTDlgRadioButton(box, "Arc");
  line->SetIconName("I_LookOrderUp");
  line->SetTitle("Line");
  arc->SetIconName("I_LookOrderDown");
  arc->SetTitle("Arc");
  std::vector<std::string> story;
  const auto tell = [&](KYTDialog* sender, KYTNotification* notification) {
    // Copies the sender and the notification, which are parameters that end with this call, but
    // refers to the one story.
    dialog->AddCallback(sender, notification, [&story, sender, notification] {
      story.push_back(std::string(sender->GetName().c_str()) + " " + notification->IsA());
    });
  };
  tell(box, box->GetIBoxSelectNotification());
  tell(box, box->GetIBoxModifyNotification());
  tell(line, line->GetPushBActivateNotification());
  tell(arc, arc->GetRadBModifyNotification());
  dialog->SetVisibility(KYTDlgShow);

  if (l_KYTDialog::IsCapture()) {
    Show(*dialog);
    mouse.Click(Place(HandleOf(*box), POINT{4, 4}));
    RECT client{};
    GetClientRect(HandleOf(*box), &client);
    // Holds the button down near the lower right corner, drags to the arc and releases there, so
    // the choice is a single gesture.
    mouse.Press(Place(HandleOf(*box), POINT{client.right - 3, client.bottom - 3}));
    mouse.MoveTo(*arc);
    mouse.Release();
    // The arc was created second, so its index is 1.
    ASSERT_TRUE(WaitUntil([&] { return box->GetSelect() == 1; }));
  } else {
    ASSERT_TRUE(WaitUntil([] { return !KYTRecord::GetMain()->HasBlocksToReplay(); }));
  }
  // Lets outstanding notifications reach the story before it is printed.
  Idle();
  std::printf("story:");
  for (const std::string& each : story) std::printf(" [%s]", each.c_str());
  std::printf("\nvalues: selection %d arc %u\n", box->GetSelect(), arc->GetState());
  std::fflush(stdout);
}

TEST(IconBoxReplay, TheClicksAndTheChoiceOfACaptureComeBackInTheReplay) {
  const std::string record = (TempFolder() / "record").string();
  const std::string captured = RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, UseTheIconBox).output;
  // Checks the capture by itself first, since two empty stories would also be equal.
  ASSERT_THAT(LineStartingWith(captured, "story:"),
              AllOf(HasSubstr("[Shapes KYTDlgIconBoxModifyNotification]"), HasSubstr("[Line KYTDlgPushBActivate"),
                    HasSubstr("[Arc KYTDlgRadBModifyNotification]")));

  const Variables variables = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  const std::string replayed = RunInChild({.variables = variables}, UseTheIconBox).output;
  EXPECT_EQ(LineStartingWith(replayed, "story:"), LineStartingWith(captured, "story:"));
  EXPECT_EQ(LineStartingWith(replayed, "values:"), LineStartingWith(captured, "values:"));
  // The literals join into two consecutive trace lines, so the spacing must match exactly; the
  // restored selection 1 is the arc.
  EXPECT_THAT(replayed, AllOf(HasSubstr("/REPLAY/ RestoreState KYTDlgIconBox        /Command Name/ Shapes "
                                        "/Notification/ KYTDlgIconBoxSelectNotification\n"
                                        "/REPLAY/ RestoreState                      _currentSelection= 1\n"),
                              Not(HasSubstr("RECORD ERROR"))));
}

}  // namespace
}  // namespace wexlorn::test
