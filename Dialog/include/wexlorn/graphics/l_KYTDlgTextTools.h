#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/TextStyle.h"

/// The text and the font of a native window, which may be null.
class WEXLORN_API l_KYTDlgTextTools {
 public:
  l_KYTDlgTextTools() = delete;

  /// Returns the length that the window reports.
  static unsigned GetText(HWND window, KYTUnicodeString& text);
  /// Does not redraw the window.
  static void SetFont(HWND window, DLG_FONT font);
};
