#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"

/// A bar of the common controls' status class along the bottom of its parent, with one pane that stretches. Its owner
/// places it: the window neither aligns nor sizes itself to its parent.
class WEXLORN_PLATFORM_API CStatusBar : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CStatusBar, CWnd)

  /// The bar styles, in the low word of the style that `Create` takes.
  static constexpr DWORD kBorderTop = 0x200;
  static constexpr DWORD kAlignBottom = 0x8000;
  static constexpr DWORD kBarStyles = 0xFFFF;

  /// Registers the class first, once for the process. The high word of `style` holds the window styles.
  BOOL Create(CWnd* parent, DWORD style, UINT id);
  DWORD GetBarStyle() const { return _barStyle; }

  /// Gives the bar `count` panes, of which the last stretches.
  void SetIndicators(int count);
  /// Lays the panes out again across the present width.
  void UpdateAllPanes();

  /// The height that the owner gives the bar at least.
  void SetMinHeight(int height);
  int GetMinHeight() const { return _minHeight; }

 private:
  DWORD _barStyle = 0;
  int _paneCount = 1;
  int _minHeight = 0;
};
