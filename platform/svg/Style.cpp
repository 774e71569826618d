/*
 * Merges an element's attributes into the style inherited from its parent, which the caller has
 * copied beforehand. Words or numbers that do not fit leave the inherited value alone.
 */
#include "platform/svg/Style.h"

#include <initializer_list>
#include <utility>

namespace wexlorn::svg {
namespace {

template <class Value>
void Choose(Value& value, std::string_view word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
  for (const auto& [name, choice] : choices) {
    if (name == word) value = choice;
  }
}

void ApplyPaint(Paint& paint, std::string_view value, std::string_view opacity) {
  // Parsing only tests the value here. The text itself is kept, so "currentColor" is resolved when
  // a shape is filled, with the colour in force there; the viewed text must outlive the style.
  if (value == "none" || value.starts_with("url(") || ParseColour(value, {})) paint.value = value;
  paint.opacity = ParseFraction(opacity).value_or(paint.opacity);
}

}  // namespace

void Style::Apply(const Element& element, const Gdiplus::SizeF& viewport) {
  using namespace Gdiplus;
  ApplyPaint(fill, element["fill"], element["fill-opacity"]);
  ApplyPaint(stroke, element["stroke"], element["stroke-opacity"]);
  currentColour = ParseColour(element["color"], currentColour).value_or(currentColour);
  // A zero width is accepted and means no stroke when the shape is drawn.
  if (const auto width = ParseLength(element["stroke-width"], Diagonal(viewport)); width && *width >= 0)
    strokeWidth = *width;
  if (const auto limit = ParseLength(element["stroke-miterlimit"], 0); limit && *limit >= 1) miterLimit = *limit;
  Choose(fillRule, element["fill-rule"], {{"nonzero", FillModeWinding}, {"evenodd", FillModeAlternate}});
  Choose(cap, element["stroke-linecap"], {{"butt", LineCapFlat}, {"round", LineCapRound}, {"square", LineCapSquare}});
  Choose(join, element["stroke-linejoin"],
         {{"miter", LineJoinMiterClipped}, {"round", LineJoinRound}, {"bevel", LineJoinBevel}});
  Choose(visible, element["visibility"], {{"visible", true}, {"hidden", false}, {"collapse", false}});
}

}  // namespace wexlorn::svg
