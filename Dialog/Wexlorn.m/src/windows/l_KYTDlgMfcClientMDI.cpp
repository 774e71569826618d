#include "wexlorn/windows/l_KYTDlgMfcClientMDI.h"

#include <algorithm>
#include <memory>

#include "platform/GdiPlus.h"
#include "platform/objects/Ref.h"
#include "platform/wnd/CClientDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/CWindowDC.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

Gdiplus::Color Opaque(COLORREF colour) {
  return Gdiplus::Color(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF TabBackground() {
  return l_KYTDlgRsc::GetRGBRsc("MDITabBackground.color", 0, 0, 0);
}

/// The picture of the older image path, read once.
struct OlderPicture {
  std::unique_ptr<Gdiplus::Bitmap> image;
  CSize size;
};

const OlderPicture& GetOlderPicture() {
  static const OlderPicture picture = [] {
    OlderPicture read;
    const KYTString& name = l_KYTDlgDocument::GetBackgroundImageName();
    if (name.IsEmpty()) return read;
    int width = 0;
    int height = 0;
    read.image.reset(GetBitmapFromPng(name, width, height, 0));
    if (read.image) read.size = CSize(width, height);
    return read;
  }();
  return picture;
}

/// The offset at which a picture `image` long is centred in a space `space` long, and the margins it leaves.
struct Centring {
  int before = 0;
  int after = 0;
  int source = 0;
};

Centring Centre(int image, int space) {
  if (image < space) {
    const int before = (space - image) / 2;
    return {before, space - image - before, 0};
  }
  return {0, 0, (image - space) / 2};
}

bool DrawWithNewerPath(CWnd* window, CDC* dc) {
  if (!window || !dc || !dc->GetSafeHdc()) return true;
  const CRect client = window->GetClientRect();
  if (client.Width() < 1 || client.Height() < 1) return true;
  Gdiplus::Graphics graphics(dc->GetSafeHdc());
  if (graphics.GetLastStatus() != Gdiplus::Ok) return true;

  bool drawn = false;
  if (const KYTString name = l_KYTDlgMfcClientMDI::GetBackgroundBitmap(); !name.IsEmpty()) {
    const auto bitmap = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(KYTUnicodeString(name)));
    if (Gdiplus::Bitmap* image = bitmap ? bitmap->GetGdiplusImage() : nullptr) {
      const int width = static_cast<int>(image->GetWidth());
      const int height = static_cast<int>(image->GetHeight());
      const Gdiplus::Rect place((client.Width() - width) / 2, (client.Height() - height) / 2, width, height);
      graphics.DrawImage(image, place.X, place.Y, 0, 0, width, height, Gdiplus::UnitPixel);
      if (client.Width() > width || client.Height() > height) {
        graphics.ExcludeClip(place);
        graphics.Clear(Opaque(TabBackground()));
      }
      drawn = true;
    }
  }
  if (!drawn) graphics.Clear(Opaque(GetSysColor(COLOR_BTNFACE)));
  graphics.Flush();
  return true;
}

bool DrawWithOlderPath(CWnd* window, CDC* dc, bool fillTabStrip) {
  const OlderPicture& picture = GetOlderPicture();
  if (!window || !dc) return false;
  const CRect client = window->GetClientRect();
  CRect rest = client;
  const COLORREF margin = TabBackground();
  if (fillTabStrip && l_KYTDlgDocument::sMdiTabHeight > 0) {
    const int strip = std::min<int>(l_KYTDlgDocument::sMdiTabHeight + 1, client.Height());
    dc->FillSolidRect(CRect(client.left, client.top, client.right, client.top + strip), margin);
    rest.top += strip;
  }
  if (rest.IsRectEmpty()) return true;

  const Centring across = Centre(picture.size.cx, rest.Width());
  const Centring down = Centre(picture.size.cy, rest.Height());
  const auto fill = [&](int left, int top, int width, int height) {
    if (width > 0 && height > 0) dc->FillSolidRect(CRect(left, top, left + width, top + height), margin);
  };
  fill(rest.left, rest.top, across.before, rest.Height());
  fill(rest.left, rest.top, rest.Width(), down.before);
  fill(rest.right - across.after, rest.top, across.after, rest.Height());
  fill(rest.left, rest.bottom - down.after, rest.Width(), down.after);
  if (!picture.image) return true;

  const CClientDC screen(window);
  Gdiplus::Graphics graphics(screen.GetSafeHdc());
  const int width = std::min<int>(picture.size.cx, rest.Width());
  const int height = std::min<int>(picture.size.cy, rest.Height());
  graphics.DrawImage(picture.image.get(), rest.left + across.before, rest.top + down.before, across.source, down.source,
                     width, height, Gdiplus::UnitPixel);
  return true;
}

}  // namespace

KYTString l_KYTDlgMfcClientMDI::GetBackgroundBitmap() {
  // Both image paths draw the one name that the main window settles once.
  return l_KYTDlgDocument::GetBackgroundImageName();
}

bool l_KYTDlgMfcClientMDI::DrawBackground(CWnd* window, CDC* dc, bool fillTabStrip) {
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return DrawWithNewerPath(window, dc);
  return DrawWithOlderPath(window, dc, fillTabStrip);
}

l_KYTDlgMfcClientMDI::l_KYTDlgMfcClientMDI(l_KYTDlgDocument* document) : _document(document) {}

void l_KYTDlgMfcClientMDI::ForgetDocument() {
  _document = nullptr;
}

LRESULT l_KYTDlgMfcClientMDI::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const l_KYTDialog::Hold hold(_document.Get());
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL l_KYTDlgMfcClientMDI::PreCreateWindow(CREATESTRUCTW& creation) {
  return CWnd::PreCreateWindow(creation) &&
         l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcClientMDI", _document.Get());
}

BOOL l_KYTDlgMfcClientMDI::OnEraseBkgnd(CDC* dc) {
  if (!_document || l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return TRUE;
  if (dc && DrawBackground(this, dc, false)) return TRUE;
  return static_cast<BOOL>(Default());
}

void l_KYTDlgMfcClientMDI::OnPaint() {
  if (!_document || !l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return CWnd::OnPaint();
  CPaintDC dc(this);
  DrawBackground(this, &dc, false);
}

void l_KYTDlgMfcClientMDI::OnSize(UINT type, int width, int height) {
  if (type != SIZE_MINIMIZED) InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
  CWnd::OnSize(type, width, height);
}

void l_KYTDlgMfcClientMDI::PaintBorder() {
  const CWindowDC dc(this);
  const CRect window(CPoint(), GetWindowRect().Size());
  CRect client = ClientToScreen(GetClientRect());
  client.OffsetRect(-GetWindowRect().left, -GetWindowRect().top);
  ExcludeClipRect(dc.GetSafeHdc(), client.left, client.top, client.right, client.bottom);
  COLORREF colour = RGB(0, 0, 0);
  if (const l_KYTDlgStatusBar* statusBar = _document ? _document->GetStatusBar() : nullptr) {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    statusBar->GetSpecialBackgroundColor(red, green, blue);
    colour = RGB(red, green, blue);
  }
  dc.FillSolidRect(CRect(0, 0, client.left, window.bottom), colour);
  dc.FillSolidRect(CRect(0, 0, window.right, client.top), colour);
  dc.FillSolidRect(CRect(client.right, 0, window.right, window.bottom), colour);
  dc.FillSolidRect(CRect(0, client.bottom, window.right, window.bottom), colour);
}
