#pragma once

// Between the 96-DPI units of the public geometry and the device pixels of the letters.

#include "wexlorn/core/Geometry.h"

namespace wexlorn {

/// Whether the plain public operations count in device pixels, which they do when automatic scaling is off.
bool IsPublicGeometryInPixels();

/// Multiplies by the display scale, and rounds up.
int ToPixels(int units);
DPOS ToPixels(DPOS units);
DRECT ToPixels(const DRECT& units);

/// Divides by the display scale, and truncates toward zero.
int ToUnits(int pixels);
DPOS ToUnits(DPOS pixels);
DRECT ToUnits(const DRECT& pixels);

}  // namespace wexlorn
