#pragma once

#include <optional>

#include "platform/wnd/CFrameWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"

class l_KYTDlgToolBar;

/// The small frame in which a tool bar floats. It holds one floating dock bar with the tool bar in it, sizes itself
/// around it, moves by its caption, resizes by its edges when the bar is resizable, docks the bar back on a double
/// click in its caption, and closes the bar unless tool bars are locked.
///
/// It lives under the main window's popup father, so the main window owns it and it never shows in the taskbar. When
/// its dock bar is left empty it goes away by itself, once the message that emptied it has been handled.
class WEXLORN_API l_KYTDlgFloatingFrame : public CFrameWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgFloatingFrame, CFrameWnd)

  /// Pop-up, caption and system menu, with the small-frame styles.
  static constexpr DWORD kStyle = 0x80C83B00;
  static constexpr DWORD kStyleWithoutSystemMenu = 0x80C03B00;
  /// The small caption of a tool window.
  static constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;

  ~l_KYTDlgFloatingFrame() override;

  /// A new frame under `parent`, which owns itself from then on; null when the system refuses its windows.
  static l_KYTDlgFloatingFrame* Make(CWnd* parent, bool noSystemMenu);
  /// A client rectangle grown to the frame's outer rectangle.
  static void CalcBorders(CRect& rect);
  /// Sizes the frame around its tool bar.
  void RecalcLayout(BOOL notify = TRUE) override;
  /// Moves the frame to a screen point; `keepVisible` then brings it onto the nearest monitor's work area.
  void SetPosition(CPoint point, bool keepVisible);

  l_KYTDlgDockBar& GetDockBar() { return _dockBar; }
  /// The tool bar that floats here, or null.
  l_KYTDlgToolBar* GetToolBar() const { return _dockBar.GetDockedControlBar(0); }

  /// Hides the frame at once and destroys it once the present message is handled.
  BOOL DestroyWindow() override;

 protected:
  l_KYTDlgFloatingFrame();
  /// Deletes the frame when it fails, as every window that owns itself does.
  BOOL CreateFrame(CWnd* parent, bool noSystemMenu);
  BOOL CreateDockBar();
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void PostNcDestroy() override { delete this; }

 private:
  bool IsBorderless() const;
  /// The main frame, which owns the popup father under which the frame lives.
  void ActivateMainFrame() const;
  UINT ResizeZone(CPoint screenPoint) const;
  /// A button pressed in a child: the right one opens the bar's contextual menu, the left one may raise the frame.
  void OnChildPressed(UINT event, CPoint point);
  /// The messages of the frame's own life and of its bar: closing, help, limits, showing. Empty for the others.
  std::optional<LRESULT> OnBarMessage(UINT message, WPARAM wParam, LPARAM lParam);
  /// The messages of the frame's borders and caption. Empty for the others, and where the default look is kept.
  std::optional<LRESULT> OnLookMessage(UINT message, WPARAM wParam, LPARAM lParam);
  /// Dragging, resizing and docking by the caption and edges, and buttons pressed in a child. Empty for the others.
  std::optional<LRESULT> OnPointerMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void PaintBorders();
  /// Paints the caption active or inactive; a borderless frame has none.
  void PaintCaption(bool active);

  l_KYTDlgDockBar _dockBar{1};
};
