#pragma once

#include <optional>
#include <string_view>

#include "platform/GdiPlus.h"

namespace wexlorn::svg {

/// Channels from 0 to 1, not premultiplied.
struct Colour {
  float red = 0, green = 0, blue = 0, alpha = 1;
};

/// A name, "#" and 3, 4, 6 or 8 digits, "rgb(...)" or "rgba(...)"; "currentColor" gives `current`.
std::optional<Colour> ParseColour(std::string_view text, const Colour& current);

/// A length in user units. A percentage is a share of `whole`.
std::optional<float> ParseLength(std::string_view text, float whole);

/// A number or a percentage, brought between 0 and 1.
std::optional<float> ParseFraction(std::string_view text);

/// Nothing unless the box has an area.
std::optional<Gdiplus::RectF> ParseViewBox(std::string_view text);

/// What a percentage refers to when it is neither a width nor a height.
float Diagonal(const Gdiplus::SizeF& viewport);

}  // namespace wexlorn::svg
