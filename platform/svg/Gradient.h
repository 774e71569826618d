#pragma once

#include <string_view>
#include <vector>

#include "platform/GdiPlus.h"
#include "platform/svg/Element.h"
#include "platform/svg/References.h"
#include "platform/svg/Transform.h"
#include "platform/svg/Values.h"

namespace wexlorn::svg {

/// A linear or radial gradient laid over one shape. The brushes of GDI+ can neither pad nor repeat around a focus.
class Gradient {
 public:
  static bool Is(const Element& element);

  /// `bounds` is the shape's box in user units, which `toPixels` maps to the canvas.
  Gradient(const Element& element, const References& references, const Gdiplus::RectF& bounds,
           const Gdiplus::SizeF& viewport, const Transform& toPixels);

  Colour At(const Gdiplus::PointF& pixel) const;

 private:
  struct Stop {
    float offset;
    Colour colour;
  };
  enum class Spread { Pad, Reflect, Repeat };

  void ReadStops(const Element& parent);
  float Progress(const Gdiplus::PointF& point) const;
  float Folded(float progress) const;

  std::vector<Stop> _stops;
  Spread _spread = Spread::Pad;
  Transform _fromPixels;
  bool _radial;
  /// Where the first colour lies: the start of the line, or the focus.
  Gdiplus::PointF _origin;
  /// From there to the end of the line, or to the centre.
  Gdiplus::PointF _axis;
  float _radius = 0;
};

}  // namespace wexlorn::svg
