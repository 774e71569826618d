#pragma once

#include <memory>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/wnd/CRect.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"

namespace wexlorn {

/// One image for each face of a button. Only the normal one is needed.
template <class Image>
struct ButtonFaces {
  /// The face for a state, as far as there is one.
  const Image& For(bool isDisabled, bool isSelected, bool isHot) const {
    if (isDisabled && disabled) return disabled;
    if (isSelected && selected) return selected;
    return isHot && focus ? focus : normal;
  }

  Image normal{};
  Image selected{};
  Image focus{};
  Image disabled{};
};

using ButtonImages = ButtonFaces<Ref<l_KYTDlgBitmap>>;

/// An image of the older image path. A PNG icon has no mask.
struct MaskedBitmap {
  explicit operator bool() const { return image != nullptr; }

  KBITMAP* image = nullptr;
  KBITMAP* mask = nullptr;
};

/// Draws the part `source` of a bitmap into `place`, through its mask where it has one.
WEXLORN_API void DrawMasked(HDC dc, const MaskedBitmap& bitmap, const CRect& source, const CRect& place);

struct OlderButtonImages : ButtonFaces<MaskedBitmap> {
  /// The images made from a pixel icon. Those from files belong to the icon cache.
  std::vector<std::unique_ptr<KBITMAP>> owned;
};

}  // namespace wexlorn
