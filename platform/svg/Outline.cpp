#include "platform/svg/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string_view>

#include "platform/svg/PathData.h"
#include "platform/svg/Scanner.h"
#include "platform/svg/Transform.h"
#include "platform/svg/Values.h"

namespace wexlorn::svg {
namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kMaxLinesPerCurve = 48;

/// The point at `angle` on the unit circle, moved along its tangent.
PointF OnUnitCircle(float angle, float along = 0) {
  return {std::cos(angle) - along * std::sin(angle), std::sin(angle) + along * std::cos(angle)};
}

PointF OnCurve(const PointF* p, float t) {
  const auto mix = [t](const PointF& a, const PointF& b) {
    return PointF(std::lerp(a.X, b.X, t), std::lerp(a.Y, b.Y, t));
  };
  const PointF middle = mix(p[1], p[2]);
  return mix(mix(mix(p[0], p[1]), middle), mix(middle, mix(p[2], p[3])));
}

int LinesForCurve(const PointF* p, float tolerance) {
  const auto bend = [](const PointF* q) {
    return std::hypot(q[0].X - 2 * q[1].X + q[2].X, q[0].Y - 2 * q[1].Y + q[2].Y);
  };
  const float lines = std::sqrt(std::max(bend(p), bend(p + 1)) / tolerance);
  return static_cast<int>(std::fmin(lines, kMaxLinesPerCurve)) + 1;
}

void AddRoundedBox(Outline& outline, const RectF& box, SizeF radii) {
  if (box.Width <= 0 || box.Height <= 0) return;
  radii = {std::min(radii.Width, box.Width / 2), std::min(radii.Height, box.Height / 2)};
  if (radii.Width <= 0 || radii.Height <= 0) radii = {};
  const auto side = [&](const PointF& end, const PointF& afterCorner) {
    if (!outline.Position().Equals(end)) outline.LineTo(end);
    outline.ArcTo(radii, 0, false, true, afterCorner);
  };
  const float left = box.X + radii.Width;
  const float right = box.GetRight() - radii.Width;
  const float top = box.Y + radii.Height;
  const float bottom = box.GetBottom() - radii.Height;
  outline.MoveTo({left, box.Y});
  side({right, box.Y}, {box.GetRight(), top});
  side({box.GetRight(), bottom}, {right, box.GetBottom()});
  side({left, box.GetBottom()}, {box.X, bottom});
  side({box.X, top}, {left, box.Y});
  outline.Close();
}

void AddEllipse(Outline& outline, const PointF& centre, const SizeF& radii) {
  if (radii.Width <= 0 || radii.Height <= 0) return;
  const PointF reach(radii.Width, 0);
  outline.MoveTo(centre + reach);
  outline.ArcTo(radii, 0, false, true, centre - reach);
  outline.ArcTo(radii, 0, false, true, centre + reach);
  outline.Close();
}

void AddPoints(Outline& outline, std::string_view points) {
  Scanner scanner(points);
  std::array<float, 2> point{};
  if (scanner.Fill(point)) outline.MoveTo({point[0], point[1]});
  while (scanner.Fill(point)) outline.LineTo({point[0], point[1]});
}

}  // namespace

Outline Outline::Of(const Element& shape, const SizeF& viewport) {
  const auto x = [&](std::string_view name, float absent = 0) {
    return ParseLength(shape[name], viewport.Width).value_or(absent);
  };
  const auto y = [&](std::string_view name, float absent = 0) {
    return ParseLength(shape[name], viewport.Height).value_or(absent);
  };
  const SizeF radii(x("rx", y("ry")), y("ry", x("rx")));
  Outline outline;
  if (shape.name == "path") {
    AddPathData(outline, shape["d"]);
  } else if (shape.name == "rect") {
    AddRoundedBox(outline, {x("x"), y("y"), x("width"), y("height")}, radii);
  } else if (shape.name == "circle") {
    const float radius = ParseLength(shape["r"], Diagonal(viewport)).value_or(0);
    AddEllipse(outline, {x("cx"), y("cy")}, {radius, radius});
  } else if (shape.name == "ellipse") {
    AddEllipse(outline, {x("cx"), y("cy")}, radii);
  } else if (shape.name == "line") {
    outline.MoveTo({x("x1"), y("y1")});
    outline.LineTo({x("x2"), y("y2")});
  } else if (shape.name == "polyline" || shape.name == "polygon") {
    AddPoints(outline, shape["points"]);
    if (shape.name == "polygon") outline.Close();
  }
  return outline;
}

void Outline::MoveTo(const PointF& point) {
  _start = _position = point;
  _inFigure = false;
}

void Outline::LineTo(const PointF& end) {
  Add(end, Gdiplus::PathPointTypeLine);
}

void Outline::CurveTo(const PointF& first, const PointF& second, const PointF& end) {
  for (const PointF& point : {first, second, end}) Add(point, Gdiplus::PathPointTypeBezier);
}

void Outline::ArcTo(const SizeF& radii, float degrees, bool large, bool clockwise, const PointF& end) {
  if (_position.Equals(end)) return;
  // Seen through this map's inverse, the ellipse is a unit circle and the chord's middle is the origin.
  Transform ellipse = Transform::Translation((_position.X + end.X) / 2, (_position.Y + end.Y) / 2) *
                      Transform::Rotation(degrees) * Transform::Scaling(std::abs(radii.Width), std::abs(radii.Height));
  const std::optional<Transform> toCircle = ellipse.Inverse();
  PointF from = toCircle ? (*toCircle)(_position) : PointF();
  const float halfChord = std::hypot(from.X, from.Y);
  if (!std::isnormal(halfChord)) {
    LineTo(end);
    return;
  }
  const float growth = std::max(halfChord, 1.0F);
  from = {from.X / growth, from.Y / growth};
  const float sine = std::min(halfChord, 1.0F);
  const float offset = (large == clockwise ? -1.0F : 1.0F) * std::sqrt(1 - sine * sine) / sine;
  const PointF centre(offset * from.Y, -offset * from.X);
  ellipse = ellipse * Transform::Scaling(growth, growth) * Transform::Translation(centre.X, centre.Y);

  const float sweep = large ? kTurn - 2 * std::asin(sine) : 2 * std::asin(sine);
  const int pieces = static_cast<int>(std::ceil(sweep / (kTurn / 4)));
  const float step = (clockwise ? sweep : -sweep) / static_cast<float>(pieces);
  const float handle = 4 * std::tan(step / 4) / 3;
  float angle = std::atan2(from.Y - centre.Y, from.X - centre.X);
  for (int piece = 1; piece <= pieces; ++piece, angle += step) {
    CurveTo(ellipse(OnUnitCircle(angle, handle)), ellipse(OnUnitCircle(angle + step, -handle)),
            piece == pieces ? end : ellipse(OnUnitCircle(angle + step)));
  }
}

void Outline::Close() {
  if (_inFigure) {
    // A closing line of no length would spoil the join at the start.
    const bool endsInLine =
        _types.back() == Gdiplus::PathPointTypeLine && _types.end()[-2] != Gdiplus::PathPointTypeStart;
    if (endsInLine && _position.Equals(_start)) {
      _points.pop_back();
      _types.pop_back();
    }
    _types.back() |= Gdiplus::PathPointTypeCloseSubpath;
  }
  MoveTo(_start);
}

Outline Outline::Flattened(float tolerance) const {
  Outline flat;
  for (std::size_t i = 0; i < _points.size(); ++i) {
    if (_types[i] == Gdiplus::PathPointTypeBezier) {
      const PointF* curve = &_points[i - 1];
      const int lines = LinesForCurve(curve, tolerance);
      for (int line = 1; line < lines; ++line)
        flat.LineTo(OnCurve(curve, static_cast<float>(line) / static_cast<float>(lines)));
      i += 2;
    }
    _types[i] == Gdiplus::PathPointTypeStart ? flat.MoveTo(_points[i]) : flat.LineTo(_points[i]);
    if (_types[i] & Gdiplus::PathPointTypeCloseSubpath) flat.Close();
  }
  return flat;
}

RectF Outline::Bounds() const {
  if (_points.empty()) return {};
  PointF low = _points.front();
  PointF high = low;
  for (const PointF& point : _points) {
    low = {std::min(low.X, point.X), std::min(low.Y, point.Y)};
    high = {std::max(high.X, point.X), std::max(high.Y, point.Y)};
  }
  return {low.X, low.Y, high.X - low.X, high.Y - low.Y};
}

void Outline::Add(const PointF& point, Gdiplus::PathPointType type) {
  if (!_inFigure) {
    _points.push_back(_start);
    _types.push_back(Gdiplus::PathPointTypeStart);
    _inFigure = true;
  }
  _points.push_back(point);
  _types.push_back(type);
  _position = point;
}

}  // namespace wexlorn::svg
