#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"

/// Operations on any widget for privileged callers. Each does nothing, or answers null, for a null object or one
/// without letter.
class WEXLORN_API KYTDialogProtected {
 public:
  /// The named event that a widget publishes when its cursor changes.
  static const char* CursorDefinitionChanged();

  static KYTDlgCursorDefinitionChangedNotification* GetCursorDefinitionChangedNotification(KYTDialog* object);
  static KYTDlgTitleChangedNotification* GetTitleChangedNotification(KYTDialog* object);

  /// Whether an icon's PNG file wins over its BMP file on the older image path. It does whenever there is a record
  /// engine, except in the replay of a record from before that rule.
  static bool PngPriorityOnBmp();

  // TODO(desktop): the other privileged operations.
};
