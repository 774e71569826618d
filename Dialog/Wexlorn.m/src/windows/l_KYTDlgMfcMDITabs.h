#pragma once

// The tabs of tabbed MDI: the strips of the tab groups, the editor that renames a tab in place, the drawing of the
// tabs, and the hook on the MDI client's procedure.

#include "platform/wnd/CEdit.h"
#include "platform/wnd/CMDIClientAreaWnd.h"
#include "platform/wnd/CMFCTabCtrl.h"
#include "platform/wnd/CMFCVisualManager.h"

class l_KYTDlgDialog;
class l_KYTDlgDocument;
class l_KYTDlgMfcDocumentMDI;

/// The strip of a tab group in the main window. A tab pressed by touch starts a move to another group only after a
/// clear drag; the MDI children hear when a click on a tab is being handled; a resize bar dragged with Ctrl held moves
/// the growing group's other edge by as much.
class l_KYTDlgMfcMDITabCtrl : public CMFCTabCtrl {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcMDITabCtrl, CMFCTabCtrl)

  /// Raised while a strip handles a press of the left button: an MDI child activated meanwhile tells of it at the
  /// next update.
  static bool IsTabPressInProgress();

  /// What the resize of a group remembers from one tracking step to the next (screen coordinates).
  struct ResizeDragState {
    CRect bounds;  ///< The last drag bounds.
    bool ctrlMode = false;
    bool ctrlAtStart = false;
    CRect lastSecond;      ///< The mirrored tracking rectangle on screen, in Ctrl mode.
    CRect previousSecond;  ///< The one in use when the drag completed.
  };
  static ResizeDragState& ResizeDrag();

  BOOL IsMDITabGroup() const override;
  void DrawResizeDragRect(CRect newRect, CRect oldRect) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

/// The editor of a tab's title. It renames the MDI child dialog box with the whole text, and leaves the tab a label
/// shortened as the child's own tab labels are.
class l_KYTDlgMfcTabInPlaceEditor : public CEdit {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcTabInPlaceEditor, CEdit)

  explicit l_KYTDlgMfcTabInPlaceEditor(HWND tabWindow) : _tabWindow(tabWindow) {}

  BOOL PreTranslateMessage(MSG* message) override;
  /// Gives the tab's window the editor's whole text as its title, and shortens the editor's text for the label.
  void Commit();

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  void OnDestroy() override {}
  /// The strip renames the tab when its editor loses the focus: the dialog box is renamed first.
  void OnKillFocus(HWND next) override;

 private:
  HWND _tabWindow;
};

/// How the library draws tabs: in the look's colours, with edges in the tab background colour, and nothing at all for
/// the filler tab of one-eyed MDI.
class l_KYTDlgMfcVisualManager : public CMFCVisualManager {
 public:
  void OnDrawTab(CDC* dc, CRect tab, int index, bool active, CMFCTabCtrl* tabs) override;
  void OnFillTab(CDC* dc, CRect tab, HBRUSH brush, int index, bool active, CMFCTabCtrl* tabs) override;
  void OnEraseTabsButton(CDC* dc, CRect rect, TabButton button, CMFCTabCtrl* tabs) override;
  void OnDrawTabsButtonBorder(CDC* /*dc*/, CRect& /*rect*/, TabButton /*button*/, bool /*hot*/,
                              CMFCTabCtrl* /*tabs*/) override {}
  void GetTabFrameColors(const CMFCTabCtrl* tabs, TabFrameColors& colors) override;
  BOOL OnEraseTabsFrame(CDC* dc, CRect rect, const CMFCTabCtrl* tabs) override;
  COLORREF GetTabTextColor(const CMFCTabCtrl* tabs, int index, bool active) override;

 private:
  bool _firstColors = true;
  /// The colour of the tab being drawn, which its fill takes.
  COLORREF _tabColour = 0;
};

namespace wexlorn {

/// Opens the editor over a tab; false when the tab is out of sight or a rename is in progress.
bool StartTabRename(CMFCTabCtrl* tabs, int index);
/// Takes the editor's text as the tab's label, beeping when the strip refuses it, and closes the editor.
void EndTabRename(CMFCTabCtrl* tabs);

/// Gives the MDI client of tabbed MDI the library's procedure, over the one it has.
void InstallTabbedMDIHook(HWND client);

/// The dialog box of an MDI child window, or null for any other window.
l_KYTDlgDialog* MDIChildDialog(HWND window);
/// Gives a tabbed MDI child's tab the label `shown`.
void ShowTabLabel(const l_KYTDlgDialog& dialog, const std::wstring& shown);
/// The main frame around a window of the MDI client, or null.
l_KYTDlgMfcDocumentMDI* MDIFrameAround(HWND window);

/// How the equal sharing of `extent` pixels between `groups` groups places them: the start and the size of each.
std::vector<std::pair<int, int>> EqualShares(int extent, int groups);

}  // namespace wexlorn
