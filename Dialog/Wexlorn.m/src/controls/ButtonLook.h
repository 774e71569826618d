#pragma once

// What both image paths know about the look of buttons.

#include "platform/text/KYTString.h"

namespace wexlorn {

/// The names of the look's images.
struct ButtonLook {
  static const ButtonLook& Get();

  const KYTString& Face(bool pushed, bool isDefault) const { return pushed ? down : (isDefault ? defaultUp : up); }

  KYTString up, down, defaultUp;
  KYTString checkBox, radioButton;
  KYTString ok, apply, cancel;
};

/// An indicator's image holds its frames side by side: unchecked, checked, both again disabled and, for a check box,
/// indeterminate.
inline constexpr int kRadioButtonFrames = 4;
inline constexpr int kCheckBoxFrames = 5;

/// The margin around a button's icon, in pixels.
int IconBorder();

}  // namespace wexlorn
