#pragma once

#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

namespace Gdiplus {
class Color;
}

/// PNG icons on the older image path. Their images hold GDI+ bitmaps, and have no masks.
class WEXLORN_API l_KYTDlgPng {
 public:
  /// Makes the images whose pointers are not null, and answers 1 on success. They belong to the icon cache, or with
  /// `direct` to the caller.
  static int ReadPng(const KYTString& name, KBITMAP** normal, KBITMAP** pressed, KBITMAP** copy, KBITMAP** disabled,
                     int& width, int& height, int direct = 0, int smallSize = 0);
  static int ReadPng(const KYTString& name, const wexlorn::IconRequests& requests, wexlorn::IconImages& images,
                     int& width, int& height, int direct = 0, int smallSize = 0);
};

/// A bitmap for the caller to delete, or null and a size of 0. A file of a "large" folder shrinks to the icon size.
WEXLORN_API Gdiplus::Bitmap* GetBitmapFromPng(const KYTString& name, int& width, int& height, int smallSize);
WEXLORN_API Gdiplus::Bitmap* GetBitmapFromPngPath(const KYTUnicodeString& path, int& width, int& height);

/// Each fills its slot from the normal image, which it loads if need be; false when there is none. The variants are
/// blank during a replay.
WEXLORN_API bool ComputePngDisable(const KYTString& name, const wexlorn::IconRequests& requests,
                                   wexlorn::IconImages& images, int& width, int& height, int smallSize);
WEXLORN_API bool ComputePngPressed(const KYTString& name, const wexlorn::IconRequests& requests,
                                   wexlorn::IconImages& images, int& width, int& height, int smallSize);
/// Makes the requested normal, disabled, shifted (a plain copy) and pressed images. False when a tint failed.
WEXLORN_API bool PngReadAndComputeMask(const KYTString& name, const wexlorn::IconRequests& requests,
                                       wexlorn::IconImages& images, int& width, int& height, int smallSize);

WEXLORN_API Gdiplus::Color UIntToColor(unsigned argb);
