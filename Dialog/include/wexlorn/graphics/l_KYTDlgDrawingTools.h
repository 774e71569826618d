#pragma once

#include "platform/GdiPlus.h"
#include "wexlorn/Api.h"

/// What the painting of many widgets shares. Coordinates are pixels. An operation that is given a null pointer or
/// handle does nothing, and answers 0.
class WEXLORN_API l_KYTDlgDrawingTools {
 public:
  l_KYTDlgDrawingTools() = delete;

  /// Two bands in the system's colours, each as thick as the display scale. `unscaled` starts the inner band one pixel
  /// from the edge.
  static void Draw3DRect(Gdiplus::Graphics* graphics, const Gdiplus::Rect& rect, bool sunken, bool unscaled);
  /// One band, as thick as the display scale, or one pixel when `unscaled`.
  static void Draw3DRect(Gdiplus::Graphics* graphics, const Gdiplus::RectF& rect, const Gdiplus::Color& topLeft,
                         const Gdiplus::Color& bottomRight, bool unscaled);
  /// A dotted band along the edge of `rect`, or a little within it when `inset`.
  static void DrawFocusRect(Gdiplus::Graphics* graphics, const Gdiplus::RectF& rect, bool inset);

  /// Stretches an image over `destination`, while its four margins keep their thickness. The graphics is left with
  /// bicubic interpolation and the half-pixel offset.
  static int DrawNineBlocksImage(Gdiplus::Graphics* graphics, Gdiplus::Bitmap* image, int left, int top, int right,
                                 int bottom, const Gdiplus::Rect& destination);
  /// The same with the two margins of one axis, and nearest-neighbour interpolation. 0 when they leave no middle.
  static int DrawThreeBlocksImage(Gdiplus::Graphics* graphics, Gdiplus::Bitmap* image, int first, int second,
                                  bool vertical, const Gdiplus::Rect& destination);

  /// Paints what lies behind a child window: its ancestors' printing when it is marked transparent, else the button
  /// face (nothing in the Y2 look). Non-zero when that was done.
  static int DrawParentBackground(HWND window, HDC dc);
  /// Takes what the visible, opaque descendants of `window` cover out of the clip of `dc`, its client context.
  static void ClipOpaqueDescendants(HWND window, HDC dc);

  /// Turns a colour into a light grey of the same alpha.
  static void MakeDisabledColor(Gdiplus::Color& colour);
};
