// How the strip paints its tabs: with GDI on the older image path, with GDI+ on the newer one.
#include <algorithm>
#include <array>
#include <cmath>

#include "layout/ContainerTools.h"
#include "platform/GdiPlus.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusLineDrawer.h"
#include "wexlorn/layout/l_KYTDlgMfcTabContainer.h"
#include "wexlorn/layout/l_KYTDlgMfcTabControl.h"

using namespace wexlorn;

namespace {

/// The older path draws the selected tab this much larger.
constexpr int kOlderGrowth = 2;
constexpr int kTornStep = 3;

double Ratio() {
  return l_KYTInteractiveApplication::GetDPIScaleRatio();
}

Gdiplus::Color Opaque(COLORREF colour) {
  return Gdiplus::Color(255, GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

bool IsTruncated(const l_KYTDlgMfcTabItem& item) {
  return item.rect.Width() < item.fullWidth;
}

void DrawDeviceImage(HDC dc, const KBITMAP& image, DWORD operation, POINT at, SIZE size) {
  const BITMAPINFO* info = image.GetInfo();
  if (!info || image.GetPixels().empty()) return;
  StretchDIBits(dc, at.x, at.y, size.cx, size.cy, 0, 0, image.GetWidth(), image.GetHeight(), image.GetPixels().data(),
                info, DIB_RGB_COLORS, operation);
}

}  // namespace

HBITMAP l_KYTDlgMfcTabControl::ArrowBitmap(bool left) const {
  const bool leftInactive = !_items.empty() && _items.front()->IsFullyShown();
  const bool pressedHere = _pressed == (left ? kLeftArrow : kRightArrow) && !_pressedOutside;
  UINT id = 0;
  if (left) {
    id = pressedHere ? OBM_LFARROWD : (leftInactive ? OBM_LFARROWI : OBM_LFARROW);
  } else {
    const bool inactive = !leftInactive && !_items.empty() && _items.back()->IsFullyShown();
    id = pressedHere ? OBM_RGARROWD : (inactive ? OBM_RGARROWI : OBM_RGARROW);
  }
  return LoadBitmapW(nullptr, MAKEINTRESOURCEW(id));
}

void l_KYTDlgMfcTabControl::DrawArrows(HDC dc) const {
  const UniqueDC source(CreateCompatibleDC(dc));
  for (const bool left : {true, false}) {
    const UniqueBitmap arrow(ArrowBitmap(left));
    const SelectedObject selected(source.Get(), arrow.Get());
    const int x = left ? _arrows.left : _arrows.left + _arrows.Width() / 2;
    BitBlt(dc, x, _arrows.top, _arrows.Width() / 2, _arrows.Height(), source.Get(), 0, 0, SRCCOPY);
  }
}

void l_KYTDlgMfcTabControl::DrawFocus(HDC given) {
  if (!GetSafeHwnd() || !IsWindowVisible()) return;
  const l_KYTDlgMfcTabItem* item = GetItem(_current);
  const HDC dc = given ? given : GetDC(GetSafeHwnd());
  if (!given) {
    const HWND parent = ::GetParent(GetSafeHwnd());
    ::SendMessageW(parent, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(parent));
  }
  if (item) ::DrawFocusRect(dc, &item->rect);
  if (!given) ReleaseDC(GetSafeHwnd(), dc);
}

void l_KYTDlgMfcTabControl::PaintOlder(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  if (_items.empty()) return;
  for (int index = 0; index < GetItemCount(); ++index) {
    if (index != _current && _items[index]->IsPlaced()) DrawOlder(dc, *_items[index], false);
  }
  const l_KYTDlgMfcTabItem* current = GetItem(_current);
  if (!current) return;
  if (current->IsPlaced()) DrawOlder(dc, *current, true);

  const CRect client = GetClientRect();
  const COLORREF light = _container ? _container->GetBackgroundColor() : GetSysColor(COLOR_BTNHIGHLIGHT);
  const int y = client.Height() - 1;
  if (current->IsPlaced()) {
    DrawPolyline(dc, light, {{0, y}, {current->rect.left - kOlderGrowth, y}});
    DrawPolyline(dc, light, {{current->rect.right + kOlderGrowth + 1, y}, {client.Width() + 1, y}});
  } else {
    DrawPolyline(dc, light, {{0, y}, {client.Width() + 1, y}});
  }
  if (NeedsArrows()) DrawArrows(dc);
  if (GetFocus() == GetSafeHwnd()) DrawFocus(dc);
}

void l_KYTDlgMfcTabControl::DrawOlder(HDC dc, const l_KYTDlgMfcTabItem& item, bool selected) const {
  CRect r = item.rect;
  if (selected) r.InflateRect(kOlderGrowth, kOlderGrowth);
  DrawPolyline(dc, item.light,
               {{r.left, r.bottom - 1}, {r.left, r.top + 2}, {r.left + 2, r.top}, {r.right - 1, r.top}});
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  if (IsTruncated(item)) {
    for (int y = r.top, step = 0; y < r.bottom; y += kTornStep, ++step) {
      const int x = r.right + step % 2;
      DrawPolyline(dc, shadow, {{x, y}, {x, std::min<int>(y + kTornStep, r.bottom)}});
    }
  } else {
    DrawPolyline(dc, shadow, {{r.right - 1, r.top}, {r.right - 1, r.bottom}});
    DrawPolyline(dc, GetSysColor(COLOR_BTNTEXT), {{r.right, r.top + 2}, {r.right, r.bottom}});
  }

  const SelectedObject font(dc, l_KYTDialog::hFont);
  SIZE text{};
  GetTextExtentPoint32W(dc, item.text.c_str(), item.text.GetLengthInChar(), &text);
  const int width = IsTruncated(item) ? item.fullWidth : item.rect.Width();
  const bool image = item.image != nullptr;
  int x = image ? item.imageWidth / 2 - text.cx / 2 + width / 2 : width / 2 - text.cx / 2;
  if (text.cx > r.Width()) x = image ? item.imageWidth + 4 : 2;
  SetTextColor(dc, GetSysColor(item.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  ExtTextOutW(dc, item.rect.left + x, r.top + r.Height() / 2 - text.cy / 2, ETO_CLIPPED, &r, item.text.c_str(),
              item.text.GetLengthInChar(), nullptr);

  if (!image) return;
  const int xi = text.cx > r.Width() ? 2 : width / 2 - item.imageWidth / 2 - text.cx / 2 - 2;
  const POINT at{r.left + xi, r.top + (r.Height() - item.imageHeight) / 2};
  const SIZE size{item.imageWidth, item.imageHeight};
  if (Gdiplus::Bitmap* bitmap = item.image->GetGdiplusBitmap()) {
    Gdiplus::Graphics(dc).DrawImage(bitmap, static_cast<INT>(at.x), static_cast<INT>(at.y), static_cast<INT>(size.cx),
                                    static_cast<INT>(size.cy));
  } else if (item.mask) {
    DrawDeviceImage(dc, *item.image, SRCINVERT, at, size);
    DrawDeviceImage(dc, *item.mask, SRCAND, at, size);
    DrawDeviceImage(dc, *item.image, SRCINVERT, at, size);
  }
}

void l_KYTDlgMfcTabControl::PrintNewer(HDC dc) {
  l_KYTDlgGdiplusGraphics graphics(dc);
  const double r = Ratio();
  for (int index = 0; index < GetItemCount(); ++index) {
    if (index != _current && _items[index]->IsPlaced()) DrawGdiplus(graphics, *_items[index], false);
  }
  const l_KYTDlgMfcTabItem* current = GetItem(_current);
  if (!current) return;
  if (current->IsPlaced()) DrawGdiplus(graphics, *current, true);

  const CRect client = GetClientRect();
  l_KYTDlgGdiplusLineDrawer line(&graphics);
  line.SetColor(Opaque(_container ? _container->GetBackgroundColor() : GetSysColor(COLOR_BTNHIGHLIGHT)));
  const double y = client.bottom - r / 2;
  line.MoveTo(r, y);
  if (current->IsPlaced()) {
    line.LineTo(current->rect.left, y);
    line.MoveTo(current->rect.right - r, y);
  }
  line.LineTo(client.right - r, y);

  if (NeedsArrows()) {
    for (const bool left : {true, false}) {
      const UniqueBitmap arrow(ArrowBitmap(left));
      Gdiplus::Bitmap image(arrow.Get(), nullptr);
      const int x = left ? _arrows.left : _arrows.left + _arrows.Width() / 2;
      graphics.DrawImage(&image, static_cast<INT>(x), static_cast<INT>(_arrows.top), static_cast<INT>(image.GetWidth()),
                         static_cast<INT>(image.GetHeight()));
    }
  }
  if (GetFocus() == GetSafeHwnd() && current->IsPlaced()) {
    const CRect& place = current->rect;
    l_KYTDlgDrawingTools::DrawFocusRect(
        &graphics,
        Gdiplus::RectF(static_cast<float>(place.left), static_cast<float>(place.top), static_cast<float>(place.Width()),
                       static_cast<float>(place.Height() + r)),
        true);
  }
}

void l_KYTDlgMfcTabControl::DrawGdiplus(Gdiplus::Graphics& graphics, const l_KYTDlgMfcTabItem& item,
                                        bool selected) const {
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  const double r = Ratio();
  const int a = ScaledUp(10);
  const int b = ScaledUp(4);
  const int c = ScaledUp(2);
  const double left = item.rect.left;
  const double top = item.rect.top;
  const double right = item.rect.right;
  const double bottom = item.rect.bottom;

  l_KYTDlgGdiplusLineDrawer line(&graphics);
  line.SetColor(Opaque(item.light));
  line.MoveTo(left + r / 2, bottom);
  line.LineTo(left + r / 2, top + 2 * r);
  line.LineTo(left + 2 * r, top + r / 2);
  line.LineTo(right - r, top + r / 2);

  const int wanted = selected ? item.fullWidth + 2 * c : item.fullWidth;
  line.SetColor(Opaque(GetSysColor(COLOR_BTNSHADOW)));
  if (item.rect.Width() < wanted) {
    constexpr std::array kTear = {0, 1, 2, 1};
    const int step = ScaledUp(kTornStep);
    for (int y = item.rect.top, k = 0; y < item.rect.bottom; y += step, ++k) {
      const double x = right + kTear[k % kTear.size()] * r - r / 2;
      line.MoveTo(x, y);
      line.LineTo(x, std::min<double>(y + step, bottom));
    }
  } else {
    line.MoveTo(right - 1.5 * r, top + r);
    line.LineTo(right - 1.5 * r, bottom);
    line.SetColor(Opaque(GetSysColor(COLOR_BTNTEXT)));
    line.MoveTo(right - r / 2, top + r);
    line.LineTo(right - r / 2, bottom - r);
  }

  double x = left + r + a;
  double y = top + r + b;
  double width = (right - left) - 3 * r - 2 * a;
  double height = (bottom - top) - 2 * r - 2 * b;
  if (item.HasIcon()) {
    x += item.imageWidth + a;
    width -= item.imageWidth + a;
  }
  if (selected) {
    x += c;
    width -= 2 * c;
    y += c;
    height -= c;
  }
  width += 1;
  height += 1;
  if (width > 0 && height > 0) {
    LOGFONTW logical{};
    GetObjectW(l_KYTDialog::hFont, sizeof(logical), &logical);
    const HDC dc = graphics.GetHDC();
    Gdiplus::Font font(dc, &logical);
    graphics.ReleaseHDC(dc);
    Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
    format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
    format.SetFormatFlags(format.GetFormatFlags() | Gdiplus::StringFormatFlagsNoWrap);
    const Gdiplus::SolidBrush brush(Opaque(GetSysColor(item.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT)));
    const Gdiplus::RectF box(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                             static_cast<float>(height));
    graphics.DrawString(item.text.c_str(), item.text.GetLengthInChar(), &font, box, &format, &brush);
  }
  if (item.HasIcon()) {
    if (Gdiplus::Bitmap* image = item.icon->GetGdiplusImage(l_KYTDlgBitmap::kAnyBackground)) {
      const int shift = selected ? c : 0;
      graphics.DrawImage(image, static_cast<int>(left + r + a) + shift, static_cast<int>(top + r + b) + shift,
                         item.imageWidth, item.imageHeight);
    }
  }
}
