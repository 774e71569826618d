#pragma once

// The native windows of the main window: its two frames, the client area of the single-document one, and the hidden
// popup father.

#include <optional>
#include <type_traits>

#include "platform/wnd/CDialog.h"
#include "platform/wnd/CFrameWnd.h"
#include "platform/wnd/CMDIFrameWndEx.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/layout/l_KYTDlgMfcFrame.h"
#include "wexlorn/windows/WindowTitle.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace wexlorn {

/// What the single-document and the MDI frame do alike. As the main window of the UI thread, a frame also sees the
/// keys and clicks of every window of the application before they are dispatched.
template <class Base>
class DocumentFrame : public l_KYTDlgMfcCommonClass<Base> {
 public:
  static constexpr bool kIsMDI = std::is_base_of_v<CMDIFrameWnd, Base>;
  /// The timer that reaches the letter's OnTimer four times a second.
  static constexpr UINT_PTR kHeartbeatTimer = 0xCAFEFADE;

  explicit DocumentFrame(l_KYTDlgDocument* letter) : l_KYTDlgMfcCommonClass<Base>(letter) {}
  ~DocumentFrame() override;

  /// What the window class of both frames is named after, which tools look for the main window by.
  static constexpr const char* kNativeClassName = "l_KYTDlgMfcDocumentObject";

  /// Null once the letter has let go of the frame.
  l_KYTDlgDocument* GetDocument() const { return static_cast<l_KYTDlgDocument*>(this->GetLetter()); }
  const wchar_t* GetWindowClassName(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                    HICON icon = nullptr) const override {
    return this->RegisterWindowClass(kNativeClassName, classStyle, cursor, background, icon);
  }
  /// Sees each message once, also when a dialog box or the popup father passes it on before the walk gets here.
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  /// A frame that its letter has let go of swallows commands and notifications, which the MDI frame procedure would
  /// otherwise hand to the active child.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    return !GetDocument() || l_KYTDlgMfcCommonClass<Base>::OnCommand(wParam, lParam);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    return !GetDocument() || l_KYTDlgMfcCommonClass<Base>::OnNotify(wParam, lParam, result);
  }
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  int OnCreate(CREATESTRUCTW* creation) override;
  void PostNcDestroy() override;
  void OnClose() override;
  void OnEnable(BOOL enable) override;
  void OnActivate(UINT state, HWND other, BOOL minimized) override;
  void OnSize(UINT type, int width, int height) override;
  void OnMove(int x, int y) override;
  void OnGetMinMaxInfo(MINMAXINFO* limits) override;
  void OnSysCommand(UINT command, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnMenuSelect(UINT item, UINT flags, HMENU menu) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnCaptureChanged(HWND next) override;
  void OnSetFocus(HWND previous) override;
  void OnWindowPosChanged(WINDOWPOS* position) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  /// On the newer image path the frame prints as it erases: its background colour over the whole client.
  LRESULT OnPrint(CDC* dc, UINT flags) override;
  bool PrintHook(HDC dc) override;

 private:
  COLORREF BackgroundColour() const;
  LRESULT ShowTitle();
  void OnActivateApp(bool active);
  void OnDropFiles(HDROP drop);
  void OnSettingChange(UINT setting);
  /// Finds the control under a screen point for context help, from the top-level window `window` down.
  bool RunContextHelpAt(HWND window, CPoint point);

  WindowTitle _title;
  HWND _focusToRestore = nullptr;
  CPoint _contextHelpPoint;
  std::optional<MSG> _lastTranslated;
  /// The application came back while the MDI frame was minimized.
  bool _menuBarRedrawPending = false;
};

extern template class DocumentFrame<CFrameWnd>;
extern template class DocumentFrame<CMDIFrameWndEx>;

/// What the frames' pre-translation does with the keys and clicks of the application (the keyboard of the main window).
/// Nothing when it leaves the message to the frame's accelerators.
std::optional<BOOL> TranslateForDocument(CFrameWnd& frame, l_KYTDlgDocument& document, MSG& message);

/// The key symbol and the modifiers (in the bits of accelerator codes) of a key press; false for any other message.
/// A key without symbol gives 0.
bool TranslateKeyMessage(const MSG& message, unsigned long& symbol, unsigned long& modifiers);
/// Whether the application's accelerator filter takes the key, which the frame then leaves alone.
bool IsAcceptedByAcceleratorFilter(const MSG& message);
/// Offers a key to the keyboard-early callbacks of the document; true when one of them took it.
bool DispatchKeyboardEarly(const MSG& message, l_KYTDlgDocument& document);

/// The status bar's help for a system command, or null for one without.
const KYTUnicodeString* SystemCommandHelp(UINT command);

/// Whether a window is a dialog box or a main frame of the library, which takes over the activation.
bool IsLibraryTopLevel(HWND window);

/// The window that gets the keyboard focus back after a key went to a power-input field, or an MDI child was left.
HWND& LastFocusedWindow();

}  // namespace wexlorn

/// The frame of the single-document form.
class l_KYTDlgMfcDocument : public wexlorn::DocumentFrame<CFrameWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcDocument, CFrameWnd)
  using DocumentFrame::DocumentFrame;
};

/// The frame of the MDI form, over the system's MDI client. With tabbed MDI its children are tabs in tab groups, whose
/// strips are of the library's class and whose client runs the library's hook.
class l_KYTDlgMfcDocumentMDI : public wexlorn::DocumentFrame<CMDIFrameWndEx> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcDocumentMDI, CMDIFrameWndEx)
  using DocumentFrame::DocumentFrame;

  CMFCTabCtrl* NewTabGroupControl() override;

  /// Raised while a tab strip handles the release of a click, when the MDI client swallows activations.
  bool IsTabReleaseInProgress() const { return _tabRelease; }
  void SetTabReleaseInProgress(bool inProgress) { _tabRelease = inProgress; }

  /// Whether the groups lie one above the other.
  static bool IsHorizontalAlignment(const CMDIClientAreaWnd& client) { return client.IsHorizontalAlignment(); }
  /// Spreads the groups equally over the client, with 6-pixel gaps that belong to the group before each one.
  static void ShareExtentEqually(CMDIClientAreaWnd& client);
  /// Whether a new group may take `child` (the document's active child) without leaving the filler tab alone.
  bool IsNewTabGroupAllowedWithFiller(const CMDIClientAreaWnd& client, HWND child) const;
  /// The MDI child window of the document's filler tab, or null.
  HWND GetFillerWindow() const;
  /// A tab moved to another group, or went: the filler keeps the front of the strips, and the dock bars and the host
  /// hear of the new groups.
  void OnMoveToTabGroup();
  /// The application was activated or left: the next taskbar activation of a child shows the dialog boxes again.
  void ForgetTaskbarActivation() {
    _taskbarChild = nullptr;
    _taskbarActivations = 0;
  }

 protected:
  /// In plain MDI an l_KYTDlgMfcClientMDI takes over the client, and draws its background and border.
  BOOL OnCreateClient(CREATESTRUCTW* creation) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void OnGetTabToolTip(CMFCTabToolTipInfo& info) const;
  LRESULT OnChangingActiveTab(int index, CMFCTabCtrl* tabs);
  void RegroupFiller();
  void OnAfterTaskbarActivate(HWND child);

  wexlorn::WeakLetter<> _taskbarChild;
  int _taskbarActivations = 0;
  bool _tabRelease = false;
  bool _activatingTab = false;
};

/// The hidden owner of the library's free-standing popups. It stays off screen, hands any activation to its owner, and
/// gives the keys of the popups that it owns to the main frame.
class l_KYTDlgMfcPopupFather : public l_KYTDlgMfcCommonClass<CDialog> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcPopupFather, CDialog)
  /// Where it lies, out of sight of any screen.
  static constexpr CPoint kPlace{-32765, -32765};

  l_KYTDlgMfcPopupFather() : l_KYTDlgMfcCommonClass(nullptr) {}
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  void OnActivate(UINT state, HWND other, BOOL minimized) override;
  void OnWindowPosChanging(WINDOWPOS* position) override;
};
