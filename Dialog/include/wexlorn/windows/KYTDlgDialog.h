#pragma once

#include "platform/introspection/KYTISYPCollection.h"
#include "wexlorn/Api.h"
#include "wexlorn/windows/KYTDlgWindow.h"

class KYTDlgBarMenu;
class KYTInteractiveApplication;
class l_KYTDlgDialog;

/// A panel with an optional bar of standard buttons: a popup, an MDI child, or a pane inside its father.
///
/// It starts hidden, and is built when it is first shown. A standard button only sends its notification: the host then
/// hides or deletes the dialog box. The position is remembered from run to run under the dialog box's name, and so is
/// the size with `KYTDlgWndSavePreferences`. A name that ends in "_WithResetButton" loses that ending, and gives a
/// Reset button that reports as Apply.
class WEXLORN_API KYTDlgDialog : public KYTDlgWindow {
  WEXLORN_DECLARE_WIDGET(KYTDlgDialog);
  using Style = KYTDlgDialogStyle;

  /// A style that names no button gives OK, Cancel and Help.
  KYTDlgDialog(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  /// Notifications travel up to `commandFather`, and not to `father`.
  KYTDlgDialog(KYTDialog* father, KYTCommand* commandFather, const KYTString& name, KYTULONG64 style = 0);
  /// A dialog box that is a main window itself.
  KYTDlgDialog(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style = 0);

  /// Starts over with the buttons of the new style, all enabled, and places the dialog box again.
  void SetStyle(const Style& style);

  // A wizard has Finish, Next and Previous in place of OK, Apply and Preview, and no title for Close. The setter of a
  // button of the other set does nothing. So do all title setters once a catalog supplies one of the titles.

  void SetOKTitle(const KYTUnicodeString& title);
  void SetCANCELTitle(const KYTUnicodeString& title);
  void SetAPPLYTitle(const KYTUnicodeString& title);
  void SetPREVIEWTitle(const KYTUnicodeString& title);
  void SetCLOSETitle(const KYTUnicodeString& title);
  void SetHELPTitle(const KYTUnicodeString& title);
  void SetPREVIOUSTitle(const KYTUnicodeString& title);
  void SetNEXTTitle(const KYTUnicodeString& title);
  void SetFINISHTitle(const KYTUnicodeString& title);

  KYTUnicodeString& GetOKTitle();
  KYTUnicodeString& GetCANCELTitle();
  KYTUnicodeString& GetAPPLYTitle();
  KYTUnicodeString& GetPREVIEWTitle();
  KYTUnicodeString& GetCLOSETitle();
  KYTUnicodeString& GetHELPTitle();
  KYTUnicodeString& GetPREVIOUSTitle();
  KYTUnicodeString& GetNEXTTitle();
  KYTUnicodeString& GetFINISHTitle();

  // `KYTDlgEnable` or `KYTDlgDisable`. A button of the other set reads as disabled.

  void SetOKSensitivity(unsigned long sensitivity);
  void SetCANCELSensitivity(unsigned long sensitivity);
  void SetAPPLYSensitivity(unsigned long sensitivity);
  void SetPREVIEWSensitivity(unsigned long sensitivity);
  void SetCLOSESensitivity(unsigned long sensitivity);
  void SetHELPSensitivity(unsigned long sensitivity);
  void SetPREVIOUSSensitivity(unsigned long sensitivity);
  void SetNEXTSensitivity(unsigned long sensitivity);
  void SetFINISHSensitivity(unsigned long sensitivity);

  unsigned long GetOKSensitivity() const;
  unsigned long GetCANCELSensitivity() const;
  unsigned long GetAPPLYSensitivity() const;
  unsigned long GetPREVIEWSensitivity() const;
  unsigned long GetCLOSESensitivity() const;
  unsigned long GetHELPSensitivity() const;
  unsigned long GetPREVIOUSSensitivity() const;
  unsigned long GetNEXTSensitivity() const;
  unsigned long GetFINISHSensitivity() const;

  /// The button that Enter presses, by its style bit; 0 for none. It is `KYTDlgWndOK` at first.
  void SetDefaultButton(int button);
  int GetDefaultButton() const;

  /// The width of the content divided by its height. A negative ratio is ignored.
  void SetRatioSize(float ratio);
  float GetRatioSize() const;
  void KeepRatio(int keep);

  /// Gives a widget the keyboard focus at the next update, and whenever the dialog box chooses one for it.
  void SetFocusOn(KYTDialog* widget);
  /// The widget of this dialog box that has the keyboard focus, or null.
  KYTDialog* GetFocus();

  /// The menu bar of the dialog box, or null.
  KYTDlgBarMenu* GetMenuBar() const;
  // The power-input field of the main window's status bar, which mirrors the input fields of the dialog box that
  // holds it: the editors and spinners that are linked, by their own style or that of a box or of the dialog box.

  /// The titles of the fields, joined by the field separator. A derived dialog box may give its own.
  virtual KYTUnicodeString& BuildPowerInputLabel();
  /// Their texts, joined the same way.
  virtual KYTUnicodeString& BuildPowerInputText();
  /// Hooks that the library never calls.
  virtual void DecodePowerInputText() {}
  virtual void PowerInputBeginTransaction() {}
  virtual void PowerInputEndTransaction() {}
  /// Splits the field's text into at most `count` fields, and answers how many it holds; 0 without status bar.
  int ParsePowerInputText(KYTUnicodeString* fields, int count);
  /// The dialog box takes the field, or gives it back.
  void TakePowerInputFocus();
  void ReleasePowerInputFocus();
  /// Gives the field the dialog box's input fields again.
  void UpdatePowerInput();

  KYTDlgDiaOKNotification* GetDiaOKNotification() const;
  KYTDlgDiaCANCELNotification* GetDiaCANCELNotification() const;
  KYTDlgDiaAPPLYNotification* GetDiaAPPLYNotification() const;
  KYTDlgDiaPREVIEWNotification* GetDiaPREVIEWNotification() const;
  KYTDlgDiaCLOSENotification* GetDiaCLOSENotification() const;
  KYTDlgDiaHELPNotification* GetDiaHELPNotification() const;
  KYTDlgDiaPREVIOUSNotification* GetDiaPREVIOUSNotification() const;
  KYTDlgDiaNEXTNotification* GetDiaNEXTNotification() const;
  KYTDlgDiaFINISHNotification* GetDiaFINISHNotification() const;
  KYTDlgMDIRestoreNotification* GetMDIRestoreNotification() const;
  KYTDlgMDIMinimizeNotification* GetMDIMinimizeNotification() const;
  KYTDlgMDIMaximizeNotification* GetMDIMaximizeNotification() const;
  KYTDlgMDICloseNotification* GetMDICloseNotification() const;
  KYTDlgMDINextNotification* GetMDINextNotification() const;
  KYTDlgMDIPreviousNotification* GetMDIPreviousNotification() const;
  KYTDlgMDIActivateNotification* GetMDIActivateNotification() const;

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgDialog();
  /// The dialog box as a collection for the introspection layer; empty when the layer gave it none.
  KYTISYPCollection_var GetItems();
};

/// Has the next `KYTDlgDialog(father, name, style)` make no letter, so that a derived class can make its own. Returns
/// `style`, and can therefore stand among the constructor's arguments.
WEXLORN_API KYTULONG64 RequestSpecificLetter(KYTULONG64 style);

/// Operations on dialog boxes for privileged callers. Without "Ex", the units are those of the public geometry.
class WEXLORN_API KYTDlgDialogProtected {
 public:
  /// The dialog box in whose popup the keyboard focus lies, or null.
  static KYTDlgDialog* GetCurrentFocusOwner();
  static KYTDiaActivateNotification* GetDiaActivateNotification(KYTDlgDialog* dialog);
  static KYTDiaDeactivateNotification* GetDiaDeactivateNotification(KYTDlgDialog* dialog);

  /// Showing the dialog box then leaves focus and activation where they are.
  static void NoDefaultActivation(KYTDlgDialog* dialog);
  static void SetIgnoreEscapeKey(KYTDlgDialog* dialog, unsigned char ignore);
  static void SetTopMost(KYTDlgDialog* dialog, unsigned char topMost);

  static void SetMinSize(KYTDlgDialog* dialog, int width, int height);
  static void SetMinSizeEx(KYTDlgDialog* dialog, int width, int height, unsigned char inPixels);
  /// Counts from the client area of the father's window.
  static void SetRectRelativePosition(KYTDlgDialog* dialog, int x, int y);
  static void SetRectRelativePositionEx(KYTDlgDialog* dialog, int x, int y, unsigned char inPixels);

  /// The widget to which an MDI child passes the focus.
  static void SetViewer(KYTDlgDialog* dialog, KYTDialog* viewer);
  /// The main window's background while this MDI child is maximized.
  static void SetViewerBackgroundColor(KYTDlgDialog* dialog, unsigned char red, unsigned char green,
                                       unsigned char blue);
};

class WEXLORN_API KYTDlgDialogY2 {
  /// Switches the newer look on for the whole process.
  static void ForceLookY2();
};
