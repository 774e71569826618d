/*
 * Checks that notifications captured in one run come back in a later one, and how damaged or
 * unusual records are reported. In a capture, sending a Dial's notification makes the engine call
 * SaveState and write a block to the record; in a replay, idle time takes the blocks in order,
 * finds each command by its path and calls RestoreState, which sends the notification again. The
 * engine belongs to the process and takes its mode from environment variables, so these are
 * written before it is asked for. Tests that need both modes capture in a child process.
 */
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "platform/commands/KYTCleaner.h"
#include "platform/commands/KYTCommand.h"
#include "platform/commands/KYTNotifier.h"
#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "platform/record/ReplayHooks.h"
#include "platform/system/Environment.h"
#include "platform/text/KYTUnicodeString.h"
#include "tests/support/Rig.h"

namespace {

using namespace std::string_literals;
using namespace wexlorn::test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The class name is part of the record format: Block writes it after the path, so renaming the
// class means changing that text too.
class Changed : public KYTNotification {
  WEXLORN_DECLARE_CLASS;
};
WEXLORN_DEFINE_NOTIFICATION_IN(Changed, "Tests")

/// A widget that holds a number, and records it.
class Dial : public KYTCommand {
 public:
  // Without a father the dial is a root, and its path is a slash and its name, as in "/Dial".
  explicit Dial(const char* name) : KYTCommand(nullptr, name) {
    AddCallback(this, &_changed, [this] {
      // Noted before onChange runs, so a change made from within onChange is listed after this
      // one.
      heard.push_back(value);
      if (onChange) onChange();
    });
  }

  // The value must be set first: sending saves the state and runs the callbacks before it returns.
  void Turn(int to) {
    value = to;
    SendNotification(this, &_changed);
  }

  /// Behaves as a file box does in its blocking display.
  void AskBlocking(int userAnswer) {
    // The answer is saved directly while the blocked status is on, and sent afterwards. The replay
    // must still hear it only once.
    if (IsCapture()) {
      value = userAnswer;
      DisplayBlockedStatus(1);
      KYTRecord::GetMain()->SaveState(this, &_changed);
      DisplayBlockedStatus(0);
      Turn(userAnswer);
      return;
    }
    // The first answer suspends the replay from within its callback. The other passes of the loop
    // must then find nothing to run; without the suspension they would use up blocks that belong
    // to later events. The hook stays set after the return.
    onChange = ReplaySuspend;
    for (int pass = 0; pass < 10; ++pass) KYTNotifier::ExecWorkProcCB();
    ReplayRestart();
  }

  int SaveState(KYTNotification*, KYTMarshal& stream) override {
    if (onSave) onSave();
    stream << &value;
    return result;
  }

  // The value is read before the notification goes out, so callbacks see the restored one. After a
  // failed read the value is 0, and the notification is sent all the same.
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override {
    stream >> &value;
    SendNotification(this, notification);
    return result;
  }

  int value = 0;
  // What both overrides return; tests set kNotSaved or kNotRestored to refuse a block.
  int result = 0;
  std::vector<int> heard;
  std::function<void()> onChange;
  std::function<void()> onSave;

 private:
  Changed _changed;
};

// The accented letter makes every test take a path outside ASCII through the environment and the
// file system.
KYTUnicodeString Folder() {
  return (TempFolder() / L"r\u00E9cord" / "run").native();
}

std::filesystem::path RecordFile() {
  return std::filesystem::path(Folder().View()) / "capture.rec";
}

// An ordinary run has no engine and GetMain gives null, so the variable must be set before the
// pointer is followed.
KYTRecord& Start(const char* variable) {
  wexlorn::WriteEnvironment(variable, Folder());
  return *KYTRecord::GetMain();
}

// The child may leave through std::exit, as one test does.
ChildOptions Capturing() {
  return {.variables = {{"KYTRECORDCAPTURE", Folder().ConvertToUTF8()}}, .mayExit = true};
}

// Ends when the replay has no more to do, and also while it is suspended.
void RunIdle() {
  while (KYTNotifier::HasWorkProcs()) KYTNotifier::ExecWorkProcCB();
}

std::string Block(const std::string& path, const std::string& items) {
  return "block \"" + path + "\" \"Changed\"\n" + items + "\nend\n";
}

std::string Record(const std::string& blocks) {
  return "wexlorn-record 1\n" + blocks + "end-of-record\n";
}

class RecordTest : public testing::Test {
 protected:
  RecordTest() {
    wexlorn::SetRecordFailureObserver([this](const std::string& text) { failures.push_back(text); });
  }
  // The observer holds this fixture, so it must go before the fixture does.
  ~RecordTest() override { wexlorn::SetRecordFailureObserver(nullptr); }

  KYTRecord& Replay(const std::string& text) {
    WriteTempFile(RecordFile(), text);
    return Start("KYTRECORDREPLAY");
  }

  std::vector<std::string> failures;
};

TEST_F(RecordTest, AnOrdinaryRunHasNoEngineUntilTheHostStartsAnIdleOne) {
  EXPECT_EQ(KYTRecord::GetMain(), nullptr);
  // Suspending must do no harm when there is no engine.
  ReplaySuspend();

  KYTRecord* engine = KYTRecord::StartIdle();
  EXPECT_EQ(KYTRecord::GetMain(), engine);
  const Dial dial("Dial");
  EXPECT_FALSE(dial.IsCapture() || dial.IsReplay());
  EXPECT_EQ(engine->GetCmdFromPath(engine->GetPathFromCmd(&dial).value()), &dial);
  EXPECT_FALSE(engine->GetPathFromCmd(nullptr));
}

/// Saves one item of every type, and expects them back.
class Sampler : public Dial {
 public:
  using Dial::Dial;

  int SaveState(KYTNotification*, KYTMarshal& stream) override {
    std::apply([&](const auto&... number) { (stream << ... << &number); }, _numbers);
    // An empty item must keep its place and not vanish between its neighbours.
    stream.Write("", 0);
    stream.Write(_text.data(), _text.size());
    return KYTRecord::kSavedByMainWindow;
  }

  // Reads in the order of SaveState. It sends nothing and counts its calls in value, so the test
  // can tell that exactly one block ran.
  int RestoreState(KYTNotification*, KYTMarshal& stream) override {
    decltype(_numbers) numbers;
    std::apply([&](auto&... number) { (stream >> ... >> &number); }, numbers);
    EXPECT_EQ(numbers, _numbers);
    EXPECT_EQ(stream.ReadText(), "");

    // Read writes through a bare pointer, so the buffer takes its size from the next item first.
    std::string text(stream.ReadNextLength(), '?');
    EXPECT_EQ(stream.MshLastDataType(), 1);
    unsigned int length = 0;
    stream.Read(text.data(), &length);
    EXPECT_EQ(text, _text);
    EXPECT_EQ(length, _text.size());
    ++value;
    return KYTRecord::kRestoredByFileBox;
  }

 private:
  // Limits of each type, then numbers that come back equal only if enough digits are written: 0.1
  // + 0.2 is 0.30000000000000004, not 0.3.
  std::tuple<char, unsigned char, short, unsigned short, int, unsigned int, float, double, double, double> _numbers{
      -128,
      255,
      SHRT_MIN,
      USHRT_MAX,
      INT_MIN,
      UINT_MAX,
      0.1F,
      0.1 + 0.2,
      -std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::infinity()};
  // Holds what could break a text format: quotes, a backslash before x41 that must not turn into
  // A, a line that reads "end", a zero byte, a byte that is not UTF-8, and spaces at both ends.
  // The suffix s keeps what follows the zero.
  std::string _text = " \"quoted\" \\x41\r\nend\n\0\x1A\xFF \xC3\xA9 "s;
};

TEST_F(RecordTest, LevelsAndEveryItemTypeReachAnotherProcess) {
  ChildOptions options = Capturing();
  // Number 3 is left out: the list of paths ends at the first gap, so the fourth must not be
  // written.
  options.variables.insert({{"CAP_PATH1", "c:\\my data"}, {"CAP_PATH2", "d:\\"}, {"CAP_PATH4", "e:\\"}});
  RunInChild(options, [] {
    KYTRecord::GetMain()->SetSoftwareRecordLevel("Early", 38);
    Sampler("A \"b\"/c").Turn(1);
    KYTRecord::GetMain()->SetSoftwareRecordLevel("Late", 1);
    // The later of two levels under one name wins, and it may be negative.
    KYTRecord::GetMain()->SetSoftwareRecordLevel("Late", -5);
    std::exit(0);
  });
  EXPECT_EQ(ReadTempFile(RecordFile().replace_filename("capture.env")), "CAP_PATH1 c:\\my data\nCAP_PATH2 d:\\\n");

  const KYTRecord& engine = Start("KYTRECORDREPLAY");
  for (const auto& [name, expected] : {std::pair("Early", 38), {"Late", -5}, {"Absent", -1}}) {
    int level = -1;
    engine.GetSoftwareRecordLevel(name, &level);
    EXPECT_EQ(level, expected) << name;
  }
  // The command must exist before idle time, when its path is looked up.
  const Sampler sampler("A \"b\"/c");
  RunIdle();
  EXPECT_EQ(sampler.value, 1);
  EXPECT_THAT(failures, IsEmpty());
}

TEST_F(RecordTest, CaptureWritesAtOnceAndOnlyWhatAReplayWouldNotRepeat) {
  KYTRecord& engine = Start("KYTRECORDCAPTURE");
  Dial dial("Dial");
  Dial echo("Echo");
  const std::string expected = Block("/Dial", "  int 1");
  dial.onChange = [&] {
    // The block is already on disk when the callback runs, so a crash in a callback would leave it
    // there.
    EXPECT_THAT(ReadTempFile(RecordFile()), EndsWith(expected));
    // Replaying the dial runs this callback again, so a block for the echo would make it happen
    // twice.
    echo.Turn(2);
  };
  dial.Turn(1);
  {
    const wexlorn::CapturePause startUp;
    echo.Turn(3);
  }
  echo.result = KYTRecord::kNotSaved;
  echo.Turn(4);

  engine.EndMode(KYTRecord::kCapture);
  // After EndMode the file ends with the closing line, so the check in the callback would fail.
  dial.onChange = nullptr;
  dial.Turn(5);
  EXPECT_EQ(ReadTempFile(RecordFile()), Record(expected));
}

TEST_F(RecordTest, ANotificationMadeForOneEventOutlastsIdleTimeWhileItIsSaved) {
  Start("KYTRECORDCAPTURE");
  Dial dial("Dial");
  const wexlorn::WeakRef<KYTNotification> notification(new Changed);
  KYTCleaner::DeleteOnTransactionEnd(notification.Get());
  dial.onSave = [&] {
    // Idle time would normally delete the notification; the send under way must keep it until it
    // is done.
    KYTNotifier::ExecWorkProcCB();
    EXPECT_TRUE(notification);
  };
  dial.SendNotification(&dial, notification.Get());
  // The callback was added with the dial's own notification, yet it hears another object of the
  // same class.
  EXPECT_THAT(dial.heard, SizeIs(1));
  EXPECT_FALSE(notification);
}

// Runs in the capturing child and again in the replay, where the blocks take the place of the
// turns. Button 1 asks and gets 10, button 2 gets 20; the 30 comes outside any callback, so only
// the box hears it.
void AskInsideACallbackAndOutside() {
  Dial button("Button");
  Dial box("Box");
  std::vector<int> answers;
  button.onChange = [&] {
    box.AskBlocking(button.value * 10);
    answers.push_back(box.value);
  };
  if (button.IsCapture()) {
    button.Turn(1);
    button.Turn(2);
    box.AskBlocking(30);
  }
  RunIdle();
  EXPECT_THAT(answers, ElementsAre(10, 20));
  EXPECT_THAT(box.heard, ElementsAre(10, 20, 30));
  KYTRecord::GetMain()->EndMode(KYTRecord::kCapture);
}

TEST_F(RecordTest, ABlockingDisplayGetsItsAnswerAndNoMore) {
  RunInChild(Capturing(), AskInsideACallbackAndOutside);
  Start("KYTRECORDREPLAY");
  AskInsideACallbackAndOutside();
  EXPECT_THAT(failures, IsEmpty());
}

TEST_F(RecordTest, ReplayRunsOneBlockEachIdleTimeUntilACallbackEndsIt) {
  // Static, because the hooks capture nothing.
  static std::vector<std::string> hooked;
  wexlorn::SetReplayHooks({
      .onReplayNotification = [](void*, KYTRecordBlock* block) { hooked.emplace_back(block->GetName()); },
      .isEasyWarningDisplayed = [] { return hooked.size() == 1; },
      .destroyEasyWarning = [](const char* notificationClass) { hooked.emplace_back(notificationClass); },
  });
  // The first block adds "__a", its dots replaced. One entry means that a warning is shown, so it
  // is destroyed and "Changed" is added before the second block adds "__a" again. That block's
  // callback ends the replay, and the third never runs.
  KYTRecord& engine = Replay(Record(Block("/..a", "int 1") + Block("/..a", "int 2") + Block("/..a", "int 3")));
  Dial dial("..a");
  KYTNotifier::ExecWorkProcCB();
  EXPECT_THAT(dial.heard, ElementsAre(1));

  dial.onChange = [&] { engine.EndMode(KYTRecord::kReplay); };
  RunIdle();
  EXPECT_THAT(dial.heard, ElementsAre(1, 2));
  EXPECT_THAT(hooked, ElementsAre("__a", "Changed", "__a"));
  EXPECT_FALSE(dial.IsReplay());
}

TEST_F(RecordTest, AHookNeitherReordersTheBlocksNorLosesASuspension) {
  // A nested idle pass inside the hook must not run the second block ahead of the first.
  static void (*inHook)() = KYTNotifier::ExecWorkProcCB;
  wexlorn::SetReplayHooks({.onReplayNotification = [](void*, KYTRecordBlock*) { inHook(); }});
  Replay(Record(Block("/Dial", "int 1") + Block("/Dial", "int 2") + Block("/Dial", "int 3")));
  const Dial dial("Dial");
  KYTNotifier::ExecWorkProcCB();
  EXPECT_THAT(dial.heard, ElementsAre(1));

  // The suspension comes when block 2 has already begun: it still finishes, and block 3 waits for
  // the restart.
  inHook = ReplaySuspend;
  RunIdle();
  EXPECT_THAT(dial.heard, ElementsAre(1, 2));
  ReplayRestart();
  RunIdle();
  EXPECT_THAT(dial.heard, ElementsAre(1, 2, 3));
}

TEST_F(RecordTest, ABadBlockIsReportedAndTheReplayGoesOn) {
  Replay(Record(Block("/Gone", "int 1") + Block("/Dial", "text \"2\"") + Block("/Dial", "") +
                "block \"/Dial\" \"Unheard\"\r\nend\r\n" + Block("/Stuck", "int 4") + Block("/Dial", "int 5")));
  const Dial dial("Dial");
  Dial stuck("Stuck");
  stuck.result = KYTRecord::kNotRestored;
  CapturedOutput output;
  RunIdle();

  // The wrong type and the missing item both restore 0. The unknown path, the unheard class and
  // the refusal add nothing, and the last block still arrives.
  EXPECT_THAT(dial.heard, ElementsAre(0, 0, 5));
  EXPECT_THAT(failures, ElementsAre(EndsWith("capture.rec:2: no command has the path /Gone"),
                                    EndsWith(":5: item 1: expected int, found text"),
                                    EndsWith(":8: item 1: expected int, found nothing"), HasSubstr("Unheard"),
                                    HasSubstr("/Stuck could not replay")));
  EXPECT_THAT(output.Take(), HasSubstr(failures.at(0) + "\n"));
}

TEST_F(RecordTest, NothingIsReadPastAnItemOfTheWrongType) {
  KYTMarshal stream({1.5, "text"s}, "here");
  int number = 7;
  stream >> &number;
  EXPECT_EQ(number, 0);
  // The text is still there, but after the first mismatch each read gives nothing, and no second
  // report follows.
  EXPECT_EQ(stream.ReadNextLength(), 0u);
  EXPECT_EQ(stream.ReadText(), "");
  EXPECT_THAT(failures, SizeIs(1));
}

TEST_F(RecordTest, AFolderThatCannotBeWrittenIsReported) {
  // A file stands where the folder should be, so the folder can't be made.
  WriteTempFile(Folder().View(), "a file in the way");
  EXPECT_FALSE(Start("KYTRECORDCAPTURE").IsCapture());
  Dial("Dial").Turn(1);
  EXPECT_THAT(failures, ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(RecordTest, InitReportsAMissingRecordOnce) {
  // Init reports at once, without waiting for idle time, and the idle time that follows must not
  // repeat it.
  Start("KYTRECORDREPLAY").Init();
  EXPECT_THAT(failures, ElementsAre(HasSubstr("cannot be opened")));
  RunIdle();
  EXPECT_THAT(failures, SizeIs(1));
}

TEST_F(RecordTest, ADamagedRecordIsReportedAndReplayedUpToTheDamage) {
  const std::string start = "wexlorn-record 1\n" + Block("/Dial", "int 1");
  const std::string end = Block("/Dial", "int 3") + "end-of-record\n";
  const struct {
    std::string text;
    const char* report;
    int blocksRun;
  } cases[] = {
      {"", "truncated", 0},
      {"wexlorn-record 2\n" + end, ":1: records of version 2", 0},
      {start, ":4: the record is truncated", 1},
      {"\xEF\xBB\xBF" + start, ":4: the record is truncated", 1},
      {start + "block \"/Dial\" \"Changed\"\nint 2", ":6: the record is truncated", 1},
      {start + Block("/Dial", "int 99999999999") + end, ":6: the record is damaged", 1},
      {start + Block("/Dial", "text \"open\\") + end, ":6: the record is damaged", 1},
      {start + Block("/Dial", "nothing") + end, ":6: the record is damaged", 1},
      {start + "end-of-record\n" + end, ":6: the record is damaged", 1},
  };
  for (const auto& [text, report, blocksRun] : cases) {
    WriteTempFile(RecordFile(), text);
    // Each case needs an engine of its own, hence a process; the reports and the count come back
    // through its output.
    const ChildResult replay = RunInChild({.variables = {{"KYTRECORDREPLAY", Folder().ConvertToUTF8()}}}, [] {
      const Dial dial("Dial");
      EXPECT_TRUE(dial.IsReplay());
      RunIdle();
      std::printf("ran %zu\n", dial.heard.size());
    });
    EXPECT_THAT(replay.output, HasSubstr(report)) << text;
    EXPECT_THAT(replay.output, HasSubstr("ran " + std::to_string(blocksRun))) << text;
  }
}

}  // namespace
