/*
 * Draws bevels, focus bands and images stretched in blocks with GDI+, and prepares a window's
 * device context by painting what lies behind the window or by clipping out its opaque
 * descendants. The image functions turn each axis into a list of slices, and one loop draws every
 * pairing of a column with a row. Background painting climbs from a transparent window to its
 * parent, and further up while the parents are transparent too. Nothing is kept between calls, but
 * stretching modes and clip regions stay changed on the caller's object.
 */
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"

#include <array>
#include <climits>
#include <cmath>
#include <span>

#include "graphics/Bands.h"
#include "platform/wnd/CRect.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusColor.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

constexpr int kFocusInset = 3;

float DisplayScale() {
  return static_cast<float>(l_KYTInteractiveApplication::GetDPIScaleRatio());
}

l_KYTDlgGdiplusColor SystemColour(int index) {
  return GetSysColor(index);
}

// The bottom and right strips run the full length and come last, while the top and left ones stop
// short. In a 10 x 10 rectangle with thickness 1, the top right and bottom left corner pixels
// therefore take the bottomRight colour.
void DrawBevel(Gdiplus::Graphics& graphics, const Gdiplus::RectF& rect, float thickness, const Gdiplus::Color& topLeft,
               const Gdiplus::Color& bottomRight) {
  const l_KYTDlgGdiplus guard;
  Gdiplus::SolidBrush brush(topLeft);
  graphics.FillRectangle(&brush, rect.X, rect.Y, rect.Width - thickness, thickness);
  graphics.FillRectangle(&brush, rect.X, rect.Y, thickness, rect.Height - thickness);
  brush.SetColor(bottomRight);
  graphics.FillRectangle(&brush, rect.X, rect.GetBottom() - thickness, rect.Width, thickness);
  graphics.FillRectangle(&brush, rect.GetRight() - thickness, rect.Y, thickness, rect.Height);
}

/// A run of an image's rows or columns, and the run over which it is stretched.
struct Slice {
  int from;
  int fromLength;
  int to;
  int toLength;
};

// A single slice that stretches the whole axis.
std::array<Slice, 1> Whole(int imageLength, int start, int length) {
  return {{{0, imageLength, start, length}}};
}

// The two ends keep their length and the middle takes up the rest. An image length of 20 with ends
// of 4 and 6, drawn from 100 over 50, gives 0-4 to 100-104, 4-14 to 104-144 and 14-20 to 144-150.
std::array<Slice, 3> Sliced(int imageLength, int start, int length, int first, int second) {
  return {{{0, first, start, first},
           {first, imageLength - first - second, start + first, length - first - second},
           {imageLength - second, second, start + length - second, second}}};
}

/// How much earlier a stretched slice starts. Wine leaves a slice's first pixels out when rounding maps them to just
/// before its source, which shows as a seam.
float LeadOf(const Slice& slice) {
  constexpr float kLead = 1.0F / 32;
  // An unstretched slice has no lead, so its pixels stay mapped one to one.
  return slice.toLength == slice.fromLength ? 0 : kLead;
}

void DrawSlices(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& image, std::span<const Slice> columns,
                std::span<const Slice> rows) {
  const l_KYTDlgGdiplus guard;
  // Without mirroring, the image's edges would be blended with the transparency around it.
  Gdiplus::ImageAttributes attributes;
  attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      // An end of length 0 gives an empty slice, which has nothing to draw.
      if (column.toLength == 0 || row.toLength == 0) continue;
      const float left = LeadOf(column);
      const float top = LeadOf(row);
      // The length grows by as much as the start moves back, so the far edge stays put: 104 over
      // 40 becomes 103.96875 over 40.03125 and still ends at 144.
      const Gdiplus::RectF to(column.to - left, row.to - top, column.toLength + left, row.toLength + top);
      graphics.DrawImage(&image, to, column.from, row.from, column.fromLength, row.fromLength, Gdiplus::UnitPixel,
                         &attributes);
    }
  }
}

void SetStretching(Gdiplus::Graphics& graphics, Gdiplus::InterpolationMode mode) {
  // The half offset puts pixel centres at half coordinates, so that the edges of neighbouring
  // blocks meet on pixel borders.
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  graphics.SetInterpolationMode(mode);
}

bool HasChildStyle(HWND window) {
  return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0;
}

int PrintParent(HWND window, HWND parent, HDC dc) {
  POINT offset{};
  MapWindowPoints(window, parent, &offset, 1);
  POINT origin{};
  // Makes the parent's coordinates fit the child's device context. For a child at (10, 20) in its
  // parent, the parent's point (10, 20) now lands on the child's origin.
  OffsetWindowOrgEx(dc, offset.x, offset.y, &origin);
  // The background behind the parent goes first, as the parent's own content is painted over it.
  // This call comes back here if the parent is transparent as well.
  l_KYTDlgDrawingTools::DrawParentBackground(parent, dc);
  const LRESULT answer = SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CHECKVISIBLE);
  // The origin must be put back, since the caller, which may be this function one level down, goes
  // on drawing in its own coordinates.
  SetWindowOrgEx(dc, origin.x, origin.y, nullptr);
  return static_cast<int>(answer);
}

CRect ScreenRect(HWND window) {
  CRect rect;
  GetWindowRect(window, &rect);
  return rect;
}

/// What the windows up to `ancestor` leave of `descendant`, in screen coordinates.
CRect UnclippedPart(HWND descendant, HWND ancestor) {
  CRect part = ScreenRect(descendant);
  // Each window on the way up cuts the rectangle further: a child 100 wide in a parent that shows
  // 60 of it leaves 60. The result is empty if nothing is left or the ancestor is not met.
  for (HWND parent = GetParent(descendant); parent && !part.IsRectEmpty(); parent = GetParent(parent)) {
    part = part & ScreenRect(parent);
    if (parent == ancestor) return part;
  }
  return {};
}

struct ClipTarget {
  HWND window;
  HDC dc;
};

// Returns TRUE in every case, because FALSE would end the enumeration. Transparent windows stay in
// the clip, as they show what is painted beneath them.
BOOL CALLBACK ClipIfOpaque(HWND descendant, LPARAM data) {
  if (!HasChildStyle(descendant) || !IsWindowVisible(descendant) || IsWindowMarkedTransparent(descendant)) return TRUE;
  const auto& target = *reinterpret_cast<const ClipTarget*>(data);
  CRect part = UnclippedPart(descendant, target.window);
  if (part.IsRectEmpty()) return TRUE;
  // The null window stands for the screen; the two points are the rectangle's opposite corners.
  MapWindowPoints(nullptr, target.window, reinterpret_cast<POINT*>(&part), 2);
  ExcludeClipRect(target.dc, part.left, part.top, part.right, part.bottom);
  return TRUE;
}

}  // namespace

void l_KYTDlgDrawingTools::Draw3DRect(Gdiplus::Graphics* graphics, const Gdiplus::Rect& rect, bool sunken,
                                      bool unscaled) {
  if (!graphics) return;
  const float thickness = DisplayScale();
  Gdiplus::RectF band = ToRectF(CRect(rect.X, rect.Y, rect.GetRight(), rect.GetBottom()));
  DrawBevel(*graphics, band, thickness, SystemColour(sunken ? COLOR_WINDOWFRAME : COLOR_BTNHIGHLIGHT),
            SystemColour(sunken ? COLOR_BTNFACE : COLOR_WINDOWFRAME));
  const float inset = unscaled ? 1 : thickness;
  // The second bevel lies inside the first and is drawn after it, so it wins where the two
  // overlap.
  band.Inflate(-inset, -inset);
  DrawBevel(*graphics, band, thickness, SystemColour(sunken ? COLOR_BTNSHADOW : COLOR_BTNFACE),
            SystemColour(sunken ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
}

void l_KYTDlgDrawingTools::Draw3DRect(Gdiplus::Graphics* graphics, const Gdiplus::RectF& rect,
                                      const Gdiplus::Color& topLeft, const Gdiplus::Color& bottomRight, bool unscaled) {
  if (graphics) DrawBevel(*graphics, rect, unscaled ? 1 : DisplayScale(), topLeft, bottomRight);
}

void l_KYTDlgDrawingTools::DrawFocusRect(Gdiplus::Graphics* graphics, const Gdiplus::RectF& rect, bool inset) {
  if (!graphics) return;
  const l_KYTDlgGdiplus guard;
  // Rounded up to whole pixels: at a display ratio of 1.25 the margin is 3.75, hence 4, and the
  // band is 2 thick.
  const float margin = inset ? std::ceil(kFocusInset * DisplayScale()) : 0;
  Gdiplus::RectF band = rect;
  band.Inflate(-margin, -margin);
  FillFocusBand(*graphics, band, std::ceil(DisplayScale()));
}

// Corners keep their size, edges stretch along one axis and the centre along both. The margins
// count image pixels and are used unscaled in the destination.
int l_KYTDlgDrawingTools::DrawNineBlocksImage(Gdiplus::Graphics* graphics, Gdiplus::Bitmap* image, int left, int top,
                                              int right, int bottom, const Gdiplus::Rect& destination) {
  if (!graphics || !image) return 0;
  SetStretching(*graphics, Gdiplus::InterpolationModeHighQualityBicubic);
  DrawSlices(*graphics, *image,
             Sliced(static_cast<int>(image->GetWidth()), destination.X, destination.Width, left, right),
             Sliced(static_cast<int>(image->GetHeight()), destination.Y, destination.Height, top, bottom));
  return 1;
}

int l_KYTDlgDrawingTools::DrawThreeBlocksImage(Gdiplus::Graphics* graphics, Gdiplus::Bitmap* image, int first,
                                               int second, bool vertical, const Gdiplus::Rect& destination) {
  if (!graphics || !image) return 0;
  SetStretching(*graphics, Gdiplus::InterpolationModeNearestNeighbor);
  const int width = static_cast<int>(image->GetWidth());
  const int height = static_cast<int>(image->GetHeight());
  // The ends must leave at least one pixel for the middle: a length of 10 with ends of 4 and 6 is
  // refused.
  if (first + second >= (vertical ? height : width)) return 0;
  if (vertical) {
    DrawSlices(*graphics, *image, Whole(width, destination.X, destination.Width),
               Sliced(height, destination.Y, destination.Height, first, second));
  } else {
    DrawSlices(*graphics, *image, Sliced(width, destination.X, destination.Width, first, second),
               Whole(height, destination.Y, destination.Height));
  }
  return 1;
}

// A transparent window returns its parent's answer to WM_PRINTCLIENT. An opaque one is filled with
// the button face colour and gives 1, except under LookY2, where nothing is painted and the result
// is 0.
int l_KYTDlgDrawingTools::DrawParentBackground(HWND window, HDC dc) {
  const HWND parent = window && dc && HasChildStyle(window) ? GetParent(window) : nullptr;
  if (!parent) return 0;
  if (IsWindowMarkedTransparent(window)) return PrintParent(window, parent, dc);
  if (l_KYTInteractiveApplication::LookY2) return 0;
  CRect client;
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  return 1;
}

void l_KYTDlgDrawingTools::ClipOpaqueDescendants(HWND window, HDC dc) {
  if (!window || !dc) return;
  const ClipTarget target{window, dc};
  // The target may live on the stack, because EnumChildWindows makes all its calls before it
  // returns. It also visits nested descendants, not just direct children.
  EnumChildWindows(window, ClipIfOpaque, reinterpret_cast<LPARAM>(&target));
}

void l_KYTDlgDrawingTools::MakeDisabledColor(Gdiplus::Color& colour) {
  // The mean of the channels is moved halfway to white, with opacity kept: (200, 100, 0) has mean
  // 100 and becomes grey 177, and black becomes 127.
  const int mean = (colour.GetR() + colour.GetG() + colour.GetB()) / 3;
  const auto grey = static_cast<BYTE>((mean + UCHAR_MAX) / 2);
  colour = Gdiplus::Color(colour.GetA(), grey, grey, grey);
}
