/*
 * Parses, combines and inverts affine maps. Parse reads one operation after another and multiplies
 * it onto the right of the result, and the other maps are built from the same product, whose right
 * factor acts first.
 */
#include "platform/svg/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/svg/Scanner.h"

namespace wexlorn::svg {
namespace {

std::optional<Transform> Operation(std::string_view name, const std::vector<float>& v) {
  const auto is = [&](std::string_view wanted, std::size_t count) { return name == wanted && v.size() == count; };
  if (is("matrix", 6)) return Transform{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (is("translate", 1)) return Transform::Translation(v[0], 0);
  if (is("translate", 2)) return Transform::Translation(v[0], v[1]);
  // With one number, front and back are the same element, so both axes scale alike.
  if (is("scale", 1) || is("scale", 2)) return Transform::Scaling(v.front(), v.back());
  if (is("rotate", 1)) return Transform::Rotation(v[0]);
  if (is("rotate", 3)) {
    // The centre is moved to the origin, turned about and moved back: "rotate(90 10 10)" takes
    // (10, 0) to (0, -10), then (10, 0), then (20, 10).
    return Transform::Translation(v[1], v[2]) * Transform::Rotation(v[0]) * Transform::Translation(-v[1], -v[2]);
  }
  if (is("skewX", 1)) return Transform{.c = std::tan(v[0] * kRadiansPerDegree)};
  if (is("skewY", 1)) return Transform{.b = std::tan(v[0] * kRadiansPerDegree)};
  return std::nullopt;
}

}  // namespace

Transform Transform::Rotation(float degrees) {
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Transform Transform::Parse(std::string_view list) {
  Transform whole;
  for (Scanner scanner(list); !scanner.Rest().empty();) {
    const std::string_view name = Trimmed(scanner.Rest().substr(0, scanner.Rest().find('(')));
    // Without a bracket the name is all of the remaining text, and taking "(" fails.
    if (!scanner.Take(name) || !scanner.Take("(")) return {};
    std::vector<float> arguments;
    while (const std::optional<float> number = scanner.Number()) arguments.push_back(*number);
    const std::optional<Transform> operation = Operation(name, arguments);
    if (!operation || !scanner.Take(")")) return {};
    // The last operation in the list reaches a point first: "translate(10) scale(2)" takes x = 3
    // to 6, then 16.
    whole = whole * *operation;
  }
  return whole;
}

Transform Transform::Fitting(const Gdiplus::RectF& viewBox, const Gdiplus::SizeF& viewport, std::string_view aspect) {
  const auto says = [&](std::string_view word) { return aspect.find(word) != std::string_view::npos; };
  const auto share = [&](std::string_view min, std::string_view max) {
    if (says(min)) return 0.0F;
    return says(max) ? 1.0F : 0.5F;
  };
  float x = viewport.Width / viewBox.Width;
  float y = viewport.Height / viewBox.Height;
  // The smaller scale shows the whole box, the larger one covers the viewport. A 10 by 20 box in
  // 40 by 40 has scales 4 and 2; with 2 it is 20 wide, and half of the 20 left over puts it at x =
  // 10.
  if (!says("none")) x = y = says("slice") ? std::max(x, y) : std::min(x, y);
  return Translation((viewport.Width - viewBox.Width * x) * share("xMin", "xMax"),
                     (viewport.Height - viewBox.Height * y) * share("YMin", "YMax")) *
         Scaling(x, y) * Translation(-viewBox.X, -viewBox.Y);
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner offset must pass through the full outer map, which adds the outer offset too.
  const Gdiplus::PointF origin = (*this)({inner.e, inner.f});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.X,
          origin.Y};
}

std::optional<Transform> Transform::Inverse() const {
  const float determinant = a * d - b * c;
  // Rejects zero and subnormal determinants as well as infinity and NaN, so the divisions below
  // stay meaningful.
  if (!std::isnormal(determinant)) return std::nullopt;
  return Transform{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0} * Translation(-e, -f);
}

}  // namespace wexlorn::svg
