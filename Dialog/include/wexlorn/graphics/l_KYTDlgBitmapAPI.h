#pragma once

#include "wexlorn/Api.h"

/// The choice, made once for the process, between the two ways of drawing images.
class WEXLORN_API l_KYTDlgBitmapAPI {
 public:
  /// True on the newer path, of GDI+ images; false on the older one, of GDI bitmaps.
  static bool IsNewBitmapAPIActivated();
};
