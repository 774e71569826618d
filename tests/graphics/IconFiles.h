/*
 * Gives the graphics tests their picture files and a fixture that looks icons up among them. The
 * fixture points the graphic path to a folder of the test, the Write functions fill that folder,
 * and Icon asks the library's collection for a name. Describe then turns the answer into a short
 * text with file and size, for comparison.
 */
#pragma once

#include <filesystem>
#include <string>

#include "platform/GdiPlus.h"
#include "platform/objects/Ref.h"
#include "platform/system/Environment.h"
#include "tests/support/Rig.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

namespace wexlorn::test {

constexpr Gdiplus::ARGB kRedPixel = 0xFFFF0000;
constexpr Gdiplus::ARGB kBluePixel = 0xFF0000FF;
constexpr Gdiplus::ARGB kOrangePixel = 0xFFFF7300;
constexpr Gdiplus::ARGB kMagentaPixel = 0xFFFF00FF;

/// An 8-bit BMP: magenta, with a red square from (4, 4) to (11, 11).
inline std::string PaletteBmp(int side = 16) {
  // RGBQUAD runs blue, green, red, so index 0 is red and index 1 is magenta.
  const RGBQUAD palette[] = {{0, 0, 255, 0}, {255, 0, 255, 0}};
  const BITMAPINFOHEADER info = {sizeof info, side, side, 1, 8, BI_RGB, 0, 0, 0, 2, 0};
  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof info + sizeof palette;
  // BMP rows are padded to a multiple of four bytes: a side of 17 takes 20.
  const size_t stride = (side + 3) / 4 * 4;
  std::string pixels(stride * side, 1);
  // A positive height means that rows are stored from the bottom up: with a side of 16, y = 4 is
  // stored row 11, at byte 11 * 16 + 4 = 180. The side must be at least 12 for the square to fit.
  for (int y = 4; y < 12; ++y) pixels.replace((side - 1 - y) * stride + 4, 8, 8, 0);
  const BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(offset + pixels.size()), 0, 0, offset};
  const auto bytes = [](const auto& value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  return bytes(file) + bytes(info) + bytes(palette) + pixels;
}

inline Gdiplus::ARGB ArgbAt(Gdiplus::Bitmap* bitmap, int x, int y) {
  Gdiplus::Color color;
  bitmap->GetPixel(x, y, &color);
  return color.GetValue();
}

/// The graphic path is the folder "icons" of the test's own folder.
class IconFilesTest : public testing::Test {
 protected:
  // Set in the constructor, so the path is in place before a test asks for its first icon.
  IconFilesTest() { WriteEnvironment("KYTGraphicPath", KYTUnicodeString(PathOf("").wstring())); }

  static std::filesystem::path PathOf(const std::string& name) {
    return (TempFolder() / "icons" / name).make_preferred();
  }
  static KYTUnicodeString Write(const std::string& name, const std::string& bytes) {
    return WriteTempFile(PathOf(name), bytes).wstring();
  }

  static void WritePng(const std::string& name, Gdiplus::Bitmap& bitmap) {
    constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0, 0, 0xF8, 0x1E, 0xF3, 0x2E}};
    // The file is first written empty, then GDI+ saves over it. A failure here ends this helper,
    // not the test that called it.
    ASSERT_EQ(bitmap.Save(Write(name, "").c_str(), &kPngEncoder, nullptr), Gdiplus::Ok);
  }
  static void WritePng(const std::string& name, int side, Gdiplus::ARGB color = kRedPixel) {
    Gdiplus::Bitmap bitmap(side, side, PixelFormat32bppARGB);
    Gdiplus::Graphics(&bitmap).Clear(color);
    WritePng(name, bitmap);
  }

  static Ref<l_KYTDlgBitmap> Icon(const char* name, BITMAP_STYLE style = BITMAP_STYLE_NORMAL,
                                  BITMAP_SIZE size = BITMAP_SIZE_NORMAL, BITMAP_LOOK look = BITMAP_LOOK_PLAIN) {
    // Adopt takes over the reference that GetBitmap returns, without adding one. The result is
    // null if no file answers the request.
    return Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(name, style, size, look));
  }

  /// Such as "small/I_Open.png 16x16".
  static std::string Describe(const Ref<l_KYTDlgBitmap>& image) {
    if (!image) return "none";
    int width = 0;
    int height = 0;
    image->GetSize(width, height);
    // The path is given relative to the icon folder, with forward slashes on every system setting.
    return std::filesystem::path(image->GetFilePath().c_str()).lexically_relative(PathOf("")).generic_string() + " " +
           std::to_string(width) + "x" + std::to_string(height);
  }

 private:
  l_KYTDlgGdiplus _gdiplus;
};

}  // namespace wexlorn::test
