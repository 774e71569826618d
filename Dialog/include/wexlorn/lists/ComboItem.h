#pragma once

#include <memory>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"

class KBITMAP;

/// One line of a combo: a text, a value, a colour, a line type or an icon, with the images that draw it. The combo owns
/// its items; an item owns its pixels and holds one reference on each image.
class WEXLORN_API ComboItem {
 public:
  enum Type : int { Text = 1, Value = 2, Color = 3, LineType = 4, PixelIcon = 5, IconName = 6 };

  ComboItem(Type type, const KYTUnicodeString& text);
  ComboItem(const ComboItem&) = delete;
  ComboItem& operator=(const ComboItem&) = delete;
  virtual ~ComboItem();

  Type GetType() const { return _type; }
  const KYTUnicodeString& GetText() const { return _text; }
  /// Text lines only.
  void SetText(const KYTUnicodeString& text);
  /// Whether the line is drawn as its text: a text line, or a value that was written into its text.
  bool HasTextEntered() const { return _hasText; }

  double GetDoubleValue() const { return _value; }
  /// Value lines only. With the newer combo layout the text becomes the value in the unit and format.
  void SetDoubleValue(double value, KYTDlgControl::KYTDlgUnit unit, const char* format);

  unsigned char GetRGBRedValue() const { return _red; }
  unsigned char GetRGBGreenValue() const { return _green; }
  unsigned char GetRGBBlueValue() const { return _blue; }
  void GetRGBValue(unsigned char& red, unsigned char& green, unsigned char& blue) const;
  /// Colour lines only.
  void SetRGBValue(unsigned char red, unsigned char green, unsigned char blue);

  unsigned short GetLineMask() const { return _mask; }
  unsigned short GetLineRepeat() const { return _repeat; }
  unsigned short GetLineWeight() const { return _weight; }
  void GetLine(unsigned short& mask, unsigned short& repeat, unsigned short& weight) const;
  /// Line-type lines only. With the newer combo layout the weight is at most 16, and a sample image is made unless
  /// the repeat or the weight is 0; the older layout draws the pattern itself.
  void SetLine(unsigned short mask, unsigned short repeat, unsigned short weight);

  /// Copies the pixels into `pixels` when it is not null and the line has some; the size in any case.
  void GetIconData(char* pixels, int& width, int& height) const;
  /// Pixel-icon lines only: one bit a pixel, bottom row first, rows padded to whole bytes. On the older image path
  /// the line has one opaque image, set bits black on white, which serves highlighted too.
  void SetIconData(const char* pixels, int width, int height);
  const KYTString& GetIconName() const;
  /// Icon-name lines only. On the older image path the icon is read over the window's colour, and once more over
  /// the highlight's for a highlighted line.
  void SetIconName(const KYTString& name);

  // Each adds a reference for the caller; null when there is none.
  l_KYTDlgBitmap* GetBitmap() const { return Share(&Picture::normal); }
  l_KYTDlgBitmap* GetBitmapDisabled() const { return Share(&Picture::disabled); }
  l_KYTDlgBitmap* GetBitmapFocused() const { return Share(&Picture::focused); }
  /// The images of the older image path, which the line or the icon cache owns; null on the newer path.
  KBITMAP* GetImage() const { return _picture ? _picture->image : nullptr; }
  KBITMAP* GetImageFocus() const { return _picture ? _picture->imageFocus : nullptr; }
  int GetBitmapWidth() const { return _picture ? _picture->width : 0; }
  int GetBitmapHeight() const { return _picture ? _picture->height : 0; }
  void GetBitmapSize(int& width, int& height) const;

  /// The image that draws the line: disabled, highlighted or plain, whichever is first to exist.
  l_KYTDlgBitmap* ChooseImage(bool disabled, bool highlighted) const;

 private:
  /// What an icon or a line type draws with. Text, value and colour lines, which most combos hold by the thousand,
  /// have none, so that each of their lines is a small block.
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    KYTString iconName;
    wexlorn::Ref<l_KYTDlgBitmap> normal;
    wexlorn::Ref<l_KYTDlgBitmap> disabled;
    wexlorn::Ref<l_KYTDlgBitmap> focused;
    KBITMAP* image = nullptr;
    KBITMAP* imageFocus = nullptr;
    /// The one of the two that the line made itself: its pixels' image, or the highlighted icon read past the cache.
    std::unique_ptr<KBITMAP> ownedImage;
  };

  l_KYTDlgBitmap* Share(wexlorn::Ref<l_KYTDlgBitmap> Picture::* image) const;
  /// Frees the pixels and lets go of the images, and gives the line an empty picture to draw anew.
  Picture& Reset();
  void ReadOlderIcon();
  /// The three images of one-bit rows, bottom row first.
  void MakeMonochromeImages(const std::vector<unsigned char>& bits, int width, int height);

  Type _type;
  bool _hasText = false;
  unsigned char _red = 0;
  unsigned char _green = 0;
  unsigned char _blue = 0;
  unsigned short _mask = 0;
  unsigned short _repeat = 0;
  unsigned short _weight = 0;
  KYTUnicodeString _text;
  double _value = 0;
  std::unique_ptr<Picture> _picture;
};
