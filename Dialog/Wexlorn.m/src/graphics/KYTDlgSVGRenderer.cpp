/*
 * Decides from the KYTDlgSVGSupport switch whether SVG files are drawn, and renders them into GDI+
 * bitmaps. The decision is made on first use and kept; after ReleaseSVGSupport, only
 * InitSVGSupport(true) can turn support on again, because `initialised` stays set.
 */
#include "wexlorn/graphics/KYTDlgSVGRenderer.h"

#include <cmath>
#include <optional>

#include "core/Switches.h"
#include "platform/svg/Document.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

namespace {

using wexlorn::svg::Document;

constexpr int kLongestSwitchValue = 7;

bool initialised = false;
bool active = false;

bool IsAskedFor() {
  const auto& value = wexlorn::SwitchValue<"KYTDlgSVGSupport">();
  return value && value->GetLengthInChar() >= 1 && value->GetLengthInChar() <= kLongestSwitchValue;
}

/// 0 when the side would be too short or too long.
int PixelSide(double designSide, double scale) {
  // Both steps drop fractions: 10.9 at scale 1.5 gives 10 * 1.5 = 15, not 16.
  const double side = std::trunc(std::trunc(designSide) * scale);
  return designSide >= 1 && side >= 1 && side <= Document::kMaxSide ? static_cast<int>(side) : 0;
}

}  // namespace

void KYTDlgSVGRenderer::InitSVGSupport(bool recreate) {
  if (initialised && !recreate) return;
  initialised = true;
  active = IsAskedFor();
}

void KYTDlgSVGRenderer::ReleaseSVGSupport() {
  active = false;
}

bool KYTDlgSVGRenderer::HasSVGSupport() {
  InitSVGSupport(false);
  return active;
}

Gdiplus::Bitmap* KYTDlgSVGRenderer::RenderSVGFile(const wchar_t* path, double scale, int width, int height) {
  if (!HasSVGSupport() || !path) return nullptr;
  const std::optional<Document> document = Document::Load(path);
  if (!document) return nullptr;
  const l_KYTDlgGdiplus gdiplus;
  // One asked side below 1 gives up both in favour of the document's own. A side that the document
  // does not state still falls back to the asked one.
  const bool ownSize = width < 1 || height < 1;
  const auto side = [&](int asked, std::optional<float> stated) {
    return PixelSide(ownSize && stated ? static_cast<double>(*stated) : asked, scale);
  };
  return document->Render(side(width, document->Width()), side(height, document->Height()), static_cast<float>(scale))
      .release();
}
