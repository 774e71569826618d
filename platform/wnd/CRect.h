#pragma once

#include <algorithm>

#include "platform/Win32.h"
#include "platform/wnd/CPoint.h"
#include "platform/wnd/CSize.h"

/// A RECT with constructors and arithmetic. The right and bottom edges lie outside it.
struct CRect : RECT {
  constexpr CRect() : RECT{} {}
  constexpr CRect(int leftEdge, int topEdge, int rightEdge, int bottomEdge)
      : RECT{leftEdge, topEdge, rightEdge, bottomEdge} {}
  constexpr CRect(const RECT& rect) : RECT(rect) {}
  constexpr CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr CSize Size() const { return CSize(Width(), Height()); }
  constexpr CPoint TopLeft() const { return CPoint(left, top); }
  constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
  constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  constexpr bool PtInRect(POINT point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  constexpr void OffsetRect(int dx, int dy) { *this = CRect(left + dx, top + dy, right + dx, bottom + dy); }
  constexpr void InflateRect(int dx, int dy) { *this = CRect(left - dx, top - dy, right + dx, bottom + dy); }
  constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }

  constexpr bool operator==(const CRect& other) const {
    return TopLeft() == other.TopLeft() && BottomRight() == other.BottomRight();
  }

  /// The intersection; all zero when the two do not overlap.
  constexpr CRect operator&(const CRect& other) const {
    const CRect common(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                       std::min(bottom, other.bottom));
    return common.IsRectEmpty() ? CRect() : common;
  }

  /// The smallest rectangle that holds both; an empty one adds nothing.
  constexpr CRect operator|(const CRect& other) const {
    if (other.IsRectEmpty()) return *this;
    if (IsRectEmpty()) return other;
    return CRect(std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                 std::max(bottom, other.bottom));
  }
};
