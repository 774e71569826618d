#pragma once

// Borders along the inside of a rectangle.

#include "platform/GdiPlus.h"
#include "platform/wnd/CRect.h"

namespace wexlorn {

inline Gdiplus::RectF ToRectF(const CRect& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.Width()),
          static_cast<float>(rect.Height())};
}

/// Fills all of `rect` but its middle, and leaves the clip as it was.
inline void FillBand(Gdiplus::Graphics& graphics, const Gdiplus::RectF& rect, float width,
                     const Gdiplus::Brush& brush) {
  Gdiplus::Region clip;
  graphics.GetClip(&clip);
  Gdiplus::RectF middle = rect;
  middle.Inflate(-width, -width);
  if (!middle.IsEmptyArea()) graphics.ExcludeClip(middle);
  graphics.FillRectangle(&brush, rect);
  graphics.SetClip(&clip);
}

/// Blackens every other pixel of the band.
inline void FillFocusBand(Gdiplus::Graphics& graphics, const Gdiplus::RectF& rect, float width) {
  const Gdiplus::HatchBrush dots(Gdiplus::HatchStyle50Percent, Gdiplus::Color::Black, Gdiplus::Color::Transparent);
  FillBand(graphics, rect, width, dots);
}

}  // namespace wexlorn
