#pragma once

#include <string_view>

#include "platform/GdiPlus.h"
#include "platform/svg/Element.h"
#include "platform/svg/Values.h"

namespace wexlorn::svg {

struct Paint {
  /// "none", a colour, or "url(#id)" and perhaps a colour to fall back on.
  std::string_view value;
  float opacity = 1;
};

/// The properties that an element hands down to its children.
struct Style {
  Paint fill{"black"};
  Paint stroke{"none"};
  Colour currentColour;
  Gdiplus::FillMode fillRule = Gdiplus::FillModeWinding;
  float strokeWidth = 1;
  float miterLimit = 4;
  Gdiplus::LineCap cap = Gdiplus::LineCapFlat;
  Gdiplus::LineJoin join = Gdiplus::LineJoinMiterClipped;
  bool visible = true;

  /// Takes over what the element says; values that make no sense stay inherited.
  void Apply(const Element& element, const Gdiplus::SizeF& viewport);
};

}  // namespace wexlorn::svg
