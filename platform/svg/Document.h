#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/Api.h"
#include "platform/GdiPlus.h"
#include "platform/svg/Element.h"

namespace wexlorn::svg {

/// An SVG icon: paths, basic shapes, groups, "use", transforms, fills, strokes, opacity and gradients, given by
/// attributes or inline style. Nothing outside the file is loaded, and no file can take unbounded time or memory.
class WEXLORN_PLATFORM_API Document {
 public:
  /// The longest side of an image, in pixels.
  static constexpr int kMaxSide = 2048;

  /// Nothing when the file cannot be read, is not well-formed SVG, or is far larger or deeper than an icon.
  static std::optional<Document> Load(const wchar_t* path);

  /// The size that the root element states; nothing when it is absent or a percentage.
  std::optional<float> Width() const;
  std::optional<float> Height() const;

  /// The picture fitted into a new 32-bit ARGB bitmap; null for a side outside 1 to kMaxSide. A document that states
  /// neither a view box nor a size is drawn at `scale` pixels to the unit. GDI+ must be running.
  std::unique_ptr<Gdiplus::Bitmap> Render(int width, int height, float scale) const;

 private:
  explicit Document(Element root) : _root(std::move(root)) {}

  Element _root;
};

}  // namespace wexlorn::svg
