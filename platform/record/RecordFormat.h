#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Api.h"
#include "platform/record/KYTMarshal.h"
#include "platform/record/RecordLevels.h"

// The text form of a record; see docs/formats/record.md. Only the platform reads and writes records; the reader is
// exported for the tests that feed it damaged ones.
namespace wexlorn {

inline constexpr char kRecordFileName[] = "capture.rec";

/// One notification, with what its sender saved.
struct RecordBlock {
  std::string path;
  std::string notificationClass;
  std::vector<KYTMarshal::Item> items;
  std::size_t line = 0;
};

struct RecordDamage {
  std::size_t line = 0;
  std::string problem;
};

/// The levels and the whole blocks that precede the first damage, if there is any.
struct RecordContents {
  RecordLevels levels;
  std::vector<RecordBlock> blocks;
  std::optional<RecordDamage> damage;
};

WEXLORN_PLATFORM_API std::string FormatRecordHeader();
WEXLORN_PLATFORM_API std::string FormatRecordLevel(std::string_view name, int value);
WEXLORN_PLATFORM_API std::string FormatRecordBlock(const RecordBlock& block);
WEXLORN_PLATFORM_API std::string FormatRecordTrailer();

WEXLORN_PLATFORM_API RecordContents ParseRecord(std::string_view text);

}  // namespace wexlorn
