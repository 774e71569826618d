#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GdiPlus.h"
#include "platform/svg/Gradient.h"

namespace wexlorn::svg {

/// A surface, transparent at first, that both GDI+ and our own blending draw on.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  int64_t Area() const { return int64_t{_width} * _height; }

  void Fill(const Gdiplus::GraphicsPath& path, const Colour& colour);

  /// Gives every pixel that has been drawn on the gradient's colour.
  void Shade(const Gradient& gradient);

  /// Lays a canvas of the same size over this one.
  void Blend(const Canvas& layer, float opacity);

  /// A 32-bit ARGB bitmap, each pixel of which is the mean of `factor` by `factor` of ours.
  std::unique_ptr<Gdiplus::Bitmap> Reduced(int factor) const;

 private:
  /// In the byte order of GDI+.
  struct Pixel {
    uint8_t blue, green, red, alpha;
  };

  /// Not premultiplied.
  Pixel Mean(int left, int top, int side) const;

  int _width;
  int _height;
  /// Premultiplied.
  std::vector<Pixel> _pixels;
};

}  // namespace wexlorn::svg
