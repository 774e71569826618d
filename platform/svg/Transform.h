#pragma once

#include <numbers>
#include <optional>
#include <string_view>

#include "platform/GdiPlus.h"

namespace wexlorn::svg {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The affine map (x, y) to (ax + cy + e, bx + dy + f).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Transform Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Transform Scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  static Transform Rotation(float degrees);

  /// Reads a transform list. A malformed one changes nothing.
  static Transform Parse(std::string_view list);

  /// Puts `viewBox` into a viewport at the origin, as a "preserveAspectRatio" value asks.
  static Transform Fitting(const Gdiplus::RectF& viewBox, const Gdiplus::SizeF& viewport, std::string_view aspect);

  /// The map that applies `inner` first.
  Transform operator*(const Transform& inner) const;
  Gdiplus::PointF operator()(const Gdiplus::PointF& p) const { return {a * p.X + c * p.Y + e, b * p.X + d * p.Y + f}; }
  std::optional<Transform> Inverse() const;
};

}  // namespace wexlorn::svg
