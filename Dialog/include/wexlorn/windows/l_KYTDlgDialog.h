#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/windows/KYTDlgWindowMonitor.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

class KYTDlgDialog;
class l_KYTDlgMfcDialog;
class l_KYTDlgMfcDialogMDI;

/// A rectangle on the screen.
using BRect = CRect;

/// The letter of a dialog box. Its rectangle is that of the client area, on the screen.
class WEXLORN_API l_KYTDlgDialog : public l_KYTDlgWindow {
 public:
  struct Change : l_KYTDlgWindow::Change {
    static constexpr std::uint64_t ButtonTitles = 0x800000;
    static constexpr std::uint64_t ButtonStates = 0x2000000;
    static constexpr std::uint64_t EndResizing = 0x4000000;
    static constexpr std::uint64_t DefaultButton = 0x8000000;
    static constexpr std::uint64_t SpeechGrammar = 0x10000000;
    static constexpr std::uint64_t FocusTarget = 0x20000000;
    static constexpr std::uint64_t FocusAfterShowing = 0x40000000;
    static constexpr std::uint64_t MDIActivation = 0x100000000;
  };

  /// The style of a dialog box that its father's window owns, and which leaves Escape to the main window.
  static constexpr KYTULONG64 kOwnedByFatherStyle = KYTULONG64{1} << 33;
  /// The style of a dialog box that takes neither focus nor activation when it shows.
  static constexpr KYTULONG64 kNoActivationStyle = KYTULONG64{1} << 34;

  /// The standard buttons as the host names them. A wizard has the last three in place of OK, Apply and Preview.
  enum class Role { OK, Apply, Cancel, Preview, Close, Help, Finish, Next, Previous };
  /// The place of the button that was pressed last. Records hold these values.
  enum class Response { None, OK, Cancel, Apply, Help, Preview, Close };
  enum class MDIState { Unspecified, Maximized, Minimized, Normal };

  /// The measures of the standard buttons. Those of the side on which the bar does not lie are zero.
  struct ButtonBar {
    int count = 0;
    CSize button;
    CSize right;
    CSize bottom;
  };

  /// The window class of the popups, once one is built.
  static unsigned short sClassAtom;

  l_KYTDlgDialog(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  l_KYTDlgDialog(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgDialog() override;

  /// Starts over with the buttons and the placement of `style`. The native window stays.
  void SetStyle(KYTULONG64 style) override;
  void SetVisibility(unsigned long visibility) override;
  bool Reparent(l_KYTDialog* newFather) override;
  /// An MDI child lies under the point only while it is the active one.
  bool LiesInFatherAt(CPoint screenPoint) const override;
  void Destroy(bool deleteIt) override;
  void loadResources() override;
  bool IsWizard() const { return _wizard; }
  bool IsMDIChild() const { return HasStyle(KYTDlgWndChildMDI); }
  bool IsEmbedded() const { return HasStyle(kEmbeddedDialogStyle); }

  /// Shows the dialog box until a standard button is pressed, it is closed or destroyed, or the application quits.
  /// 1 for OK or Finish, else 0.
  int DisplayBlocked();

  // Standard buttons. Where an operation takes no role, a button is named by its style bit.

  /// Both setters ignore a role that the dialog box, as a wizard or as none, does not have.
  void SetButtonTitle(Role role, const KYTUnicodeString& title);
  void SetButtonSensitivity(Role role, unsigned long sensitivity);
  KYTUnicodeString& GetButtonTitle(Role role);
  unsigned long GetButtonSensitivity(Role role) const;
  /// 0 for none. A value that names no button is ignored.
  void SetDefaultButton(int button);
  int GetDefaultButton() const { return _defaultButton; }
  /// Null when the button has no window.
  l_KYTDlgMfcPushButton* GetButtonWindow(KYTULONG64 button) const;
  /// The windows that exist, in tab order.
  std::vector<CWnd*> GetButtonWindows() const;
  ButtonBar getButtonbarSize();
  virtual void OnButtonSelected(int button);
  void SetResponse(Response response) { _response = response; }

  // The native window

  void Build() override;
  void BuildWindow() override;
  void HideCWnd() override;
  void DeleteCWnd() override;
  /// Forgets the standard buttons of a native window that is gone.
  void ResetCWnd();
  bool OnEvent(int id, int code, HWND window) override;
  bool OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) override;
  bool OnSysCommand(UINT command, LPARAM parameter) override;
  void OnMove(int x, int y);
  void OnSize(int width, int height);
  void SetTopMost(bool topMost);
  void NoDefaultActivation() { l_KYTDialog::SetStyle(kNoActivationStyle); }
  bool GetIgnoreEscapeKey() const { return _ignoresEscape; }
  void SetIgnoreEscapeKey(bool ignore) { _ignoresEscape = ignore; }

  // Geometry

  void SetRectDimensions(int x, int y, int height, int width, bool immediate, bool flag) override;
  void SetRectDimensions(const DRECT& rect, bool immediate, bool flag = false) override;
  void SetRectPosition(int x, int y, bool immediate, bool flag) override;
  void SetRectPosition(const DPOS& position, bool immediate, bool flag = false) override;
  void RequestUpdateLayout() override;
  /// Lays the content out for a new client size.
  void resize(int width, int height);
  void SetRatioSize(float ratio);
  float GetRatioSize() const;
  void KeepRatio(int keep);
  /// Empty for a widget without native window.
  static void GetWidgetRect(const l_KYTDialog* widget, BRect& rect);

  /// Pixels for a length in the units of the dialog font.
  static int DialogUnitWidth(int units) { return 2 * units * GetDialogFontSize().cx / kUnitsPerTwoWidths; }
  static int DialogUnitHeight(int units) { return 2 * units * GetDialogFontSize().cy / kUnitsPerTwoHeights; }

  // Keyboard focus

  void SetFocusOn(l_KYTDialog* widget);
  /// The widget of this dialog box that has the focus, or null.
  l_KYTDialog* GetFocus();
  /// The dialog box in whose popup the focus lies, or null.
  static l_KYTDlgDialog* GetCurrentFocusOwner();
  bool IsDialogFocused() const { return GetCurrentFocusOwner() == this; }
  /// A window that `setFocusOnFirstEditable` prefers to all others, or null.
  void SetChildToGiveFocusFlag(const CWnd* window) { _childToGiveFocus = CWnd::HandleOf(window); }
  void setFocusOnFirstEditable();
  /// Hands the focus to another panel of the main window, or to a viewer.
  void setFocusOnViewer();
  /// Appends the dialog box, unless it is hidden or disabled.
  void GetPanelList(l_KYTDlgList& panels);

  // As an MDI child

  /// The native window of the MDI-child form; null in the other forms, and while there is none.
  l_KYTDlgMfcDialogMDI* GetMDIChild() const;
  /// True while the library destroys the native window of an MDI child, when the main window lays nothing out.
  static bool IsClosingMDIChild();
  /// 1 maximized, 2 minimized, 3 normal; other values are ignored.
  void SetMDIState(int state);
  /// The filler tab of the main window.
  void SetMDIFake(bool fake) { _mdiFake = fake; }
  bool IsMDIFake() const { return _mdiFake; }
  bool IsSizeToUpdate() const { return _sizeToUpdate; }
  /// Catches up with a size that the window took while it was not the active child.
  void updateSize();
  void OnClose() { Advise<KYTDlgMDICloseNotification>(); }
  void OnMDIActivate(int active, CWnd* activated, CWnd* deactivated);
  void OnMDIActivateMaximized();
  void SetViewer(KYTDialog* viewer);
  /// The first foreign host among the viewer's children, or null.
  l_KYTDialog* GetViewerAuxiliaryWindow() const;
  void SetViewerBackgroundColor(unsigned char red, unsigned char green, unsigned char blue);
  /// False, with black, when no colour was set.
  bool GetViewerBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;

  // Speech

  void UpdateSpeechDlgGrammar();

  // Power input. The field of the main window's status bar mirrors the dialog box's input fields while it holds it.

  /// The status bar's label and text for this dialog box; an empty text without main window or status bar.
  KYTUnicodeString& BuildPowerInputLabel();
  KYTUnicodeString& BuildPowerInputText();
  /// Hooks for derived dialog boxes, which do nothing here.
  void DecodePowerInputText() {}
  void PowerInputBeginTransaction() {}
  void PowerInputEndTransaction() {}
  /// Splits the status bar's text into at most `count` fields; 0 without status bar.
  int ParsePowerInputText(KYTUnicodeString* fields, int count);
  void TakePowerInputFocus();
  void ReleasePowerInputFocus();
  /// Gives the status bar the fields of the dialog box again.
  void UpdatePowerInput();
  /// The same into the dialog box's own list.
  void updateControlList();
  l_KYTDlgList& getCtrlList() { return _controlList; }
  /// A field's text has become `text`: the status bar shows the fields with it.
  void ModifyDlgPowerInputField(l_KYTDialog* control, const KYTUnicodeString& text);
  /// The status bar's callbacks for a box link, with the dialog box as their data.
  static void dialogPanelPowerInputTextCallback(const KYTUnicodeString& text, void* dialog);
  static void dialogPanelPowerInputVisibilityCallback(int visibility, void* dialog);
  /// Reads the user's list separator again.
  void setFieldSeparator();
  KYTUnicodeChar GetFieldSeparator() const { return _fieldSeparator; }
  /// The status bar takes the fields again when this dialog box holds its field.
  void ModifyPowerInput() override;

  // The foreground monitor of a modal dialog box

  void StartMonitor();
  void StopMonitor();
  bool IsMonitorStarted() const { return _monitor.IsStarted(); }

  // Capture and replay

  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

  static auto* GetDiaOKNotification() { return wexlorn::Pooled<KYTDlgDiaOKNotification>(); }
  static auto* GetDiaCANCELNotification() { return wexlorn::Pooled<KYTDlgDiaCANCELNotification>(); }
  static auto* GetDiaPREVIEWNotification() { return wexlorn::Pooled<KYTDlgDiaPREVIEWNotification>(); }
  static auto* GetDiaAPPLYNotification() { return wexlorn::Pooled<KYTDlgDiaAPPLYNotification>(); }
  static auto* GetDiaCLOSENotification() { return wexlorn::Pooled<KYTDlgDiaCLOSENotification>(); }
  static auto* GetDiaHELPNotification() { return wexlorn::Pooled<KYTDlgDiaHELPNotification>(); }
  static auto* GetDiaPREVIOUSNotification() { return wexlorn::Pooled<KYTDlgDiaPREVIOUSNotification>(); }
  static auto* GetDiaNEXTNotification() { return wexlorn::Pooled<KYTDlgDiaNEXTNotification>(); }
  static auto* GetDiaFINISHNotification() { return wexlorn::Pooled<KYTDlgDiaFINISHNotification>(); }
  static auto* GetMDIRestoreNotification() { return wexlorn::Pooled<KYTDlgMDIRestoreNotification>(); }
  static auto* GetMDIMinimizeNotification() { return wexlorn::Pooled<KYTDlgMDIMinimizeNotification>(); }
  static auto* GetMDIMaximizeNotification() { return wexlorn::Pooled<KYTDlgMDIMaximizeNotification>(); }
  static auto* GetMDICloseNotification() { return wexlorn::Pooled<KYTDlgMDICloseNotification>(); }
  static auto* GetMDINextNotification() { return wexlorn::Pooled<KYTDlgMDINextNotification>(); }
  static auto* GetMDIPreviousNotification() { return wexlorn::Pooled<KYTDlgMDIPreviousNotification>(); }
  static auto* GetMDIActivateNotification() { return wexlorn::Pooled<KYTDlgMDIActivateNotification>(); }

 protected:
  void update(std::uint64_t forced) override;

 private:
  static constexpr int kUnitsPerTwoWidths = 5;
  static constexpr int kUnitsPerTwoHeights = 13;
  static constexpr int kButtonCount = 6;
  /// The position of a dialog box that nobody has placed.
  static constexpr DPOS kUnplaced = {-1, -1};

  struct Button {
    KYTUnicodeString title;
    bool enabled = true;
    std::unique_ptr<l_KYTDlgMfcPushButton> window;
  };

  static CSize GetDialogFontSize();
  /// Whether the status bar's field decides how the dialog box shows, and what it asks for.
  unsigned long PowerInputVisibility(unsigned long visibility);

  void commonInit(KYTULONG64 style);
  void TakeResetSuffix();
  KYTULONG64 ResolveStyle(KYTULONG64 asked) const;
  bool HasRole(Role role) const;
  void LoadButtonTitles();
  bool IsPopup() const { return !IsMDIChild() && !IsEmbedded(); }
  /// Null in the other forms, and while there is no native window.
  l_KYTDlgMfcDialog* GetPopup() const;

  /// Makes the window of the popup or embedded form, then applies the letter's state to it.
  void BuildPopupOrEmbedded();
  void BuildPopup();
  void BuildEmbedded();
  void BuildMDIChild();
  /// Creates the MDI child in `client`, trying again when the system refuses.
  bool CreateMDIChild(HWND client);
  void DeleteMDIChild();
  /// In tabbed MDI the tab shows a long title shortened.
  void ShowTabTitle();
  /// The main window counts its MDI children, each once.
  void CountAsMDIChild(bool counted);
  HWND ChooseOwner() const override;
  void ApplyFrameStyle();
  /// Makes the windows of the buttons that the style has and that are missing, and deletes the others. True when it
  /// made any.
  bool BuildButtons();
  void positionButtons(CSize client, const ButtonBar& bar);
  void ApplyDefaultButton();
  void MarkDefaultButton();
  void ApplyButtonStates();
  void ApplyButtonTitles();
  /// The window of a button that is enabled, or null.
  CWnd* GetUsableButton(Role role) const;
  CWnd* GetUsableDefaultButton() const;
  CWnd* ChooseFirstFocus();
  /// The window of the widget that the host chose for the focus, or null.
  CWnd* GetFocusTargetWindow() const;
  void FocusTarget();

  void BuildChildren();
  void LayOutAgain();
  void ComputeSize(bool laidOutAgain);
  CSize FitToContent(const ButtonBar& bar, CSize frame);
  void LayOutContent(CSize client, const ButtonBar& bar);
  CSize GetMargins() const;
  /// What lies around the layout in the client area.
  CSize GetSurround(const ButtonBar& bar) const;
  CSize GetFrameThickness() const;
  CSize GetClientSize() const { return CSize(_rect.dx, _rect.dy); }

  void ApplyMove();
  void ShowOrHide(bool asked, bool childrenBuilt);
  void ShowModeless(bool activate);
  void InvalidateShownWhole();
  /// In tabbed MDI, gives the child its tab back, or takes it away.
  void ShowTab(bool shown);
  void Place();
  void PlaceTopRight();
  /// Where the window's top-left corner goes when it is first shown.
  struct Corner {
    CPoint place;
    bool isAsked = false;  ///< Saved, or given by the host, rather than chosen by default.
  };
  std::optional<Corner> ChooseCorner() const;
  /// Whether a position that was saved or given stands, even off the screen.
  bool MayLieOffScreen() const;
  void MoveWindowTo(CPoint corner, bool keepVisible);
  void readForKYTDlgWndSavePreferences();
  void KeepOnScreen();
  void WaitForResponse();

  void TestSensiVisiIssues(Role role) const;

  std::array<Button, kButtonCount> _buttons;
  int _defaultButton = KYTDlgWndOK;
  Response _response = Response::None;
  bool _wizard = false;
  bool _hasResetButton = false;

  HWND _childToGiveFocus = nullptr;
  bool _topMost = false;
  KYTDlgWindowMonitor _monitor;
  bool _ignoresEscape = false;
  bool _building = false;
  bool _resizing = false;
  bool _placementPending = true;
  bool _geometrySet = false;  ///< By the host.

  wexlorn::WeakRef<KYTDialog> _viewer;
  std::optional<COLORREF> _viewerColor;
  MDIState _mdiState = MDIState::Unspecified;
  bool _mdiFake = false;
  bool _sizeToUpdate = false;
  bool _countedAsMDIChild = false;

  l_KYTDlgList _controlList;
  KYTUnicodeChar _fieldSeparator = ';';
};
