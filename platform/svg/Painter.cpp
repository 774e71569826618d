/*
 * Walks the element tree depth first and paints the shapes it reaches on a canvas. A context is
 * copied from parent to child, so the transform, style and viewport an element sets end with it,
 * while the ancestor list and the work left are shared by the whole walk. A shape goes from
 * outline through flattening, widening and mapping to pixels, and ends as a plain fill or a shaded
 * layer. Work is paid for before it is done; once the budget is below zero no new element or path
 * is started, but what is already painted stays.
 */
#include "platform/svg/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/svg/Gradient.h"
#include "platform/svg/Outline.h"
#include "platform/svg/References.h"
#include "platform/svg/Scanner.h"
#include "platform/svg/Style.h"
#include "platform/svg/Transform.h"

namespace wexlorn::svg {
namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;

// Work is counted in pixels touched; everything else has a price in them.
constexpr int64_t kWorkAllowed = 100'000'000;
// At this price alone the budget covers 20,000 visits (100,000,000 / 5,000). An element reached
// through several "use" elements pays on each visit, which bounds references that multiply.
constexpr int64_t kWorkPerElement = 5'000;
constexpr int64_t kWorkPerCharacter = 20;
constexpr int64_t kWorkPerPoint = 200;

constexpr std::size_t kMaxDepth = 64;
// Counts the layers nested in one another, not those side by side. With a canvas of 1,048,576
// pixels, 16 nested layers just fit and a 17th is dropped with its content.
constexpr int64_t kMaxLayerPixels = 16 << 20;
/// GDI+ overflows, or takes very long, on coordinates far outside the canvas.
constexpr float kFarthestPixel = 1 << 16;
constexpr float kFlatnessInPixels = 0.1F;
constexpr std::string_view kUrlStart = "url(";

/// What an element inherits.
struct Context {
  Canvas* canvas;
  Transform toPixels;
  SizeF viewport;
  Style style = {};
  int64_t layerPixels = 0;
};

/// No length grows by more than this.
float Magnification(const Transform& map) {
  // The root of the summed squares is never below the largest stretch but can exceed it: a uniform
  // scale by 2 gives sqrt(4 + 4), about 2.83.
  return std::hypot(std::hypot(map.a, map.b), std::hypot(map.c, map.d));
}

bool IsWithinReach(const Outline& outline, const Transform& toPixels, float margin) {
  return std::ranges::all_of(outline.Points(), [&](const PointF& point) {
    const PointF pixel = toPixels(point);
    // A comparison with NaN is false, so a point that could not be computed counts as out of
    // reach.
    return std::abs(pixel.X) + margin < kFarthestPixel && std::abs(pixel.Y) + margin < kFarthestPixel;
  });
}

/// The link of "url(link)" with or without quotes.
std::string_view LinkOf(std::string_view url) {
  // For "url('#a') red" the start is 5 and the result "#a". The min keeps substr within range when
  // nothing follows the bracket.
  const std::size_t start = std::min(url.find_first_not_of(" '\"", kUrlStart.size()), url.size());
  return url.substr(start, url.find_first_of(" '\")", start) - start);
}

class Painter {
 public:
  explicit Painter(const Element& root) : _references(root) {}

  /// `user` is the "use" element that asks for this one, if any.
  void Draw(const Element& element, Context context, const Element* user = nullptr) {
    if (!Afford(element) || element["display"] == "none") return;
    // An element found among its own ancestors is a "use" that leads back to itself; following it
    // would never end. The depth limit bounds the recursion for the rest.
    if (_ancestors.size() == kMaxDepth || std::ranges::find(_ancestors, &element) != _ancestors.end()) return;
    context.style.Apply(element, context.viewport);
    context.toPixels = context.toPixels * Transform::Parse(element["transform"]);
    _ancestors.push_back(&element);
    // Opacity is read here and not inherited through Style: the content is drawn whole on a layer
    // and blended once, so overlapping children do not show through each other.
    if (const float opacity = ParseFraction(element["opacity"]).value_or(1); opacity < 1) {
      DrawLayer(context, opacity, [&](const Context& layer) { DrawContent(element, layer, user); });
    } else {
      DrawContent(element, context, user);
    }
    _ancestors.pop_back();
  }

 private:
  // Work is only ever subtracted, so after the first refusal the later ones follow by themselves.
  bool Afford(int64_t work) { return (_workLeft -= work) >= 0; }

  bool Afford(const Element& element) {
    if (!Afford(kWorkPerElement)) return false;
    return std::ranges::all_of(element.attributes, [&](const auto& attribute) {
      return Afford(std::ssize(attribute.second) * kWorkPerCharacter);
    });
  }

  void DrawLayer(Context context, float opacity, const auto& draw) {
    Canvas& below = *context.canvas;
    // The context is a copy, so this sum grows along one branch and siblings start again from
    // their parent's value.
    context.layerPixels += below.Area();
    if (context.layerPixels > kMaxLayerPixels || !Afford(below.Area())) return;
    Canvas layer(below.Width(), below.Height());
    context.canvas = &layer;
    draw(context);
    below.Blend(layer, opacity);
  }

  void DrawContent(const Element& element, const Context& context, const Element* user) {
    // Only the root has one entry in the list. PaintDocument has already fitted its viewBox, so
    // doing it again as for a nested "svg" would scale twice.
    if (element.name == "g" || element.name == "a" || _ancestors.size() == 1) {
      DrawChildren(element, context);
    } else if (element.name == "svg" || (element.name == "symbol" && user)) {
      DrawChildren(element, InViewport(element, Moved(element, context), user));
    } else if (element.name == "switch") {
      DrawFirstChoice(element, context);
    } else if (element.name == "use") {
      if (const Element* used = _references.Find(element["href"])) Draw(*used, Moved(element, context), &element);
    } else if (context.style.visible) {
      // Visibility is tested for shapes only, because a child of a hidden group may turn itself
      // visible again. "display" in contrast cuts off the whole subtree in Draw.
      DrawShape(Outline::Of(element, context.viewport), context);
    }
  }

  void DrawChildren(const Element& parent, const Context& context) {
    for (const Element& child : parent.children) {
      if (_workLeft >= 0) Draw(child, context);
    }
  }

  void DrawFirstChoice(const Element& parent, const Context& context) {
    const auto choice = std::ranges::find_if(parent.children, [&](const Element& child) {
      // When the budget runs out the search stops at this child, and Draw then refuses it.
      return !Afford(child) ||
             (child["requiredExtensions"].empty() && child["systemLanguage"].empty() && child.name != "foreignObject");
    });
    if (choice != parent.children.end()) Draw(*choice, context);
  }

  static Context Moved(const Element& element, Context context) {
    context.toPixels =
        context.toPixels * Transform::Translation(ParseLength(element["x"], context.viewport.Width).value_or(0),
                                                  ParseLength(element["y"], context.viewport.Height).value_or(0));
    return context;
  }

  static Context InViewport(const Element& element, Context context, const Element* user) {
    const auto extent = [&](std::string_view name, float whole) {
      // A size on the "use" element wins over the element's own, and without either the whole
      // outer viewport is taken.
      return ParseLength(user && !(*user)[name].empty() ? (*user)[name] : element[name], whole).value_or(whole);
    };
    context.viewport = {extent("width", context.viewport.Width), extent("height", context.viewport.Height)};
    if (const std::optional<RectF> box = ParseViewBox(element["viewBox"])) {
      context.toPixels = context.toPixels * Transform::Fitting(*box, context.viewport, element["preserveAspectRatio"]);
      // Percentages inside now refer to the viewBox: with a viewBox 16 wide shown at width 32,
      // "50%" is 8 units, or 16 outside.
      context.viewport = {box->Width, box->Height};
    }
    return context;
  }

  void DrawShape(const Outline& shape, const Context& context) {
    // A map without an inverse flattens everything to a line or a point. Refusing it also keeps
    // the magnification above zero for the divisions that follow.
    if (shape.Points().empty() || !context.toPixels.Inverse()) return;
    if (!Afford(std::ssize(shape.Points()) * kWorkPerPoint)) return;
    // Left to GDI+, a curve that reaches far out can take without end to flatten.
    const Outline outline = shape.Flattened(kFlatnessInPixels / Magnification(context.toPixels));
    if (context.style.fill.value != "none") DrawPart(outline, context, context.style.fill, 0);
    if (context.style.stroke.value != "none" && context.style.strokeWidth > 0) {
      DrawPart(outline, context, context.style.stroke, context.style.strokeWidth);
    }
  }

  /// Paints the inside of the outline, or with a `strokeWidth` a band along it.
  void DrawPart(const Outline& outline, const Context& context, const Paint& paint, float strokeWidth) {
    const float zoom = Magnification(context.toPixels);
    // A mitred corner can stick out far beyond the line, hence the limit in the margin: width 2,
    // magnification 3 and limit 4 give 24 pixels.
    if (!IsWithinReach(outline, context.toPixels, strokeWidth * zoom * context.style.miterLimit)) return;

    // The pen is round in user units, so the band is made there, magnified to the precision of the canvas.
    const PointF origin = outline.Points().front();
    std::vector<PointF> points;
    for (const PointF& point : outline.Points()) {
      // With origin (10, 20) and zoom 2, the point (13, 24) becomes (6, 8).
      points.emplace_back((point.X - origin.X) * zoom, (point.Y - origin.Y) * zoom);
      if (!(std::hypot(points.back().X, points.back().Y) < kFarthestPixel)) return;
    }
    Gdiplus::GraphicsPath path(points.data(), outline.Types().data(), static_cast<int>(points.size()),
                               context.style.fillRule);
    if (!Afford(std::ssize(points) * kWorkPerPoint)) return;
    if (strokeWidth > 0) Widen(path, context.style, strokeWidth * zoom);

    // Read from right to left, this undoes the step above before going to pixels: (6, 8) shrinks
    // to (3, 4), then moves back to (13, 24).
    const Transform map =
        context.toPixels * Transform::Translation(origin.X, origin.Y) * Transform::Scaling(1 / zoom, 1 / zoom);
    const Gdiplus::Matrix matrix(map.a, map.b, map.c, map.d, map.e, map.f);
    path.Transform(&matrix);
    if (Afford(WorkToFill(path, *context.canvas))) Fill(path, outline, context, paint);
  }

  static void Widen(Gdiplus::GraphicsPath& path, const Style& style, float width) {
    Gdiplus::Pen pen(Gdiplus::Color(), width);
    pen.SetLineCap(style.cap, style.cap, Gdiplus::DashCapFlat);
    pen.SetLineJoin(style.join);
    pen.SetMiterLimit(style.miterLimit);
    path.Widen(&pen, nullptr, kFlatnessInPixels);
    // The band may overlap itself where the line turns or crosses; under the alternate rule such
    // places would become holes.
    path.SetFillMode(Gdiplus::FillModeWinding);
  }

  static int64_t WorkToFill(const Gdiplus::GraphicsPath& path, const Canvas& canvas) {
    Gdiplus::Rect box;
    path.GetBounds(&box);
    const int64_t width = std::abs(int64_t{box.Width});
    const int64_t height = std::abs(int64_t{box.Height});
    // The area is capped by the canvas, the rows times points are not: a 100 by 50 box with 200
    // points on 4,096 pixels costs 4,096 + 10,000. The 64-bit factors keep the products from
    // overflowing.
    return std::min(width * height, canvas.Area()) + height * path.GetPointCount();
  }

  void Fill(const Gdiplus::GraphicsPath& path, const Outline& outline, const Context& context, Paint paint) {
    if (paint.value.starts_with(kUrlStart)) {
      const Element* server = _references.Find(LinkOf(paint.value));
      if (server && Gradient::Is(*server)) {
        DrawLayer(context, paint.opacity, [&](const Context& layer) {
          // The path is put on an empty layer first, so that shading meets this shape alone and
          // not what the canvas already holds.
          layer.canvas->Fill(path, {});
          layer.canvas->Shade(Gradient(*server, _references, outline.Bounds(), context.viewport, context.toPixels));
        });
        return;
      }
      // "url(#gone) red" leaves "red". Without a closing bracket npos + 1 wraps to 0, the text
      // stays whole, and it parses as no colour.
      paint.value = Trimmed(paint.value.substr(paint.value.find(')') + 1));
    }
    if (std::optional<Colour> colour = ParseColour(paint.value, context.style.currentColour)) {
      colour->alpha *= paint.opacity;
      context.canvas->Fill(path, *colour);
    }
  }

  References _references;
  std::vector<const Element*> _ancestors;
  int64_t _workLeft = kWorkAllowed;
};

}  // namespace

void PaintDocument(const Element& root, const RectF& viewBox, Canvas& canvas) {
  // Fitting divides by the size of the viewBox, so neither side may be zero.
  const SizeF size(static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height()));
  Painter(root).Draw(
      root, {&canvas, Transform::Fitting(viewBox, size, root["preserveAspectRatio"]), {viewBox.Width, viewBox.Height}});
}

}  // namespace wexlorn::svg
