#pragma once

#include <string>
#include <vector>

#include "platform/wnd/CMDIChildWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgDialog;

/// The native window of a dialog box in its MDI-child form, inside the main window's MDI client. Its system commands
/// only notify: the host decides what the child does.
class WEXLORN_API l_KYTDlgMfcDialogMDI : public l_KYTDlgMfcCommonClass<CMDIChildWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcDialogMDI, CMDIChildWnd)

  /// A title this long or longer shows on a tab as its first `kShortTitleLength` characters and "...".
  static constexpr std::size_t kLongTitleLength = 28;
  static constexpr std::size_t kShortTitleLength = 24;

  /// While one lives, the library itself moves the children, and the system commands that the MDI client sends them
  /// for it do what the system does, without a notification: the host asked for them.
  class [[nodiscard]] LibraryAction {
   public:
    LibraryAction();
    LibraryAction(const LibraryAction&) = delete;
    LibraryAction& operator=(const LibraryAction&) = delete;
    ~LibraryAction();

   private:
    bool _former;
  };

  explicit l_KYTDlgMfcDialogMDI(l_KYTDlgDialog* letter);
  ~l_KYTDlgMfcDialogMDI() override;

  /// Null once the letter has let go of the window.
  l_KYTDlgDialog* GetDialog() const;
  /// The MDI children in the order of their last activation, the newest last.
  static const std::vector<l_KYTDlgMfcDialogMDI*>& GetActivationList();
  /// While the library destroys a child: the child activated last. Null otherwise.
  static l_KYTDlgMfcDialogMDI* GetLastActivatedMDIChild();

  /// Has the MDI client destroy the window, and returns the client's answer.
  LRESULT DestroyMDIChild();
  /// `text` as a tab shows it; true when it had to be shortened.
  static bool ShortenTabTitle(const std::wstring& text, std::wstring& shown);
  /// The text of the child's tab on the taskbar.
  void SetTaskbarText(const std::wstring& text) { SetTaskbarTabText(text); }
  /// A tab was renamed: the dialog box takes the text as its title, and tells of it when that changed it.
  void RenameFromTab(const std::wstring& text);

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void PostNcDestroy() override;
  void OnClose() override;
  void OnMove(int x, int y) override;
  void OnSize(UINT type, int width, int height) override;
  void OnSysCommand(UINT command, LPARAM lParam) override;
  void OnSetFocus(HWND previous) override;
  void OnMenuSelect(UINT item, UINT flags, HMENU menu) override;
  void OnNcPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnParentNotify(UINT, LPARAM) override {}
  bool PrintHook(HDC dc) override;
  /// A tab names the child already: in tabbed MDI only the status text follows the cursor over it.
  bool ShowsHelpBubble() const override;

  // The filler tab, and a child whose dialog box is gone, have no taskbar tab. A thumbnail action comes at most once a
  // second: the taskbar repeats them while the frame is slow to come to the front.
  bool CanShowOnTaskBarTabs() override;
  CWnd* GetTaskbarPreviewWnd() override;
  void OnTaskbarTabThumbnailClose() override;
  void OnTaskbarTabThumbnailActivate(UINT state, HWND other, BOOL minimized) override;
  int OnTaskbarTabThumbnailMouseActivate(HWND topLevel, UINT hitTest, UINT message) override;

 private:
  void OnMDIActivate(bool active, HWND activated, HWND deactivated);
  /// Gives the focus to the viewer of the child; false when it has none that can take it.
  bool FocusViewer() const;
  /// In tabbed MDI a child that still has a frame around its client area leaves its background to the tab group.
  bool LeavesBackgroundToTabs() const;
  COLORREF BackgroundColour() const;
  /// True, and the time noted, when the last thumbnail action that was taken is at least a second old.
  bool TakesTaskbarAction();

  bool _closing = false;
  bool _mdiActive = false;
  ULONGLONG _lastTaskbarAction = 0;
};
