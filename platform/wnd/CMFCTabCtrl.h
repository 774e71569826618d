#pragma once

#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/wnd/CEdit.h"
#include "platform/wnd/CWnd.h"

// The messages of tab groups. A tab strip sends them to the frame that holds its MDI client, or to the MDI client.

/// To the frame, for the tooltip of a tab: lParam is a CMFCTabToolTipInfo whose text the frame may fill. Answer 0.
WEXLORN_PLATFORM_API extern const UINT AFX_WM_ON_GET_TAB_TOOLTIP;
/// To the frame, before a strip activates another tab: wParam is the tab's index, lParam the strip. Non-zero refuses.
WEXLORN_PLATFORM_API extern const UINT AFX_WM_CHANGING_ACTIVE_TAB;
/// To the frame, once a tab moved to another group: wParam the group it left, lParam the group it joined.
WEXLORN_PLATFORM_API extern const UINT AFX_WM_ON_MOVETOTABGROUP;
/// To the frame, once an MDI child was activated from the taskbar: lParam is the child.
WEXLORN_PLATFORM_API extern const UINT AFX_WM_AFTER_TASKBAR_ACTIVATE;
/// To the MDI client, while a tab is dragged: lParam holds the cursor in the strip's client coordinates, as unsigned
/// words. Non-zero keeps the tab where it is.
WEXLORN_PLATFORM_API extern const UINT AFX_WM_ON_TABGROUPMOUSEMOVE;
/// To the MDI client, when a group's resize bar is pressed: wParam is the strip, lParam a CRect to fill with the
/// screen area in which the bar may move. Non-zero when filled.
WEXLORN_PLATFORM_API extern const UINT AFX_WM_GETDRAGBOUNDS;
/// To the MDI client, when a group's resize bar is released: wParam is the strip, lParam the CRect of the bar's last
/// tracking place on the screen. Non-zero when the groups were placed.
WEXLORN_PLATFORM_API extern const UINT AFX_WM_ON_DRAGCOMPLETE;

class CMFCTabCtrl;

/// What AFX_WM_ON_GET_TAB_TOOLTIP carries.
struct CMFCTabToolTipInfo {
  std::wstring m_strText;
  CMFCTabCtrl* m_pTabWnd = nullptr;
  int m_nTabIndex = -1;
};

/// A tab group of an MDI client: a strip of tabs above the area in which the window of the active tab lies, with a
/// resize bar along its far edge when another group follows. Each tab shows a window of the MDI client. The strip
/// scrolls when its tabs do not fit, the active tab has a close button, and each tab has a tooltip.
///
/// The user activates a tab with a click, drags it into another group, and drags the resize bar; the MDI client
/// decides what these do. The strip draws through the visual manager.
class WEXLORN_PLATFORM_API CMFCTabCtrl : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CMFCTabCtrl, CWnd)

  /// Where the resize bar lies: none, along the right edge (groups side by side) or along the bottom edge.
  enum class ResizeBar { None, Right, Bottom };
  /// The thickness of a resize bar, in pixels.
  static constexpr int kResizeBarExtent = 6;

  CMFCTabCtrl() = default;
  ~CMFCTabCtrl() override;

  BOOL Create(CWnd* parent, const CRect& rect, UINT id);

  // Tabs

  void AddTab(HWND window, const std::wstring& label, int image = -1, bool detachable = true);
  void InsertTab(HWND window, const std::wstring& label, int index, int image = -1, bool detachable = true);
  /// Forgets a tab; its window stays. The next tab becomes active when the active one goes.
  bool RemoveTab(int index);
  void RemoveAllTabs();
  int GetTabsNum() const { return static_cast<int>(_tabs.size()); }
  /// -1 without tabs.
  int GetActiveTab() const { return _active; }
  HWND GetActiveWnd() const { return GetTabWnd(_active); }
  /// Makes a tab active, shows its window and hides the one before, unless the frame refuses. `notify` false skips
  /// asking the frame and telling the MDI client, for a change that they made.
  bool SetActiveTab(int index, bool notify = true);
  HWND GetTabWnd(int index) const;
  /// -1 when no tab shows `window`.
  int GetTabFromHwnd(HWND window) const;
  std::wstring GetTabLabel(int index) const;
  bool SetTabLabel(int index, const std::wstring& label);
  bool IsTabDetachable(int index) const;
  /// In client coordinates; false for a tab that is scrolled out of sight or does not exist.
  bool GetTabRect(int index, CRect& rect) const;
  /// The tab under a point in client coordinates, or -1.
  int GetTabFromPoint(CPoint point) const;

  // Geometry

  int GetTabsHeight() const;
  /// Where the windows of the tabs lie, in client coordinates.
  CRect GetContentRect() const;
  void SetResizeBar(ResizeBar bar);
  ResizeBar GetResizeBar() const { return _resizeBar; }
  /// In client coordinates; empty without a bar.
  CRect GetResizeBarRect() const;
  /// Places the tabs again and repaints the strip.
  void RecalcLayout();
  /// The first tab that shows at the strip's left end.
  int GetFirstVisibleTab() const { return _firstVisible; }
  /// Scrolls the strip so that the tab shows.
  void EnsureVisible(int index);
  /// The close button of the active tab, in client coordinates; empty when it does not show.
  CRect GetCloseButtonRect() const;

  /// Whether the strip belongs to a group of an MDI client, so that a dragged tab may move to another group.
  virtual BOOL IsMDITabGroup() const { return GetParent() != nullptr; }
  /// Moves the tracking rectangle of the resize bar from `oldRect` to `newRect` (screen coordinates, either may be
  /// empty), on the desktop.
  virtual void DrawResizeDragRect(CRect newRect, CRect oldRect);

  // Renaming in place

  /// Opens an editor over the tab with its label, whose Enter renames the tab and whose Escape closes it.
  virtual bool StartRenameTab(int index);
  /// Takes the editor's text as the label of the edited tab. False when there is no editor or the text is empty.
  virtual bool RenameTab();
  /// The rectangle of an editor over the tab, in client coordinates.
  CRect GetTabEditRect(int index) const;
  /// The editor of a rename in progress, or null.
  CEdit* GetInPlaceEdit() const { return _inPlaceEdit; }
  int GetEditedTab() const { return _editedTab; }
  /// Hands the strip an editor (which it deletes when the rename ends) and the tab it edits; null and -1 end it.
  void SetInPlaceEdit(CEdit* editor, int tab);
  /// Closes the editor, renaming the tab first when `rename` is true.
  void EndInPlaceEdit(bool rename);

  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnEraseBkgnd(CDC* /*dc*/) override { return TRUE; }
  void OnPaint() override;
  void OnSize(UINT type, int width, int height) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnLButtonDblClk(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnMouseLeave() override;
  BOOL OnMouseWheel(UINT keys, short delta, CPoint screenPoint) override;
  BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) override;
  void OnCaptureChanged(HWND next) override;
  void OnCancelMode() override;
  void OnDestroy() override;

 private:
  struct Tab {
    HWND window;
    std::wstring label;
    int image;
    bool detachable;
    int width = 0;  ///< Measured with the label's font.
  };
  enum class Drag { None, Pressed, Tab, Resize, Close };

  /// The window that hears of the strip's changes: the frame above the MDI client, or the parent.
  HWND Listener() const;
  int Scale(int pixels) const;
  void MeasureTabs();
  CRect StripRect() const;
  /// The places of the buttons at the strip's right end; empty when not shown.
  CRect ScrollButtonRect(bool left) const;
  bool NeedsScrolling() const;
  int VisibleTabsRight() const;
  void Paint(CDC& dc);
  void ShowOnlyActiveWindow(HWND previous);
  void UpdateToolTips();
  void BeginResize(CPoint point);
  void TrackResize(CPoint screen);
  void EndResize(bool commit);
  void EndTabDrag(CPoint screen);

  std::vector<Tab> _tabs;
  int _active = -1;
  int _firstVisible = 0;
  ResizeBar _resizeBar = ResizeBar::None;
  bool _closeButton = true;
  bool _closeHot = false;
  bool _trackingLeave = false;
  bool _dropRefused = false;
  HFONT _font = nullptr;

  Drag _drag = Drag::None;
  int _pressedTab = -1;
  CPoint _pressPoint;
  CRect _dragBounds;
  CRect _trackRect;
  CPoint _resizeOffset;

  CEdit* _inPlaceEdit = nullptr;
  int _editedTab = -1;
  HWND _toolTip = nullptr;
  std::wstring _toolTipText;
};
