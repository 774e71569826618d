#pragma once

#include "platform/Win32.h"
#include "platform/wnd/CSize.h"

/// A POINT with constructors and arithmetic.
struct CPoint : POINT {
  constexpr CPoint() : POINT{} {}
  constexpr CPoint(int left, int top) : POINT{left, top} {}
  constexpr CPoint(POINT point) : POINT(point) {}
  /// Unpacks the two signed 16-bit coordinates of a mouse message.
  constexpr explicit CPoint(LPARAM packed)
      : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))} {}

  constexpr void Offset(int dx, int dy) { *this = *this + CSize(dx, dy); }

  constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
  constexpr CPoint operator+(SIZE offset) const { return CPoint(x + offset.cx, y + offset.cy); }
  constexpr CPoint operator-(SIZE offset) const { return CPoint(x - offset.cx, y - offset.cy); }
  constexpr CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
};
