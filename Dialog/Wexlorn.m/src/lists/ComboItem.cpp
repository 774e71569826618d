#include "wexlorn/lists/ComboItem.h"

#include <algorithm>
#include <cstring>

#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"

using namespace wexlorn;

namespace {

constexpr unsigned kTransparent = 0x00000000;
constexpr unsigned kOpaqueBlack = 0xFF000000;
constexpr unsigned short kMaxNewLayoutWeight = 16;
constexpr int kMaskBits = 16;

unsigned OpaqueSystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return 0xFF000000 | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

/// Whether lines are made for the newer combo layout: formatted values and line-type images. Every combo draws its
/// lines in that layout, whatever the dialog version says, so the lines are always made for it.
// TODO(lists): the older layout, chosen by l_KYTDlgVersioning::IsNewComboLayoutActivated.
bool IsMadeForNewLayout() {
  return true;
}

int RowBytes(int width) {
  return (width + 7) / 8;
}

}  // namespace

ComboItem::ComboItem(Type type, const KYTUnicodeString& text) : _type(type), _text(text), _hasText(type == Text) {}

ComboItem::~ComboItem() {
  Reset();
}

void ComboItem::Reset() {
  _pixels.clear();
  _normal.Reset();
  _disabled.Reset();
  _focused.Reset();
  _imageWidth = 0;
  _imageHeight = 0;
}

l_KYTDlgBitmap* ComboItem::Share(const Ref<l_KYTDlgBitmap>& image) {
  if (image) image->AddRef();
  return image.Get();
}

void ComboItem::SetText(const KYTUnicodeString& text) {
  if (_type == Text) _text = text;
}

void ComboItem::SetDoubleValue(double value, KYTDlgControl::KYTDlgUnit unit, const char* format) {
  if (_type != Value) return;
  _value = value;
  if (!IsMadeForNewLayout()) return;
  _text = l_KYTDlgControl::WriteStringValue(value, unit, format, 0);
  _hasText = true;
}

void ComboItem::GetRGBValue(unsigned char& red, unsigned char& green, unsigned char& blue) const {
  red = _red;
  green = _green;
  blue = _blue;
}

void ComboItem::SetRGBValue(unsigned char red, unsigned char green, unsigned char blue) {
  if (_type != Color) return;
  _red = red;
  _green = green;
  _blue = blue;
}

void ComboItem::GetLine(unsigned short& mask, unsigned short& repeat, unsigned short& weight) const {
  mask = _mask;
  repeat = _repeat;
  weight = _weight;
}

// The sample is 16 times `repeat` pixels wide: bit i of the mask, least significant first, lights `repeat` pixels.
void ComboItem::SetLine(unsigned short mask, unsigned short repeat, unsigned short weight) {
  if (_type != LineType) return;
  const bool isNewLayout = IsMadeForNewLayout();
  _mask = mask;
  _repeat = repeat;
  _weight = isNewLayout ? std::min(weight, kMaxNewLayoutWeight) : weight;
  Reset();
  if (!isNewLayout || _repeat == 0 || _weight == 0) return;
  const int width = kMaskBits * _repeat;
  const int rowBytes = RowBytes(width);
  std::vector<unsigned char> row(static_cast<size_t>(rowBytes));
  for (int pixel = 0; pixel < width; ++pixel) {
    if (_mask & (1U << (pixel / _repeat))) row[static_cast<size_t>(pixel / 8)] |= 0x80 >> (pixel % 8);
  }
  std::vector<unsigned char> bits;
  for (int line = 0; line < _weight; ++line) bits.insert(bits.end(), row.begin(), row.end());
  MakeMonochromeImages(bits, width, _weight);
}

void ComboItem::MakeMonochromeImages(const std::vector<unsigned char>& bits, int width, int height) {
  // The pictures are drawn for 100 %; their variants are sized for the display.
  const auto loaded = Ref<l_KYTDlgBitmap>::Adopt(
      l_KYTDlgBitmap::CreateMonochromeBitmap(bits.data(), width, height, 1, kTransparent, kOpaqueBlack));
  const auto highlighted = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmap::CreateMonochromeBitmap(
      bits.data(), width, height, 1, kTransparent, OpaqueSystemColour(COLOR_HIGHLIGHTTEXT)));
  if (loaded) _normal = Ref<l_KYTDlgBitmap>::Adopt(loaded->CreateDerivedBitmap(BITMAP_STYLE_NORMAL));
  if (loaded) _disabled = Ref<l_KYTDlgBitmap>::Adopt(loaded->CreateDerivedBitmap(BITMAP_STYLE_DISABLED));
  if (highlighted) _focused = Ref<l_KYTDlgBitmap>::Adopt(highlighted->CreateDerivedBitmap(BITMAP_STYLE_NORMAL));
  if (!_normal) _normal = loaded;
  if (!_focused) _focused = highlighted;
  _imageWidth = width;
  _imageHeight = height;
  if (_normal) _normal->GetSize(_imageWidth, _imageHeight);
}

void ComboItem::GetIconData(char* pixels, int& width, int& height) const {
  width = _type == PixelIcon ? _imageWidth : 0;
  height = _type == PixelIcon ? _imageHeight : 0;
  if (pixels && !_pixels.empty()) std::memcpy(pixels, _pixels.data(), _pixels.size());
}

void ComboItem::SetIconData(const char* pixels, int width, int height) {
  if (_type != PixelIcon) return;
  Reset();
  if (!pixels || width <= 0 || height <= 0) return;
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
  _pixels.assign(bytes, bytes + static_cast<size_t>(RowBytes(width)) * static_cast<size_t>(height));
  const std::vector<unsigned char> bits = _pixels;
  MakeMonochromeImages(bits, width, height);
  _imageWidth = width;
  _imageHeight = height;
  // TODO(lists): the older image path draws one opaque two-colour bitmap of these bits.
}

void ComboItem::SetIconName(const KYTString& name) {
  if (_type != IconName) return;
  Reset();
  _iconName = name;
  _normal = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(KYTUnicodeString(name)));
  if (!_normal) return;
  _disabled =
      Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(KYTUnicodeString(name), BITMAP_STYLE_DISABLED));
  _normal->GetSize(_imageWidth, _imageHeight);
  // TODO(lists): the older image path reads the icon over the window and the highlight colours.
}

void ComboItem::GetBitmapSize(int& width, int& height) const {
  width = _imageWidth;
  height = _imageHeight;
}

l_KYTDlgBitmap* ComboItem::ChooseImage(bool disabled, bool highlighted) const {
  if (disabled && _disabled) return _disabled.Get();
  if (highlighted && _focused) return _focused.Get();
  return _normal.Get();
}
