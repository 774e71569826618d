#pragma once

#include <wexlorn/Wexlorn.h>

namespace gallery {

/// Saves what the screen shows of a window as a PNG file. False when that fails.
bool SaveScreenshot(const KYTDlgWindow& window, const KYTUnicodeString& path);

}  // namespace gallery
