#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/KYTCallbackManager.h"
#include "platform/objects/KYTEventSubscriber.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/ComPtr.h"
#include "wexlorn/Api.h"
#include "wexlorn/application/ControlIds.h"
#include "wexlorn/application/DestructionQueues.h"
#include "wexlorn/application/KYTDlgSession.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTMfcInteractiveApplication.h"
#include "wexlorn/core/WeakLetter.h"

#include <objidl.h>
#include <oleidl.h>

class KYTSettingRepository;
class KYTSysPreferenceRepository;
class COleDataObject;
class l_KYTDialog;
class l_KYTDlgDropSource;
class l_KYTDlgDialog;
class l_KYTDlgWindow;

/// The letter of the application: the process-wide machinery that every widget's letter calls.
class WEXLORN_API l_KYTInteractiveApplication : public KYTEventSubscriber {
 public:
  l_KYTInteractiveApplication(KYTCommand* father, const KYTString& name, KYTInteractiveApplication* application);
  ~l_KYTInteractiveApplication() override;

  /// The public object; null before it exists.
  static KYTInteractiveApplication* GetApplication();
  KYTInteractiveApplication* GetAPIObject() const { return _object; }
  l_KYTMfcInteractiveApplication& GetMfcApplication() { return _mfcApplication; }
  /// The name that the application was given.
  static KYTString ResourceFileName;

  // Events. Callbacks on the public object land in this manager too.

  KYTCallbackManager* GetCallbackManager() override { return &_callbacks; }
  /// Publishes a named event from the public object.
  void PublishEvent(const char* event) { _callbacks.DispatchCallbacks(event, nullptr, _object); }
  void OnActivate(bool active);

  // Start and end

  void BeginApplication();
  static bool IsBeginApplicationFinished;
  void Destroy();
  bool HasDestroyHappened() const { return _destroyHappened; }
  /// 0 once `Destroy` has been carried out; -1 before.
  static int sReturnCode;
  bool IsInitInASecondaryThread() const { return _initInASecondaryThread; }
  void SetInitInASecondaryThread() { _initInASecondaryThread = true; }

  const KYTListValKYTUnicodeString& GetArgs();
  void GetArgs(int* count, char*** arguments);

  void SetSplashScreen(const KYTString& name);
  void HideSplashScreen();
  /// Shows the application's splash screen, unless the arguments ask for a mode without one.
  void ManageSplashScreen();
  /// Made at the end of the start-up when the main window is a document, and deleted by `Destroy`. It may be null.
  KYTDlgSession* GetSession() const { return _session.get(); }
  void SetSession(std::unique_ptr<KYTDlgSession> session) { _session = std::move(session); }

  // Top-level windows. The first is the main window.

  void AddWindow(l_KYTDlgWindow* window);
  void RemoveWindow(l_KYTDlgWindow* window);
  KYTDlgWindow* GetMainWindow() const;
  /// The main window's top-level native window.
  CWnd* GetMainCWnd() const;
  /// The hidden parent of the native windows that are between two fathers.
  CWnd* GetReparentCWnd();
  /// The dialog stays listed until it is freed.
  void AddDialogToManage(l_KYTDialog* dialog);
  /// Stops the monitor of the current dialog box, and starts that of `dialog`, which may be null.
  void SetCurrentDlgDialog(l_KYTDlgDialog* dialog);
  l_KYTDlgDialog* GetCurrentDlgDialog() const { return _currentDialog; }

  // Control ids

  unsigned idServer(l_KYTDialog* letter) { return letter ? _ids.Serve(*letter) : 0; }
  void idRemove(unsigned id) { _ids.Free(id); }
  l_KYTDialog* GetObjectFromId(unsigned id) const { return _ids.Find(id); }

  // Deferred work

  void registerDifferUpdate() { _updateRegistered = true; }
  bool IsUpdateRegistered() const { return _updateRegistered; }
  /// Makes the running update pass the last of its series.
  void SetGlobalUpdateToStop() { _globalUpdateToStop = true; }
  /// No letter is freed while the count is positive.
  void IncrementNbOfGlobalUpdateRunning() { ++_globalUpdatesRunning; }
  void DecrementNbOfGlobalUpdateRunning() { --_globalUpdatesRunning; }
  int GetNbOfGlobalUpdateRunning() const { return _globalUpdatesRunning; }
  bool IsExplicitCleanUpRunning() const { return _explicitCleanUpRunning; }
  void SetExplicitCleanUpRunning(bool running) { _explicitCleanUpRunning = running; }

  void AddDestroyObject(l_KYTDialog* letter);
  void AddObjectToBeZombified(l_KYTDialog* letter);
  void ZombifyObjects() { _queues.Zombify(); }
  void DestroyObject() { _queues.FreeDestroyed(); }

  /// One idle step: the platform's work procedures, then the deferred work.
  void OnIdle(int count);
  /// The deferred work: zombies, destruction, and then the updates or the end of the application.
  void OnIdleCleanupSync();
  void OnIdleCleanup();
  /// The deferred work, unless it is running already or a message box is up.
  void ExplicitCleanUp();
  void UpdateDisplay();
  static void CALLBACK RegularTimerProc(HWND, UINT, UINT_PTR, DWORD);

  // What is on the screen

  static bool sAContextualMenuIsDisplayed;
  static void AContextualMenuIsDisplayed(bool displayed) { sAContextualMenuIsDisplayed = displayed; }
  static bool IsAContextualMenuDisplayed() { return sAContextualMenuIsDisplayed; }
  static bool sInDisplayBlocked;
  static void SetInDisplayBlocked(bool blocked) { sInDisplayBlocked = blocked; }
  static bool IsInDisplayBlocked() { return sInDisplayBlocked; }
  static bool sMessageBoxDisplayedOnWindows;
  static void SetMessageBoxDisplayedOnWindows(bool displayed) { sMessageBoxDisplayedOnWindows = displayed; }
  static bool IsMessageBoxDisplayedOnWindows() { return sMessageBoxDisplayedOnWindows; }

  // The busy cursor

  /// 1 when delivering a notification starts the busy cursor.
  static int m_BusyCursor;
  static bool NoBusyCursorOnContextualMenu() { return sNoBusyCursorOnContextualMenu; }
  static bool NoBusyCursorOnEscape() { return sNoBusyCursorOnEscape; }
  void SetBusyCursor();
  /// Lowers the wait count; without `force`, only once every window is up to date.
  void RemoveBusyCursor(bool force);
  bool IsBusyCursorShown() const { return _mfcApplication.GetWaitCursorCount() > 0; }
  void SetEarlyRemoveBusyCursorMode(bool early) { _removesBusyCursorEarly = early; }

  // Drag and drop. A drag that the application asks for runs at the next idle time, once a mouse button is down;
  // every widget's drop target reports the drags over it through the operations below.

  enum class DragState { None = 0, Requested = 1, Running = 2, Cancelled = 3 };
  bool IsDragging() const { return _drag.state != DragState::None; }
  /// Asks for a drag of `data`, which gets a reference of its own; null drags nothing. Nothing happens while dragging
  /// is not available or another drag is on.
  void StartDrag(IDataObject* data, unsigned long allowedEffects);
  /// Ends the running drag as cancelled.
  void CancelDrag();
  void SetDragAvailability(int available) { _drag.availability = available != 0; }
  int GetDragAvailability() const { return _drag.availability; }
  /// What a target accepts; a callback sets it while the enter, over or drop notification is delivered.
  void SetDropEffect(unsigned long effect);
  unsigned long GetDropEffect() const { return _drag.dropEffect; }
  /// Takes over the caller's reference.
  void SetDragDataObject(IDataObject* data) { _drag.data = wexlorn::ComPtr<IDataObject>::Adopt(data); }
  /// No reference is added. Null once the drag is over.
  IDataObject* GetDragDataObject() const { return _drag.data.Get(); }
  /// Gives the public objects of the drag's source and of its target when both pointers are given, and answers the
  /// state.
  int GetDragState(KYTDialog** source, KYTDialog** target, POINTL& point, unsigned long& keyState) const;
  void SetCurrentDropDialog(KYTDialog* target);
  /// The widget that the next drag starts from; widgets name themselves while they offer a drag.
  void SetDnDDragSource(l_KYTDialog* source);
  void SetDlgDragSource0(l_KYTDialog* source) { SetDnDDragSource(source); }
  /// The widget that the running drag comes from.
  void SetDlgDragSource(l_KYTDialog* source);
  /// The widget under the running drag, or the one that took its drop.
  void SetDlgDragTarget(l_KYTDialog* target);
  /// True while a drag is over a window of the library.
  static bool sInDragLoop;
  static void SetInDragLoop(bool inLoop) { sInDragLoop = inLoop; }
  static bool IsInDragLoop() { return sInDragLoop; }
  /// True while the application's own drag runs in OLE's loop.
  static bool IsInDoDragDrop() { return sInDoDragDrop; }
  static bool sDnDTouchMode;
  static void SetDnDTouchMode(bool touch) { sDnDTouchMode = touch; }
  void SetIsInR5MDrag(bool dragging);

  // What the drop target of a widget does, for callers that run an OLE drop target of their own.
  unsigned long OnDragEnter(l_KYTDialog* target, COleDataObject* data, unsigned long keyState, CPoint point);
  unsigned long OnDragOver(l_KYTDialog* target, COleDataObject* data, unsigned long keyState, CPoint point);
  void OnDragLeave(l_KYTDialog* target);
  int OnDrop(l_KYTDialog* target, COleDataObject* data, unsigned long effect, CPoint point);
  // What the drop source asks while the application's own drag runs.
  long QueryContinueDrag(int escapePressed, unsigned long keyState);
  long GiveFeedback(unsigned long effect);

  void CreateDropSource();
  /// Also lets go of the drag's data, while OLE still runs.
  void DeleteDropSource();

  // Help and easy warnings

  static int fAutomaticContextualHelp;
  static void SetAutomaticContextualHelp() { fAutomaticContextualHelp = 1; }
  static void UnsetAutomaticContextualHelp() { fAutomaticContextualHelp = 0; }
  /// Non-zero while the user is to click on a widget to get its help.
  static int m_bHelpOnContext;
  /// Takes the cursor of context help from the library's resources, once, at start-up.
  static void LoadContextHelpCursor();
  void QueryHelpOnContext(l_KYTDlgWindow* window);
  const KYTUnicodeString& GetCurrentLongHelpId() const { return _currentLongHelpId; }
  void SetCurrentLongHelpId(const KYTUnicodeString& id) { _currentLongHelpId = id; }
  void SetHelpRequest(const KYTUnicodeString& request) { _helpRequest = request; }

  /// Shows a warning over `target`, or else over the main window, and adds it to the history.
  void SetEasyWarning(l_KYTDialog* target, const KYTUnicodeString& text, const KYTUnicodeString& unused = {});
  /// Takes the last warning out of the history, unless it had been there before.
  void RemoveLastEasyWarning();
  void DisplayEasyWarningHistory();
  const KYTListValKYTUnicodeString& GetLastEasyWarningMessages() const { return _easyWarnings; }

  // Settings. The stores are null before start-up and after the end.

  static KYTSettingRepository* DialogPosition;
  static KYTSysPreferenceRepository* DialogBoxW;
  static KYTSettingRepository* FrameRepository;
  static KYTSysPreferenceRepository* DialogEditStack;
  /// Editors keep their histories while this is "settings".
  static KYTString EditStack;
  /// "small" or "normal".
  static KYTString IconSize;
  static bool LongHelpIsDisplayedAutomatically;
  /// Opens the stores, and chooses the look.
  void InitLook();
  static void ReadFrameRepository();
  static void SetIconSize(KYTDlgIconSize size);
  static void SaveRepositories();
  static void SaveAndForgetRepositories();

  // Look, language and display

  static bool LookY2;
  static bool LookY3;
  static int sY1LookLevel;  ///< Only from old records.
  static bool sImmersiveUI;
  static bool sCustomizedCaption;
  static bool IsCustomizedCaption() { return sCustomizedCaption; }
  static int GetUIClass();

  static bool IsJapanese;
  static bool IsChinese;
  static bool IsKorean;
  static bool IsFrench;
  static bool IsRussian;

  static bool KYTAfrQ7Signature();
  static bool KYTAfrQ7SignatureOnlyTopSignature();
  static bool KYTPngIconManagement();
  static bool IsToolbarsOnBottom();
  static bool IsTabbedMDI();
  static bool NoMDIChildBorder();

  /// The DPI that the library draws for, which a switch can set apart from the system's.
  static int GetDPIValue(int* systemDpi = nullptr);
  static double GetDPIScaleRatio();

  const KYTString& GetApplicationLogo() const { return _images.logo; }
  void SetApplicationLogo(const KYTString& name) { _images.logo = name; }
  const KYTString& GetApplicationBackground() const { return _images.background; }
  void SetApplicationBackground(const KYTString& name) { _images.background = name; }
  const KYTString& GetToolBarVerticalBackground() const { return _images.toolBarVertical; }
  void SetToolBarVerticalBackground(const KYTString& name) { _images.toolBarVertical = name; }
  const KYTString& GetToolBarHorizontalBackground() const { return _images.toolBarHorizontal; }
  void SetToolBarHorizontalBackground(const KYTString& name) { _images.toolBarHorizontal = name; }
  const KYTString& GetToolBarRightBottomCorner() const { return _images.toolBarCorner; }
  void SetToolBarRightBottomCorner(const KYTString& name) { _images.toolBarCorner = name; }
  const KYTString& GetDialogBoxBottom() const { return _images.dialogBoxBottom; }
  void SetDialogBoxBottom(const KYTString& name) { _images.dialogBoxBottom = name; }
  void SetDialogBitmapName(int kind, const KYTString& name);
  static COLORREF GetIconBackgroundColor() { return GetSysColor(COLOR_BTNFACE); }

  // Units

  /// Gives every magnitude its default unit.
  static void InitUnit();
  static KYTDlgControl::KYTDlgUnit GetMagnitudeCurrentUnit(KYTDlgControl::KYTDlgMagnitude magnitude);
  void SetMagnitudeCurrentUnit(KYTDlgControl::KYTDlgMagnitude magnitude, KYTDlgControl::KYTDlgUnit unit);
  /// An SI value in the current unit of the magnitude, with five significant digits and the symbol. The text is
  /// shared, and overwritten by the next call.
  static KYTUnicodeString& GetDoubleValueString(double value, KYTDlgControl::KYTDlgMagnitude magnitude);

  /// The main window asks the Win32 filter about every key press; the other is only kept for the host.
  static KYTInteractiveApplicationProtected::Win32AcceleratorFilter sWin32AcceleratorFilter;
  static KYTInteractiveApplicationProtected::AcceleratorFilter sAcceleratorFilter;

  // Sibling modules call these, which do nothing.
  void Build() {}
  void Runtime() {}
  void SetBusyTime(int) {}
  void UpdateCursor() {}
  void UpdateAbendInfo() {}
  void SetReleaseEventListFlag(int) {}

 private:
  struct ImageNames {
    KYTString logo, background, toolBarVertical, toolBarHorizontal, toolBarCorner, dialogBoxBottom;
  };

  static bool sNoBusyCursorOnContextualMenu;
  static bool sNoBusyCursorOnEscape;
  static HCURSOR sContextHelpCursor;

  static void ReadLanguage();
  static void ChooseLook();
  static void FrameRepositoryReloaded(KYTNotification* notification);
  static void CALLBACK EarlyRemoveBusyTimerProc(HWND, UINT, UINT_PTR timer, DWORD);

  /// For a loop that can reach the host.
  std::vector<wexlorn::WeakLetter<l_KYTDlgWindow>> SnapshotWindows() const;
  void UpdateWindows(std::uint64_t forced);
  void RunUpdatePasses();
  /// The idle pass's part of drag and drop.
  void OnIdleDrag();
  void RunRequestedDrag();
  void EndDrag(HRESULT result);
  void PublishDragLeave();
  /// Takes the target and the data of an OLE drag event; false without data.
  bool FollowDrag(l_KYTDialog* target, COleDataObject* data, CPoint point);
  bool IsNewDrag(IDataObject* data) const;
  /// Sends a pooled drag notification from `sender`, filled with the drag's state.
  void SendDragNotification(KYTNotification* notification, l_KYTDialog* sender);
  void PublishDragEvent(const char* event);
  void FinishApplication();
  void RefuseCaptureUnderReservedName();
  void SetEasyWarningButtons(unsigned long sensitivity);

  KYTInteractiveApplication* _object;
  KYTCallbackManager _callbacks;
  l_KYTMfcInteractiveApplication _mfcApplication;

  std::vector<l_KYTDlgWindow*> _windows;
  wexlorn::WeakLetter<l_KYTDlgDialog> _currentDialog;
  std::vector<wexlorn::WeakLetter<>> _dialogsToManage;
  std::unique_ptr<CWnd> _reparentWindow;
  wexlorn::ControlIds _ids;
  wexlorn::DestructionQueues _queues;
  int _globalUpdatesRunning = 0;
  bool _updateRegistered = false;
  bool _globalUpdateToStop = false;
  bool _explicitCleanUpRunning = false;
  bool _initInASecondaryThread = false;
  bool _destroyHappened = false;

  bool _removesBusyCursorEarly = false;

  struct DragFields {
    int availability = 0;
    DragState state = DragState::None;
    bool leavePending = false;
    wexlorn::WeakLetter<> source;
    wexlorn::WeakLetter<> currentSource;
    wexlorn::WeakLetter<> target;
    POINTL point{};
    unsigned long keyState = 0;
    unsigned long allowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    unsigned long dropEffect = 0;
    wexlorn::ComPtr<IDataObject> data;
    /// The data of the drag whose entering was published. It is held for its identity, which a proxy of another
    /// process's data keeps only while it lives, since the idle pass lets go of the drag's data.
    wexlorn::ComPtr<IUnknown> announced;
    bool effectSetDuringDrop = false;
    bool inDrop = false;
    bool inWatcherDrag = false;
  };
  static bool sInDoDragDrop;
  DragFields _drag;
  std::unique_ptr<l_KYTDlgDropSource> _dropSource;

  KYTListValKYTUnicodeString _easyWarnings;
  bool _lastWarningRepeated = false;
  KYTUnicodeString _currentLongHelpId;
  KYTUnicodeString _helpRequest;
  ImageNames _images;

  std::unique_ptr<KYTDlgSession> _session;

  KYTListValKYTUnicodeString _arguments;  ///< Empty until they are first asked for.
  std::vector<std::string> _narrowArguments;
  std::vector<char*> _argumentPointers;
};

/// Null before the application exists and after it is gone.
extern WEXLORN_API l_KYTInteractiveApplication* The_l_KYTInteractiveApplication;

/// The level of the simplified look, which only replays of old records can lower from 2.
WEXLORN_API int Y1LookLevel();
