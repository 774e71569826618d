#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTString.h"
#include "wexlorn/Api.h"

/// The switches of the behaviour version, which let a record be replayed with the layouts that it was captured with.
///
/// The version comes from the variable DIALOG_VERSION, or else from the record, and is fixed at the first look-up. Its
/// switches are in the resource catalog "DIALOG_VERSION_<number>". Without a version every switch is on.
class WEXLORN_API l_KYTDlgVersioning {
 public:
  /// Both give 1 when the switch is known, and otherwise leave `value` alone.
  static int GetStringValue(const char* name, KYTString& value);
  static int GetIntegerValue(const char* name, int& value);

  static bool IsNewSizeOfTextUnified();
  static bool IsNewFrameLayoutActivated();
  static bool IsNewLabelLayoutActivated();
  /// Also needs version 6 of the common controls to be loaded at the first call.
  static bool IsNewComboLayoutActivated();
  /// Also needs the newer image path.
  static bool IsNoFlickeringActivated();
  static bool IsNewEditorLayoutActivated();

  // Whether the process runs under the UI test tool, and how.

  static bool IsRunningQTR();
  static bool IsCapturingRecordQTR();
  static bool IsReplayingRecordQTR();
  static bool IsRunningPerfoQTR();
  static bool IsRunningRecordQTR();
};

/// Marks a window as one through which its parent's background shows.
WEXLORN_API void MarkWindowTransparent(HWND window, bool transparent);
WEXLORN_API bool IsWindowMarkedTransparent(HWND window);
