#pragma once

#include <wexlorn/Wexlorn.h>

namespace gallery {

/// The argument that makes the gallery a second run which only saves the tabbed-MDI picture into a folder.
inline constexpr const wchar_t* kTabbedMDIShot = L"--tabbed-mdi-shot";

/// Saves "Tabbed MDI.png" into the folder from a second run of the gallery with tabbed MDI. False when that fails.
bool ShootTabbedMDI(const KYTUnicodeString& folder);
/// In that second run: opens a tabbed-MDI main window with four children in two tab groups, and saves its picture.
bool ShowTabbedMDI(KYTInteractiveApplication& application, const KYTUnicodeString& folder);

}  // namespace gallery
