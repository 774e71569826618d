#include <string>

#include "platform/commands/KYTNotifier.h"
#include "tests/replay/Recorder.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string RecordFolder() {
  return (TempFolder() / "record").string();
}

/// Saves a shown and enabled widget, and restores that into one that is neither.
void RestoreIntoAnUnreachableWidget() {
  KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", kStyleRecordLevel);
  auto* widget = new Recorder(new Recorder(nullptr, "Panel"), "Field");
  KYTDlgHelpNotification notification;
  KYTMarshal stream;
  widget->SetHelp("recorded");
  ASSERT_EQ(widget->SaveState(&notification, stream), KYTRecord::kSaved);

  widget->SetHelp("changed");
  widget->SetVisibility(KYTDlgHide);
  widget->SetSensitivity(KYTDlgDisable);
  EXPECT_EQ(widget->RestoreState(&notification, stream), KYTRecord::kRestored);
  EXPECT_EQ(widget->GetHelp(), L"recorded");
}

std::string RestoreOutputWith(Variables variables) {
  variables["KYTRECORDCAPTURE"] = RecordFolder();
  return RunInChild({.variables = variables}, RestoreIntoAnUnreachableWidget).output;
}

TEST(RestoreTest, ADifferentStyleIsReportedAndTheRestoreGoesOn) {
  const std::string output = RestoreOutputWith({{"RECORD_TRACE", "1"}});
  EXPECT_THAT(output, HasSubstr("ReplayCheck : Visibility at replay time is KYTDlgHide \n"
                                "/REPLAY/ RestoreState whereas it was KYTDlgShow at capture time. Aborting...\n\n"
                                "/REPLAY/ RestoreState Object name is Field\n"
                                "/REPLAY/ RestoreState Object path is : Field->Panel\n"));
  EXPECT_THAT(output, HasSubstr("RECORD ERROR RC = 10"));
  EXPECT_THAT(output, HasSubstr("Sensitivity at replay time is KYTDlgDisable \n"));
  EXPECT_THAT(output, Not(HasSubstr("_help=")));
}

TEST(RestoreTest, SwitchesSilenceTheCheckAndAddTracesAndAPicture) {
  const std::string output = RestoreOutputWith({{"KYTDlgNoReplayStyleCheck", ""},
                                                {"RECORD_TRACE", "2"},
                                                {"KYTDlgReplayScreenShot", TempFolder().string()},
                                                {"QTR_LOG_NAME", "run"}});
  EXPECT_THAT(output, Not(HasSubstr("ERROR")));
  EXPECT_THAT(output,
              HasSubstr("/REPLAY/ RestoreState Recorder              /Command Name/ Field /Notification/ "
                        "KYTDlgHelpNotification\n/REPLAY/ RestoreState                      _help= recorded\n"));
  EXPECT_THAT(ReadTempFile("run_00000.png") + ReadTempFile("run_00000_hdpi.png"), testing::StartsWith("\x89PNG"));
}

TEST(RestoreTest, AnOldRecordHasNoStyleAndOnlyWarns) {
  Recorder widget(nullptr, "Field");
  widget.SetSensitivity(KYTDlgDisable);
  KYTDlgHelpNotification notification;
  KYTMarshal stream({std::string("recorded")}, "old");
  CapturedOutput output;
  widget.RestoreState(&notification, stream);
  EXPECT_EQ(widget.GetHelp(), L"recorded");
  EXPECT_EQ(output.Take(),
            "/REPLAY/ RestoreState WARNING l_KYTDialog::ReplayCheck A notification is sent by Dialog Object Field "
            "whereas it is disabled\n");
}

TEST(RestoreTest, NothingIsSavedForAStrangeNotificationOrAnExcludedWidget) {
  Recorder widget(nullptr, "Field");
  KYTDlgResizeNotification strange;
  KYTDlgHelpNotification known;
  KYTMarshal stream;
  EXPECT_EQ(widget.SaveState(&strange, stream), KYTRecord::kNotSaved);
  EXPECT_EQ(widget.RestoreState(nullptr, stream), KYTRecord::kNotRestored);
  LetterOf(&widget)->SetNoSaveState(true);
  EXPECT_EQ(widget.SaveState(&known, stream), KYTRecord::kNotSaved);
  EXPECT_TRUE(stream.GetItems().empty());
}

/// The same objects in the capturing and in the replaying process.
struct DragScene {
  DragScene() { Static = &pool; }
  ~DragScene() { Static = nullptr; }

  l_KYTDlgStatic pool;
  Recorder source{nullptr, "Source"};
  Recorder target{nullptr, "Target"};
  KYTDlgEndDropNotification& drop = pool.Get<KYTDlgEndDropNotification>();
};

TEST(RestoreTest, ACapturedDragIsRestoredInASecondProcess) {
  RunInChild({.variables = {{"KYTRECORDCAPTURE", RecordFolder()}}}, [] {
    KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", kStyleRecordLevel);
    DragScene scene;
    static_cast<DragData&>(scene.drop) = {&scene.source,   &scene.target,   -3,      4,
                                          DROPEFFECT_MOVE, DROPEFFECT_COPY, MK_SHIFT};
    scene.source.SendNotification(&scene.source, &scene.drop);
    // Without a target there is no path to record.
    scene.drop.target = nullptr;
    scene.drop.x = 0;
    scene.source.SendNotification(&scene.source, &scene.drop);
  });

  const ChildResult replay =
      RunInChild({.variables = {{"KYTRECORDREPLAY", RecordFolder()}, {"RECORD_TRACE", "2"}}}, [] {
        const KYTRecord* record = KYTRecord::GetMain();
        const DragScene scene;
        while (record->HasBlocksToReplay()) KYTNotifier::ExecWorkProcCB();
        EXPECT_EQ(scene.drop.source, &scene.source);
        EXPECT_EQ(scene.drop.target, &scene.target);
      });
  EXPECT_THAT(replay.output, HasSubstr("x = -3 y = 4   PossibleEffects = 2\n"));
  EXPECT_THAT(replay.output, HasSubstr("CurrentEffect = 1 KeyModifier = 4\n"));
  EXPECT_THAT(replay.output, Not(HasSubstr("ERROR")));
}

/// A widget of a running application, the same in the capturing and in the replaying process.
struct RunningScene {
  RunningApplication application;
  ProbeWindow* window = new ProbeWindow(application, "Window");
  ProbeWidget* widget = new ProbeWidget(window, "Widget");
};

TEST(RestoreTest, TheEndOfAReplayedDragReachesTheWidgetAndThenTheApplication) {
  RunInChild({.variables = {{"KYTRECORDCAPTURE", RecordFolder()}}}, [] {
    const RunningScene scene;
    Show(*scene.window);
    const auto send = [&](auto* notification) {
      notification->source = notification->target = scene.widget;
      LetterOf(scene.widget)->Advise(notification);
    };
    send(scene.widget->GetDropNotification());
    send(scene.widget->GetEndDropNotification());
    send(scene.widget->GetCancelDragNotification());
  });

  RunInChild({.variables = {{"KYTRECORDREPLAY", RecordFolder()}}}, [] {
    RunningScene scene;
    std::vector<std::string> heard;
    KYTEventSubscriber host;
    for (const char* name : {"KYTDlgDropNotification", "KYTDlgEndDropNotification", "KYTDlgCancelDragNotification"}) {
      host.AddCallback(scene.widget, name, [&, name] { heard.push_back(std::string("widget ") + name); });
      host.AddCallback(&scene.application, name, [&](const KYTCallbackEvent& event) {
        heard.push_back(std::string("application ") + event.name);
        EXPECT_EQ(event.data, static_cast<KYTEventSubscriber*>(&scene.application));
        EXPECT_EQ(dynamic_cast<DragData&>(*event.notification).target, scene.widget);
      });
    }
    Show(*scene.window);
    EXPECT_TRUE(WaitUntil([] { return !KYTRecord::GetMain()->HasBlocksToReplay(); }));
    EXPECT_THAT(heard,
                testing::ElementsAre("widget KYTDlgDropNotification", "widget KYTDlgEndDropNotification",
                                     "application KYTDlgEndDropNotification", "widget KYTDlgCancelDragNotification",
                                     "application KYTDlgCancelDragNotification"));
  });
}

}  // namespace
}  // namespace wexlorn::test
