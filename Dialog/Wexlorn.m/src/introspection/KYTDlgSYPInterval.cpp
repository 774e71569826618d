#include "wexlorn/introspection/KYTDlgSYPInterval.h"

#include <algorithm>
#include <climits>
#include <cmath>

WEXLORN_DEFINE_CLASS(KYTDlgSYPInterval, KYTBaseUnknown)

namespace {

/// Toward zero, as a plain conversion does within the range of an int; beyond it, where the conversion is undefined,
/// the nearest end, and 0 for what is no number.
int Truncate(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace

DPOS KYTDlgSYPInterval::ExportInteger() const {
  return {Truncate(_begin), Truncate(_end)};
}

void KYTDlgSYPInterval::ImportInteger(const DPOS& bounds) {
  _begin = bounds.x;
  _end = bounds.y;
}
