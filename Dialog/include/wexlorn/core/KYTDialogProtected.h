#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "platform/text/Lists.h"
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

  /// Hands the object to the delayed destruction, and the command to the platform's deletion, also without letter.
  static void Deletion(KYTDialog* object);
  /// The next right click builds the contextual menus without showing them.
  static void DontDisplayNextContextualMenu(KYTDialog* object);
  /// Closes the menus that the last right click opened.
  static void VirtuallyCloseCurrentContextualMenu(KYTDialog* object);
  /// Takes the cursor off the screen over the object, and puts it back.
  static void HideCursor(KYTDialog* object);
  static void RestoreCursor(KYTDialog* object);
  /// The image of the object's cursor; all -1 and a null buffer without one. The caller frees it with `delete[]`.
  static void GetCursorImage(KYTDialog* object, int& width, int& height, int& hotX, int& hotY, unsigned char*& picture);
  /// The same; `name` is left as it is.
  static void GetCursorImage(KYTDialog* object, int& width, int& height, int& hotX, int& hotY, unsigned char*& picture,
                             KYTUnicodeString& name);

  /// A copy of the text that the power input would take from the object.
  static KYTUnicodeString GetInputText(KYTDialog* object);
  /// The object's place on the screen, in 96-DPI units while automatic scaling is on, or in pixels when asked.
  static void GetScreenPosition(KYTDialog* object, int& x, int& y);
  static void GetScreenPositionEx(KYTDialog* object, int& x, int& y, unsigned char inPixels);
  /// Non-zero when other shown windows cover part of the rectangle, whose public objects are appended to `covering`.
  static int IsPartiallyOrTotallyHidden(KYTDialog* object, int x, int y, int width, int height, KYTRawCollPV& covering);
  static int IsPartiallyOrTotallyHiddenEx(KYTDialog* object, int x, int y, int width, int height,
                                          unsigned char inPixels, KYTRawCollPV& covering);
  /// Repaints the object's window.
  static void LimitedRefresh(KYTDialog* object);
  /// Applies the object's pending changes now.
  static void PartialUpdate(KYTDialog* object);
  static int IsMultiTouch();
};

/// The father of a widget; null without one.
WEXLORN_API KYTDialog* KYTDialogProtectedGetParent(KYTDialog* object);

enum KYTDlgBeepType : int {
  KYTDlgBeepAsterisk = 0,
  KYTDlgBeepExclamation = 1,
  KYTDlgBeepHand = 2,
  KYTDlgBeepQuestion = 3
};

/// Plays the system's sound of that kind. E_FAIL for another kind, or when no sound can be played.
WEXLORN_API long KYTDlgBeep(KYTDlgBeepType type, const KYTDialog* object = nullptr);

/// Where an icon's file is.
class WEXLORN_API KYTDlgBitmap {
 public:
  KYTDlgBitmap() = delete;

  /// The full path of the icon's file, whatever extension the name has; empty when there is none. `small` asks for
  /// the small size.
  static KYTUnicodeString GetPath(const KYTUnicodeString& iconName, unsigned char small);
};

/// An action that a caller hands over; the base does nothing.
class WEXLORN_API KYTDlgCallback {
 public:
  virtual ~KYTDlgCallback() = default;
  virtual void run() const {}
};

/// Prints "## DRIVER driver ## topic ## " and the formatted text, when all three are given.
[[gnu::format(printf, 3, 4)]] WEXLORN_API void DRIVER_TRACES(const char* driver, const char* topic, const char* format,
                                                             ...);
