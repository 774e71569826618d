#pragma once

#include <string_view>

#include "platform/svg/Outline.h"

namespace wexlorn::svg {

/// Follows the commands of a path's "d" attribute up to the first error.
void AddPathData(Outline& outline, std::string_view data);

}  // namespace wexlorn::svg
