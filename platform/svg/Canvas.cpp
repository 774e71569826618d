#include "platform/svg/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace wexlorn::svg {
namespace {

constexpr int kOpaque = 255;
constexpr float kPixelCentre = 0.5F;

uint8_t Byte(float channel) {
  return static_cast<uint8_t>(std::lround(channel * kOpaque));
}

uint8_t Rounded(int dividend, int divisor) {
  return static_cast<uint8_t>(std::min((dividend + divisor / 2) / divisor, kOpaque));
}

}  // namespace

Canvas::Canvas(int width, int height) : _width(width), _height(height), _pixels(Area()) {}

void Canvas::Fill(const Gdiplus::GraphicsPath& path, const Colour& colour) {
  Gdiplus::Bitmap view(_width, _height, _width * static_cast<int>(sizeof(Pixel)), PixelFormat32bppPARGB,
                       reinterpret_cast<BYTE*>(_pixels.data()));
  Gdiplus::Graphics graphics(&view);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  const Gdiplus::SolidBrush brush({Byte(colour.alpha), Byte(colour.red), Byte(colour.green), Byte(colour.blue)});
  graphics.FillPath(&brush, &path);
}

void Canvas::Shade(const Gradient& gradient) {
  auto pixel = _pixels.begin();
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x, ++pixel) {
      if (pixel->alpha == 0) continue;
      const Colour colour = gradient.At({static_cast<float>(x) + kPixelCentre, static_cast<float>(y) + kPixelCentre});
      const float alpha = colour.alpha * static_cast<float>(pixel->alpha) / kOpaque;
      *pixel = {Byte(colour.blue * alpha), Byte(colour.green * alpha), Byte(colour.red * alpha), Byte(alpha)};
    }
  }
}

void Canvas::Blend(const Canvas& layer, float opacity) {
  const int shown = Byte(opacity);
  for (std::size_t i = 0; i < _pixels.size(); ++i) {
    const Pixel& above = layer._pixels[i];
    if (above.alpha == 0) continue;
    const int kept = kOpaque - Rounded(above.alpha * shown, kOpaque);
    for (const auto channel : {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha}) {
      _pixels[i].*channel = Rounded(above.*channel * shown + _pixels[i].*channel * kept, kOpaque);
    }
  }
}

std::unique_ptr<Gdiplus::Bitmap> Canvas::Reduced(int factor) const {
  const Gdiplus::Rect whole(0, 0, _width / factor, _height / factor);
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(whole.Width, whole.Height, PixelFormat32bppARGB);
  Gdiplus::BitmapData data{};
  if (!bitmap || bitmap->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
    return {};
  for (int y = 0; y < whole.Height; ++y) {
    auto* row = reinterpret_cast<Pixel*>(static_cast<BYTE*>(data.Scan0) + std::ptrdiff_t{y} * data.Stride);
    for (int x = 0; x < whole.Width; ++x) row[x] = Mean(x * factor, y * factor, factor);
  }
  bitmap->UnlockBits(&data);
  return bitmap;
}

Canvas::Pixel Canvas::Mean(int left, int top, int side) const {
  const auto sum = [&](uint8_t Pixel::* channel) {
    int total = 0;
    for (int y = top; y < top + side; ++y) {
      for (int x = left; x < left + side; ++x) total += _pixels[y * _width + x].*channel;
    }
    return total;
  };
  const int alpha = sum(&Pixel::alpha);
  if (alpha == 0) return {};
  const auto plain = [&](uint8_t Pixel::* channel) { return Rounded(sum(channel) * kOpaque, alpha); };
  return {plain(&Pixel::blue), plain(&Pixel::green), plain(&Pixel::red), Rounded(alpha, side * side)};
}

}  // namespace wexlorn::svg
