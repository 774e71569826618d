#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/Win32.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/KBITMAP.h"

namespace wexlorn {

/// The places of an icon's variants. A mask is a one-bit image whose set bits are transparent.
struct IconSlot {
  enum : int {
    Normal = 0,
    Selected = 1,
    Disabled = 2,
    Shifted = 4,
    Pressed = 5,
    NormalMask = 6,
    SelectedMask = 7,
    DisabledMask = 8,
    ShiftedMask = 10,
    PressedMask = 11,
    Count = 12,
  };
};

/// Non-zero for each variant that is wanted.
using IconRequests = std::array<int, IconSlot::Count>;
using IconImages = std::array<KBITMAP*, IconSlot::Count>;

}  // namespace wexlorn

/// An icon file of the graphic path. Folders count from 1.
struct DlgFileEntry {
  static constexpr std::uint16_t kNone = 65535;

  KYTString name;  ///< With its extension.
  std::uint16_t normalFolder = kNone;
  std::uint16_t smallFolder = kNone;
  std::uint16_t normalGroup = kNone;
  std::uint16_t smallGroup = kNone;
};

/// The older image path: finds icon files, reads BMP files, and makes and caches their variants. Cached images live
/// until `FreeIconCache`; all others are the caller's to delete. RGB buffers have 3 bytes a pixel, no padding and the
/// bottom row first. For the UI thread only.
class WEXLORN_API l_KYTDlgBmp {
 public:
  enum Code : int {
    Done = 0,
    NoImage = 1,
    NotFound = 2,
    BadFile = 3,
    Unsupported = 4,
    NoMemory = 5,
    NoNormalImage = 10,
  };

  /// A colour is dark when its `Brightness` is below this.
  static constexpr int ColorThreshold = 130;
  static int Brightness(int red, int green, int blue);

  // Files. Names are matched exactly, case included.

  /// Scans the graphic path. If that finds files, they replace the table, and earlier entries are gone.
  static void InitIconList();
  static DlgFileEntry* GetIconEntry(const KYTString& fileName);
  /// Empty when the entry has no such folder. The normal folder stands in for a missing small one.
  static KYTUnicodeString GetDirectory(const DlgFileEntry& entry, bool smallSize);
  /// Empty when there is no such file. `extension` may be null.
  static KYTUnicodeString GetIconPath(const KYTString& name, const char* extension, bool smallSize);
  /// The same as UTF-8, into a buffer that must have room for any path.
  static void GetIconCompletePath(const char* name, const char* extension, int smallSize, char* path);
  /// Every file name, sorted, for the caller to `delete[]`.
  static void GetIconList(int& count, KYTString*& names);
  /// Adds "." and the extension, unless the name has it already in any case.
  static void AddSuffix(const KYTString& name, const KYTString& extension, KYTString& fileName);
  static bool PngActivated();
  /// Whether the PNG file of this icon is the one to use.
  static bool PriorityBmpPng(const KYTString& name);
  /// The entry in the winning format, else in the other. With `bmpFirst`, a BMP that wins answers null.
  static DlgFileEntry* GetFileEntryFromPriorityFormat(const KYTString& name, KYTString& fileName, bool bmpFirst);
  /// Lets small files stand in for the normal ones that come later on the path.
  static void SwitchSearchPriorityFromNormalToSmall();
  /// Frees the cached images and the table.
  static void FreeIconCache();

  // Icons. All answer 0 on success. The corner colour of a palette icon becomes `background`, which may be null.

  /// Makes the images whose pointers are not null; `second` receives the normal image too.
  static int ReadBmp(const KYTString& name, HDC dc, KBITMAP** normal, KBITMAP** second, KBITMAP** disabled,
                     KBITMAP** normalMask, KBITMAP** disabledMask, const DlgRGB* background, const DlgRGB* highlight,
                     int& width, int& height, int y2 = 0, int noCache = 0, int smallSize = 0);
  /// Fills the requested slots, as far as the look has such variants.
  static int ReadIcon(const KYTString& name, HDC dc, const wexlorn::IconRequests& requests, wexlorn::IconImages& images,
                      const DlgRGB* background, int& width, int& height, int noCache = 0, int smallSize = 0,
                      int pngMode = 0);
  /// The variants of a one-bit pattern, which are never cached.
  static int ReadIconFromBitmap(const unsigned char* bits, int bitsWidth, int bitsHeight, HDC dc,
                                const wexlorn::IconRequests& requests, wexlorn::IconImages& images,
                                const DlgRGB* clearColor, const DlgRGB* setColor, int& width, int& height);

  // BMP files and RGB buffers

  /// The caller closes the file.
  static int OpenBitmapFile(const KYTString& name, const KYTUnicodeString& folder, std::FILE*& file);
  /// Reads an uncompressed bottom-up BMP of 1, 4, 8, 24 or 32 bits. Missing pixels at the end read as zeros.
  static int ReadData(std::FILE* file, KBITMAP*& image);
  static int ReadFile(const KYTString& name, const KYTUnicodeString& folder, KBITMAP*& image, const DlgRGB* background,
                      int& width, int& height);
  /// Fills `rgb`; if that is null, with a new buffer for the caller to `delete[]`.
  static int ReadBitMapFile(std::FILE* file, unsigned char*& rgb, int& width, int& height);
  static int ReadBitMapFile(const KBITMAP* image, unsigned char*& rgb, int& width, int& height);
  static int KYTDlgIMAGENeutral2Rgb(const KBITMAP* image, unsigned char*& rgb, int& width, int& height);
  /// 0, or 1 on failure.
  static int KYTRgb2DlgIMAGE(const unsigned char* rgb, int width, int height, KBITMAP*& image);
  /// The colours default to white and black.
  static int Bitmap2DlgIMAGENeutral(const unsigned char* bits, int width, int height, const DlgRGB* clearColor,
                                    const DlgRGB* setColor, KBITMAP*& image);
  /// The RGB buffer of an icon name or a path, for the caller to `delete[]`. The status is 0, 1 for a file that cannot
  /// be opened, or 2 for one that cannot be read.
  static unsigned char* KYTDlgBmp2Rgb(const char* name, int& width, int& height, int& status);

  // Variants. Each is a new image, or null when `image` has no pixels.

  /// Transparent are the pixels with the corner's palette index, or of the background's colour (by default the
  /// corner's). With `showBackground` they have the background's colour in place of white.
  static KBITMAP* ComputeMask(const KBITMAP* image, const DlgRGB* background, bool showBackground = false);
  /// The embossed look.
  static KBITMAP* ComputeDisable(const KBITMAP* image, const DlgRGB* background);
  /// The grey look, 2 pixels wider and taller.
  static KBITMAP* ComputeNewDisabled(const KBITMAP* image);
  /// Recolours the palette entry of the top-left pixel.
  static void ChangeBackgroundColor(KBITMAP* image, const DlgRGB* background);
};

WEXLORN_API int ReadBmp(const KYTString& name, HDC dc, KBITMAP** normal, KBITMAP** second, KBITMAP** disabled,
                        KBITMAP** normalMask, KBITMAP** disabledMask, const DlgRGB* background, const DlgRGB* highlight,
                        int& width, int& height, int y2 = 0, int noCache = 0, int smallSize = 0);

WEXLORN_API unsigned char* KYTDlgBmp2Rgb(const char* name, int& width, int& height, int& status);
