#pragma once

#include <utility>

#include "platform/Win32.h"

namespace wexlorn::test {

/// A place on the screen, where the mouse goes or a pixel is read.
class Place {
 public:
  /// The middle of a window's client area.
  Place(HWND window);

  /// A point in a window's client coordinates, or in the screen's if `window` is null.
  Place(HWND window, POINT point);
  /// The same in a widget's native window.
  template <class Widget>
    requires requires(const Widget& widget) { widget.GetWindowHandle(); }
  Place(const Widget& widget, auto... point) : Place(static_cast<HWND>(widget.GetWindowHandle()), point...) {}

  POINT OnScreen() const { return _point; }

 private:
  POINT _point;
};

/// The colour that the user sees at `place`, once pending painting is done.
COLORREF PixelAt(const Place& place);

/// The columns of a window's client area in which the user sees dark ink (text, lines), from the first to the one after
/// the last; (width, 0) when there is none.
std::pair<int, int> ColumnsOfInk(HWND window);

/// How many GDI objects are alive. Compare two counts to find a leak, after a first round that fills caches.
int LiveGdiObjects();

}  // namespace wexlorn::test
