#include "core/Scaling.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"

namespace wexlorn {
namespace {

int Truncate(double value) {
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace

bool IsPublicGeometryInPixels() {
  return !KYTDlgHighDPISettings::HighDPIAutomaticScaling();
}

int ToPixels(int units) {
  return Truncate(std::ceil(units * l_KYTInteractiveApplication::GetDPIScaleRatio()));
}

DPOS ToPixels(DPOS units) {
  return {ToPixels(units.x), ToPixels(units.y)};
}

DRECT ToPixels(const DRECT& units) {
  return {ToPixels(units.x), ToPixels(units.y), ToPixels(units.dx), ToPixels(units.dy)};
}

int ToUnits(int pixels) {
  return Truncate(pixels / l_KYTInteractiveApplication::GetDPIScaleRatio());
}

DPOS ToUnits(DPOS pixels) {
  return {ToUnits(pixels.x), ToUnits(pixels.y)};
}

DRECT ToUnits(const DRECT& pixels) {
  return {ToUnits(pixels.x), ToUnits(pixels.y), ToUnits(pixels.dx), ToUnits(pixels.dy)};
}

}  // namespace wexlorn
