#pragma once

#include "platform/GdiPlus.h"
#include "platform/svg/Canvas.h"
#include "platform/svg/Element.h"

namespace wexlorn::svg {

/// Draws a document so that its `viewBox` fits the canvas. Drawing ends early when it takes far more work than any
/// icon does.
void PaintDocument(const Element& root, const Gdiplus::RectF& viewBox, Canvas& canvas);

}  // namespace wexlorn::svg
