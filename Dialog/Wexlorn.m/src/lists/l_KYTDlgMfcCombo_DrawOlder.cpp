// The palette lines of the older combo layout, drawn with GDI at their own height. The system draws the other lines.

#include <algorithm>

#include "platform/GdiPlus.h"
#include "platform/wnd/SelectedObject.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/lists/ComboItem.h"
#include "wexlorn/lists/l_KYTDlgCombo.h"
#include "wexlorn/lists/l_KYTDlgMfcCombo.h"

using namespace wexlorn;

namespace {

constexpr int kTextLeft = 3;
constexpr int kSampleLeft = 5;
constexpr int kSampleGap = 6;
constexpr int kIconLeft = 3;
constexpr int kMaskBits = 16;

/// An opaque text clipped to the line, so that it paints the line's background, even when it is empty.
void TextAt(HDC dc, int x, int y, const CRect& line, const KYTUnicodeString& text) {
  // ETO_OPAQUE fills the line with the context's background colour even though DrawOlderLine sets
  // TRANSPARENT mode, which concerns the glyphs alone. Whatever is drawn beside the text must
  // therefore come after this call, or the fill covers it.
  ExtTextOutW(dc, x, y, ETO_OPAQUE | ETO_CLIPPED, &line, text.c_str(), static_cast<UINT>(text.GetLengthInChar()),
              nullptr);
}

/// The top at which a text in the context's font is centred in the line.
int CentredTextTop(HDC dc, const CRect& line) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return line.top + (line.Height() - metrics.tmHeight) / 2;
}

/// A sunken well: the window frame and the face outside, the shadow and the highlight inside.
void DrawSwatch(HDC dc, const CRect& swatch, COLORREF colour) {
  const CDC context(dc);
  context.Draw3dRect(swatch, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_BTNFACE));
  CRect inner = swatch;
  inner.DeflateRect(1, 1);
  context.Draw3dRect(inner, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  inner.DeflateRect(1, 1);
  // The two frames take 2 pixels from each side, so a swatch 4 pixels high or less has no room for
  // the colour and shows its frames alone.
  if (inner.Width() > 0 && inner.Height() > 0) context.FillSolidRect(inner, colour);
}

}  // namespace

// The colours and the font go into the context first, because TextAt relies on both. Each branch
// then paints the text, and with it the background, before it draws the swatch, the sample or the
// icon over it.
void l_KYTDlgMfcCombo::DrawOlderLine(HDC dc, const CRect& rect, const ComboItem& line, bool highlighted) const {
  const bool disabled = IsDrawnDisabled();
  SetBkMode(dc, TRANSPARENT);
  // Disabled wins over highlighted, here and for the background, so a grey line keeps its grey
  // text under the selection.
  SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(disabled ? COLOR_BTNFACE : highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const SelectedObject font(dc, l_KYTDialog::hFont);
  const KYTUnicodeString& text = line.GetText();
  const int height = rect.Height();

  // A line with entered text is drawn as plain text whatever its type, so this test has to stand
  // before the switch.
  if (line.HasTextEntered()) return TextAt(dc, rect.left + kTextLeft, rect.top, rect, text);
  switch (line.GetType()) {
    case ComboItem::Color: {
      CRect swatch(rect.left + 4, rect.top + 1, rect.right - 4, rect.bottom - 1);
      if (text.IsEmpty()) {
        TextAt(dc, rect.left, rect.top, rect, text);
      } else {
        swatch.right = rect.left + 2 * height + 2;
        TextAt(dc, rect.left + 2 * height + kSampleGap, rect.top, rect, text);
      }
      DrawSwatch(dc, swatch, RGB(line.GetRGBRedValue(), line.GetRGBGreenValue(), line.GetRGBBlueValue()));
      return;
    }
    case ComboItem::LineType: {
      int width = rect.Width() - 2 * kSampleLeft;
      if (text.IsEmpty()) {
        TextAt(dc, rect.left, rect.top, rect, text);
      } else {
        // The sample is at least two line heights wide, or as wide as the combo's maximum if that
        // is more. It starts at left + 5 and the text at left + 6 + width, so one pixel stays
        // blank between them.
        width = std::max<int>(2 * height, Combo()->GetMaxLineTypeLength());
        TextAt(dc, rect.left + kSampleGap + width, rect.top, rect, text);
      }
      return DrawOlderLineType(dc, rect, line, width, highlighted);
    }
    case ComboItem::PixelIcon:
    case ComboItem::IconName: return DrawOlderIcon(dc, rect, line, highlighted);
    // Other types show nothing, but the empty text still clears the line.
    default: TextAt(dc, rect.left, rect.top, rect, KYTUnicodeString());
  }
}

// Each of the 16 bits of the mask, least significant first and over again, covers `repeat` pixels of every row.
void l_KYTDlgMfcCombo::DrawOlderLineType(HDC dc, const CRect& rect, const ComboItem& line, int width,
                                         bool highlighted) const {
  const int repeat = line.GetLineRepeat();
  const int weight = line.GetLineWeight();
  // With a repeat of 0 the loop over x would not advance and would not end, so this test must stay
  // ahead of it.
  if (repeat == 0 || weight == 0) return;
  const UniquePen pen(CreatePen(PS_SOLID, 1, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT)));
  const SelectedObject selection(dc, pen.Get());
  const unsigned mask = line.GetLineMask();
  const int start = rect.left + kSampleLeft;
  const int end = start + width;
  const int top = rect.top + (rect.Height() - weight) / 2;
  for (int row = 0; row < weight; ++row) {
    const int y = top + row;
    // Neighbouring set bits are joined into one run and drawn with one LineTo. With mask 0x00FF
    // and repeat 2, bits 0 to 7 give a run from start to start + 16, the next 16 pixels stay
    // blank, and then the pattern begins again.
    int runStart = -1;
    for (int x = start, bit = 0; x < end; x += repeat, bit = (bit + 1) % kMaskBits) {
      const bool lit = mask & (1U << bit);
      if (lit && runStart < 0) runStart = x;
      if (!lit && runStart >= 0) {
        MoveToEx(dc, runStart, y, nullptr);
        LineTo(dc, x, y);
        runStart = -1;
      }
    }
    // A run still open at the right edge ends exactly at `end`, so the last block is cut when the
    // width is no multiple of the repeat.
    if (runStart >= 0) {
      MoveToEx(dc, runStart, y, nullptr);
      LineTo(dc, end, y);
    }
  }
}

// An icon that cannot be drawn leaves the text alone at the line's corner.
void l_KYTDlgMfcCombo::DrawOlderIcon(HDC dc, const CRect& rect, const ComboItem& line, bool highlighted) const {
  const KYTUnicodeString& text = line.GetText();
  const auto drawBeside = [&](int width, int height, auto&& drawImage) {
    // The text goes first, as its opaque background covers the whole line, the icon's place
    // included. The image is centred in the height by itself.
    TextAt(dc, rect.left + kSampleGap + width, CentredTextTop(dc, rect), rect, text);
    drawImage(rect.left + kIconLeft, rect.top + (rect.Height() - height) / 2);
  };
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    const Ref<l_KYTDlgBitmap> image = Ref<l_KYTDlgBitmap>::Adopt(line.GetBitmap());
    Gdiplus::Bitmap* pixels = image ? image->GetGdiplusImage() : nullptr;
    if (!pixels) return TextAt(dc, rect.left, rect.top, rect, text);
    int width = 0;
    int height = 0;
    image->GetSize(width, height);
    return drawBeside(width, height,
                      [&](int x, int y) { Gdiplus::Graphics(dc).DrawImage(pixels, x, y, width, height); });
  }
  // A highlighted line without a focus image falls back to its normal one.
  KBITMAP* image = highlighted && line.GetImageFocus() ? line.GetImageFocus() : line.GetImage();
  if (!image) return TextAt(dc, rect.left, rect.top, rect, text);
  const int width = image->GetWidth();
  const int height = image->GetHeight();
  // An image that carries its own pixel data is copied at its own size by GDI. The others go
  // through GDI+ below.
  if (image->GetInfo() && !image->GetPixels().empty()) {
    return drawBeside(width, height, [&](int x, int y) {
      StretchDIBits(dc, x, y, width, height, 0, 0, width, height, image->GetPixels().data(), image->GetInfo(),
                    DIB_RGB_COLORS, SRCCOPY);
    });
  }
  // Asking a GDI+ image for its status also clears it.
  Gdiplus::Bitmap* pixels = image->GetGdiplusBitmap();
  if (!pixels || pixels->GetLastStatus() != Gdiplus::Ok) return TextAt(dc, rect.left, rect.top, rect, text);
  drawBeside(width, height, [&](int x, int y) { Gdiplus::Graphics(dc).DrawImage(pixels, x, y, width, height); });
}
