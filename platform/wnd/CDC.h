#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CRect.h"

/// A device context that someone else owns; the derived classes own theirs. It converts to HDC for GDI calls.
class WEXLORN_PLATFORM_API CDC {
 public:
  explicit CDC(HDC dc) : _dc(dc) {}
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC GetSafeHdc() const { return _dc; }
  operator HDC() const { return _dc; }

  /// Fills without a brush, and leaves the context's colours as they were.
  void FillSolidRect(const CRect& rect, COLORREF colour) const;
  /// Draws a one-pixel border just inside `rect`.
  void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) const;
  /// Inverts every other pixel, as drag trackers do; a second call undoes it.
  void InvertHalftone(const CRect& rect) const;

  /// The shared checkerboard brush. Never delete it.
  static HBRUSH GetHalftoneBrush();

 protected:
  HDC _dc;
};
