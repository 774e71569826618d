/*
 * Holds what one combo line shows and prepares the pictures drawn with its text. The type given at
 * construction decides which setters take effect; a setter meant for another type returns without
 * changing anything. SetLine, SetIconData and SetIconName each start from an empty Picture through
 * Reset, then fill it with reference-counted bitmaps or, for icons under the older bitmap API,
 * with KBITMAP images. ChooseImage and Share later read the bitmaps from that Picture, which does
 * not exist until one of those three setters has run.
 */
#include "wexlorn/lists/ComboItem.h"

#include <algorithm>
#include <cstring>

#include "lists/ChoiceLists.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"

using namespace wexlorn;

namespace {

constexpr unsigned kTransparent = 0x00000000;
// The top byte is the opacity, so clear bits of a monochrome picture let the background through
// and set bits cover it.
constexpr unsigned kOpaqueBlack = 0xFF000000;
constexpr unsigned short kMaxNewLayoutWeight = 16;
constexpr int kMaskBits = 16;

// A COLORREF keeps red in its lowest byte, whereas the bitmaps want blue there, so the channels
// change places: 0x00112233 becomes 0xFF332211.
unsigned OpaqueSystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return 0xFF000000 | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// Rows end on a whole byte with no further padding: 16 pixels take 2 bytes and 17 take 3.
int RowBytes(int width) {
  return (width + 7) / 8;
}

}  // namespace

// The text is kept for every type, but _hasText starts true for Text alone; a Value line gains it
// in SetDoubleValue.
ComboItem::ComboItem(Type type, const KYTUnicodeString& text) : _type(type), _hasText(type == Text), _text(text) {}

ComboItem::~ComboItem() = default;

// Frees the previous picture with its images, so references taken from it earlier are dead after
// this call. A setter that then fails leaves an empty Picture, not a null one.
ComboItem::Picture& ComboItem::Reset() {
  _picture = std::make_unique<Picture>();
  return *_picture;
}

// The pointer returned carries a reference of its own, which the caller has to release. It is null
// when there is no picture or the chosen member is empty.
l_KYTDlgBitmap* ComboItem::Share(Ref<l_KYTDlgBitmap> Picture::* image) const {
  l_KYTDlgBitmap* shared = _picture ? (*_picture.*image).Get() : nullptr;
  if (shared) shared->AddRef();
  return shared;
}

void ComboItem::SetText(const KYTUnicodeString& text) {
  if (_type == Text) _text = text;
}

void ComboItem::SetDoubleValue(double value, KYTDlgControl::KYTDlgUnit unit, const char* format) {
  if (_type != Value) return;
  _value = value;
  // In the older layout only the number is stored, and _text and _hasText stay as they were.
  if (!IsNewComboLayout()) return;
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
  const bool isNewLayout = IsNewComboLayout();
  _mask = mask;
  _repeat = repeat;
  // With the newer layout a weight of 20 is stored as 16, and GetLine gives back 16.
  _weight = isNewLayout ? std::min(weight, kMaxNewLayoutWeight) : weight;
  // This comes before the test for zero so that a call with nothing to draw still drops the
  // previous sample.
  Reset();
  if (!isNewLayout || _repeat == 0 || _weight == 0) return;
  const int width = kMaskBits * _repeat;
  const int rowBytes = RowBytes(width);
  std::vector<unsigned char> row(static_cast<size_t>(rowBytes));
  // The mask is read from its lowest bit, but a byte's leftmost pixel is its highest bit. Mask
  // 0x0005 with repeat 3 gives 48 pixels in 6 bytes; pixels 0 to 2 and 6 to 8 are lit, so the row
  // starts 0xE3, 0x80 and the rest is zero.
  for (int pixel = 0; pixel < width; ++pixel) {
    if (_mask & (1U << (pixel / _repeat))) row[static_cast<size_t>(pixel / 8)] |= 0x80 >> (pixel % 8);
  }
  std::vector<unsigned char> bits;
  // The weight is the height of the sample, made by repeating the same row.
  for (int line = 0; line < _weight; ++line) bits.insert(bits.end(), row.begin(), row.end());
  MakeMonochromeImages(bits, width, _weight);
}

// Needs a Picture already made by Reset. `bits` holds RowBytes(width) bytes for each of `height`
// rows.
void ComboItem::MakeMonochromeImages(const std::vector<unsigned char>& bits, int width, int height) {
  // The pictures are drawn for 100 %; their variants are sized for the display.
  const auto loaded = Ref<l_KYTDlgBitmap>::Adopt(
      l_KYTDlgBitmap::CreateMonochromeBitmap(bits.data(), width, height, 1, kTransparent, kOpaqueBlack));
  // The same bits in the system's highlighted text colour, which is read now and stays in the
  // picture until it is built again.
  const auto highlighted = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmap::CreateMonochromeBitmap(
      bits.data(), width, height, 1, kTransparent, OpaqueSystemColour(COLOR_HIGHLIGHTTEXT)));
  Picture& picture = *_picture;
  if (loaded) picture.normal = Ref<l_KYTDlgBitmap>::Adopt(loaded->CreateDerivedBitmap(BITMAP_STYLE_NORMAL));
  if (loaded) picture.disabled = Ref<l_KYTDlgBitmap>::Adopt(loaded->CreateDerivedBitmap(BITMAP_STYLE_DISABLED));
  if (highlighted) {
    picture.focused = Ref<l_KYTDlgBitmap>::Adopt(highlighted->CreateDerivedBitmap(BITMAP_STYLE_NORMAL));
  }
  // Where no display variant could be made, the bitmap at 100 % stands in. The disabled picture
  // has no such substitute; ChooseImage passes on to the others when it is missing.
  if (!picture.normal) picture.normal = loaded;
  if (!picture.focused) picture.focused = highlighted;
  picture.width = width;
  picture.height = height;
  // The real size of the display variant replaces the nominal one, which remains only if there is
  // no normal picture.
  if (picture.normal) picture.normal->GetSize(picture.width, picture.height);
}

void ComboItem::GetIconData(char* pixels, int& width, int& height) const {
  width = _type == PixelIcon ? GetBitmapWidth() : 0;
  height = _type == PixelIcon ? GetBitmapHeight() : 0;
  // With null `pixels` only the size is given. Otherwise the buffer must hold all the bytes kept
  // by SetIconData: 30 for an icon of 17 by 10.
  if (pixels && _picture && !_picture->pixels.empty()) {
    std::memcpy(pixels, _picture->pixels.data(), _picture->pixels.size());
  }
}

void ComboItem::SetIconData(const char* pixels, int width, int height) {
  if (_type != PixelIcon) return;
  Picture& picture = Reset();
  if (!pixels || width <= 0 || height <= 0) return;
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
  // The line keeps its own copy, so the caller's array need not outlive the call, and GetIconData
  // can give the bytes back.
  picture.pixels.assign(bytes, bytes + static_cast<size_t>(RowBytes(width)) * static_cast<size_t>(height));
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    MakeMonochromeImages(picture.pixels, width, height);
  } else {
    KBITMAP* image = nullptr;
    // The reader's colours, white for clear bits and black for set ones, are those of the line.
    if (l_KYTDlgBmp::Bitmap2DlgIMAGENeutral(picture.pixels.data(), width, height, nullptr, nullptr, image) ==
        l_KYTDlgBmp::Done) {
      picture.ownedImage.reset(image);
    }
    // Both pointers borrow the image that ownedImage holds, and both are null if it could not be
    // read.
    picture.image = picture.imageFocus = picture.ownedImage.get();
  }
  // Puts back the size of the pixels as given, over the display size that MakeMonochromeImages may
  // have stored.
  picture.width = width;
  picture.height = height;
}

void ComboItem::SetIconName(const KYTString& name) {
  if (_type != IconName) return;
  Picture& picture = Reset();
  // Stored before anything is loaded: ReadOlderIcon takes the name from here, and GetIconName
  // still answers when no bitmap is found.
  picture.iconName = name;
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return ReadOlderIcon();
  picture.normal = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(KYTUnicodeString(name)));
  if (!picture.normal) return;
  picture.disabled =
      Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(KYTUnicodeString(name), BITMAP_STYLE_DISABLED));
  picture.normal->GetSize(picture.width, picture.height);
}

// The reference points into the picture, so it holds only until a setter replaces that picture.
// The static empty name serves lines without one.
const KYTString& ComboItem::GetIconName() const {
  static const KYTString none;
  return _picture ? _picture->iconName : none;
}

// The cache keeps one image of a name, whatever its background, so the highlighted one is read past it.
void ComboItem::ReadOlderIcon() {
  Picture& picture = *_picture;
  if (l_KYTDlgBmp::PngActivated() && l_KYTDlgBmp::PriorityBmpPng(picture.iconName)) {
    if (!l_KYTDlgPng::ReadPng(picture.iconName, &picture.image, &picture.imageFocus, nullptr, nullptr, picture.width,
                              picture.height)) {
      picture.image = picture.imageFocus = nullptr;
      picture.width = picture.height = 0;
    }
    return;
  }
  const DlgRGB window = DlgRGB::From(GetSysColor(COLOR_WINDOW));
  const DlgRGB highlight = DlgRGB::From(GetSysColor(COLOR_HIGHLIGHT));
  const UniqueScreenDC dc(GetDC(nullptr));
  int width = 0;
  int height = 0;
  if (l_KYTDlgBmp::ReadBmp(picture.iconName, dc, &picture.image, nullptr, nullptr, nullptr, nullptr, &window, nullptr,
                           width, height) != l_KYTDlgBmp::Done) {
    picture.image = nullptr;
    return;
  }
  // The size is taken from the first reading; the second one writes to the same locals but no
  // longer affects the picture.
  picture.width = width;
  picture.height = height;
  KBITMAP* focused = nullptr;
  constexpr int kUncached = 1;
  if (l_KYTDlgBmp::ReadBmp(picture.iconName, dc, &focused, nullptr, nullptr, nullptr, nullptr, &highlight, nullptr,
                           width, height, 0, kUncached) == l_KYTDlgBmp::Done) {
    // This copy bypassed the cache and belongs to the line, so ownedImage frees it, while
    // picture.image is only borrowed.
    picture.ownedImage.reset(focused);
  }
  picture.imageFocus = picture.ownedImage.get();
}

void ComboItem::GetBitmapSize(int& width, int& height) const {
  width = GetBitmapWidth();
  height = GetBitmapHeight();
}

// Disabled wins over highlighted, and a missing variant falls through to the next, ending with the
// normal bitmap, which may be null. No reference is added, unlike in Share.
l_KYTDlgBitmap* ComboItem::ChooseImage(bool disabled, bool highlighted) const {
  if (!_picture) return nullptr;
  if (disabled && _picture->disabled) return _picture->disabled.Get();
  if (highlighted && _picture->focused) return _picture->focused.Get();
  return _picture->normal.Get();
}
