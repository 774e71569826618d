#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/windows/KYTDlgWindow.h"

class KYTInteractiveApplication;
class KYTDlgDialog;
class KYTDlgStatusBar;
class l_KYTDlgDocument;

/// The application's main window: the frame that carries the menu bar, the tool bars, the status bar, and either one
/// client area (the children lie in it) or an MDI client in which the dialog boxes made with `KYTDlgWndChildMDI` live.
///
/// It starts hidden, and is built when it is first shown. Closing it only sends the close notification. With
/// `KYTDlgWndFrameMDI` it is an MDI frame, which opens at 1024 x 768 pixels unless it was given a size. With style bit
/// 0x40000 its position, size and maximized state are remembered from run to run under its name.
class WEXLORN_API KYTDlgDocument : public KYTDlgWindow {
  WEXLORN_DECLARE_WIDGET(KYTDlgDocument);
  using Style = KYTDlgDocumentStyle;

  KYTDlgDocument(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style = 0);
  ~KYTDlgDocument() override;

  /// Whether files dropped from the shell are taken, which is decided when the window is built. On at first.
  void AcceptFileDrop(bool accept);
  int IsMDI() const;
  int IsOleInPlace() const;
  int IsOleModeSet() const;
  /// With bit 0x4000000 the OLE mode is set, and in place with 0x8000000 too; without it both are cleared.
  void SetOleStyle(KYTULONG64 style);
  /// Adds the style's bits to the document's.
  void SetStyle(const Style& style);

  // The MDI children. Each operation does nothing on a single-document window; those that arrange, maximize, minimize
  // or restore children also do nothing with tabbed MDI.

  /// Makes an MDI child dialog box the active one at once.
  void MDIActivate(KYTDlgDialog* dialog);
  /// Cascades the children; with bit 0x4 of `mode` the disabled ones stay where they are.
  void MDICascade(int mode);
  /// Tiles the children, side by side or with bit 0x1 of `mode` one above the other; with bit 0x4 the disabled ones
  /// stay where they are.
  void MDITile(int mode);
  /// Lines the minimized children up at the bottom of the client.
  void MDIIconArrange();
  /// Activates the next child, or the previous one.
  void MDINext();
  void MDIPrevious();
  /// Each does it to the child at once when it is built, and otherwise when it is.
  void MDIMaximize(KYTDlgDialog* dialog);
  void MDIMinimize(KYTDlgDialog* dialog);
  /// The restore is done by the next update, for every child that asked for one since the last.
  void MDIRestore(KYTDlgDialog* dialog);
  /// The active MDI child dialog box, or null.
  KYTDlgDialog* MDIGetActive() const;
  /// The status bar made under the window, or null.
  KYTDlgStatusBar* GetStatusBar() const;

  /// Never sent by the library.
  KYTDlgQZLogoNotification* GetQZLogoNotification() const;
  /// Each dropped file sends a notification of its own, which carries the path.
  KYTDlgDroppedFileNotification* GetDroppedFileNotification() const;
  /// Escape pressed where no window of the library takes it.
  KYTDlgEscapeNotification* GetEscapeNotification() const;
  KYTDlgSessionNotification* GetSessionNotification() const;
  /// Never sent by the library.
  KYTDlgDocToolbarConfigChangedNotification* GetDocToolbarConfigChangedNotification() const;
  /// Offers each key to the host before the accelerators see it; see `KYTDlgDocumentProtected`.
  KYTDlgKeyboardEarlyNotification* GetKeyboardEarlyNotification() const;
  /// The same instance as the cursor-definition-changed notification.
  KYTDlgCursorDefinitionChangedNotification* GetCreateNewTabGroupCapabilityChangedNotification() const;
  /// The client area has changed size.
  KYTDlgDocClientAreaSizeNotification* GetDocClientAreaSizeNotification() const;
  /// The event published once the window is built.
  static const char* WindowCreated();

  // Hooks for OLE embedding, which the library does not use.

  virtual int BuildOleSharedMenuBar() { return 0; }
  virtual int CanReparentToolBars() { return 0; }
  virtual int CanReparentViewer() { return 0; }
  virtual int RenegociateTBSpace(const RECT& /*space*/) { return 0; }
  virtual void DestroyOleSharedMenuBar() {}

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgDocument();
};

/// Operations on the main window for privileged callers. Each does nothing, or answers 0, for a null document or one
/// whose letter is not a document.
class WEXLORN_API KYTDlgDocumentProtected {
 public:
  /// Installs or removes the accelerator table of the frame. On at first.
  static void ActivateKeyboardAccelerators(KYTDlgDocument* document, bool active);
  static bool GetKeyboardAcceleratorsActivation(KYTDlgDocument* document);
  /// Takes the key of an accelerator text, such as "Ctrl+S", out of the accelerator table, or puts it back.
  static void SetAccelActive(KYTDlgDocument* document, const KYTUnicodeString& accelerator, bool active);
  /// Whether the Delete key may be an accelerator, for the whole process. Off at first.
  static void SetDelAccelActive(KYTDlgDocument* document, bool active);
  static bool IsDelAccelActive(KYTDlgDocument* document);
  /// Whether keys that type a character, without Ctrl or Alt, may be accelerators. On at first.
  static void SetMonoCharAccelActive(KYTDlgDocument* document, bool active);
  /// A keyboard-early callback answers with this whether it took the key, which then goes no further.
  static void SetKeyboardEventConsumedStatus(KYTDlgDocument* document, bool consumed);
  /// The key being offered, as an accelerator text, or "AltPress" and "AltRelease".
  static KYTUnicodeString GetCurrentKeyboardCombination(KYTDlgDocument* document);
  static KYTDlgKeyboardEarlyNotification* GetKeyboardEarlyNotification(KYTDlgDocument* document);
  /// Whether typed keys may go to the power-input field, for the whole process.
  static void SetFocusTheftActive(KYTDlgDocument* document, bool active);
  /// Lets the single-document frame take any size, in place of one that fits its content.
  static void SetFreeResize(KYTDlgDocument* document);
  static bool IsTabbedMDI(KYTDlgDocument* document);
  static KYTDialog* GetCurrentContextualMenuOwner(KYTDlgDocument* document);
  static KYTDlgWindow* GetHybridActiveWindow(KYTDlgDocument* document);
  /// Has the next update make an MDI child the active one.
  static void AsynchronousMDIActivate(KYTDlgDocument* document, KYTDlgDialog* dialog);

  // Tab groups, with tabbed MDI; each does nothing, or answers false or null, without it.

  /// Tiles the `count` dialog boxes of `dialogs` with `mode` as MDITile does. In plain MDI the listed children are
  /// restored and the others minimized; in tabbed MDI each listed one gets a tab group of its own, from the last to the
  /// first, and the active one stays active; groups lie side by side when `mode & 3` is not 0.
  static void ExtendedTile(KYTDlgDocument* document, KYTDlgDialog** dialogs, int count, int mode);
  /// Gives every tab a group of its own and shares the client equally, or tells in a message box that they do not
  /// fit.
  static void GlobalTile(KYTDlgDocument* document);
  /// Moves the active tab into a new group: side by side when `vertical`, else one above the other.
  static void MDITabNewGroup(KYTDlgDocument* document, bool vertical);
  /// A new group needs two tabs or more in the active group, and the groups' present alignment.
  static bool IsNewTabGroupAuthorized(KYTDlgDocument* document, bool vertical);
  /// Gathers every tab into one group, the active one staying active; with `onlyWhenHorizontal`, only when the
  /// groups lie one above the other.
  static void MoveChildrenInOneGroup(KYTDlgDocument* document, bool onlyWhenHorizontal = false);
  /// In one-eyed MDI, makes the hidden filler tab and returns it, or lets it go; null otherwise.
  static KYTDlgDialog* UseHiddenMDITab(KYTDlgDocument* document, bool use);
  /// Sent when what the tab groups allow may have changed.
  static KYTDlgCursorDefinitionChangedNotification* GetCreateNewTabGroupCapabilityChangedNotification(
      KYTDlgDocument* document);
  /// Switches the tool-bar context: with advanced tool-bar positioning, the tool bars keep one place in each.
  static void ChangeToolBarContext(KYTDlgDocument* document, const KYTString& name);
  /// Every tool bar shown by an icon box forgets its saved place.
  static void ResetIconBoxToolBars(KYTDlgDocument* document);
  static KYTDlgDocToolbarConfigChangedNotification* GetDocToolbarConfigChangedNotification(KYTDlgDocument* document);
  /// Sizes of the special bars, in pixels at 100 %; the `Ex` forms take pixels already scaled when told so.
  static void SetActionBarHeight(KYTDlgDocument* document, int height);
  static void SetVindrelBarHeight(KYTDlgDocument* document, int height);
  static void SetVindrelBarWidth(KYTDlgDocument* document, int width);
  static void SetActionBarHeightEx(KYTDlgDocument* document, int height, bool scaled);
  static void SetVindrelBarHeightEx(KYTDlgDocument* document, int height, bool scaled);
  static void SetVindrelBarWidthEx(KYTDlgDocument* document, int width, bool scaled);
  /// The colour that the status bar keeps for the background; false, with black or the look's colour, without one.
  static bool GetSpecialBackgroundColor(KYTDlgDocument* document, unsigned char& red, unsigned char& green,
                                        unsigned char& blue);

  // The names of the events of the document.

  static const char* MenuSelected();
  static const char* ActiveMDIChildWindowChanged();
  static const char* BackgroundColorChanged();
  static const char* HybridActiveWindowChanged();
  static const char* ToolbarConfigurationChanged();
};

/// Hides the tool bars of the main window, or shows them again.
WEXLORN_API void KYTDlgDocumentHideToolBars(KYTDlgDocument* document, bool hide);

/// Has the main window's frame built inside `window`, a window of another program or module; or, once it is built,
/// moves it there. Null forgets a window given before the build.
WEXLORN_API void AttachToExternalWindow(HWND window);
/// Moves the frame out of the window it was attached to, into a hidden window of its own.
WEXLORN_API void DetachFromExternalWindow();
