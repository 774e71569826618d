/*
 * Reads a record into a queue of blocks and replays them from work procedures, one block for each.
 * `Resume` queues a step; the step takes the first block, calls the hooks, queues its successor
 * and only then runs the block through the sender's `RestoreState`. Hooks, observers and commands
 * may call back into `Suspend`, `Resume` or `End` at any of these points, so the state is tested
 * again after them. `_nextStep` holds the queued step and keeps a second one from being queued.
 */
#include "platform/record/Replay.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/commands/KYTCommand.h"
#include "platform/objects/KYTNotification.h"
#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "platform/record/RecordFailure.h"
#include "platform/record/ReplayHooks.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {
namespace {

// Constant initialisation means that no later initialiser can overwrite hooks set during static
// initialisation.
constinit ReplayHooks hooks;

RecordContents ReadRecord(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return {{}, {}, RecordDamage{0, "the record cannot be opened"}};
  std::ostringstream text;
  text << file.rdbuf();
  return ParseRecord(text.view());
}

std::string ShortNameOfSender(std::string_view path) {
  constexpr std::size_t kLongest = 64;
  const auto isUnsafe = [](char c) {
    return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  };
  // Without a slash, `npos` + 1 is 0 and the whole path is used. "main/Save as" gives "Save_as".
  std::string name(path.substr(path.rfind('/') + 1, kLongest));
  std::ranges::replace_if(name, isUnsafe, '_');
  return name;
}

class BlockNames : public KYTRecordBlock {
 public:
  explicit BlockNames(const RecordBlock& block)
      : _kind(block.notificationClass), _name(ShortNameOfSender(block.path)) {}

  const char* GetKind() const override { return _kind.c_str(); }
  const char* GetName() const override { return _name.c_str(); }

 private:
  std::string _kind;
  std::string _name;
};

void CallHooks(const RecordBlock& block) {
  BlockNames names(block);
  if (hooks.onReplayNotification) hooks.onReplayNotification(KYTRecord::GetMain(), &names);
  // A missing query counts as a displayed warning, so the last hook is still called.
  if (hooks.isEasyWarningDisplayed && !hooks.isEasyWarningDisplayed()) return;
  if (hooks.destroyEasyWarning) hooks.destroyEasyWarning(names.GetKind());
}

}  // namespace

void SetReplayHooks(const ReplayHooks& newHooks) {
  hooks = newHooks;
}

Replay::Replay(const std::filesystem::path& folder, RecordLevels& levels) {
  const std::filesystem::path path = folder / kRecordFileName;
  RecordContents contents = ReadRecord(path);
  _fileName = KYTUnicodeString(path.native()).Utf8();
  _blocks.assign(std::move_iterator(contents.blocks.begin()), std::move_iterator(contents.blocks.end()));
  _damage = std::move(contents.damage);
  levels = std::move(contents.levels);
}

void Replay::ReportDamage() {
  // Cleared before the report, so an observer that comes back here does not report it twice.
  if (const auto damage = std::exchange(_damage, std::nullopt)) ReportRecordError(Place(damage->line), damage->problem);
}

void Replay::Resume() {
  // Damage alone is enough to queue a step, since a record without blocks still has to report it.
  if (_nextStep || (!HasBlocks() && !_damage)) return;
  // The captured pointer keeps the replay alive during a step, even when the engine lets go of it.
  _nextStep = KYTNotifier::AddWorkProc([self = shared_from_this()] { self->Step(); });
}

void Replay::Suspend() {
  KYTNotifier::RemoveWorkProc(std::exchange(_nextStep, 0));
}

void Replay::End() {
  // A step may already have taken its block out of the queue; this flag is what keeps that block
  // from running.
  _ended = true;
  _blocks.clear();
  Suspend();
}

void Replay::Step() {
  // This step counts as queued until its block runs, so that an observer or a hook that pumps cannot start the next.
  const KYTNotifier::WorkProcId thisStep = _nextStep;
  // Damage is reported before the first block runs, although the blocks to be played precede it in
  // the record.
  ReportDamage();
  if (!HasBlocks()) return;
  RecordBlock block = std::move(_blocks.front());
  _blocks.pop_front();
  CallHooks(block);
  // The next step is queued first, unless the replay was suspended meanwhile: a blocking display inside this block
  // waits for the answer in the next one.
  if (_nextStep == thisStep) {
    // After a suspension `_nextStep` is 0, or the id of a newer step if the replay was resumed,
    // and is left alone.
    _nextStep = 0;
    Resume();
  }
  // A suspension during the hooks does not hold back the block already taken; only the end of the
  // replay does.
  if (!_ended) Run(std::move(block));
}

void Replay::Run(RecordBlock block) const {
  const std::string place = Place(block.line);
  KYTCommand* sender = KYTCommand::FromPath(block.path);
  if (!sender) return ReportRecordError(place, "no command has the path " + block.path);
  const auto notification = KYTNotification::FromClassName(block.notificationClass.c_str());
  if (!notification) return ReportRecordError(place, "unknown notification class " + block.notificationClass);

  KYTMarshal stream(std::move(block.items), place);
  const int result = sender->RestoreState(notification.Get(), stream);
  // A failed stream has already made its own report, so a second one for the same block is left
  // out.
  if (result != KYTRecord::kRestored && result != KYTRecord::kRestoredByFileBox && !stream.HasFailed()) {
    ReportRecordError(place, block.path + " could not replay " + block.notificationClass);
  }
}

std::string Replay::Place(std::size_t line) const {
  return line == 0 ? _fileName : _fileName + ':' + std::to_string(line);
}

}  // namespace wexlorn
