/*
 * Creates the engine from two environment variables and passes notifications between commands and
 * the record. A notification comes in through `SaveState`, ahead of its sending, or through
 * `CaptureSending`; both end in `CaptureBlock`, which lets the command fill a stream and appends
 * the result as one block. The pause count and the display flag are shared by the whole process
 * and decide which of the two may capture. A replay runs from work procedures, so the engine only
 * starts, suspends and ends it.
 */
#include "platform/record/KYTRecord.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/commands/KYTCommand.h"
#include "platform/commands/KYTNotifier.h"
#include "platform/record/Capture.h"
#include "platform/record/KYTMarshal.h"
#include "platform/record/RecordFormat.h"
#include "platform/record/Replay.h"
#include "platform/system/Environment.h"

namespace {

// A count, because pauses nest: with two alive, the end of the inner one leaves 1 and capturing
// stays off.
constinit int capturePauses = 0;
constinit bool displayBlocked = false;

// An unset variable and an empty one both give an empty path, which counts as not asked for.
std::filesystem::path FolderNamedBy(const char* variable) {
  return wexlorn::ReadEnvironment(variable).value_or(KYTUnicodeString()).View();
}

}  // namespace

KYTRecord::KYTRecord() = default;
KYTRecord::~KYTRecord() = default;

KYTRecord* KYTRecord::GetMain() {
  return Main();
}

KYTRecord* KYTRecord::StartIdle() {
  if (!Main()) Main() = new KYTRecord;
  return Main();
}

KYTRecord*& KYTRecord::Main() {
  // No static initialiser does this, because a failure observer may ask for the engine while it starts.
  static constinit KYTRecord* engine = nullptr;
  static constinit bool started = false;
  // The flag is set before the engine is built, so a nested call during the start gets null
  // instead of starting a second engine.
  if (!std::exchange(started, true)) engine = StartFromEnvironment();
  return engine;
}

KYTRecord* KYTRecord::StartFromEnvironment() {
  const std::filesystem::path replayFolder = FolderNamedBy("KYTRECORDREPLAY");
  const std::filesystem::path captureFolder = FolderNamedBy("KYTRECORDCAPTURE");
  if (replayFolder.empty() && captureFolder.empty()) return nullptr;

  auto* engine = new KYTRecord;
  if (!replayFolder.empty()) {
    engine->_replay = std::make_shared<wexlorn::Replay>(replayFolder, engine->_levels);
    // This cannot move into the constructor of `Replay`, because `Resume` calls
    // `shared_from_this`, which needs the shared pointer to exist.
    engine->_replay->Resume();
  } else {
    engine->_capture = std::make_unique<wexlorn::Capture>(captureFolder);
    // The engine is never deleted, so this exit handler is what destroys a capture that is still
    // open.
    std::atexit([] { GetMain()->EndMode(kCapture); });
  }
  return engine;
}

int KYTRecord::IsCapture() const {
  return _capture && _capture->IsWorking();
}

int KYTRecord::IsReplay() const {
  return _replay != nullptr;
}

bool KYTRecord::HasBlocksToReplay() const {
  return _replay && _replay->HasBlocks();
}

void KYTRecord::Init() {
  // The local copy keeps the replay alive if the failure observer calls `EndMode`, which empties
  // `_replay`.
  if (const auto replay = _replay) replay->ReportDamage();
}

void KYTRecord::EndMode(int mode) {
  if (mode == kCapture) _capture.reset();
  if (mode == kReplay && _replay) std::exchange(_replay, nullptr)->End();
}

void KYTRecord::SetSoftwareRecordLevel(const KYTString& name, int value) {
  if (!IsCapture()) return;
  const auto [level, isNew] = _levels.try_emplace(std::string(name.View()), value);
  // Setting a level to 3, 3 and 5 writes two lines, for 3 and 5. The reader keeps the last one.
  if (!isNew && std::exchange(level->second, value) == value) return;
  _capture->Append(wexlorn::FormatRecordLevel(name.View(), value));
}

void KYTRecord::GetSoftwareRecordLevel(const KYTString& name, int* value) const {
  const auto level = _levels.find(name.View());
  if (value && level != _levels.end()) *value = level->second;
}

std::optional<KYTString> KYTRecord::GetPathFromCmd(const KYTCommand* command) const {
  if (!command) return std::nullopt;
  return command->GetPath();
}

KYTCommand* KYTRecord::GetCmdFromPath(const KYTString& path) const {
  return KYTCommand::FromPath(path);
}

void KYTRecord::SaveState(KYTCommand* command, KYTNotification* notification) {
  if (!IsCapture() || !command || !notification || (capturePauses > 0 && !displayBlocked)) return;
  CaptureBlock(*command, *notification);
  if (capturePauses > 0) return;
  // A file box goes on to send its answer at once. A message box never does, and may be answered again later.
  _announced = {command, notification};
  // The announcement is dropped at idle time, because a later notification could have the same
  // address and would be taken for this one.
  KYTNotifier::AddWorkProc([this] { _announced = {}; });
}

void KYTRecord::CaptureSending(KYTCommand& command, KYTNotification& notification) {
  // Outside a pause, whatever is sent next uses up the announcement, so it holds back one sending
  // at most. Inside a pause it stays.
  if (capturePauses > 0 || std::exchange(_announced, {}) == Announcement{&command, &notification}) return;
  CaptureBlock(command, notification);
}

void KYTRecord::CaptureBlock(KYTCommand& command, KYTNotification& notification) {
  // What the command sends while it saves its state is not captured as blocks of its own.
  const wexlorn::CapturePause saving;
  const wexlorn::WeakRef<KYTCommand> sender(&command);
  // Copied before the command's code runs; nothing after that call touches the notification.
  const std::string notificationClass = notification.IsA();
  KYTMarshal stream;
  const int result = command.SaveState(&notification, stream);
  // The command's code may have destroyed the command or ended the capture, so both are tested
  // again.
  if ((result != kSaved && result != kSavedByMainWindow) || !sender || !IsCapture()) return;
  _capture->Append(
      wexlorn::FormatRecordBlock({std::string(sender->GetPath().View()), notificationClass, stream.GetItems()}));
}

void DisplayBlockedStatus(int raised) {
  // A flag, not a count: a single 0 lowers it after several raises.
  displayBlocked = raised != 0;
}

void ReplaySuspend() {
  if (const KYTRecord* engine = KYTRecord::GetMain(); engine && engine->_replay) engine->_replay->Suspend();
}

void ReplayRestart() {
  if (const KYTRecord* engine = KYTRecord::GetMain(); engine && engine->_replay) engine->_replay->Resume();
}

wexlorn::CapturePause::CapturePause() {
  ++capturePauses;
}

wexlorn::CapturePause::~CapturePause() {
  --capturePauses;
}
