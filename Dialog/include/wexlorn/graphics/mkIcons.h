#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/graphics/KBITMAP.h"

/// Makes the companions of a 16 x 16 or 22 x 22 icon from its RGB pixels, bottom row first. Any other size is reported
/// on the standard error and answers 1; success is 0.
class WEXLORN_API mkIcons {
 public:
  static bool IsIconSize(int width, int height);
  /// The colour of the top-left pixel.
  static int GetIconBackGround(const unsigned char* rgb, int width, int height, DlgRGB* background);
  /// Paints canvases that are 2 pixels wider and taller than the icon. `selected` may be null.
  static int Run(const unsigned char* rgb, int width, int height, int& canvasWidth, int& canvasHeight,
                 unsigned char* selected, unsigned char* shifted, unsigned char* pressed);
};
