/*
 * Holds what bitmaps share whatever way their pixels are stored: the reference count, the file
 * path, default cursor colours, the tints of the disabled and pressed looks, and the hot spot kept
 * in a file beside the image. The Create methods hand over to l_KYTDlgGdiplusBitmap, so that
 * callers deal with the base class alone.
 */
#include "wexlorn/graphics/l_KYTDlgBitmap.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "core/Switches.h"
#include "graphics/ImageFiles.h"
#include "graphics/PixelEffects.h"
#include "graphics/l_KYTDlgGdiplusBitmap.h"

using namespace wexlorn;

namespace {

constexpr std::size_t kColorDigits = 6;
constexpr int kHexadecimal = 16;
constexpr std::size_t kLongestHotSpotLine = 255;

std::optional<unsigned> ParseColor(std::string_view digits) {
  unsigned color = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops at the first character that is not a hexadecimal digit, so "12G456" ends
  // early and is refused.
  if (std::from_chars(digits.data(), end, color, kHexadecimal).ptr != end) return std::nullopt;
  // With full alpha, a parsed black is not 0, the value that GetCursorColors takes for a colour
  // not given.
  return color | kOpaque;
}

std::array<unsigned, 2> ReadCursorColors() {
  const auto& value = SwitchValue<"KYTCursorColor">();
  // Two colours stand side by side: "FF000000FF00" is red and then green. Another length, or a bad
  // digit in either half, drops both in favour of black and white.
  if (value && value->Utf8().size() == 2 * kColorDigits) {
    const auto first = ParseColor(value->Utf8().substr(0, kColorDigits));
    const auto second = ParseColor(value->Utf8().substr(kColorDigits));
    if (first && second) return {*first, *second};
  }
  return {Gdiplus::Color::Black, Gdiplus::Color::White};
}

std::string ReadFirstLine(const KYTUnicodeString& path) {
  const UniqueFile file(KYTFOpen(path, "rb"));
  if (!file) return {};
  std::string line(kLongestHotSpotLine, '\0');
  // Cut to the bytes really read, so a short file leaves no nulls at the end. A first line beyond
  // 255 bytes loses its rest.
  line.resize(std::fread(line.data(), 1, line.size(), file));
  return line.substr(0, line.find('\n'));
}

}  // namespace

l_KYTDlgBitmap* l_KYTDlgBitmap::CreateFromFile(const KYTUnicodeString& path, int designScale, bool smallSize,
                                               bool emulateY2) {
  return l_KYTDlgGdiplusBitmap::FromFile(path, designScale, smallSize, emulateY2);
}

l_KYTDlgBitmap* l_KYTDlgBitmap::CreateCursorBitmap(const char* picture, int width, int height, int designScale,
                                                   unsigned color1, unsigned color2) {
  return l_KYTDlgGdiplusBitmap::FromPicture(picture, width, height, designScale, color1, color2);
}

l_KYTDlgBitmap* l_KYTDlgBitmap::CreateMonochromeBitmap(const unsigned char* bits, int width, int height,
                                                       int designScale, unsigned clearColor, unsigned setColor) {
  return l_KYTDlgGdiplusBitmap::FromBits(bits, width, height, designScale, clearColor, setColor);
}

void l_KYTDlgBitmap::GetCursorColors(unsigned& color1, unsigned& color2) {
  // Read once, so later changes of the switch have no effect. A caller's 0 asks for the default,
  // and any other value is kept.
  static const std::array<unsigned, 2> defaults = ReadCursorColors();
  if (color1 == 0) color1 = defaults[0];
  if (color2 == 0) color2 = defaults[1];
}

unsigned l_KYTDlgBitmap::Release() {
  // The count is copied first, because _references goes with the object.
  const unsigned remaining = --_references;
  if (remaining == 0) delete this;
  return remaining;
}

void l_KYTDlgBitmap::SetFilePath(const KYTUnicodeString& path) {
  // The first path that is not empty stays; later calls change nothing.
  if (_filePath.IsEmpty()) _filePath = path;
}

void l_KYTDlgBitmap::MakeDisabledColor(unsigned char& r, unsigned char& g, unsigned char& b, unsigned char&) {
  // GreyOfMean gives three equal channels, so red serves for all. The alpha is left alone.
  r = g = b = GreyOfMean({r, g, b}).red;
}

void l_KYTDlgBitmap::MakePressedColor(unsigned char& r, unsigned char& g, unsigned char& b, unsigned char&) {
  const DlgRGB orange = Orange({r, g, b});
  r = orange.red;
  g = orange.green;
  b = orange.blue;
}

int l_KYTDlgBitmap::GetCursorHotSpot(int& x, int& y) {
  if (!ExtensionOf(_filePath)) return 0;
  // The hot spot of "hand.png" is looked for in "hand.hotspot", where a first line of "4 7" means
  // x = 4 and y = 7.
  std::istringstream line(ReadFirstLine(WithoutExtension(_filePath) + ".hotspot"));
  // Read into locals, so that x and y keep the caller's values unless both numbers are there.
  int readX = 0;
  int readY = 0;
  if (!(line >> readX >> readY)) return 0;
  x = readX;
  y = readY;
  return 1;
}
