#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

namespace Gdiplus {
class Bitmap;
}

/// The variants of an image. All but the first are sized for the display.
enum BITMAP_STYLE : int {
  BITMAP_STYLE_LOADED = 0,
  BITMAP_STYLE_NORMAL = 1,
  BITMAP_STYLE_DISABLED = 2,  ///< Grey.
  BITMAP_STYLE_SHIFTED = 3,   ///< Moved right and down.
  BITMAP_STYLE_PRESSED = 4,   ///< Orange and shifted.
  BITMAP_STYLE_SCALED = 5,    ///< The same pixels as the normal style.
};

/// An image of the newer image path. Whoever receives one owns a reference: hold it with
/// `wexlorn::Ref<l_KYTDlgBitmap>::Adopt`. For the UI thread only.
///
/// A design scale says for how many times the normal size a picture was drawn. Colours are ARGB.
class WEXLORN_API l_KYTDlgBitmap {
 public:
  /// The backgrounds of `GetGdiplusImage`: with the key colour visible, and with it transparent.
  static constexpr unsigned kOpaqueBackground = 0xFF000000;
  static constexpr unsigned kAnyBackground = 0xFF000001;

  /// Loads a BMP, PNG or SVG file; `emulateY2` lays a shadow under the derived images. Null for a path without
  /// extension and an SVG that cannot be drawn. Any other unreadable file gives an image without pixels.
  static l_KYTDlgBitmap* CreateFromFile(const KYTUnicodeString& path, int designScale, bool smallSize = false,
                                        bool emulateY2 = false);
  /// From `width` times `height` characters, top row first: "*" is colour 1, "." colour 2, the rest transparent.
  static l_KYTDlgBitmap* CreateCursorBitmap(const char* picture, int width, int height, int designScale,
                                            unsigned color1, unsigned color2);
  /// From rows of whole bytes, bottom row and most significant bit first.
  static l_KYTDlgBitmap* CreateMonochromeBitmap(const unsigned char* bits, int width, int height, int designScale,
                                                unsigned clearColor, unsigned setColor);
  /// Replaces a colour of 0 by the default: black and white, or the two RRGGBB groups of KYTCursorColor.
  static void GetCursorColors(unsigned& color1, unsigned& color2);

  l_KYTDlgBitmap(const l_KYTDlgBitmap&) = delete;
  l_KYTDlgBitmap& operator=(const l_KYTDlgBitmap&) = delete;

  /// Both return the new count.
  unsigned AddRef() { return ++_references; }
  unsigned Release();

  /// Empty for an image made in memory. A derived image has its source's path.
  const KYTUnicodeString& GetFilePath() const { return _filePath; }
  /// Does nothing once the image has a path.
  void SetFilePath(const KYTUnicodeString& path);

  /// A new image in a `BITMAP_STYLE`. Null when this image is itself derived, or has no pixels.
  virtual l_KYTDlgBitmap* CreateDerivedBitmap(int style) = 0;
  /// The bitmap to draw, which this image owns; null without pixels.
  virtual Gdiplus::Bitmap* GetGdiplusImage(unsigned background = kAnyBackground) = 0;
  /// A cursor that the caller destroys, or null. The hot spot is in unscaled pixels; a hot-spot file overrides it.
  virtual HCURSOR CreateCursor(int x, int y) = 0;
  /// Leaves the arguments alone when there are no pixels.
  virtual void GetSize(int& width, int& height) = 0;
  /// RGBA bytes, top row first, for the caller to `delete[]`. Everything is 0 when there are no pixels.
  virtual void GetPixels(int& width, int& height, int& hotX, int& hotY, unsigned char*& pixels) = 0;
  /// Saves in the format "image/" plus the path's extension, if there is such a format.
  virtual void SaveToFile(const KYTUnicodeString& path) = 0;

 protected:
  l_KYTDlgBitmap() = default;
  virtual ~l_KYTDlgBitmap() = default;

  virtual void MakeDisabledColor(unsigned char& r, unsigned char& g, unsigned char& b, unsigned char& a);
  virtual void MakePressedColor(unsigned char& r, unsigned char& g, unsigned char& b, unsigned char& a);
  /// Reads the ".hotspot" file beside the image's. Returns 1, or 0 with the arguments untouched.
  virtual int GetCursorHotSpot(int& x, int& y);

 private:
  unsigned _references = 1;
  KYTUnicodeString _filePath;
};
