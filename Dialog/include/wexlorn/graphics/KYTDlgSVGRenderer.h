#pragma once

#include "wexlorn/Api.h"

namespace Gdiplus {
class Bitmap;
}

/// Renders SVG icons, when the variable KYTDlgSVGSupport holds one to seven characters. For the UI thread only.
class WEXLORN_API KYTDlgSVGRenderer {
 public:
  KYTDlgSVGRenderer() = delete;

  /// Turns support on if the variable asks for it. Only the first call does so, unless `recreate` is set.
  static void InitSVGSupport(bool recreate = false);

  /// Turns support off; only InitSVGSupport(true) brings it back.
  static void ReleaseSVGSupport();

  static bool HasSVGSupport();

  /// A new 32-bit ARGB bitmap, which the caller owns, of `width` by `height` design pixels times `scale`. When either
  /// is below 1, the size that the document states is used. Null without support, a readable document or a usable size.
  static Gdiplus::Bitmap* RenderSVGFile(const wchar_t* path, double scale, int width, int height);
};
