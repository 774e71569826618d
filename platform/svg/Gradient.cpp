#include "platform/svg/Gradient.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

namespace wexlorn::svg {
namespace {

using Gdiplus::PointF;

constexpr std::size_t kMaxTemplates = 8;
constexpr std::size_t kMaxStops = 256;
/// As a share of the radius. A focus on the circle itself would leave half the plane without a colour.
constexpr float kFarthestFocus = 0.99F;

float Dot(const PointF& a, const PointF& b) {
  return a.X * b.X + a.Y * b.Y;
}

/// The gradient, then those from which it takes what it does not say itself.
std::vector<const Element*> Templates(const Element& gradient, const References& references) {
  std::vector<const Element*> chain;
  for (const Element* next = &gradient; next && Gradient::Is(*next) && chain.size() < kMaxTemplates;
       next = references.Find((*next)["href"])) {
    chain.push_back(next);
  }
  return chain;
}

}  // namespace

bool Gradient::Is(const Element& element) {
  return element.name == "linearGradient" || element.name == "radialGradient";
}

Gradient::Gradient(const Element& element, const References& references, const Gdiplus::RectF& bounds,
                   const Gdiplus::SizeF& viewport, const Transform& toPixels)
    : _radial(element.name == "radialGradient") {
  const std::vector<const Element*> chain = Templates(element, references);
  const auto value = [&](std::string_view name) {
    const auto owner = std::ranges::find_if(chain, [&](const Element* link) { return !(*link)[name].empty(); });
    return owner == chain.end() ? std::string_view() : (**owner)[name];
  };
  const bool userSpace = value("gradientUnits") == "userSpaceOnUse";
  const Transform units = userSpace ? Transform() : Transform{bounds.Width, 0, 0, bounds.Height, bounds.X, bounds.Y};
  const std::optional<Transform> fromPixels =
      (toPixels * units * Transform::Parse(value("gradientTransform"))).Inverse();
  if (!fromPixels) return;
  _fromPixels = *fromPixels;

  for (const Element* link : chain) {
    if (_stops.empty()) ReadStops(*link);
  }
  if (value("spreadMethod") == "reflect") _spread = Spread::Reflect;
  if (value("spreadMethod") == "repeat") _spread = Spread::Repeat;

  const Gdiplus::SizeF whole = userSpace ? viewport : Gdiplus::SizeF(1, 1);
  const auto point = [&](std::string_view x, std::string_view y, const PointF& absent) {
    return PointF(ParseLength(value(x), whole.Width).value_or(absent.X),
                  ParseLength(value(y), whole.Height).value_or(absent.Y));
  };
  if (!_radial) {
    _origin = point("x1", "y1", {});
    _axis = point("x2", "y2", {whole.Width, 0}) - _origin;
    return;
  }
  const PointF centre = point("cx", "cy", {whole.Width / 2, whole.Height / 2});
  _radius = ParseLength(value("r"), Diagonal(whole)).value_or(Diagonal(whole) / 2);
  _axis = centre - point("fx", "fy", centre);
  const float excess = std::hypot(_axis.X, _axis.Y) / (_radius * kFarthestFocus);
  if (excess > 1) _axis = {_axis.X / excess, _axis.Y / excess};
  _origin = centre - _axis;
}

Colour Gradient::At(const PointF& pixel) const {
  if (_stops.empty()) return {.alpha = 0};
  const float progress = Folded(Progress(_fromPixels(pixel)));
  if (!std::isfinite(progress) || progress >= _stops.back().offset) return _stops.back().colour;
  const auto to = std::ranges::upper_bound(_stops, progress, {}, &Stop::offset);
  if (to == _stops.begin()) return to->colour;
  const Stop& from = to[-1];
  const float share = (progress - from.offset) / (to->offset - from.offset);
  const auto mix = [&](float Colour::* channel) { return std::lerp(from.colour.*channel, to->colour.*channel, share); };
  return {mix(&Colour::red), mix(&Colour::green), mix(&Colour::blue), mix(&Colour::alpha)};
}

void Gradient::ReadStops(const Element& parent) {
  for (const Element& stop : std::span(parent.children).first(std::min(parent.children.size(), kMaxStops))) {
    if (stop.name != "stop") continue;
    const Colour current = ParseColour(stop["color"], {}).value_or(ParseColour(parent["color"], {}).value_or(Colour()));
    Colour colour = ParseColour(stop["stop-color"], current).value_or(Colour());
    colour.alpha *= ParseFraction(stop["stop-opacity"]).value_or(1);
    const float offset = ParseFraction(stop["offset"]).value_or(0);
    _stops.push_back({_stops.empty() ? offset : std::max(offset, _stops.back().offset), colour});
  }
}

float Gradient::Progress(const PointF& point) const {
  const PointF ray = point - _origin;
  const float along = Dot(ray, _axis);
  if (!_radial) return along / Dot(_axis, _axis);
  // Solves |ray - t axis| = t radius: the circle that has grown from the focus as far as the point.
  const float room = _radius * _radius - Dot(_axis, _axis);
  return (std::sqrt(along * along + room * Dot(ray, ray)) - along) / room;
}

float Gradient::Folded(float progress) const {
  if (_spread == Spread::Repeat) return progress - std::floor(progress);
  if (_spread == Spread::Reflect) return std::abs(std::remainder(progress, 2.0F));
  return progress;
}

}  // namespace wexlorn::svg
