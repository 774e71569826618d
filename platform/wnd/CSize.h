#pragma once

#include "platform/Win32.h"

/// A SIZE with constructors and arithmetic.
struct CSize : SIZE {
  constexpr CSize() : SIZE{} {}
  constexpr CSize(int width, int height) : SIZE{width, height} {}
  constexpr CSize(SIZE size) : SIZE(size) {}

  constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
  constexpr CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
  constexpr CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
};
