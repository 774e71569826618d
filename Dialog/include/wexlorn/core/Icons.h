#pragma once

#include <vector>

#include "platform/Win32.h"
#include "platform/text/KYTString.h"

/// The family of a widget's icon. It has no effect on how the icon is found or drawn.
enum KYTDlgIconType { KYTDlgIconTypeGeneral = 0 };

namespace wexlorn {

/// The icon of a widget in each of its states. A name that was never set is empty.
struct IconNames {
  KYTString normal;
  KYTString selected;
  KYTString focused;
  KYTString disabled;
  bool forceSmall = false;
};

/// A one-bit icon whose rows are padded to whole bytes.
struct IconBits {
  std::vector<unsigned char> bits;
  int width = 0;
  int height = 0;
  COLORREF foreground = 0;
  COLORREF background = 0;
};

}  // namespace wexlorn
