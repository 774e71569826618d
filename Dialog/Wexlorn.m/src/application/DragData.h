#pragma once

#include <string>
#include <vector>

#include "platform/Win32.h"

// Reading the blocks that a drag offers. Another application made them, so nothing is read past a block's end.

namespace wexlorn {

/// The UTF-16 text of a block, up to its first null character. Empty when the block cannot be locked.
std::wstring WideTextOf(HGLOBAL block);
/// The same for text in the system's code page.
std::wstring NarrowTextOf(HGLOBAL block);
/// The paths of a shell list of files, each whole.
std::vector<std::wstring> FileListOf(HGLOBAL block);

}  // namespace wexlorn
