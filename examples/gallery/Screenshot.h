#pragma once

#include <platform/Win32.h>
#include <wexlorn/Wexlorn.h>

namespace gallery {

/// Saves what the screen shows of a window as a PNG file. False when that fails.
bool SaveScreenshot(HWND window, const KYTUnicodeString& path);
inline bool SaveScreenshot(const KYTDlgWindow& window, const KYTUnicodeString& path) {
  return SaveScreenshot(static_cast<HWND>(window.GetWindowHandle()), path);
}

/// Shoots the boxes of the "Boxes" page while they are open: a message box and a file box, each closed again by a
/// cancel once its picture is saved. False when a picture failed.
bool ShootOpenBoxes(KYTDialog& owner, const KYTUnicodeString& folder);

}  // namespace gallery
