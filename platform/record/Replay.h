#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/commands/KYTNotifier.h"
#include "platform/record/RecordFormat.h"

namespace wexlorn {

/// Plays a record back, one block for each work procedure. Private to the platform.
///
/// Any foreign code that it runs may end or suspend the replay. Idle time inside a block runs later blocks.
class Replay : public std::enable_shared_from_this<Replay> {
 public:
  /// Reads the whole record and gives its levels to `levels`. It reports and runs nothing yet.
  Replay(const std::filesystem::path& folder, RecordLevels& levels);

  /// Reports, once, why the record could not be read to its end.
  void ReportDamage();

  bool HasBlocks() const { return !_blocks.empty(); }

  void Resume();
  void Suspend();
  void End();

 private:
  void Step();
  void Run(RecordBlock block) const;
  std::string Place(std::size_t line) const;

  std::string _fileName;
  std::deque<RecordBlock> _blocks;
  std::optional<RecordDamage> _damage;
  KYTNotifier::WorkProcId _nextStep = 0;
  bool _ended = false;
};

}  // namespace wexlorn
