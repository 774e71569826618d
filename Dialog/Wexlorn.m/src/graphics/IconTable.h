#pragma once

namespace wexlorn {

/// Empties the older image path's table of files. Only `l_KYTDlgBmp::InitIconList` fills it again.
void DropIconTable();

}  // namespace wexlorn
