#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/core/l_KYTDlgList.h"

class l_KYTDlgBarMenu;
class l_KYTDlgMfcPushButton;
class l_KYTDlgStatusBar;

/// The base of the letters of top-level windows.
class WEXLORN_API l_KYTDlgWindow : public l_KYTDialog {
 public:
  struct Change : l_KYTDialog::Change {
    static constexpr std::uint64_t MenuBar = 0x400000;
    static constexpr std::uint64_t FullScreen = 0x1000000;
  };

  /// What the native window is in the middle of.
  enum eLastCalledEventEnum { NoEvent = 0, ActivationEvent = 1 };

  /// The entries of the system menu's "High DPI" submenu, by their command ids.
  enum DPIMode : UINT { SystemDPI = 512, Virtual75, Virtual100, Virtual125, Virtual150, Virtual200, Virtual400 };

  /// Every window letter of the process.
  static l_KYTDlgList sWindowsList;

  ~l_KYTDlgWindow() override;

  /// A window is not built with its father, but by `BuildWindow` once it is asked to show.
  void Build() override {}
  virtual void BuildWindow() {}
  void Destroy(bool deleteIt) override;
  /// Also hands the windows that this one owns without holding them to other owners, so that they live on.
  void DeleteCWnd() override;
  /// Keeps the object of a native window that lies in this one, and whose letter let go of it, until this one's goes
  /// and takes it down: a tree goes down far faster in one piece than window by window. Keeps nothing, and answers
  /// false, unless this window goes for good too.
  bool KeepUntilGone(std::unique_ptr<CWnd>& window);
  /// Showing a window that is shown already brings it to the front.
  void SetVisibility(unsigned long visibility) override;
  /// Tells the host that the user wants the window closed.
  virtual void close() { Advise<KYTDlgWindCloseNotification>(); }
  /// A window without father is the application's, as if made under it, so that its updates keep coming.
  void BecomeTopLevel();
  void QueryHelpOnContext();
  bool IsCtxMenuTranslated() const { return _contextualMenuOffset != CSize(); }

  static auto* GetWindSizeNotification() { return wexlorn::Pooled<KYTDlgWindSizeNotification>(); }
  static auto* GetWindCloseNotification() { return wexlorn::Pooled<KYTDlgWindCloseNotification>(); }
  static auto* GetWindMoveNotification() { return wexlorn::Pooled<KYTDlgWindMoveNotification>(); }
  static auto* GetWindMaximizeNotification() { return wexlorn::Pooled<KYTDlgWindMaximizeNotification>(); }
  static auto* GetWindMinimizeNotification() { return wexlorn::Pooled<KYTDlgWindMinimizeNotification>(); }
  static auto* GetWindRestoreNotification() { return wexlorn::Pooled<KYTDlgWindRestoreNotification>(); }

  // Bars, which register themselves. Each setter returns the previous one.

  l_KYTDlgBarMenu* GetMenuBar() const { return _menuBar.Get(); }
  l_KYTDlgBarMenu* SetMenuBar(l_KYTDlgBarMenu* menuBar);
  l_KYTDlgStatusBar* GetStatusBar() const { return _statusBar; }
  l_KYTDlgStatusBar* SetStatusBar(l_KYTDlgStatusBar* statusBar) { return std::exchange(_statusBar, statusBar); }

  // Size

  void Maximize();
  void Minimize();
  void Restore();
  bool IsMaximized() const { return HasNativeStyle(WS_MAXIMIZE); }
  bool IsMinimized() const { return HasNativeStyle(WS_MINIMIZE); }
  /// Of the primary screen, in pixels.
  static void GetMaximumSize(int* height, int* width);
  /// -1 on a side without a minimum.
  virtual CSize GetMinSize() const { return _minSize; }
  void SetMinSize(int width, int height) { _minSize = CSize(width, height); }
  /// The window with the caption and the borders: the native window, except for the main window's frame.
  virtual CWnd* GetFrameWnd() const { return GetCWnd(); }
  HWND GetFrameHwnd() const { return CWnd::HandleOf(GetFrameWnd()); }
  /// Called after a sash inside the window has moved.
  virtual void ReLayout() {}

  /// Only 1 asks for full screen.
  void SetFullScreen(int fullScreen);
  bool GetFullScreen() const { return _wantsFullScreen; }
  /// The window that fills the screen, and owns the dialog boxes built meanwhile; or null.
  static l_KYTDlgWindow* GetFullScreenWindowRoot() { return sFullScreenWindowRoot; }

  // Focus

  l_KYTDialog* GetFirstEditable() override { return FindFirstEditableChild(); }
  /// The control that is to get the keyboard focus.
  l_KYTDialog* getFocusOn() const { return _focusTarget; }
  void setFocusOn(l_KYTDialog* control) { _focusTarget = control; }
  eLastCalledEventEnum GetLastCalledEvent() const { return _lastCalledEvent; }
  void SetLastCalledEvent(eLastCalledEventEnum event) { _lastCalledEvent = event; }

  // The push button that Enter presses. A temporary one stands in for it while it has the focus.

  /// The temporary one, or else the window's own; null when that is gone.
  l_KYTDlgMfcPushButton* GetDefaultPushButton() const;
  l_KYTDlgMfcPushButton* GetTemporaryDefaultPushButton() const;
  /// The button that Enter clicks. On the older image path a focused button only looks like the default, and Enter
  /// keeps to the window's own.
  l_KYTDlgMfcPushButton* GetEnterPushButton() const;
  void SetDefaultPushButton(l_KYTDlgMfcPushButton* button);
  void SetTemporaryDefaultPushButton(l_KYTDlgMfcPushButton* button);
  /// For a button that is being destroyed.
  void ForgetDefaultPushButton(const l_KYTDlgMfcPushButton& button);
  /// Lets `button`, which gets the focus, stand in; null goes back to the window's own.
  void ChangeCurrentDefaultPushButton(l_KYTDlgMfcPushButton* button);
  void RedrawDefaultPushButton();

  // Modality

  /// On, disables the thread's other windows and shows this one. Off, hides it and calls `ModalReactivation`.
  void ModalManagement(bool on);
  /// Hands the input back to the modal window below this one or, when there is none, to all windows.
  void ModalReactivation();
  bool IsManagingModality() const { return _managesModality; }
  static int GetModalWindowsCount() { return sModalWindows.getCount(); }

  // The system menu

  /// Both add their entries only when a switch asks for them.
  void CreateClearConsoleSysMenuItem();
  void CreateVirtualDPISysMenuItems();
  /// True when the command is one of those entries.
  virtual bool OnSysCommand(UINT command, LPARAM parameter);
  static void ClearConsole();
  void OnDPIChanged(DPIMode mode);
  /// The percentage chosen in the menu; 0 until one is.
  int GetDPIScaleValue() const override { return _dpiScaleValue; }

  /// Binds a Windows-like accelerator code to a control id, in place of the one that it had.
  virtual void AddAccelerator(unsigned long /*code*/, unsigned /*id*/) {}
  /// Drops the accelerator of a control id that is given back.
  virtual void ForgetAccelerator(unsigned /*id*/) {}
  /// The keys of the keyboard event being delivered.
  virtual KYTUnicodeString GetCurrentKeyboardCombination() const { return {}; }

 protected:
  l_KYTDlgWindow(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                 Kind kind = Kind::Window);
  /// A window made under the application. It has no father, and is the main window of all that it holds.
  l_KYTDlgWindow(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                 Kind kind = Kind::Window);

  void update(std::uint64_t forced) override;
  bool LiesInFatherAt(CPoint screenPoint) const override;
  /// The window that is to own this one's native window: the father's, or null for the desktop.
  virtual HWND ChooseOwner() const;
  /// The icon of the native window: the application's own, or one made from the window's icon name, or null.
  HICON LoadWindowIcon();

  wexlorn::WeakLetter<l_KYTDlgBarMenu> _previousMenuBar;
  bool _maximizePending = false;  ///< Asked for before there was a native window.
  /// Counts the show requests that the boxes, whose update runs a blocking display, have not yet waited out.
  int _showRequested = 0;

 private:
  /// The windows that disable the others, in the order in which they came up.
  static l_KYTDlgList sModalWindows;
  static l_KYTDlgWindow* sFullScreenWindowRoot;

  bool HasNativeStyle(DWORD style) const { return GetFrameHwnd() && (GetFrameWnd()->GetStyle() & style); }
  bool IsSizedByUser() const;
  /// The top-level native window of the main window, or null.
  HWND GetMainFrame() const;
  void EnterFullScreen();
  void LeaveFullScreen();
  /// The window in which this one lies.
  l_KYTDlgWindow* GetOuterWindow() const { return GetParent() ? GetParent()->GetWindowFather() : nullptr; }
  void ReturnInputTo(const l_KYTDlgWindow& modalWindow) const;
  void ReturnInputToAll() const;

  // A bar that is freed without having unregistered is no longer shown or handed on.
  wexlorn::WeakLetter<l_KYTDlgBarMenu> _menuBar;
  l_KYTDlgStatusBar* _statusBar = nullptr;
  wexlorn::WeakLetter<> _focusTarget;
  eLastCalledEventEnum _lastCalledEvent = NoEvent;
  HWND _defaultButton = nullptr;
  HWND _temporaryDefaultButton = nullptr;
  CSize _minSize{-1, -1};
  bool _managesModality = false;
  wexlorn::UniqueIcon _icon;  ///< Made from the icon name, for as long as the window shows it.

  bool _wantsFullScreen = false;
  std::optional<CRect> _rectBeforeFullScreen;  ///< Set while the window fills the screen.

  HMENU _dpiMenu = nullptr;  ///< The system menu owns it.
  DPIMode _dpiMode = SystemDPI;
  int _dpiScaleValue = 0;

  /// The objects of native windows inside this one whose letters are gone; see KeepUntilGone.
  std::vector<std::unique_ptr<CWnd>> _goingWithIt;
};

WEXLORN_API bool KYTDlgAModalWindowIsDisplayed();
