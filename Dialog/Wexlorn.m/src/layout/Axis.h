#pragma once

#include <algorithm>
#include <climits>

#include "wexlorn/core/Geometry.h"
#include "wexlorn/layout/Attachment.h"

namespace wexlorn {

/// The members of a rectangle that lie in one direction.
struct Axis {
  int DRECT::* start;
  int DRECT::* size;
};

/// The direction in which a tab of that orientation moves.
constexpr Axis Across(Orientation tab) {
  return tab == Vertical ? Axis{&DRECT::x, &DRECT::dx} : Axis{&DRECT::y, &DRECT::dy};
}

/// The direction in which it stacks its children.
constexpr Axis Along(Orientation tab) {
  return Across(Perpendicular(tab));
}

/// Adds a half and truncates, which is how the whole engine rounds.
constexpr int RoundHalfUp(double value) {
  return static_cast<int>(std::clamp<double>(value + 0.5, INT_MIN, INT_MAX));
}

/// What a pane keeps beyond its minimum size.
inline constexpr int kMinimumSlack = 10;

}  // namespace wexlorn
