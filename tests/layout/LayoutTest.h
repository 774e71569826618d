/*
 * Gives the layout tests their common includes and prints rectangles readably in failure messages.
 */
#pragma once

#include <ostream>

#include "tests/support/ApplicationTest.h"
#include "tests/support/LayoutProbes.h"
#include "tests/support/Rig.h"

inline void PrintTo(const DRECT& rect, std::ostream* out) {
  *out << rect.dx << "x" << rect.dy << " at " << rect.x << "," << rect.y;
}
