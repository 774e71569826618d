#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/bars/KYTDlgBar.h"

class KYTDlgSYPPoint;
class l_KYTDlgToolBar;

/// A row of commands of the main window. Made under the main window, it holds push and check buttons, combos, icon
/// boxes and boxes, and lies in one of the main window's dock bars: on top, below, at the left or at the right, as its
/// style or `SetDockState` says. A bar too long for its side hides its last items behind a chevron, until there is
/// room again. It comes back where it was in the next run of the application.
///
/// A docked bar shows at most 60 items; one that has more floats with 60 in each row, unless it is named "VIEW".
class WEXLORN_API KYTDlgToolBar : public KYTDlgBar {
  WEXLORN_DECLARE_WIDGET(KYTDlgToolBar);
  using Style = KYTDlgToolBarStyle;

  KYTDlgToolBar(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// `KYTDlgTlbDockOnTop`, `...OnBottom`, `...OnLeft`, `...OnRight` or `KYTDlgTlbUnDock`; answers the former state.
  /// The bar moves at the next update.
  unsigned long SetDockState(unsigned long state);
  unsigned long GetDockState() const;
  /// Docks a floating bar, or floats a docked one (`dock` 0).
  void Dock(short dock);
  /// 0 keeps the bar from being docked.
  void SetDockMode(short mode);
  short GetDockMode() const;
  /// Where the bar floats, on the screen.
  void SetFloatingPosition(int x, int y);
  void GetFloatingPosition(int& x, int& y) const;
  /// The columns of a floating bar; it floats from then on.
  void SetNumIconPerRow(int count);
  int GetNumIconPerRow() const;
  /// Adds the style's bits to the bar's.
  void SetStyle(const Style& style);
  /// Forgets the saved place, and goes back to the one that the style gives.
  void CleanSettings();
  /// Blinks a frame around the docked bar, so that the user finds it.
  void Highlight();

  /// While set, no bar can be dragged, floated, docked by a double click, or have its saved place reset.
  static void LockToolBars(short locked);
  static short ToolBarsAreLocked();

  /// Sent when the bar's dock state changes.
  KYTDlgWindDockNotification* GetWindDockNotification() const;
  /// Sent on a press of the middle button on the bar.
  KYTDlgToolBarMButtonNotification* GetToolBarMButtonNotification() const;
  /// Sent when the user closes a floating bar; the application decides what follows.
  KYTDlgWindCloseNotification* GetWindCloseNotification() const;

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgToolBar();
  KYTDlgSYPPoint* GetSYPFloatingPosition() const;
  void SetSYPFloatingPosition(KYTDlgSYPPoint* point);
};

/// Operations on tool bars for privileged callers.
class WEXLORN_API KYTDlgToolBarProtected {
 public:
  /// Shows the bar, and with the view enhancement floats it when it lies outside its dock bar.
  static void ForceVisibility(KYTDlgToolBar* bar);
  /// Whether the bar shows, and enough of it lies in its dock bar.
  static bool IsActuallyVisible(KYTDlgToolBar* bar);
};

/// Has the bar float as a column.
WEXLORN_API void ForceToolBarVerticalState(KYTDlgToolBar* bar);
