#pragma once

#include <concepts>
#include <utility>

#include "platform/Win32.h"
#include "platform/commands/KYTApplication.h"
#include "platform/text/Lists.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

struct IDataObject;
struct IDispatch;
class KYTDialog;
class KYTDlgSession;
class KYTDlgWindow;
class l_KYTDialog;
class l_KYTInteractiveApplication;

/// The application. A host derives its own, builds its windows in `BeginApplication`, and ends it with `Destroy`.
/// In stub mode the operations do nothing, and answer zero, null or an empty text.
class WEXLORN_API KYTInteractiveApplication : public KYTApplication {
  WEXLORN_DECLARE_CLASS;

  KYTInteractiveApplication(KYTCommand* father, const KYTString& name);
  ~KYTInteractiveApplication() override;

  l_KYTInteractiveApplication* GetLetterObject() const { return _letter; }
  KYTCallbackManager* GetCallbackManager() override;

  virtual KYTString GetApplicationName() { return {}; }
  /// A host that offers scripting answers its object, with a reference for the caller.
  virtual HRESULT GetVBAApplicationObject(IDispatch** object, KYTUnicodeString& name, KYTUnicodeString& licence);

  /// Ends the application at the next idle time. `EndApplication` then gives the exit code.
  void Destroy();
  /// Brings the windows up to date in the middle of long work. User input that waits is handled too.
  void UpdateDisplay();
  /// Shows the wait cursor until the display has caught up.
  void SetBusyCursor();

  /// The executable's name, then the words of the command line. The application owns them.
  const KYTListValKYTUnicodeString& GetArgs();
  void GetArgs(int* count, char*** arguments);

  /// The generation of the look: 1, 2 or 3.
  int GetUIClass() const;
  /// The unit in which controls show the values of a magnitude.
  KYTDlgControl::KYTDlgUnit GetMagnitudeCurrentUnit(KYTDlgControl::KYTDlgMagnitude magnitude) const;
  void SetMagnitudeCurrentUnit(KYTDlgControl::KYTDlgMagnitude magnitude, KYTDlgControl::KYTDlgUnit unit);
  /// An SI value in the current unit of the magnitude, as "25.4 mm". The text is shared, and overwritten by the next
  /// call.
  KYTUnicodeString& GetDoubleValueString(double value, KYTDlgControl::KYTDlgMagnitude magnitude);

  // Images, by their icon names

  void SetApplicationBackground(const KYTString& name);
  void SetApplicationLogo(const KYTString& name);
  void SetDialogBoxBottom(const KYTString& name);
  /// The kinds 0 to 3 set the logo, and 6 and 7 the bottom of dialog boxes.
  void SetDialogBitmapName(int kind, const KYTString& name);
  /// Only the first call shows anything.
  void SetSplashScreen(const KYTString& name);

  // Help

  void SetAutomaticContextualHelp();
  void UnsetAutomaticContextualHelp();
  KYTUnicodeString GetCurrentLongHelpId() const;
  void SetCurrentLongHelpId(const KYTUnicodeString& id);

  /// The end of the Windows session, while the main window is a document; null otherwise.
  KYTDlgSession* GetSession() const;

  // Drag and drop. Effects are sets of DROPEFFECT_ bits, and key states sets of MK_ bits.

  /// Asks for a drag of `data` (see KYTDlgDragDataObject), which starts once a mouse button is down. A widget's
  /// callback of its drag-button notification that calls this makes the widget the drag's source. Nothing happens
  /// while dragging is not available (the default) or another drag is on.
  void StartDrag(IDataObject* data, unsigned long allowedEffects);
  /// Ends the running drag as cancelled.
  void CancelDrag();
  int GetDragAvailability() const;
  void SetDragAvailability(int available);
  /// The data of the drag that is over a widget, during its notifications; no reference is added.
  IDataObject* GetDragDataObject() const;
  /// 0 no drag, 1 asked for, 2 running, 3 cancelled. When both pointers are given, also the drag's source and the
  /// widget under it (null where none), the point in that widget's client coordinates and the key state.
  int GetDragState(KYTDialog** source, KYTDialog** target, POINTL& point, unsigned long& keyState) const;
  /// What the widget under a drag accepts. A callback of the enter, over or drop notification sets it; a drag over a
  /// widget whose callbacks set none is refused there.
  unsigned long GetDropEffect() const;
  void SetDropEffect(unsigned long effect);

  // The names of the application's events

  static const char* ACTIVATION();
  static const char* DEACTIVATION();
  static const char* DLGNOTIFYENTER();
  static const char* DRAGENTER();
  static const char* DRAGLEAVE();
  static const char* DRAGEND();

 private:
  /// Null in stub mode.
  l_KYTInteractiveApplication* Letter() const;

  l_KYTInteractiveApplication* _letter = nullptr;
};

/// The name of the event that `UpdateDisplay` publishes when it has emptied the message queue.
extern WEXLORN_API const char* const KYTInteractiveApplication_UPDATEDISPLAY_AFTERMESSAGELOOP_Evt;

enum KYTDlgIconSize : int { KYTDlgIconSmall = 0, KYTDlgIconNormal = 1 };
/// A native widget of any toolkit: `kind` 1 for a `CWnd`, 0 for none.
struct KYTSysWidgetEx {
  int kind = 0;
  void* widget = nullptr;
};

/// Operations on the application for privileged callers. They work in stub mode too, and do nothing for null.
class WEXLORN_API KYTInteractiveApplicationProtected {
 public:
  /// What `SetAcceleratorFilter` keeps.
  using AcceleratorFilter = int (*)(unsigned long, KYTSysWidgetEx);
  /// Asked with the accelerator code of a key press and the window of its message.
  using Win32AcceleratorFilter = int (*)(unsigned long, HWND);

  /// Null before there is one.
  static KYTInteractiveApplication* GetApplication();
  /// Runs the application on the calling thread, which is the UI thread from then on. Returns the exit code.
  static int InitInASecondaryThread(KYTInteractiveApplication* application);
  /// Does the deferred updates and destructions now.
  static void ExplicitCleanUp(KYTInteractiveApplication* application);
  /// The first window that was made under the application.
  static KYTDlgWindow* GetMainWindow(KYTInteractiveApplication* application);
  static void HideSplashScreen(KYTInteractiveApplication* application);
  static bool IsAContextualMenuDisplayed(KYTInteractiveApplication* application);
  /// Takes the wait cursor away as soon as messages are handled again, even if windows are not up to date.
  static void SetEarlyRemoveBusyCursorMode(KYTInteractiveApplication* application, bool early);
  /// For this run only.
  static void SetIconSize(KYTInteractiveApplication* application, KYTDlgIconSize size);
  static void SetToolBarHorizontalBackground(KYTInteractiveApplication* application, const KYTString& name);
  static void SetToolBarVerticalBackground(KYTInteractiveApplication* application, const KYTString& name);
  static void SetToolBarRightBottomCorner(KYTInteractiveApplication* application, const KYTString& name);
  static void SetDnDTouchMode(bool touch);
  /// The widget that the next drag starts from; null forgets it.
  static void SetDnDDragSource(l_KYTDialog* source);
  /// The main window asks the filter about each key press, with its accelerator code and its window, before it handles
  /// the key; a non-zero answer leaves the key to its window alone. Null removes the filter.
  static void SetWin32AcceleratorFilter(Win32AcceleratorFilter filter);
  /// Keeps the filter for the host's own use: the library never calls it. Null removes it.
  static void SetAcceleratorFilter(AcceleratorFilter filter);
  static bool KYTDlgIsDDEActivated();
  /// The name of the event that a message box or a file box publishes when it starts to block.
  static const char* DLGNOTIFYDISPLAYBLOCKEDENTER();
};

/// The effective DPI, divided by 96.
WEXLORN_API double GetDPIScaleRatio();
/// The last twelve easy warnings, oldest first.
WEXLORN_API const KYTListValKYTUnicodeString& GetLastEasyWarningMessages();
/// Answers 1; the splash screen stays still.
WEXLORN_API int RequestAnimatedSplashScreen();
/// For the dialog-box checker: the decorator that holds the active MDI child of the one MDI main window, or null.
WEXLORN_API KYTDialog* GetExpectedParentForDialogBoxChecker(KYTDialog* dialog);

namespace wexlorn {

/// Runs the application that exists until it ends, and returns its exit code.
WEXLORN_API int RunApplication();

/// All that `main` or `WinMain` has to do: `return wexlorn::Run<MyApplication>();`
template <std::derived_from<KYTInteractiveApplication> Application, class... Arguments>
int Run(Arguments&&... arguments) {
  Application application(std::forward<Arguments>(arguments)...);
  return RunApplication();
}

}  // namespace wexlorn
