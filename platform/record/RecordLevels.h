#pragma once

#include <functional>
#include <map>
#include <string>

namespace wexlorn {

/// The named integers that are stored with a record.
using RecordLevels = std::map<std::string, int, std::less<>>;

}  // namespace wexlorn
