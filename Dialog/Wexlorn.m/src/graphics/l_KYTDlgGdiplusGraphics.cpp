#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "graphics/Bands.h"
#include "graphics/GdiplusText.h"
#include "platform/wnd/CRect.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusSolidBrush.h"

using namespace wexlorn;

namespace {

constexpr int kBorderWidth = 2;

CRect Inflated(CRect rect, int amount) {
  rect.InflateRect(amount, amount);
  return rect;
}

CRect OuterEdge(const RECT& rect, int borderWidth, bool inner) {
  return Inflated(rect, inner ? 0 : borderWidth);
}

/// The top and left lines of `rect` in a system colour, each `shortfall` pixels short of its far end.
void DrawTopLeft(Gdiplus::Graphics& graphics, const CRect& rect, int systemColour, int shortfall) {
  const l_KYTDlgGdiplusSolidBrush brush(GetSysColor(systemColour));
  graphics.FillRectangle(&brush, static_cast<INT>(rect.left), rect.top, rect.Width() - shortfall, 1);
  graphics.FillRectangle(&brush, static_cast<INT>(rect.left), rect.top, 1, rect.Height() - shortfall);
}

/// The bottom and right lines, each `shortfall` pixels short of its near end.
void DrawBottomRight(Gdiplus::Graphics& graphics, const CRect& rect, int systemColour, int shortfall) {
  const l_KYTDlgGdiplusSolidBrush brush(GetSysColor(systemColour));
  graphics.FillRectangle(&brush, static_cast<INT>(rect.left + shortfall), rect.bottom - 1, rect.Width() - shortfall, 1);
  graphics.FillRectangle(&brush, static_cast<INT>(rect.right - 1), rect.top + shortfall, 1, rect.Height() - shortfall);
}

/// Which of a ring's two colours takes the corners at which they meet.
enum class Corners { TopLeft, BottomRight };

void DrawRing(Gdiplus::Graphics& graphics, const CRect& rect, int topLeft, int bottomRight, Corners corners) {
  DrawTopLeft(graphics, rect, topLeft, corners == Corners::TopLeft ? 0 : 1);
  DrawBottomRight(graphics, rect, bottomRight, corners == Corners::TopLeft ? 1 : 0);
}

Gdiplus::StringAlignment ToAlignment(DLG_TEXTALIGNMENT alignment) {
  if (alignment == DLG_TEXTALIGNMENT_CENTER) return Gdiplus::StringAlignmentCenter;
  return alignment == DLG_TEXTALIGNMENT_FAR ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentNear;
}

/// The row halfway between the first and the last that are not all white, within `area` of the bitmap's top left.
int MiddleOfInk(Gdiplus::Bitmap& bitmap, SIZE area) {
  int first = area.cy;
  int last = 0;
  Gdiplus::Color pixel;
  for (int x = 0; x < area.cx; ++x) {
    for (int y = 0; y < area.cy; ++y) {
      if (Gdiplus::Color read; bitmap.GetPixel(x, y, &read) == Gdiplus::Ok) pixel = read;
      if ((pixel.GetValue() | Gdiplus::Color::Black) == Gdiplus::Color::White) continue;
      first = std::min(first, y);
      last = std::max(last, y);
    }
  }
  return (first + last) / 2;
}

// Where the system draws a line wider than GDI+ lays it out (see l_KYTDialog::SizeOfText), a line that is centred or
// aligned at the far edge runs over that edge by the difference, so its layout moves back by what runs over.
float OvershootOf(l_KYTDlgGdiplusGraphics& graphics, const KYTUnicodeString& text, DLG_FONT font, DLG_PREFIXMODE prefix,
                  DLG_TEXTALIGNMENT horizontal) {
  if (horizontal == DLG_TEXTALIGNMENT_NEAR || text.View().find(L'\n') != std::wstring_view::npos) return 0;
  const int excess = l_KYTDialog::SizeOfText(text, font, prefix).cx - graphics.MeasureText(text, font, 0, prefix).cx;
  if (excess <= 0) return 0;
  return horizontal == DLG_TEXTALIGNMENT_CENTER ? static_cast<float>(excess) / 2 : static_cast<float>(excess);
}

}  // namespace

l_KYTDlgGdiplusGraphics::l_KYTDlgGdiplusGraphics()
    : UniqueScreenDC(GetDC(nullptr)), Graphics(UniqueScreenDC::Get()), _dc(UniqueScreenDC::Get()) {
  Initialize();
}

l_KYTDlgGdiplusGraphics::l_KYTDlgGdiplusGraphics(HDC dc) : Graphics(dc), _dc(dc) {
  Initialize();
}

l_KYTDlgGdiplusGraphics::l_KYTDlgGdiplusGraphics(Gdiplus::Image* image) : Graphics(image) {
  Initialize();
}

l_KYTDlgGdiplusGraphics::~l_KYTDlgGdiplusGraphics() = default;

void l_KYTDlgGdiplusGraphics::Initialize() {
  SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
}

void l_KYTDlgGdiplusGraphics::Draw3DRect(const RECT& rect, bool inner, bool sunken) {
  const CRect outside = OuterEdge(rect, kBorderWidth, inner);
  const CRect inside = Inflated(outside, -1);
  if (sunken) {
    DrawRing(*this, outside, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, Corners::TopLeft);
    DrawRing(*this, inside, COLOR_BTNSHADOW, COLOR_3DLIGHT, Corners::TopLeft);
  } else {
    DrawRing(*this, outside, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, Corners::BottomRight);
    DrawRing(*this, inside, COLOR_3DLIGHT, COLOR_BTNSHADOW, Corners::BottomRight);
  }
}

void l_KYTDlgGdiplusGraphics::DrawHalf3DRect(const RECT& rect, bool inner) {
  DrawRing(*this, OuterEdge(rect, 1, inner), COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, Corners::BottomRight);
}

void l_KYTDlgGdiplusGraphics::DrawFrameRect(const RECT& rect, bool inner) {
  const CRect edge = OuterEdge(rect, kBorderWidth, inner);
  const CRect light(edge.left + 1, edge.top + 1, edge.right, edge.bottom);
  const CRect dark(edge.left, edge.top, edge.right - 1, edge.bottom - 1);
  DrawRing(*this, light, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, Corners::TopLeft);
  DrawRing(*this, dark, COLOR_BTNSHADOW, COLOR_BTNSHADOW, Corners::TopLeft);
}

void l_KYTDlgGdiplusGraphics::DrawFocusRect(const RECT& rect, bool inner) {
  FillFocusBand(*this, ToRectF(OuterEdge(rect, kBorderWidth, inner)), kBorderWidth);
}

void l_KYTDlgGdiplusGraphics::DrawRect(const RECT& rect, int width, COLORREF colour, bool inner) {
  FillBand(*this, ToRectF(OuterEdge(rect, width, inner)), static_cast<float>(width), l_KYTDlgGdiplusSolidBrush(colour));
}

void l_KYTDlgGdiplusGraphics::FillRect(const RECT& rect, COLORREF colour) {
  const l_KYTDlgGdiplusSolidBrush brush(colour);
  FillRectangle(&brush, ToRectF(rect));
}

void l_KYTDlgGdiplusGraphics::DrawTextW(const KYTUnicodeString& text, const RECT& rect, DLG_FONT font, COLORREF colour,
                                        int /*size*/, DLG_TEXTALIGNMENT horizontal, DLG_TEXTALIGNMENT vertical,
                                        DLG_PREFIXMODE prefix, bool disabled) {
  const auto face = CreateFontW(font);
  if (!face) return;
  TypographicFormat format(ToHotkeyPrefix(prefix), Gdiplus::StringFormatFlagsNoWrap);
  // The typographic layout draws only the lines that fit whole in the rectangle, which leaves a box shorter than its
  // font's line empty; the system's menu bar is such a box at large scales, its height fixed whatever its entries
  // measure. A lone line is drawn all the same, placed as asked, and what lies beyond the box is for the caller's clip.
  if (text.View().find(L'\n') == std::wstring_view::npos) {
    format.SetFormatFlags(format.GetFormatFlags() & ~Gdiplus::StringFormatFlagsLineLimit);
  }
  format.SetAlignment(ToAlignment(horizontal));
  format.SetLineAlignment(ToAlignment(vertical));

  const float overshoot = OvershootOf(*this, text, font, prefix, horizontal);
  const auto draw = [&](COLORREF ink, float shift) {
    const l_KYTDlgGdiplusSolidBrush brush(ink);
    Gdiplus::RectF layout = ToRectF(rect);
    layout.Offset(shift - overshoot, shift);
    DrawString(text.c_str(), text.GetLengthInChar(), face.get(), layout, &format, &brush);
  };
  if (disabled) draw(GetSysColor(COLOR_BTNHIGHLIGHT), 1);
  draw(disabled ? GetSysColor(COLOR_BTNSHADOW) : colour, 0);
}

SIZE l_KYTDlgGdiplusGraphics::MeasureText(const KYTUnicodeString& text, DLG_FONT font, int /*size*/,
                                          DLG_PREFIXMODE prefix) {
  const Gdiplus::SizeF bounds = LineBoundsOf(text, *this, CreateFontW(font), ToHotkeyPrefix(prefix));
  return {static_cast<LONG>(std::ceil(bounds.Width)), static_cast<LONG>(std::ceil(bounds.Height))};
}

int l_KYTDlgGdiplusGraphics::MeasureDistanceBetweenTopAndLowerCaseMiddle(DLG_FONT font, int size) {
  const KYTUnicodeString sample = "oG";
  const SIZE letter = MeasureText("o", font, size, DLG_PREFIXMODE_NONE);
  const SIZE line = MeasureText(sample, font, size, DLG_PREFIXMODE_NONE);
  Gdiplus::Bitmap bitmap(line.cx, line.cy, PixelFormat32bppARGB);
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return 0;
  if (letter.cx < 1) return letter.cy / 2;
  {
    l_KYTDlgGdiplusGraphics page(&bitmap);
    page.Clear(Gdiplus::Color::White);
    page.DrawTextW(sample, CRect(CPoint(), line), font, RGB(0, 0, 0), size, DLG_TEXTALIGNMENT_NEAR,
                   DLG_TEXTALIGNMENT_NEAR, DLG_PREFIXMODE_NONE, false);
  }
  return MiddleOfInk(bitmap, letter);
}

std::shared_ptr<const Gdiplus::Font> l_KYTDlgGdiplusGraphics::CreateFontW(DLG_FONT font) {
  const HFONT handle = l_KYTDialog::GetLibraryFont(font);
  if (!handle) return nullptr;
  if (_dc) return GdiplusFont(_dc, handle);
  // An image's own context is like the screen's, and borrowing it would copy the image there and back.
  const UniqueScreenDC screen(GetDC(nullptr));
  return screen ? GdiplusFont(screen, handle) : nullptr;
}
