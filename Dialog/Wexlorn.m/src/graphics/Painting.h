#pragma once

// What the owner-drawn lists, icon boxes and menus draw alike.

#include "core/Scaling.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"

namespace wexlorn {

/// Whether images are GDI+ images at the display's scale, rather than GDI bitmaps in plain pixels.
inline bool IsNewerImagePath() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

/// A length at the display's scale, rounded up, on the newer image path; as it stands on the older one.
inline int ScaledOnImagePath(int length) {
  return IsNewerImagePath() ? ToPixels(length) : length;
}

/// The rectangle moved in by `dx` on the left and right and by `dy` at the top and bottom.
inline CRect Inset(CRect rect, int dx, int dy) {
  rect.DeflateRect(dx, dy);
  return rect;
}

inline void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
  const UniqueBrush brush(CreateSolidBrush(colour));
  ::FillRect(dc, &rect, brush.Get());
}

}  // namespace wexlorn
