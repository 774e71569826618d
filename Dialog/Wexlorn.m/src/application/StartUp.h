#pragma once

namespace wexlorn {

/// Starts GDI+ and the SVG support, with a warning when somebody else has started GDI+ before.
void StartGraphics();

/// Makes the library's fonts from the system's, at the application's DPI. On the way, a capture at a display factor
/// other than 100 % asks the user, and ends the process when refused.
void CreateLibraryFonts();

/// After a change of the system's fonts: the library's menu and status fonts are made again.
void RemakeMenuAndStatusFonts();

}  // namespace wexlorn
