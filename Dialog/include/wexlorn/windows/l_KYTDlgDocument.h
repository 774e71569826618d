#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/wnd/CFrameWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

class l_KYTDlgMfcFrame;

class CMDIClientAreaWnd;
class KYTCommand;
class KYTDlgContextualMenu;
class KYTDlgDialog;
class KYTDlgDocument;
class KYTNotification;
class l_KYTDlgDialog;
class KYTBaseUnknown;
class l_KYTDlgDockBar;
class l_KYTDlgFloatingFrame;
class l_KYTDlgToolBar;
class l_KYTDlgMfcDocument;
class l_KYTDlgMfcDocumentMDI;
class l_KYTDlgMfcFrame;
class l_KYTDlgMfcPopupFather;

/// The letter of the main window. It owns the native frame (single-document or MDI), the client area of the
/// single-document form, the seven dock bars, the accelerator table and the hidden popup father.
///
/// Its rectangle is that of the frame, on the screen.
class WEXLORN_API l_KYTDlgDocument : public l_KYTDlgWindow {
 public:
  struct Change : l_KYTDlgWindow::Change {
    static constexpr std::uint64_t Accelerators = 0x80000;
    static constexpr std::uint64_t ToolBarLayout = 0x4000000;
    static constexpr std::uint64_t BorderRepaint = 0x10000000;
    static constexpr std::uint64_t MDIChildren = 0x20000000;
    static constexpr std::uint64_t FrameLayout = 0x40000000;
  };

  /// The document's own style bits.
  static constexpr KYTULONG64 kNoMarginStyle = 0x20000;
  static constexpr KYTULONG64 kSavedGeometryStyle = 0x40000;
  static constexpr KYTULONG64 kOleModeStyle = 0x4000000;
  static constexpr KYTULONG64 kOleInPlaceStyle = 0x8000000;

  /// The bits of a Windows-like key code.
  struct Key {
    static constexpr unsigned long Shift = 0x10000000;
    static constexpr unsigned long Ctrl = 0x20000000;
    static constexpr unsigned long Alt = 0x40000000;
    static constexpr unsigned long Character = 0x80000000;
  };

  /// The dock bars, in the order of their creation.
  enum DockBarIndex { TopBar, BottomBar, LeftBar, RightBar, TaskBar, VindrelBar, ActionBar, kDockBarCount };

  /// The height of the MDI tabs, which the first main window of the process sets.
  static int sMdiTabHeight;

  /// The size in which an MDI document without size opens.
  static constexpr int mdiInitialWidth = 1024;
  static constexpr int mdiInitialHeight = 768;

  l_KYTDlgDocument(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object,
                   KYTULONG64 style);
  ~l_KYTDlgDocument() override;

  bool IsMDI() const { return HasStyle(KYTDlgWndFrameMDI); }
  bool IsOleModeSet() const { return HasStyle(kOleModeStyle); }
  bool IsOleInPlace() const { return HasStyle(kOleInPlaceStyle); }
  void SetOleStyle(KYTULONG64 style);
  void AcceptFileDrop(bool accept) { _acceptFileDrop = accept; }

  // The native windows

  /// The document is built by BuildWindow, when it is first shown.
  void Build() override {}
  void BuildWindow() override;
  /// True while a main window builds its frame, when its layout waits.
  static bool IsBuildingAnyDocument();
  /// The client area in the single-document form, else the MDI frame.
  CWnd* GetCWnd() const override;
  /// The MDI frame, else the single-document frame; null before the build.
  CFrameWnd* GetFrameWnd() const override;
  void* GetWindowHandle() const override { return CWnd::HandleOf(GetFrameWnd()); }
  void DeleteCWnd() override;
  /// Called by a frame whose native window is gone: the document forgets its frames and its client area.
  void ResetCWnd();
  /// Made on the first request after the build; null before.
  CWnd* GetPopupFatherCWnd();
  /// For a dialog box that its father's window owns: the popup father is owned by the dialog box while it is active,
  /// and by the frame otherwise, so that the popups under it follow.
  void SetActiveWindow(l_KYTDlgDialog* dialog, int activate);
  l_KYTDlgDockBar* GetDockBar(DockBarIndex index) const { return _dockBars[index].get(); }
  /// The dock bar of a control-bar id; any unknown id gives the top bar.
  l_KYTDlgDockBar* GetControlBar(int id) const;
  void HideToolBars(bool hide);
  bool GetHideToolBars() const { return _toolBarsHidden; }
  /// Marks the tool-bar layout, and asks for the update that redoes it.
  void RecalcLayout() { RequestChange(Change::ToolBarLayout); }
  void ToolBarChanged() { RecalcLayout(); }

  // Tool bars. The update docks each one where its dock context says, and lays them all out once.

  void addToolBar(l_KYTDlgToolBar* toolBar);
  void removeToolBar(l_KYTDlgToolBar* toolBar);
  /// The dock bar of `id` takes the tool bar; the rectangle does not place it.
  void DockControlBar(l_KYTDlgToolBar* toolBar, int id, const CRect& rect);
  /// The same with a dock bar, or the top bar for null.
  void DockControlBar(l_KYTDlgToolBar* toolBar, l_KYTDlgDockBar* bar, const CRect& rect);
  /// The dock bar under an outline dragged on the screen, among the sides of `alignments`: 0xA000 for the top or bottom
  /// bar, 0x5000 for the left or right one, with the bar in `bar`; 0 when none takes it.
  DWORD CanDock(const CRect& rect, DWORD alignments, l_KYTDlgDockBar** bar) const;
  /// Floats the tool bar in a floating frame at a screen point, (0, 0) choosing one; `alignment` is its orientation.
  /// With `keepVisible` the frame is brought onto the nearest screen, and its dock context keeps where it went.
  void FloatControlBar(l_KYTDlgToolBar* toolBar, CPoint point, int alignment, bool keepVisible, bool show);
  /// Every tool bar shown by an icon box forgets its saved place.
  void ResetIconBoxToolBars();
  /// Switches the tool-bar context, under which the tool bars keep their places. The named tool bars come first.
  void ChangeToolBarContext(const KYTString& name, KYTBaseUnknown** toolBars = nullptr, int count = 0);
  void GetToolBarContext(KYTString& name) const { name = _toolBarContext; }
  /// Whether the tool bars of the main windows go to the bottom, or else to their sides.
  static bool IsToolBarsBottomMode();
  static bool IsToolBarsClassicMode() { return !IsToolBarsBottomMode(); }
  /// The last name given to `ChangeToolBarContext`, by any main window.
  static KYTString sLastToolBarContext;
  void SetActionBarHeight(int height);
  void SetVindrelBarHeight(int height);
  /// Rounds the width to a whole number of characters of the filler tab's title.
  void SetVindrelBarWidth(int width);
  int GetActionBarHeight() const { return _actionBarHeight; }
  int GetVindrelBarHeight() const { return _vindrelBarHeight; }
  int GetVindrelBarWidth() const { return _vindrelBarWidth; }
  /// The font of the tab titles, by which the tab strip and the filler tab are measured.
  static HFONT RegularFont();

  // Life cycle

  void Destroy(bool deleteIt) override;

  // Accelerators and keys

  void AddAccelerator(unsigned long key, unsigned command) override;
  void ForgetAccelerator(unsigned command) override { RemoveAccelerator(command); }
  void RemoveAccelerator(unsigned command);
  void SetAccelActive(const KYTUnicodeString& accelerator, bool active);
  static void SetDelAccelActive(bool active);
  static bool IsDelAccelActive() { return sDelAccelActive; }
  void SetMonoCharAccelActive(bool active) { _monoCharAccelActive = active; }
  bool IsMonoCharAccelActive() const { return _monoCharAccelActive; }
  void ActivateKeyboardAccelerators(bool active);
  bool GetKeyboardAcceleratorsActivation() const { return _keyboardAcceleratorsActive; }
  static bool IsFocusTheftActive() { return sFocusTheftActive; }
  static void SetFocusTheftActive(bool active) { sFocusTheftActive = active; }

  KYTUnicodeString GetCurrentKeyboardCombination() const override { return _keyboardCombination; }
  void SetCurrentKeyboardCombination(const KYTUnicodeString& combination) { _keyboardCombination = combination; }
  void SetKeyboardEventConsumedStatus(bool consumed) { _keyboardEventConsumed = consumed; }
  bool GetKeyboardEventConsumedStatus() const { return _keyboardEventConsumed; }

  /// F1: the keyboard-early callbacks first, then the accelerator of F1 with the modifiers held. Returns 1.
  int ExecuteHelp() { return InternalExecuteHelp(); }
  int InternalExecuteHelp();
  /// Has the next click in the frame ask for the help of the widget under it.
  void InitiateSensitiveHelp();
  /// Context help for the widget that owns a control id; false when none does.
  bool OnEventSensitiveHelp(int id);

  // Events

  bool OnEvent(int id, int code, HWND window) override;
  bool OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) override;
  static bool StaticOnEvent(int id, int code, HWND window);
  static bool StaticOnNotify(WPARAM wParam, NMHDR* header, LRESULT* result);
  bool OnSysCommand(UINT command, LPARAM parameter) override;
  void OnSessionEvent() { Advise<KYTDlgSessionNotification>(); }
  void OnTimer() {}
  /// Sends a notification of its own for the file.
  void WindowsDroppedFile(const wchar_t* path);
  /// A dropped-file notification for `path`, which the end of the transaction deletes.
  static KYTDlgDroppedFileNotification* GetDroppedFileNotification(const KYTUnicodeString& path);

  void SetHybridActiveWindow(l_KYTDlgWindow* window);
  l_KYTDlgWindow* GetHybridActiveWindow() const { return _hybridActiveWindow.Get(); }
  void SetCurrentContextualMenuOwner(l_KYTDialog* owner) { _contextualMenuOwner = owner; }
  l_KYTDialog* GetCurrentContextualMenuOwner() const { return _contextualMenuOwner.Get(); }
  /// Appends the panels of every dialog box in the main window.
  void GetPanelList(l_KYTDlgList& panels);

  static auto* GetQZLogoNotification() { return wexlorn::Pooled<KYTDlgQZLogoNotification>(); }
  static auto* GetEscapeNotification() { return wexlorn::Pooled<KYTDlgEscapeNotification>(); }
  static auto* GetSessionNotification() { return wexlorn::Pooled<KYTDlgSessionNotification>(); }
  static auto* GetDocToolbarConfigChangedNotification() {
    return wexlorn::Pooled<KYTDlgDocToolbarConfigChangedNotification>();
  }
  static auto* GetKeyboardEarlyNotification() { return wexlorn::Pooled<KYTDlgKeyboardEarlyNotification>(); }
  /// The cursor-definition-changed instance, which also tells that the tab groups changed.
  static auto* GetCreateNewTabGroupCapabilityChangedNotification() {
    return wexlorn::Pooled<KYTDlgCursorDefinitionChangedNotification>();
  }
  static auto* GetDocClientAreaSizeNotification() { return wexlorn::Pooled<KYTDlgDocClientAreaSizeNotification>(); }

  // Geometry and layout

  /// Lays out the dock bars, the status bar and the client window in the frame.
  void PositionFrame();
  /// The frame's client area has become `width` by `height`.
  void Resize(int width, int height);
  void OnMove(int x, int y);
  void UpdatePositionFrame() { SetUpdateStateFlag(Change::FrameLayout); }
  CSize GetMinSize() const override { return _freeResize ? CSize() : _minClientSize; }
  void SetFreeResize() { _freeResize = true; }
  /// The client size of the MDI client or of the client area; false, with zeros, without one.
  bool GetRealWorkArea(int& width, int& height) const;
  void RestoreRealWorkArea(int width, int height);

  // MDI

  /// The system's window that holds the MDI children; null in the single-document form and before the build.
  HWND GetMDIClientHwnd() const;
  int GetMDIClientWindowCount() const { return _mdiClientWindowCount; }
  /// Each MDI child dialog box counts itself once. In one-eyed MDI the filler tab comes with the first child, and goes
  /// with the last.
  void SetMDIClientWindowCount(int count);
  void InhibateMDIActivateNotifications(bool inhibit) { _mdiActivateInhibited = inhibit; }
  bool MDIActivateNotificationsInhibated() const { return _mdiActivateInhibited; }
  /// True while an MDI child to activate is remembered.
  bool IsMDIActivatePending() const { return _mdiToActivate.Get() != nullptr; }
  bool IsUIShowPending() const { return _uiShowPending; }
  void ActiveMDIChildChanged();
  /// Nothing has to be done: the frame keeps its menu bar.
  void RestoreMenuBar() {}
  /// Nothing sets it.
  void* GetOleContainer() const { return nullptr; }
  /// The picture that the MDI client draws in its middle, decided once for the process; empty for none.
  static const KYTString& GetBackgroundImageName();

  /// With `now` false the next update activates the child.
  void MDIActivate(KYTDlgDialog* dialog, bool now);
  void MDICascade(int mode);
  void MDITile(int mode);
  void MDIIconArrange();
  void MDINext() { MDIStep(false); }
  void MDIPrevious() { MDIStep(true); }
  void MDIMaximize(KYTDlgDialog* dialog);
  void MDIMinimize(KYTDlgDialog* dialog);
  void MDIRestore(KYTDlgDialog* dialog);
  KYTDlgDialog* MDIGetActive() const;
  /// The letter of the active MDI child, or null.
  l_KYTDlgDialog* ActiveMDIChild() const;
  bool IsActiveChildMaximized() const;
  /// The frame and its active child are both maximized.
  bool Is2TimesMaximized() const;
  /// The special colour of a maximized child goes, and the tool bars come back.
  void ChildIsNotMaximized();
  void ExtendedTile(KYTDlgDialog** dialogs, int count, int mode);

  // Tab groups, with tabbed MDI. Each operation does nothing, or answers false, without tabbed MDI or an MDI frame.

  /// The client of the tab groups, or null.
  CMDIClientAreaWnd* GetMDIClientArea() const;
  /// Whether the frame was built at a geometry saved by an earlier session.
  bool HasRestoredGeometry() const { return _geometryRestored; }
  /// Whether a new group of that orientation may take the active tab: its group holds two tabs or more, the groups lie
  /// that way or there is only one, and the filler tab is not left alone.
  bool IsNewTabGroupAuthorized(bool vertical) const;
  /// Moves the active tab into a new group, and sends the tab-group notification.
  void MDITabNewGroup(bool vertical);
  /// Gathers every tab into the first group, keeping the active child; with `onlyWhenHorizontal`, only when the
  /// groups lie one above the other.
  void MoveChildrenInOneGroup(bool onlyWhenHorizontal);
  /// Gives every tab a group of its own, side by side unless the groups lie one above the other, and shares the
  /// client between them; a message box tells when they do not fit.
  void GlobalTile();
  /// Sends the close notification to every MDI child but the filler tab, and but the active one unless `all`.
  void CloseTabs(bool all);
  /// Asked while a tab is dragged, at a point of the strip that holds the capture: false over the Vindrel bar.
  bool IsTabMoveAuthorized(int x, int y) const;
  /// In one-eyed MDI, true makes the filler tab (when missing) and returns it; false lets it go when it is the only
  /// child. Null otherwise.
  KYTDlgDialog* UseHiddenMDITab(bool use);
  /// The filler tab of one-eyed MDI, or null.
  KYTDlgDialog* GetFillerTab() const;
  /// The filler tab's title: as many "l" as the Vindrel bar's width takes.
  KYTUnicodeString FillerTitle() const;
  /// The one-eyed flag, with the signature look and tabbed MDI.
  bool IsOneEyedMDI() const;
  /// Sets the flag, and its copy for the process.
  void SetOneEyedMDI(bool oneEyed);
  /// The one-eyed flag of the last main window that set it.
  static bool IsOneEyedMDIFlagSet() { return sOneEyedMDI; }
  /// Over a tab, the tab menu with the items that apply to it; over the filler tab, none.
  l_KYTDlgContextualMenu* GetContextualMenuByPosition(CPoint point) override;
  /// Runs an item of the tab menu by its name.
  void PushCB(KYTCommand* item, KYTNotification* notification, void* data);

  /// Tool bars dock in the frame, and the status bar keeps its power-input field there rather than in a viewer. Set
  /// from the start, and never cleared.
  bool KeepsBarFieldsInFrame() const { return true; }

  // The status bar, which keeps the special background colour. A change repaints the bars and the dialog boxes, and
  // dispatches BackgroundColorChanged.

  void SetSpecialBackgroundColor(unsigned char red, unsigned char green, unsigned char blue);
  void UnSetSpecialBackgroundColor();
  /// False, with the colour of the look or black, without a special colour.
  bool GetSpecialBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
  void SetStatusBarText(const KYTUnicodeString& text) override;
  void SetStatusBarTemporaryText(const KYTUnicodeString& text) override;
  /// The fields of a dialog box changed: the status bar takes them again.
  void ModifyPowerInput() override;
  /// Has the MDI client paint its border at once, and a window cover the border's bottom until the next update, so
  /// that it is painted again when that window goes.
  void TriggerMDIClientBorderPaint();
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  /// A recorded size is given to the work area, which resizes the window; it is not sent again.
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

  // Immersive mode

  /// Whether the tool bars and the status bar show, in immersive mode only.
  virtual void ShowRegularUI(bool show);
  /// The same, unless KYTY3ALWAYSIMMERSIVE keeps the window immersive.
  virtual void ConditionalShowRegularUI(bool show);

  // Attachment to a window of another program

  /// The main frame's handle while it lies in a foreign window, else null.
  static HWND GetStaticHandleInCaseOfExternalWindowParenting();

 protected:
  void update(std::uint64_t forced) override;

 private:
  /// Shows the floating frames of this window's shown tool bars, or hides them all.
  void ShowFloatingFrames(bool show);
  /// Where a floating tool bar goes when it has no place of its own.
  CPoint DefaultFloatingPoint(l_KYTDlgToolBar& toolBar) const;
  /// Moves a tool bar's floating frame to a screen point, onto the nearest screen with `keepVisible`.
  static void PlaceFloatingFrame(l_KYTDlgFloatingFrame& frame, l_KYTDlgToolBar& toolBar, CPoint point,
                                 bool keepVisible);
  struct SavedGeometry;
  struct BarSizes;
  struct FrameSizes;

  std::optional<SavedGeometry> ReadGeometry();
  void WriteGeometry() const;
  void BuildSingleDocumentFrame(HICON icon);
  void BuildMDIFrame(HICON icon);
  bool CreateFrame(CFrameWnd& frame, const wchar_t* className, DWORD style, const CRect& rect);
  void CreateDockBars();
  void FinishBuild(DWORD frameStyle);
  void PlaceFrame();
  void BuildChildren();
  void ShowFrame();
  BarSizes MeasureBars() const;
  FrameSizes SizeMDIFrame(const CFrameWnd& frame, const BarSizes& bars) const;
  FrameSizes SizeSingleDocumentFrame(const CFrameWnd& frame, const BarSizes& bars, bool embedded);
  void PlaceBars(const BarSizes& bars, const FrameSizes& sizes, int taskTop);
  /// The status bar's height, while it is shown.
  int StatusBarHeight() const;
  void SpreadBackgroundColor();
  void RebuildAcceleratorTable();
  void updateToolBarList();
  void UpdateMDIChildren();
  /// Sends the restores that children asked for since the last update.
  void RestorePendingChildren();
  void ForgetPendingRestore(const l_KYTDlgDialog& child);
  void ExtendedTileInGroups(std::span<KYTDlgDialog* const> dialogs, int mode);
  void CreateTabMenu();
  /// The filler tab of one-eyed MDI, made when missing.
  void CreateFillerTab();
  void DestroyFillerTab();
  /// Sends the tab-group notification.
  void TabGroupsChanged();
  void MDIStep(bool previous);
  /// The letter of an MDI child dialog box of this document, or null.
  l_KYTDlgDialog* MDIChildOf(KYTDlgDialog* dialog) const;
  /// The MDI child dialog boxes, in the order of the children.
  std::vector<l_KYTDlgDialog*> MDIChildren() const;
  /// Switches the MDI client's drawing off, and back on with a redraw.
  void PauseMDIClientRedraw();
  void ResumeMDIClientRedraw();
  void ActivateNow(l_KYTDlgDialog& child);
  /// Every MDI child catches up with the size it took while it was not active.
  void UpdateMDIChildSizes();
  /// The keys of the accelerator lists that go into the native table.
  bool IsFilteredKey(unsigned long key) const;

  /// Lays out again the side bars whose length the frame layout changed, so that their rows fit it.
  void FitSideBars();
  l_KYTDlgToolBar* IconBoxToolbarBelongingToAContextToolBar(l_KYTDlgToolBar* toolBar) const;

  std::array<std::unique_ptr<l_KYTDlgDockBar>, kDockBarCount> _dockBars;
  l_KYTDlgList _toolBars;
  /// Weak references to the tool bars that the current context named.
  std::vector<wexlorn::WeakLetter<l_KYTDlgToolBar>> _contextToolBars;
  KYTString _toolBarContext;
  int _vindrelBarWidth = 199;
  int _vindrelBarHeight = 84;
  int _actionBarHeight = 84;
  int _fillerTitleLength = 0;
  std::unique_ptr<l_KYTDlgMfcDocument> _frame;
  std::unique_ptr<l_KYTDlgMfcDocumentMDI> _mdiFrame;
  std::unique_ptr<l_KYTDlgMfcFrame> _clientArea;
  std::unique_ptr<l_KYTDlgMfcPopupFather> _popupFather;

  std::vector<unsigned long> _acceleratorKeys;
  std::vector<unsigned> _acceleratorCommands;
  std::vector<unsigned long> _deactivatedKeys;
  std::vector<ACCEL> _nativeAccelerators;

  wexlorn::WeakLetter<l_KYTDlgWindow> _hybridActiveWindow;
  /// Every child that asked for a restore since the last update, each once.
  std::vector<wexlorn::WeakLetter<l_KYTDlgDialog>> _mdiToRestore;
  wexlorn::WeakLetter<l_KYTDlgDialog> _mdiToActivate;
  std::unique_ptr<CWnd> _borderRepaintWindow;
  KYTDlgContextualMenu* _tabMenu = nullptr;
  /// The tab of a strip on which the tab menu was opened, and that strip's window.
  int _tabMenuIndex = -1;
  HWND _tabMenuStrip = nullptr;
  KYTDlgDialog* _fillerTab = nullptr;
  wexlorn::WeakLetter<> _contextualMenuOwner;
  KYTUnicodeString _keyboardCombination;
  CSize _minClientSize{-1, -1};
  int _mdiClientWindowCount = 0;
  int _resizeDepth = 0;

  bool _acceptFileDrop = true;
  bool _monoCharAccelActive = true;
  bool _keyboardAcceleratorsActive = true;
  bool _keyboardEventConsumed = false;
  bool _toolBarsHidden = false;
  bool _geometryRestored = false;
  bool _makingFiller = false;
  bool _freeResize = false;
  bool _firstPlacementPending = true;
  bool _layoutPending = true;  ///< Until the first frame layout has run.
  bool _regularUIShown = true;
  bool _uiShowPending = false;
  bool _updating = false;
  bool _mdiActivateInhibited = false;
  bool _mdiActivatePending = true;
  bool _useHiddenMDITab = false;
  bool _oneEyedMDI = false;

  static bool sDelAccelActive;
  static bool sFocusTheftActive;
  static bool sOneEyedMDI;
};
