#pragma once

#include <string>

namespace wexlorn {

/// A copy of `text` that is never freed, for callers that keep the pointer. Each distinct text is stored once.
const char* Interned(std::string text);

}  // namespace wexlorn
