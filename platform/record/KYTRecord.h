#pragma once

#include <memory>
#include <optional>

#include "platform/Api.h"
#include "platform/record/RecordFailure.h"
#include "platform/record/RecordLevels.h"
#include "platform/text/KYTString.h"

class KYTCommand;
class KYTNotification;

namespace wexlorn {
class Capture;
class Replay;
}  // namespace wexlorn

/// Raised (1) and lowered (0) around the `KYTRecord::SaveState` of a blocking display's answer.
WEXLORN_PLATFORM_API void DisplayBlockedStatus(int raised);

/// No further block is replayed until `ReplayRestart`. The two do not count, and do nothing outside a replay.
WEXLORN_PLATFORM_API void ReplaySuspend();
WEXLORN_PLATFORM_API void ReplayRestart();

/// The record engine. It captures the notifications of a run into the folder that `KYTRECORDCAPTURE` names, or replays
/// those in the folder that `KYTRECORDREPLAY` names, which wins when both are set. For the UI thread only.
class WEXLORN_PLATFORM_API KYTRecord {
 public:
  /// The arguments of `EndMode`.
  static constexpr int kCapture = 1;
  static constexpr int kReplay = 2;

  /// The answers of `KYTCommand::SaveState`.
  static constexpr int kSaved = 0;
  static constexpr int kSavedByMainWindow = 1;
  static constexpr int kNotSaved = 2;

  /// The answers of `KYTCommand::RestoreState`.
  static constexpr int kRestored = 0;
  static constexpr int kRestoredByFileBox = 3;
  static constexpr int kNotRestored = 4;

  /// The engine, which lives as long as the process; null in an ordinary run. The first call reads the two variables
  /// and opens the record, so the levels of a replay are known from then on.
  static KYTRecord* GetMain();

  /// Gives an ordinary run an engine that neither captures nor replays, and returns the main engine.
  static KYTRecord* StartIdle();

  KYTRecord(const KYTRecord&) = delete;
  KYTRecord& operator=(const KYTRecord&) = delete;

  /// Non-zero until `EndMode`, even after a replay's last block.
  int IsCapture() const;
  int IsReplay() const;

  /// True while a replay has blocks that it has not started.
  bool HasBlocksToReplay() const;

  /// Reports a missing or damaged record now. Otherwise that waits until the replay starts, at the first idle time.
  void Init();

  /// Ends the capture or the replay, and leaves the engine idle. It may be called from any callback.
  void EndMode(int mode);

  /// Stores a named integer with the record; does nothing unless capturing.
  void SetSoftwareRecordLevel(const KYTString& name, int value);

  /// Leaves `*value` untouched when the record has no such level.
  void GetSoftwareRecordLevel(const KYTString& name, int* value) const;

  /// The command's place in the command tree; nothing for a null command.
  std::optional<KYTString> GetPathFromCmd(const KYTCommand* command) const;

  /// Null when no command has this path.
  KYTCommand* GetCmdFromPath(const KYTString& path) const;

  /// Captures a notification without sending it. Inside a callback it does so only while `DisplayBlockedStatus` is
  /// raised. When the command goes on to send that notification, it is not captured a second time.
  void SaveState(KYTCommand* command, KYTNotification* notification);

 private:
  friend class KYTCommand;
  friend WEXLORN_PLATFORM_API void ReplaySuspend();
  friend WEXLORN_PLATFORM_API void ReplayRestart();

  /// What `SaveState` captured ahead of its sending. Only compared, so either may be gone.
  struct Announcement {
    const KYTCommand* command = nullptr;
    const KYTNotification* notification = nullptr;

    bool operator==(const Announcement&) const = default;
  };

  KYTRecord();
  ~KYTRecord();

  static KYTRecord*& Main();
  static KYTRecord* StartFromEnvironment();
  void CaptureSending(KYTCommand& command, KYTNotification& notification);
  void CaptureBlock(KYTCommand& command, KYTNotification& notification);

  wexlorn::RecordLevels _levels;
  std::unique_ptr<wexlorn::Capture> _capture;
  std::shared_ptr<wexlorn::Replay> _replay;
  Announcement _announced;
};

namespace wexlorn {

/// While one exists, only the answers of blocking displays are captured. It encloses code that a replay will run again
/// by itself: every delivery of a notification, and an application's start-up.
class WEXLORN_PLATFORM_API CapturePause {
 public:
  CapturePause();
  CapturePause(const CapturePause&) = delete;
  CapturePause& operator=(const CapturePause&) = delete;
  ~CapturePause();
};

}  // namespace wexlorn
