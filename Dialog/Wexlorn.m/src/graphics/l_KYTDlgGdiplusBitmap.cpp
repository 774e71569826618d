/*
 * Keeps a picture as a GDI+ bitmap, read from an image file, a text picture or packed bits, and
 * turns it into a display version, a native cursor, raw pixels or a saved file.
 * CreateDerivedBitmap tints the source if the style asks for it, scales it to the display and
 * negates the design scale, and nothing more is derived from a negative scale. A key colour goes
 * along with the image, so that an opaque copy can be made when one is wanted. The image may be
 * null, so the public methods test it before they touch pixels.
 */
#include "graphics/l_KYTDlgGdiplusBitmap.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "core/Switches.h"
#include "core/Trace.h"
#include "graphics/ImageFiles.h"
#include "graphics/NativeCursor.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/KYTDlgSVGRenderer.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

using namespace wexlorn;
using Gdiplus::Bitmap;
using Gdiplus::Color;

namespace {

constexpr int kRenderedScale = 0;
constexpr unsigned kNoKeyColor = 0;
constexpr int kNoHotSpot = -1;

double DisplayFactor() {
  // Read once and then kept, so a later change of the ratio has no effect here.
  static const double factor = l_KYTInteractiveApplication::GetDPIScaleRatio();
  return factor;
}

int Truncate(double value) {
  // Clamped first, because converting a double outside the range of int is undefined. The fraction
  // is dropped: 24.9 gives 24.
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

Color Opaque(COLORREF color) {
  // Taken apart channel by channel, since a COLORREF has red in its lowest byte and an ARGB value
  // has blue there. The result is fully opaque.
  return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

Gdiplus::Rect BoundsOf(Bitmap& bitmap) {
  return {0, 0, static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight())};
}

/// Mirroring the source at its edges keeps them from fading.
void DrawStretched(Gdiplus::Graphics& graphics, Bitmap& source, const Gdiplus::Rect& target) {
  Gdiplus::ImageAttributes attributes;
  attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY, Color(Color::Black));
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  const Gdiplus::Rect whole = BoundsOf(source);
  graphics.DrawImage(&source, target, 0, 0, whole.Width, whole.Height, Gdiplus::UnitPixel, &attributes);
}

/// A faint grey silhouette that leans back from the image's bottom line.
std::unique_ptr<Bitmap> MakeShadow(Bitmap& image) {
  constexpr float kSquash = 0.7F;
  constexpr float kSlant = -50 * std::numbers::pi_v<float> / 180;
  // Each row says what one input channel adds to the output. All three colour outputs get the same
  // weighted sum, hence grey, and opacity falls to a fifth: opaque white stays white but with
  // alpha 51.
  Gdiplus::ColorMatrix faintGrey = {{{0.3F, 0.3F, 0.3F, 0, 0},
                                     {0.59F, 0.59F, 0.59F, 0, 0},
                                     {0.11F, 0.11F, 0.11F, 0, 0},
                                     {0, 0, 0, 0.2F, 0},
                                     {0, 0, 0, 0, 1}}};
  const Gdiplus::Rect bounds = BoundsOf(image);
  auto shadow = NewArgbBitmap(bounds.Width, bounds.Height);
  if (!shadow) return nullptr;

  Gdiplus::Matrix transform;
  // The bottom line is moved to y = 0 first, so that squashing and slanting leave it in place, and
  // is moved back at the end. With height 100, the top edge goes to -100, then -70, shifts about
  // 83 to the right and ends at y = 30.
  transform.Translate(0, static_cast<float>(-bounds.Height), Gdiplus::MatrixOrderAppend);
  transform.Scale(1, kSquash, Gdiplus::MatrixOrderAppend);
  transform.Shear(std::tan(kSlant), 0, Gdiplus::MatrixOrderAppend);
  transform.Translate(0, static_cast<float>(bounds.Height), Gdiplus::MatrixOrderAppend);
  Gdiplus::ImageAttributes attributes;
  attributes.SetColorMatrix(&faintGrey);

  Gdiplus::Graphics graphics(shadow.get());
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  graphics.SetTransform(&transform);
  graphics.DrawImage(&image, bounds, 0, 0, bounds.Width, bounds.Height, Gdiplus::UnitPixel, &attributes);
  return shadow;
}

void DrawWarningCorner(Gdiplus::Graphics& graphics, Gdiplus::Size size) {
  // For 32 x 20 the legs are 10 long and the triangle is (31, 19), (21, 19), (31, 9).
  const int leg = std::min(size.Width, size.Height) / 2;
  const Gdiplus::Point corner(size.Width - 1, size.Height - 1);
  const std::array<Gdiplus::Point, 3> triangle = {{corner, {corner.X - leg, corner.Y}, {corner.X, corner.Y - leg}}};
  const Gdiplus::SolidBrush red{Color(Color::Red)};
  graphics.FillPolygon(&red, triangle.data(), triangle.size());
}

l_KYTDlgGdiplusBitmap* RenderSvg(const KYTUnicodeString& path, bool smallSize) {
  constexpr int kOwnSize = 0;
  const int side = smallSize ? kSmallIconSide : IsInLargeFolder(path) ? kNormalIconSide : kOwnSize;
  std::unique_ptr<Bitmap> rendered(KYTDlgSVGRenderer::RenderSVGFile(path.c_str(), DisplayFactor(), side, side));
  // The renderer has already applied the display factor, so the image is marked as rendered and is
  // not scaled again.
  return rendered ? new l_KYTDlgGdiplusBitmap(std::move(rendered), kRenderedScale, false, kNoKeyColor) : nullptr;
}

}  // namespace

l_KYTDlgGdiplusBitmap::l_KYTDlgGdiplusBitmap(std::unique_ptr<Bitmap> image, int designScale, bool smallSize,
                                             unsigned keyColor)
    : _image(std::move(image)), _designScale(designScale), _small(smallSize), _keyColor(keyColor) {}

l_KYTDlgBitmap* l_KYTDlgGdiplusBitmap::FromFile(const KYTUnicodeString& path, int designScale, bool smallSize,
                                                bool emulateY2) {
  // The outcomes differ: an unrecognised extension or a failed SVG gives null, while another file
  // that cannot be decoded gives an object without an image.
  if (!ExtensionOf(path)) return nullptr;
  const l_KYTDlgGdiplus gdiplus;
  auto* loaded = HasExtension(path, "svg")
                     ? RenderSvg(path, smallSize)
                     : new l_KYTDlgGdiplusBitmap(DecodeImageFile(path), designScale, smallSize, kNoKeyColor);
  if (!loaded) return nullptr;
  loaded->SetFilePath(path);
  // Only a BMP with a palette has its corner colour taken as the background.
  if (loaded->_image && HasExtension(path, "bmp") && (loaded->_image->GetPixelFormat() & PixelFormatIndexed)) {
    loaded->MakeCornerColorTransparent();
  }
  // Made after the corner colour is cleared, so that the silhouette follows the picture and not
  // its whole rectangle.
  if (loaded->_image && emulateY2) loaded->_shadow = MakeShadow(*loaded->_image);
  return loaded;
}

l_KYTDlgBitmap* l_KYTDlgGdiplusBitmap::FromPicture(const char* picture, int width, int height, int designScale,
                                                   unsigned color1, unsigned color2) {
  // A design scale below 1 is refused, because 0 and negative values mark rendered and derived
  // images.
  if (!picture || !IsReasonableSize(width, height) || designScale < 1) return nullptr;
  const l_KYTDlgGdiplus gdiplus;
  GetCursorColors(color1, color2);
  ArgbPixels pixels(width, height);
  // The text must hold width * height characters, as no end is looked for. Characters other than
  // '*' and '.' leave their pixel as it was created.
  for (std::size_t i = 0; i < pixels.values.size(); ++i) {
    if (picture[i] == '*') pixels.values[i] = color1;
    if (picture[i] == '.') pixels.values[i] = color2;
  }
  return new l_KYTDlgGdiplusBitmap(pixels.ToBitmap(), designScale, false, kNoKeyColor);
}

l_KYTDlgBitmap* l_KYTDlgGdiplusBitmap::FromBits(const unsigned char* bits, int width, int height, int designScale,
                                                unsigned clearColor, unsigned setColor) {
  if (!bits || !IsReasonableSize(width, height) || designScale < 1) return nullptr;
  constexpr unsigned kFirstBit = 0x80;
  const l_KYTDlgGdiplus gdiplus;
  // Rows are padded to whole bytes: a width of 10 takes 2.
  const std::size_t rowBytes = (width + CHAR_BIT - 1) / CHAR_BIT;
  ArgbPixels pixels(width, height);
  auto pixel = pixels.values.begin();
  // The bits hold the bottom row first, so the rows are read from the last to the first.
  for (int y = height - 1; y >= 0; --y) {
    const unsigned char* row = bits + y * rowBytes;
    // The highest bit is the leftmost pixel: x = 10 tests 0x20 in the row's second byte.
    for (int x = 0; x < width; ++x)
      *pixel++ = (row[x / CHAR_BIT] & (kFirstBit >> x % CHAR_BIT)) ? setColor : clearColor;
  }
  return new l_KYTDlgGdiplusBitmap(pixels.ToBitmap(), designScale, false, clearColor);
}

// The key colour's pixels become transparent black, not transparent key colour: an interpolation that does not weigh
// colours by their opacity, as a scaled drawing may be, then leaves no fringe of the key colour round the picture.
void l_KYTDlgGdiplusBitmap::MakeCornerColorTransparent() {
  ArgbPixels pixels(*_image);
  const Gdiplus::ARGB corner = pixels.values.front();
  _keyColor = Color(corner).ToCOLORREF();
  // Only exact matches are cleared, wherever they lie in the picture; a slightly different shade
  // stays.
  std::ranges::replace(pixels.values, corner, Gdiplus::ARGB{0});
  _image = pixels.ToBitmap();
}

l_KYTDlgBitmap* l_KYTDlgGdiplusBitmap::CreateDerivedBitmap(int style) {
  // An image that is already derived is refused, so that tint and scale are not applied twice.
  if (_designScale < 0 || !_image) return nullptr;
  const l_KYTDlgGdiplus gdiplus;
  const bool shifted = style == BITMAP_STYLE_SHIFTED || style == BITMAP_STYLE_PRESSED;
  const std::unique_ptr<Bitmap> tinted =
      style == BITMAP_STYLE_DISABLED || style == BITMAP_STYLE_PRESSED ? TintedImage(style) : nullptr;
  // A pressed image is both tinted and shifted, a shifted one only moved. At a factor of 1.5 the
  // shift is 1 pixel.
  auto drawn = DrawForDisplay(tinted ? *tinted : *_image, shifted ? Truncate(DisplayFactor()) : 0);
  if (!drawn) return nullptr;

  const bool tintsKey = tinted && _keyColor != kNoKeyColor;
  // The key colour gets the same tint as the pixels, so that an opaque copy has a background that
  // matches them.
  const unsigned keyColor = tintsKey ? Color(Tinted(Opaque(_keyColor).GetValue(), style)).ToCOLORREF() : _keyColor;
  auto* derived = new l_KYTDlgGdiplusBitmap(std::move(drawn), -_designScale, false, keyColor);
  derived->_tinted = tinted != nullptr;
  // The path goes along because later steps read it, such as the search for a cursor's hot spot
  // warning text and the choice of size.
  derived->SetFilePath(GetFilePath());
  return derived;
}

// Needs an image. Small images and those in the large folder become squares of a fixed side,
// whatever their proportions. Others scale by the factor over the design scale: 48 pixels designed
// at 2 give 36 at a factor of 1.5.
Gdiplus::Size l_KYTDlgGdiplusBitmap::DisplaySize() const {
  const Gdiplus::Rect own = BoundsOf(*_image);
  if (_designScale == kRenderedScale) return {own.Width, own.Height};
  if (_small || IsInLargeFolder(GetFilePath())) {
    const int side = Truncate(DisplayFactor() * (_small ? kSmallIconSide : kNormalIconSide));
    return {side, side};
  }
  return {Truncate(own.Width * DisplayFactor() / _designScale), Truncate(own.Height * DisplayFactor() / _designScale)};
}

Gdiplus::ARGB l_KYTDlgGdiplusBitmap::Tinted(Gdiplus::ARGB color, int style) {
  const Color parts(color);
  unsigned char r = parts.GetR(), g = parts.GetG(), b = parts.GetB(), a = parts.GetA();
  // Callers pass only the disabled or the pressed style, so anything else is treated as pressed.
  if (style == BITMAP_STYLE_DISABLED) {
    MakeDisabledColor(r, g, b, a);
  } else {
    MakePressedColor(r, g, b, a);
  }
  return Color::MakeARGB(a, r, g, b);
}

std::unique_ptr<Bitmap> l_KYTDlgGdiplusBitmap::TintedImage(int style) {
  ArgbPixels pixels(*_image);
  for (Gdiplus::ARGB& pixel : pixels.values) pixel = Tinted(pixel, style);
  return pixels.ToBitmap();
}

std::unique_ptr<Bitmap> l_KYTDlgGdiplusBitmap::DrawForDisplay(Bitmap& source, int shift) const {
  const Gdiplus::Size size = DisplaySize();
  auto drawn = NewArgbBitmap(size.Width, size.Height);
  if (!drawn) return nullptr;
  const Gdiplus::Rect own = BoundsOf(source);
  // The warning applies as soon as one side has to be enlarged.
  const bool warn =
      IsSwitchSet<"KYTDlgBitmapResolutionWarning">() && (size.Width > own.Width || size.Height > own.Height);

  Gdiplus::Graphics graphics(drawn.get());
  // Laid down before the picture, so that red shows through its transparent parts.
  if (warn) graphics.Clear(Color(Color::Red));
  // The shadow goes beneath the picture and does not take part in the shift.
  if (_shadow) DrawStretched(graphics, *_shadow, {0, 0, size.Width, size.Height});
  // The target keeps its full size when shifted, so the last rows and columns fall outside the
  // bitmap and are cut off.
  DrawStretched(graphics, source, {shift, shift, size.Width, size.Height});
  if (warn) DrawWarningCorner(graphics, size);
  return drawn;
}

Bitmap* l_KYTDlgGdiplusBitmap::GetGdiplusImage(unsigned background) {
  if (background != kOpaqueBackground || _keyColor == kNoKeyColor || !_image) return _image.get();
  // Made once and kept; this is sound because the image does not change after its maker returns.
  // The caller must not delete either bitmap.
  if (!_opaqueCopy) _opaqueCopy = MakeOpaqueCopy();
  return _opaqueCopy.get();
}

std::unique_ptr<Bitmap> l_KYTDlgGdiplusBitmap::MakeOpaqueCopy() const {
  const l_KYTDlgGdiplus gdiplus;
  const Gdiplus::Rect bounds = BoundsOf(*_image);
  auto copy = NewArgbBitmap(bounds.Width, bounds.Height);
  if (!copy) return nullptr;

  Gdiplus::Graphics graphics(copy.get());
  // The file still has its background, so it is decoded again where possible. A tinted image no
  // longer matches its file, and one without a path has none; these are laid on the key colour, as
  // is one whose file cannot be read.
  const std::unique_ptr<Bitmap> file = _tinted || GetFilePath().IsEmpty() ? nullptr : DecodeImageFile(GetFilePath());
  if (!file) graphics.Clear(Opaque(_keyColor));
  DrawStretched(graphics, file ? *file : *_image, bounds);
  return copy;
}

HCURSOR l_KYTDlgGdiplusBitmap::CreateCursor(int x, int y) {
  if (!_image) return nullptr;
  const l_KYTDlgGdiplus gdiplus;
  return MakeNativeCursor(*_image, HotSpot(x, y));
}

POINT l_KYTDlgGdiplusBitmap::HotSpot(int x, int y) {
  // The scale is negative for a derived image and 0 for a rendered one, hence the absolute value
  // and the minimum of 1. With x = 20, scale -2 and factor 1.5 the spot is at 15.
  const int scale = GetCursorHotSpot(x, y) ? std::max(std::abs(_designScale), 1) : 1;
  const POINT spot = {Truncate(x * DisplayFactor() / scale), Truncate(y * DisplayFactor() / scale)};
  if (BoundsOf(*_image).Contains(spot.x, spot.y)) return spot;
  Print("Warning: Invalid hotspot coordinates for cursor '%s'\r\n", GetFilePath().ConvertToChar());
  // A spot outside the image falls back to the top left corner.
  return {};
}

void l_KYTDlgGdiplusBitmap::GetSize(int& width, int& height) {
  // Without an image the arguments are left untouched.
  if (!_image) return;
  const l_KYTDlgGdiplus gdiplus;
  width = static_cast<int>(_image->GetWidth());
  height = static_cast<int>(_image->GetHeight());
}

void l_KYTDlgGdiplusBitmap::GetPixels(int& width, int& height, int& hotX, int& hotY, unsigned char*& pixels) {
  width = height = hotX = hotY = 0;
  pixels = nullptr;
  if (!_image) return;
  const l_KYTDlgGdiplus gdiplus;
  GetSize(width, height);
  // A bitmap carries no hot spot of its own, so -1 tells the caller that there is none; without an
  // image the values stay 0.
  hotX = hotY = kNoHotSpot;

  const ArgbPixels source(*_image);
  // The caller owns this array and must free it with delete[]. It holds four bytes per pixel, so
  // 32 x 32 takes 4096.
  pixels = new unsigned char[source.values.size() * sizeof(Gdiplus::ARGB)];
  unsigned char* next = pixels;
  for (const Color color : source.values) {
    // Written channel by channel as red, green, blue, alpha, since an ARGB value lies in memory
    // with blue first.
    next = std::ranges::copy(std::array{color.GetR(), color.GetG(), color.GetB(), color.GetA()}, next).out;
  }
}

void l_KYTDlgGdiplusBitmap::SaveToFile(const KYTUnicodeString& path) {
  const auto extension = ExtensionOf(path);
  if (!_image || !extension) return;
  const l_KYTDlgGdiplus gdiplus;
  const KYTUnicodeString mimeType = KYTUnicodeString("image/") + *extension;
  // Nothing is written when no encoder handles the type that the extension gives.
  if (const auto encoder = FindEncoder(mimeType.View())) _image->Save(path.c_str(), &*encoder, nullptr);
}
