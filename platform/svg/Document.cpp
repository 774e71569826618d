#include "platform/svg/Document.h"

#include <algorithm>
#include <string_view>

#include "platform/svg/Canvas.h"
#include "platform/svg/Painter.h"
#include "platform/svg/Values.h"

namespace wexlorn::svg {
namespace {

// Small images are drawn larger and averaged: not every GDI+ smooths edges, and none draws a pen under one pixel.
constexpr int kMaxOversampling = 8;
constexpr int kOversampledSide = 512;

std::optional<float> AbsoluteLength(std::string_view text) {
  return text.ends_with('%') ? std::nullopt : ParseLength(text, 0);
}

}  // namespace

std::optional<Document> Document::Load(const wchar_t* path) {
  std::optional<Element> root = ReadElements(path);
  if (!root || root->name != "svg") return std::nullopt;
  return Document(std::move(*root));
}

std::optional<float> Document::Width() const {
  return AbsoluteLength(_root["width"]);
}

std::optional<float> Document::Height() const {
  return AbsoluteLength(_root["height"]);
}

std::unique_ptr<Gdiplus::Bitmap> Document::Render(int width, int height, float scale) const {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) return nullptr;
  const Gdiplus::RectF page(0, 0, Width().value_or(static_cast<float>(width) / scale),
                            Height().value_or(static_cast<float>(height) / scale));
  const int factor = std::clamp(kOversampledSide / std::max(width, height), 1, kMaxOversampling);
  Canvas canvas(width * factor, height * factor);
  PaintDocument(_root, ParseViewBox(_root["viewBox"]).value_or(page), canvas);
  return canvas.Reduced(factor);
}

}  // namespace wexlorn::svg
