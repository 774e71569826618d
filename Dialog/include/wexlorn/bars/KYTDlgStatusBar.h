#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/bars/KYTDlgBar.h"

class l_KYTDlgStatusBar;

/// The bar along the bottom of a window, normally the main window. It shows one line: the permanent text that the
/// application sets, or for a while a temporary one such as the help of the widget under the cursor. At its right end
/// lie the widgets made under it, in the order in which they were made, and the button of the easy warnings.
///
/// In power-input mode, chosen before the window is first shown, it also carries the power-input field: a label and an
/// edit field in which the user types the fields of the current dialog box, separated by `GetFieldSeparator()`, and a
/// button that hides or shows that dialog box. Enter sends the edit-modification notification, then, unless the
/// application answers with `SetPowerInputState`, commits the fields and presses the dialog box's default button. Up
/// and Down recall the last twenty lines.
class WEXLORN_API KYTDlgStatusBar : public KYTDlgBar {
  WEXLORN_DECLARE_WIDGET(KYTDlgStatusBar);

  KYTDlgStatusBar(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// The first character of the user's list separator, or ";".
  KYTUnicodeChar GetFieldSeparator() const;
  KYTUnicodeString& GetPowerInputLabel() const;
  KYTUnicodeString& GetPowerInputText() const;
  /// 1 for on; any other value turns it off.
  void SetPowerInputMode(unsigned long mode);
  unsigned long GetPowerInputMode() const;
  /// From the edit-modification callback: 1 or 2 say that the application took the line; other values store 0.
  void SetPowerInputState(unsigned long state);
  /// The label shown while the field mirrors no dialog box.
  void SetDefaultPowerInputLabel(const KYTUnicodeString& label);
  void SetPowerInputLabel(const KYTUnicodeString& label);
  void SetPowerInputText(const KYTUnicodeString& text);

  /// Sent when the user validates the power-input field with Enter.
  KYTDlgEditModifyNotification* GetEditModifyNotification() const;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgStatusBar();
};

/// The link between a status bar and a box of another module that feeds its power-input field.
class WEXLORN_API KYTDlgStatusBarProtected {
 public:
  using TextCallback = void (*)(const KYTUnicodeString& text, void* data);
  using NumberCallback = void (*)(int number, void* data);

  /// Sets the label and the text, and keeps the callbacks and their data for the box. Answers the new link, or 0 when
  /// `bar` has no status bar letter.
  static int SetPowerInputBoxLink(KYTDlgStatusBar* bar, const KYTUnicodeString& label, const KYTUnicodeString& text,
                                  TextCallback textCallback, NumberCallback numberCallback, void* data);
  /// Ends the link that `SetPowerInputBoxLink` answered; a link that a later one replaced is left alone.
  static void ResetPowerInputBoxLink(KYTDlgStatusBar* bar, int link);
};
