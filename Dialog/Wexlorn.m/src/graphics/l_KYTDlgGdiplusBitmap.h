#pragma once

#include <memory>

#include "graphics/ArgbPixels.h"
#include "platform/GdiPlus.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"

/// The one kind of `l_KYTDlgBitmap`: its pixels are a GDI+ bitmap.
class l_KYTDlgGdiplusBitmap final : public l_KYTDlgBitmap {
 public:
  l_KYTDlgGdiplusBitmap(std::unique_ptr<Gdiplus::Bitmap> image, int designScale, bool smallSize, unsigned keyColor);

  static l_KYTDlgBitmap* FromFile(const KYTUnicodeString& path, int designScale, bool smallSize, bool emulateY2);
  static l_KYTDlgBitmap* FromPicture(const char* picture, int width, int height, int designScale, unsigned color1,
                                     unsigned color2);
  static l_KYTDlgBitmap* FromBits(const unsigned char* bits, int width, int height, int designScale,
                                  unsigned clearColor, unsigned setColor);

  l_KYTDlgBitmap* CreateDerivedBitmap(int style) override;
  Gdiplus::Bitmap* GetGdiplusImage(unsigned background) override;
  HCURSOR CreateCursor(int x, int y) override;
  void GetSize(int& width, int& height) override;
  void GetPixels(int& width, int& height, int& hotX, int& hotY, unsigned char*& pixels) override;
  void SaveToFile(const KYTUnicodeString& path) override;

 private:
  ~l_KYTDlgGdiplusBitmap() override = default;

  void MakeCornerColorTransparent();
  Gdiplus::Size DisplaySize() const;
  Gdiplus::ARGB Tinted(Gdiplus::ARGB color, int style);
  std::unique_ptr<Gdiplus::Bitmap> TintedImage(int style);
  std::unique_ptr<Gdiplus::Bitmap> DrawForDisplay(Gdiplus::Bitmap& source, int shift) const;
  std::unique_ptr<Gdiplus::Bitmap> MakeOpaqueCopy() const;
  POINT HotSpot(int x, int y);

  std::unique_ptr<Gdiplus::Bitmap> _image;  ///< Null when the file could not be decoded.
  std::unique_ptr<Gdiplus::Bitmap> _opaqueCopy;
  std::unique_ptr<Gdiplus::Bitmap> _shadow;
  int _designScale;  ///< 0 when rendered at the display's size; negative for a derived image.
  bool _small;
  bool _tinted = false;
  unsigned _keyColor;  ///< What the transparent pixels were; 0 for nothing.
};
