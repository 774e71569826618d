/*
 * Converts attribute text into colours, lengths, fractions and view boxes. Numbers come from a
 * Scanner, so blanks and commas before them are skipped alike everywhere. A colour is tried as a
 * keyword, then as hex digits, then as an rgb function, and finally by name; its channels end up
 * between 0 and 1 whichever way it was written. Text that cannot be read gives an empty optional
 * rather than a default, which leaves the choice of an inherited or initial value to the caller.
 */
#include "platform/svg/Values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>

#include "platform/svg/Scanner.h"

namespace wexlorn::svg {
namespace {

// Shared by names, hex digits and plain numbers in rgb(), so that the same colour gives the same
// channels in each notation.
constexpr float kChannelMax = 255;
constexpr float kPercent = 100;
// Lengths are in user units, of which an inch has 96. The physical units below derive from this
// one, so changing it rescales them together.
constexpr float kInch = 96;
// Font-relative units use this fixed size. ParseLength gets no style, so a "font-size" on an
// element has no influence on its "em" lengths.
constexpr float kFontSize = 16;

// Each unit with its size in user units: "2in" is 192, "72pt" is 96, "1pc" is 16 and "1ex" is 8.
// The empty unit stands for a bare number and needs its own entry, since the lookup demands an
// exact match. Percent is absent because its size depends on the caller.
constexpr std::pair<std::string_view, float> kUnits[] = {{"", 1},
                                                         {"px", 1},
                                                         {"in", kInch},
                                                         {"cm", kInch / 2.54F},
                                                         {"mm", kInch / 25.4F},
                                                         {"pt", kInch / 72},
                                                         {"pc", kInch / 6},
                                                         {"em", kFontSize},
                                                         {"ex", kFontSize / 2}};

// Names in lower case with their channels packed as 0xRRGGBB. The search compares exactly, so a
// name added with a capital would never be found. It runs from front to back and does not rely on
// the alphabetical order; spellings with "gray" and "grey" are separate entries.
constexpr std::pair<std::string_view, uint32_t> kNamedColours[] = {{"aliceblue", 0xF0F8FF},
                                                                   {"antiquewhite", 0xFAEBD7},
                                                                   {"aqua", 0x00FFFF},
                                                                   {"aquamarine", 0x7FFFD4},
                                                                   {"azure", 0xF0FFFF},
                                                                   {"beige", 0xF5F5DC},
                                                                   {"bisque", 0xFFE4C4},
                                                                   {"black", 0x000000},
                                                                   {"blanchedalmond", 0xFFEBCD},
                                                                   {"blue", 0x0000FF},
                                                                   {"blueviolet", 0x8A2BE2},
                                                                   {"brown", 0xA52A2A},
                                                                   {"burlywood", 0xDEB887},
                                                                   {"cadetblue", 0x5F9EA0},
                                                                   {"chartreuse", 0x7FFF00},
                                                                   {"chocolate", 0xD2691E},
                                                                   {"coral", 0xFF7F50},
                                                                   {"cornflowerblue", 0x6495ED},
                                                                   {"cornsilk", 0xFFF8DC},
                                                                   {"crimson", 0xDC143C},
                                                                   {"cyan", 0x00FFFF},
                                                                   {"darkblue", 0x00008B},
                                                                   {"darkcyan", 0x008B8B},
                                                                   {"darkgoldenrod", 0xB8860B},
                                                                   {"darkgray", 0xA9A9A9},
                                                                   {"darkgreen", 0x006400},
                                                                   {"darkgrey", 0xA9A9A9},
                                                                   {"darkkhaki", 0xBDB76B},
                                                                   {"darkmagenta", 0x8B008B},
                                                                   {"darkolivegreen", 0x556B2F},
                                                                   {"darkorange", 0xFF8C00},
                                                                   {"darkorchid", 0x9932CC},
                                                                   {"darkred", 0x8B0000},
                                                                   {"darksalmon", 0xE9967A},
                                                                   {"darkseagreen", 0x8FBC8F},
                                                                   {"darkslateblue", 0x483D8B},
                                                                   {"darkslategray", 0x2F4F4F},
                                                                   {"darkslategrey", 0x2F4F4F},
                                                                   {"darkturquoise", 0x00CED1},
                                                                   {"darkviolet", 0x9400D3},
                                                                   {"deeppink", 0xFF1493},
                                                                   {"deepskyblue", 0x00BFFF},
                                                                   {"dimgray", 0x696969},
                                                                   {"dimgrey", 0x696969},
                                                                   {"dodgerblue", 0x1E90FF},
                                                                   {"firebrick", 0xB22222},
                                                                   {"floralwhite", 0xFFFAF0},
                                                                   {"forestgreen", 0x228B22},
                                                                   {"fuchsia", 0xFF00FF},
                                                                   {"gainsboro", 0xDCDCDC},
                                                                   {"ghostwhite", 0xF8F8FF},
                                                                   {"gold", 0xFFD700},
                                                                   {"goldenrod", 0xDAA520},
                                                                   {"gray", 0x808080},
                                                                   {"green", 0x008000},
                                                                   {"grey", 0x808080},
                                                                   {"honeydew", 0xF0FFF0},
                                                                   {"hotpink", 0xFF69B4},
                                                                   {"indianred", 0xCD5C5C},
                                                                   {"indigo", 0x4B0082},
                                                                   {"ivory", 0xFFFFF0},
                                                                   {"khaki", 0xF0E68C},
                                                                   {"lavender", 0xE6E6FA},
                                                                   {"lavenderblush", 0xFFF0F5},
                                                                   {"lawngreen", 0x7CFC00},
                                                                   {"lemonchiffon", 0xFFFACD},
                                                                   {"lightblue", 0xADD8E6},
                                                                   {"lightcoral", 0xF08080},
                                                                   {"lightcyan", 0xE0FFFF},
                                                                   {"lightgoldenrodyellow", 0xFAFAD2},
                                                                   {"lightgray", 0xD3D3D3},
                                                                   {"lightgreen", 0x90EE90},
                                                                   {"lightgrey", 0xD3D3D3},
                                                                   {"lightpink", 0xFFB6C1},
                                                                   {"lightsalmon", 0xFFA07A},
                                                                   {"lightseagreen", 0x20B2AA},
                                                                   {"lightskyblue", 0x87CEFA},
                                                                   {"lightslategray", 0x778899},
                                                                   {"lightslategrey", 0x778899},
                                                                   {"lightsteelblue", 0xB0C4DE},
                                                                   {"lightyellow", 0xFFFFE0},
                                                                   {"lime", 0x00FF00},
                                                                   {"limegreen", 0x32CD32},
                                                                   {"linen", 0xFAF0E6},
                                                                   {"magenta", 0xFF00FF},
                                                                   {"maroon", 0x800000},
                                                                   {"mediumaquamarine", 0x66CDAA},
                                                                   {"mediumblue", 0x0000CD},
                                                                   {"mediumorchid", 0xBA55D3},
                                                                   {"mediumpurple", 0x9370DB},
                                                                   {"mediumseagreen", 0x3CB371},
                                                                   {"mediumslateblue", 0x7B68EE},
                                                                   {"mediumspringgreen", 0x00FA9A},
                                                                   {"mediumturquoise", 0x48D1CC},
                                                                   {"mediumvioletred", 0xC71585},
                                                                   {"midnightblue", 0x191970},
                                                                   {"mintcream", 0xF5FFFA},
                                                                   {"mistyrose", 0xFFE4E1},
                                                                   {"moccasin", 0xFFE4B5},
                                                                   {"navajowhite", 0xFFDEAD},
                                                                   {"navy", 0x000080},
                                                                   {"none", 0x000000},
                                                                   {"oldlace", 0xFDF5E6},
                                                                   {"olive", 0x808000},
                                                                   {"olivedrab", 0x6B8E23},
                                                                   {"orange", 0xFFA500},
                                                                   {"orangered", 0xFF4500},
                                                                   {"orchid", 0xDA70D6},
                                                                   {"palegoldenrod", 0xEEE8AA},
                                                                   {"palegreen", 0x98FB98},
                                                                   {"paleturquoise", 0xAFEEEE},
                                                                   {"palevioletred", 0xDB7093},
                                                                   {"papayawhip", 0xFFEFD5},
                                                                   {"peachpuff", 0xFFDAB9},
                                                                   {"peru", 0xCD853F},
                                                                   {"pink", 0xFFC0CB},
                                                                   {"plum", 0xDDA0DD},
                                                                   {"powderblue", 0xB0E0E6},
                                                                   {"purple", 0x800080},
                                                                   {"rebeccapurple", 0x663399},
                                                                   {"red", 0xFF0000},
                                                                   {"rosybrown", 0xBC8F8F},
                                                                   {"royalblue", 0x4169E1},
                                                                   {"saddlebrown", 0x8B4513},
                                                                   {"salmon", 0xFA8072},
                                                                   {"sandybrown", 0xF4A460},
                                                                   {"seagreen", 0x2E8B57},
                                                                   {"seashell", 0xFFF5EE},
                                                                   {"sienna", 0xA0522D},
                                                                   {"silver", 0xC0C0C0},
                                                                   {"skyblue", 0x87CEEB},
                                                                   {"slateblue", 0x6A5ACD},
                                                                   {"slategray", 0x708090},
                                                                   {"slategrey", 0x708090},
                                                                   {"snow", 0xFFFAFA},
                                                                   {"springgreen", 0x00FF7F},
                                                                   {"steelblue", 0x4682B4},
                                                                   {"tan", 0xD2B48C},
                                                                   {"teal", 0x008080},
                                                                   {"thistle", 0xD8BFD8},
                                                                   {"tomato", 0xFF6347},
                                                                   {"transparent", 0x000000},
                                                                   {"turquoise", 0x40E0D0},
                                                                   {"violet", 0xEE82EE},
                                                                   {"wheat", 0xF5DEB3},
                                                                   {"white", 0xFFFFFF},
                                                                   {"whitesmoke", 0xF5F5F5},
                                                                   {"yellow", 0xFFFF00},
                                                                   {"yellowgreen", 0x9ACD32}};

// Expects the name in lower case, as ParseColour passes it. Alpha is not stored in the table and
// keeps the default of Colour.
std::optional<Colour> NamedColour(std::string_view name) {
  // The cast to eight bits drops the higher channels, so the callers need only shift. For coral,
  // 0xFF7F50, the shift by 8 gives 0xFF7F, of which 0x7F remains: 127 / 255, about 0.498.
  const auto channel = [](uint32_t bits) { return static_cast<float>(static_cast<uint8_t>(bits)) / kChannelMax; };
  for (const auto& [known, rgb] : kNamedColours) {
    if (known == name) return Colour{channel(rgb >> 16), channel(rgb >> 8), channel(rgb)};
  }
  return std::nullopt;
}

// Takes the digits after the "#". There may be 3, 4, 6 or 8 of them; the fourth channel, if
// present, is alpha.
std::optional<Colour> HexColour(std::string_view digits) {
  // Up to four digits mean one per channel, more mean two. "f80" has width 1 and count 3, "ff8800"
  // width 2 and count 3.
  const std::size_t width = digits.size() > 4 ? 2 : 1;
  const std::size_t count = digits.size() / width;
  // The remainder rules out 5 and 7 digits, the count rules out fewer than three and more than
  // eight. Passing this test also keeps the index into the four channels within bounds.
  if (digits.size() % width != 0 || count < 3 || count > 4) return std::nullopt;
  // Alpha starts at 1 so that a colour of three channels is opaque.
  std::array<float, 4> channels = {0, 0, 0, 1};
  for (std::size_t i = 0; i < count; ++i) {
    // The first and last digit of the channel. With width 1 both indexes are the same, which
    // doubles the digit: "f80" reads as ff, 88, 00, or 255, 136, 0. With width 2 and i = 1 they
    // are 2 and 3.
    const std::array<char, 2> pair = {digits[i * width], digits[(i + 1) * width - 1]};
    uint8_t value = 0;
    // Parsing must reach the end of the pair; a character that is no hex digit stops it early, in
    // either place. Two digits are at most 255, so the value cannot overflow its byte.
    if (std::from_chars(pair.begin(), pair.end(), value, 16).ptr != pair.end()) return std::nullopt;
    channels[i] = static_cast<float>(value) / kChannelMax;
  }
  return Colour{channels[0], channels[1], channels[2], channels[3]};
}

// Reads one number, or a percentage, as a part of `full`. On failure no number is taken, so an
// optional channel can simply be tried.
std::optional<float> TakeChannel(Scanner& scanner, float full) {
  const std::optional<float> number = scanner.Number();
  if (!number) return std::nullopt;
  // The percent sign decides the divisor and is taken along with the number, so the next channel
  // starts behind it. With a `full` of 255, both "127.5" and "50%" give 0.5. Values outside the
  // range are clamped, not refused: "300" becomes 1 and "-20" becomes 0.
  return std::clamp(*number / (scanner.Take("%") ? kPercent : full), 0.0F, 1.0F);
}

// Handles the old and the new notation in one pass, as the scanner treats commas and blanks alike:
// "255, 0, 0, 0.5" and "255 0 0 / 50%" both give red at half opacity.
std::optional<Colour> TakeChannels(Scanner& scanner) {
  // Each channel is read in its own statement because the order of reading matters; as arguments
  // of one function call the order would not be fixed.
  const auto red = TakeChannel(scanner, kChannelMax);
  const auto green = TakeChannel(scanner, kChannelMax);
  const auto blue = TakeChannel(scanner, kChannelMax);
  if (!red || !green || !blue) return std::nullopt;
  // The result is ignored because the slash is optional; with commas there is none.
  scanner.Take("/");
  // Alpha runs to 1, not to 255 like the colours. In "rgb(1, 2, 3)" the closing bracket comes
  // next, no number is found, and the colour is opaque.
  return Colour{*red, *green, *blue, TakeChannel(scanner, 1).value_or(1)};
}

}  // namespace

// `current` is what "currentColor" stands for. A caller that only wants to know whether the text
// is a colour, as Style does for fill and stroke, can pass any value.
std::optional<Colour> ParseColour(std::string_view text, const Colour& current) {
  // Empty text is no colour, so the caller keeps what it had.
  if (text.empty()) return std::nullopt;
  std::string lower(text);
  // Letters are folded by hand and only within ASCII, so the locale plays no part and other bytes
  // pass unchanged. The keywords, function names, hex digits and table below can then be written
  // in lower case alone.
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  if (lower == "currentcolor") return current;
  if (lower == "transparent") return Colour{.alpha = 0};
  // The scanner views the local copy, which is fine because what is returned holds numbers and no
  // view of the text.
  Scanner scanner(lower);
  if (scanner.Take("#")) return HexColour(scanner.Rest());
  // Both names accept the same channels, with or without alpha. They need separate tests, since
  // "rgba(" does not start with "rgb(".
  if (scanner.Take("rgb(") || scanner.Take("rgba(")) return TakeChannels(scanner);
  return NamedColour(lower);
}

// Gives the length in user units. `whole` is what 100% means, so callers pass the width for
// horizontal values, the height for vertical ones and the diagonal for stroke widths.
std::optional<float> ParseLength(std::string_view text, float whole) {
  Scanner scanner(text);
  // The number ends where its unit begins. In "2em" the "e" is not read as an exponent, because no
  // digits follow it, and "em" is left for the lookup.
  const std::optional<float> number = scanner.Number();
  if (!number) return std::nullopt;
  // "25%" of a `whole` of 300 is 75. A caller that passes 0 gets 0 for any percentage.
  if (scanner.Rest() == "%") return *number * whole / kPercent;
  for (const auto& [unit, size] : kUnits) {
    if (scanner.Rest() == unit) return *number * size;
  }
  // An unknown unit makes the whole length unreadable instead of counting as user units.
  return std::nullopt;
}

// Reads opacities, as a number or a percentage: "0.25" and "25%" are the same, and "7" is clamped
// to 1. Empty text gives no value, which callers replace by 1 or by the inherited opacity.
std::optional<float> ParseFraction(std::string_view text) {
  Scanner scanner(text);
  return TakeChannel(scanner, 1);
}

// Reads left, top, width and height. The left and top may be negative, as they only shift the
// origin.
std::optional<Gdiplus::RectF> ParseViewBox(std::string_view text) {
  std::array<float, 4> box{};
  // The numbers must be read before the sizes are tested, and with fewer than four, as in "0 0
  // 24", the box is refused. Sizes must be above zero because Transform::Fitting divides by them.
  if (!Scanner(text).Fill(box) || box[2] <= 0 || box[3] <= 0) return std::nullopt;
  return Gdiplus::RectF(box[0], box[1], box[2], box[3]);
}

// The reference length for percentages that are neither horizontal nor vertical. Dividing by the
// root of 2 makes a square yield its own side: 100 by 100 gives 100. For 30 by 40 the diagonal is
// 50 and the result about 35.4, so a stroke width of "10%" is about 3.5 there.
float Diagonal(const Gdiplus::SizeF& viewport) {
  return std::hypot(viewport.Width, viewport.Height) / std::numbers::sqrt2_v<float>;
}

}  // namespace wexlorn::svg
