#pragma once

#include "platform/Win32.h"
#include "wexlorn/Api.h"

/// The DPI functions of Windows, on releases that lack them too. There a setter fails, and a getter works its answer
/// out from older functions; 0 when even that fails.
class WEXLORN_API l_KYTDlgMfcAdvancedAPI {
 public:
  l_KYTDlgMfcAdvancedAPI() = delete;

  static int SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT context);
  /// Returns the previous context.
  static DPI_AWARENESS_CONTEXT SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT context);
  static int SetDialogDpiChangeBehavior(HWND window, DIALOG_DPI_CHANGE_BEHAVIORS mask,
                                        DIALOG_DPI_CHANGE_BEHAVIORS values);
  static int SetDialogControlDpiChangeBehavior(HWND window, DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS mask,
                                               DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS values);

  static UINT GetDpiForSystem();
  static UINT GetDpiForWindow(HWND window);
  /// The true DPI of the window's monitor, even in a process from which Windows hides it.
  static UINT GetDpiForWindowEx(HWND window);
  static int GetSystemMetricsForDpi(int index, UINT dpi);
  /// Only SPI_GETNONCLIENTMETRICS is served everywhere.
  static int SystemParametersInfoForDpi(UINT action, UINT parameter, void* data, UINT winIni, UINT dpi);
};

/// Tells Windows whether the process scales by itself, as `KYTDlgHighDPISettings` has it, and reports the outcome on
/// the standard output. Start-up calls it before any window exists.
WEXLORN_API void ActivateProcessDPIAwareness();
