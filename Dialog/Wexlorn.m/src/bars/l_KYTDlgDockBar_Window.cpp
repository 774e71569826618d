// What a dock bar's window does: its border, its background, its sashes and their dragging.
#include <algorithm>
#include <cmath>

#include "bars/DesktopFrame.h"
#include "platform/wnd/CMemDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

// The four side bits combine freely in _style, 0x300 being left and top together, and each is
// tested on its own. kRaisedBorder draws nothing by itself: it adds a second line to the sides
// whose bits are set.
constexpr DWORD kLeftBorder = 0x100;
constexpr DWORD kTopBorder = 0x200;
constexpr DWORD kRightBorder = 0x400;
constexpr DWORD kBottomBorder = 0x800;
constexpr DWORD kRaisedBorder = 0x80;
/// The older look's border on each side that the bar's style names: a dark line, and a light one when raised.
constexpr int kBorderThickness = 2;
/// The corners of the task bar's image, which its nine blocks keep unstretched, at 100 %.
constexpr int kTaskBarImageMargin = 11;

// Chooses between the two drawing paths. The newer one paints through a buffer over the parent's
// background; the older one lets the window be erased and paints straight to the screen. Erasing,
// border painting, painting and image loading all ask here, so they must agree on the answer.
bool IsNewer() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

/// An image of the look, which stays for the whole process.
Gdiplus::Bitmap* ImageNamed(const KYTString& name) {
  // A look need not name every image. An empty name gives nullptr, as a bitmap missing from the
  // collection does, and the painting methods test each image before using it.
  if (name.IsEmpty()) return nullptr;
  if (IsNewer()) {
    l_KYTDlgBitmap* bitmap = l_KYTDlgBitmapCollection::GetBitmap(KYTUnicodeString(name));
    return bitmap ? bitmap->GetGdiplusImage() : nullptr;
  }
  int width = 0;
  int height = 0;
  return GetBitmapFromPng(name, width, height, 0);
}

/// The images of the Y2 look, looked up once. The look's files do not change while the process runs, and the skin is
/// tinted by the special colour as it is drawn, so nothing of them needs making again, when the colour changes or
/// after the last dock bar went.
struct Images {
  // Null stands for an image that the look does not name or that could not be found.
  Gdiplus::Bitmap* taskBar = nullptr;
  Gdiplus::Bitmap* vertical = nullptr;
  Gdiplus::Bitmap* horizontal = nullptr;
  Gdiplus::Bitmap* corner = nullptr;
  // The older path's skin and dressing, in the refreshed look.
  Gdiplus::Bitmap* skin = nullptr;
  Gdiplus::Bitmap* shade = nullptr;
  Gdiplus::Bitmap* shadeCorner = nullptr;
  Gdiplus::Bitmap* left = nullptr;
  Gdiplus::Bitmap* middle = nullptr;
  Gdiplus::Bitmap* right = nullptr;
  Gdiplus::Bitmap* leftEffect = nullptr;
  Gdiplus::Bitmap* rightEffect = nullptr;
  Gdiplus::Bitmap* grip = nullptr;

  // The first call fills the one shared instance. The icon size, the application's own background
  // names and the drawing path are read at that moment only, so they have to be settled before the
  // first dock bar paints with the look's images.
  static const Images& Get() {
    static const Images images = [] {
      Images made;
      const bool small = l_KYTInteractiveApplication::IconSize == "small";
      const l_KYTInteractiveApplication* application = l_KYTDialog::GetApplication();
      // A name given by the application wins; the look's resource under the key serves only when
      // that name is empty, which is also the case without an application.
      const auto chosen = [](const KYTString& own, const char* key) {
        return own.IsEmpty() ? l_KYTDlgRsc::GetString(key, KYTString()) : own;
      };
      made.taskBar = ImageNamed(l_KYTDlgRsc::GetString("TaskBarBackground.icon", KYTString()));
      const KYTString vertical = application ? application->GetToolBarVerticalBackground() : KYTString();
      const KYTString horizontal = application ? application->GetToolBarHorizontalBackground() : KYTString();
      const KYTString corner = application ? application->GetToolBarRightBottomCorner() : KYTString();
      made.vertical = ImageNamed(
          chosen(vertical, small ? "ToolBarVerBackgroundForSmallIconsOption.icon" : "ToolBarVerBackground.icon"));
      made.horizontal = ImageNamed(
          chosen(horizontal, small ? "ToolBarHorBackgroundForSmallIconsOption.icon" : "ToolBarHorBackground.icon"));
      made.corner = ImageNamed(chosen(corner, "RightBottomCornerExterior.icon"));
      const auto look = [](const char* key) { return ImageNamed(l_KYTDlgRsc::GetString(key, KYTString())); };
      made.skin = look("DockBarBackground.icon");
      made.shade = look("DockBarShade.icon");
      made.shadeCorner = look("DockBarShadeTopRightCorner.icon");
      made.left = look("ToolbarLeft.icon");
      made.middle = look("ToolbarMiddle.icon");
      made.right = look("ToolbarRight.icon");
      made.leftEffect = look("ToolbarLeftEffect.icon");
      made.rightEffect = look("ToolbarRightEffect.icon");
      made.grip = look("ToolbarGrip.icon");
      return made;
    }();
    return images;
  }
};

}  // namespace

// Takes the border out of the client rectangle, two pixels for each side in the style. The closing
// lines keep the rectangle from turning inside out in a tiny window: with left 0, right 3 and both
// side borders it becomes left 2, right 1, and right is raised to 2, a width of zero.
void l_KYTDlgDockBar::InsetForBorders(RECT& client) const {
  if (_style & kLeftBorder) client.left += kBorderThickness;
  if (_style & kTopBorder) client.top += kBorderThickness;
  if (_style & kRightBorder) client.right -= kBorderThickness;
  if (_style & kBottomBorder) client.bottom -= kBorderThickness;
  client.right = std::max(client.right, client.left);
  client.bottom = std::max(client.bottom, client.top);
}

// Draws in the window's own device context, whose origin is the window's corner and not the
// client's, so every rectangle is first moved to that origin. The lines come first, then the strip
// that remains between them and the client area is erased with the client clipped out.
void l_KYTDlgDockBar::PaintOlderBorders() {
  CRect window = GetWindowRect();
  window.OffsetRect(-window.left, -window.top);
  const HDC dc = GetWindowDC(GetSafeHwnd());
  const auto line = [dc](int x, int y, int width, int height, int colour) {
    const UniqueBrush brush(CreateSolidBrush(GetSysColor(colour)));
    const CRect rect(x, y, x + width, y + height);
    FillRect(dc, &rect, brush.Get());
  };
  const int w = window.Width();
  const int h = window.Height();
  if (_style & kTopBorder) line(0, 0, w, 1, COLOR_BTNSHADOW);
  if (_style & kBottomBorder) line(0, h - 1, w, 1, COLOR_BTNSHADOW);
  if (_style & kLeftBorder) line(0, 0, 1, h, COLOR_BTNSHADOW);
  if (_style & kRightBorder) line(w - 1, 0, 1, h, COLOR_BTNSHADOW);
  // The raised border adds a light line inside the dark one.
  if (_style & kRaisedBorder) {
    // The light lines lie one pixel further in, so dark and light together fill the two pixels of
    // kBorderThickness.
    if (_style & kTopBorder) line(0, 1, w, 1, COLOR_BTNHIGHLIGHT);
    if (_style & kBottomBorder) line(0, h - 2, w, 1, COLOR_BTNHIGHLIGHT);
    if (_style & kLeftBorder) line(1, 0, 1, h, COLOR_BTNHIGHLIGHT);
    if (_style & kRightBorder) line(w - 2, 0, 1, h, COLOR_BTNHIGHLIGHT);
  }
  // What lies between the border and the client area is erased like the rest.
  CRect client = GetClientRect();
  // Client coordinates go to the screen and then back by the window's corner. With the window at
  // (100, 50) and its client area starting at (102, 52) on the screen, the excluded area starts at
  // (2, 2).
  MapWindowPoints(GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  const CRect outer = GetWindowRect();
  client.OffsetRect(-outer.left, -outer.top);
  ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  const int save = SaveDC(dc);
  // Keeps the erasing off the lines just drawn. A side without a border is not narrowed, so the
  // erasing reaches the window's edge there.
  IntersectClipRect(dc, (_style & kLeftBorder) ? kBorderThickness : 0, (_style & kTopBorder) ? kBorderThickness : 0,
                    (_style & kRightBorder) ? w - kBorderThickness : w,
                    (_style & kBottomBorder) ? h - kBorderThickness : h);
  ::SendMessageW(GetSafeHwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  // Brings back the clipping as it was before the intersection; the client's exclusion, made
  // before SaveDC, stays until the context is released.
  RestoreDC(dc, save);
  ReleaseDC(GetSafeHwnd(), dc);
}

LRESULT l_KYTDlgDockBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The hold on the parent dialog lasts until the base class is done with the message. That covers
  // the handlers below too, including the whole of a sash drag, which runs its own message loop
  // inside WM_LBUTTONDOWN.
  const l_KYTDialog::Hold hold(_dialogParent);
  return CWnd::WindowProc(message, wParam, lParam);
}

// Returns TRUE for a message that is fully answered here, with its answer in result. A message
// that leaves the switch by break goes on to the base class.
BOOL l_KYTDlgDockBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_NCCALCSIZE:
      *result = DefWindowProc(message, wParam, lParam);
      // The default calculation has to run first, as the inset works on its outcome. The cast also
      // holds when wParam is FALSE and lParam points to a plain RECT, because rgrc[0] is the
      // structure's first member. The Y2 look gets no inset.
      if (!l_KYTInteractiveApplication::LookY2) InsetForBorders(reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]);
      return TRUE;
    case WM_NCPAINT:
      if (IsNewer()) break;
      PaintOlderBorders();
      *result = 0;
      return TRUE;
    case WM_ERASEBKGND:
      // The newer path reports the background as erased without touching the screen: WM_PAINT
      // covers the area from its buffer, and erasing first would flicker. The older path needs the
      // real erasing, since its painting may leave parts of it visible.
      if (!IsNewer()) break;
      *result = 1;
      return TRUE;
    case WM_PAINT: {
      CPaintDC screen(this);
      if (IsNewer()) {
        // The buffer is declared after the paint context and in an inner scope, so it is destroyed
        // first, while the screen context it was made from still exists. The parent's background
        // goes in before the bar's own painting, which may not cover everything.
        CMemDC buffer(screen, screen.GetPaintRect());
        l_KYTDlgDrawingTools::DrawParentBackground(GetSafeHwnd(), buffer.GetSafeHdc());
        Paint(buffer.GetSafeHdc());
      } else {
        Paint(screen.GetSafeHdc());
      }
      *result = 0;
      return TRUE;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT:
      // What lies on the bar shows its background through, on either path: a tool bar of the older path under the Y2
      // look prints the bar behind it, and the system's printing would give it the plain face colour, a patch
      // across the bar's gradient.
      Paint(reinterpret_cast<HDC>(wParam));
      *result = 0;
      return TRUE;
    case WM_SETCURSOR:
      // An answer of 1 ends the search for a cursor; away from the sashes the base class decides.
      if (SetSashCursor()) {
        *result = 1;
        return TRUE;
      }
      break;
    case WM_SIZE: {
      *result = DefWindowProc(message, wParam, lParam);
      // The background is fitted to the bar's size, so a new size changes it everywhere and not
      // just in the strip that was uncovered. The children show it through and must be redrawn as
      // well, though without erasing.
      l_KYTDialog::ClearWindow(this, true);
      for (HWND child = GetWindow(GetSafeHwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        InvalidateRect(child, nullptr, FALSE);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      // LOWORD and HIWORD are unsigned, so the casts to short restore negative coordinates: 0xFFFF
      // becomes -1 and not 65535. The call returns only when the drag is over.
      DragSash(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      *result = 0;
      return TRUE;
    // A sash drag takes its own button release from the queue inside TrackSash, so a release
    // arriving here has nothing left to do.
    case WM_LBUTTONUP: *result = 0; return TRUE;
    default: break;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, result);
}

// Climbs from the bar's own window until a window's letter turns out to be a document. The answer
// is nullptr when the chain ends without one, and callers have to test for it.
const l_KYTDlgDocument* l_KYTDlgDockBar::MainWindowAbove() const {
  // A floating frame's owner is the main window's frame, which GetParent answers for a popup.
  for (HWND window = GetSafeHwnd(); window; window = ::GetParent(window)) {
    if (const auto* document = dynamic_cast<const l_KYTDlgDocument*>(wexlorn::LetterLink::LetterOf(window)))
      return document;
  }
  return nullptr;
}

bool l_KYTDlgDockBar::GetBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const {
  const l_KYTDlgDocument* document = MainWindowAbove();
  // Without a main window above, the three colour values are left as the caller set them.
  if (!document) return false;
  document->GetSpecialBackgroundColor(red, green, blue);
  return l_KYTDialog::RefreshedLook();
}

void l_KYTDlgDockBar::PaintSpecialBackground(l_KYTDlgGdiplusGraphics& graphics, const CRect& client) const {
  // The older path lies on the main window's special background colour, when it has one, under its skin; without
  // one it keeps what the class brush erased, as the newer path keeps its parent's background.
  const l_KYTDlgDocument* document = MainWindowAbove();
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  if (document && document->GetSpecialBackgroundColor(red, green, blue)) {
    const Gdiplus::SolidBrush special(Gdiplus::Color(red, green, blue));
    graphics.FillRectangle(&special, 0, 0, client.Width(), client.Height());
    if (Gdiplus::Bitmap* skin = l_KYTDialog::RefreshedLook() ? Images::Get().skin : nullptr) {
      // The skin is tinted by that colour: its black takes the colour unchanged.
      const auto part = [](unsigned char value) { return static_cast<float>(value) / 255.0F; };
      // The last row is added to every pixel's channels, and alpha passes unchanged. A red part of
      // 51 adds 0.2, so a skin pixel with red 102, which is 0.4, comes out at 0.6, or 153. Sums
      // above 1 are cut to full brightness.
      Gdiplus::ColorMatrix tint = {{{1, 0, 0, 0, 0},
                                    {0, 1, 0, 0, 0},
                                    {0, 0, 1, 0, 0},
                                    {0, 0, 0, 1, 0},
                                    {part(red), part(green), part(blue), 0, 1}}};
      Gdiplus::ImageAttributes attributes;
      attributes.SetColorMatrix(&tint);
      // The whole skin is stretched over the whole client area, whatever their proportions.
      graphics.DrawImage(skin, Gdiplus::Rect(0, 0, client.Width(), client.Height()), 0, 0,
                         static_cast<int>(skin->GetWidth()), static_cast<int>(skin->GetHeight()), Gdiplus::UnitPixel,
                         &attributes);
    }
  }
}

// Paints the Y2 look's background. The task bar's image covers only the stretch that its first
// tool bar takes; the other bars are covered from edge to edge. With no image for the bar, what
// was painted before stays.
void l_KYTDlgDockBar::PaintLookBackground(l_KYTDlgGdiplusGraphics& graphics, const CRect& client, double scale) const {
  const Images& images = Images::Get();
  if (_id == TaskBar && images.taskBar) {
    // Rounding up keeps the whole corner inside the unstretched block: 11 pixels at 125 % are
    // 13.75 and become 14.
    const int margin = static_cast<int>(std::ceil(scale * kTaskBarImageMargin));
    int left = 0;
    int width = client.Width();
    if (const l_KYTDlgToolBar* first = GetDockedControlBar(0)) {
      short leftMargin = 0;
      short rightMargin = 0;
      first->GetMargins(leftMargin, rightMargin);
      left = leftMargin;
      // A truncated tool bar shows no right end, so the image is made one margin too wide and its
      // right blocks fall outside the client area. With a client width of 500, a left margin of 10
      // and blocks of 11, the width is 501 and the image ends at 511. Otherwise it stops at the
      // right margin.
      width = first->IsTruncated() ? client.Width() - left + margin : client.Width() - rightMargin - left;
    }
    l_KYTDlgDrawingTools::DrawNineBlocksImage(&graphics, images.taskBar, margin, margin, margin, margin,
                                              Gdiplus::Rect(left, 0, width, client.Height()));
  } else if (_id != TaskBar) {
    Gdiplus::Bitmap* image = IsHorizontal() ? images.horizontal : images.vertical;
    const bool small = l_KYTInteractiveApplication::IconSize == "small";
    const int a = small ? l_KYTDlgRsc::DockBarBackgroundTopOrLeftColorGradientForSmallIconsOptionThickness
                        : l_KYTDlgRsc::DockBarBackgroundTopOrLeftColorGradientThickness;
    const int b = small ? l_KYTDlgRsc::DockBarBackgroundBottomOrRightColorGradientForSmallIconsOptionThickness
                        : l_KYTDlgRsc::DockBarBackgroundBottomOrRightColorGradientThickness;
    if (image && l_KYTInteractiveApplication::LookY3) {
      // A texture brush repeats the image at its own size, where the other looks stretch its
      // middle blocks.
      const Gdiplus::TextureBrush texture(image);
      graphics.FillRectangle(&texture, 0, 0, client.Width(), client.Height());
    } else if (image) {
      const int across = static_cast<int>(scale * a);
      const int other = static_cast<int>(scale * b);
      l_KYTDlgDrawingTools::DrawNineBlocksImage(&graphics, image, across, other, across, other,
                                                Gdiplus::Rect(0, 0, client.Width(), client.Height()));
    }
    if (_id == Bottom && images.corner && GetDockableFrameCount() == 0) {
      const auto width = static_cast<int>(images.corner->GetWidth());
      const auto height = static_cast<int>(images.corner->GetHeight());
      // The corner sits at the right end, and only while no dockable frame is in the bottom bar.
      // In a bar lower than the image it is aligned to the lower edge, its top cut off: a client
      // height of 20 and an image height of 30 give -10. In a higher bar it starts at 0. Passing
      // width and height draws it pixel for pixel, whatever resolution the image states.
      graphics.DrawImage(images.corner, client.Width() - width, std::min(0, client.Height() - height), width, height);
    }
  }
}

// Serves both WM_PAINT and the print messages, so it must draw only into the given context. The
// order builds layers: special colour and skin, then one of three backgrounds, then the sashes,
// and on a refreshed top bar the shade and the tool bars' dressing over all of it.
void l_KYTDlgDockBar::Paint(HDC dc) {
  if (!dc) return;
  l_KYTDlgGdiplusGraphics graphics(dc);
  if (graphics.GetLastStatus() != Gdiplus::Ok) return;
  const CRect client = GetClientRect();
  const double scale = l_KYTInteractiveApplication::GetDPIScaleRatio();
  const bool refreshed = !IsNewer() && l_KYTDialog::RefreshedLook();
  const l_KYTDlgDocument* document = MainWindowAbove();
  if (!IsNewer()) PaintSpecialBackground(graphics, client);
  // The flat colour comes first among the backgrounds, so in one-eyed MDI these three bars show
  // neither the task bar's image nor the look's.
  if (document && document->IsOneEyedMDI() && (_id == TaskBar || _id == Vindrel || _id == Action)) {
    // In one-eyed MDI the special bars take the colour of the MDI tabs.
    const COLORREF flat = l_KYTDlgRsc::MDITabBackgroundColor;
    const Gdiplus::SolidBrush brush(Gdiplus::Color(GetRValue(flat), GetGValue(flat), GetBValue(flat)));
    graphics.FillRectangle(&brush, 0, 0, client.Width(), client.Height());
  } else if (!IsNewer() && _id == TaskBar && l_KYTInteractiveApplication::LookY2 && Images::Get().taskBar) {
    // The shade is drawn before the task bar's image and so lies beneath it; on the top bar it is
    // drawn after the background.
    if (refreshed) ApplyShadeImage(dc, client);
    TaskBarSpecificBackground(dc, client);
  } else if (l_KYTInteractiveApplication::LookY2) {
    PaintLookBackground(graphics, client, scale);
  }
  DrawSashes(dc);
  if (refreshed && _id == Top) {
    ApplyShadeImage(dc, client);
    for (int index = 0; index < GetEntryCount(); ++index) {
      const l_KYTDlgToolBar* toolBar = GetDockedControlBar(index);
      const CWnd* window = toolBar ? toolBar->GetCWnd() : nullptr;
      // A tool bar that is hidden or has no window yet gets no dressing, as its rectangle would
      // leave a frame around nothing.
      if (window && window->GetSafeHwnd() && toolBar->IsShown())
        DressToolBarRect(dc, ScreenToClient(window->GetWindowRect()));
    }
  }
}

void l_KYTDlgDockBar::ApplyShadeImage(HDC dc, const CRect& rect) const {
  const Images& images = Images::Get();
  if (!images.shade) return;
  l_KYTDlgGdiplusGraphics graphics(dc);
  const auto height = static_cast<int>(images.shade->GetHeight());
  // Without a corner image its width counts as 0 and the shade runs the full length. With a
  // rectangle 300 wide and a corner of 8, the shade takes 292 pixels and the corner starts at 292.
  const auto corner = images.shadeCorner ? static_cast<int>(images.shadeCorner->GetWidth()) : 0;
  // Along the top edge, the shade of the frame above; the corner closes it at the right end.
  graphics.DrawImage(images.shade, Gdiplus::Rect(rect.left, rect.top, rect.Width() - corner, height));
  if (images.shadeCorner)
    graphics.DrawImage(images.shadeCorner, rect.right - corner, rect.top, corner,
                       static_cast<int>(images.shadeCorner->GetHeight()));
}

// Frames one tool bar, given in the bar's client coordinates. The left, middle and right pieces
// are needed together, since one missing would leave a gap; the effects and the grip are optional.
void l_KYTDlgDockBar::DressToolBarRect(HDC dc, const CRect& toolBarRect) const {
  const Images& images = Images::Get();
  if (!images.left || !images.middle || !images.right) return;
  l_KYTDlgGdiplusGraphics graphics(dc);
  const CRect& r = toolBarRect;
  const auto width = [](Gdiplus::Bitmap* image) { return image ? static_cast<int>(image->GetWidth()) : 0; };
  const int left = width(images.left);
  const int right = width(images.right);
  graphics.DrawImage(images.left, Gdiplus::Rect(r.left, r.top, left, r.Height()));
  // The middle takes what the two ends leave, and nothing when the tool bar is narrower than both
  // ends together.
  graphics.DrawImage(images.middle,
                     Gdiplus::Rect(r.left + left, r.top, std::max(r.Width() - left - right, 0), r.Height()));
  graphics.DrawImage(images.right, Gdiplus::Rect(r.right - right, r.top, right, r.Height()));
  // The effects lie outside the tool bar's rectangle, on the bar's background to its left and
  // right.
  if (images.leftEffect)
    graphics.DrawImage(images.leftEffect,
                       Gdiplus::Rect(r.left - width(images.leftEffect), r.top, width(images.leftEffect), r.Height()));
  if (images.rightEffect)
    graphics.DrawImage(images.rightEffect, Gdiplus::Rect(r.right, r.top, width(images.rightEffect), r.Height()));
  if (images.grip) {
    const auto gripWidth = static_cast<int>(images.grip->GetWidth());
    const auto gripHeight = static_cast<int>(images.grip->GetHeight());
    if (IsHorizontal()) {
      // The grip follows the left piece, centred in height: a tool bar 26 high and a grip 16 high
      // leave 5 pixels above it.
      graphics.DrawImage(images.grip, r.left + left, r.top + (r.Height() - gripHeight) / 2, gripWidth, gripHeight);
    } else {
      // Turned by a quarter on the left and right bars.
      const Gdiplus::Matrix turn(0, 1, -1, 0,
                                 static_cast<float>(r.left) + static_cast<float>(r.Width() + gripHeight) / 2,
                                 static_cast<float>(r.top + left));
      graphics.SetTransform(&turn);
      graphics.DrawImage(images.grip, 0, 0, gripWidth, gripHeight);
      graphics.ResetTransform();
    }
  }
}

// Draws the task bar's image in three parts, the ends scaled with the bar's height and the middle
// stretched between them. All three use the image's full height.
void l_KYTDlgDockBar::TaskBarSpecificBackground(HDC dc, const CRect& rect) const {
  Gdiplus::Bitmap* image = Images::Get().taskBar;
  if (!image || rect.Height() <= 0) return;
  constexpr int kCap = 11;
  l_KYTDlgGdiplusGraphics graphics(dc);
  const auto imageWidth = static_cast<int>(image->GetWidth());
  const auto imageHeight = static_cast<int>(image->GetHeight());
  // Guards the division below and makes sure that some middle remains between the two ends of the
  // source image.
  if (imageHeight == 0 || imageWidth <= 2 * kCap) return;
  // The end's width grows in proportion to the height: a bar 44 high and an image 22 high turn 11
  // into 22.
  const int cap = kCap * rect.Height() / imageHeight;
  short leftMargin = 0;
  short rightMargin = 0;
  bool truncated = false;
  if (const l_KYTDlgToolBar* first = GetDockedControlBar(0)) {
    first->GetMargins(leftMargin, rightMargin);
    truncated = first->IsTruncated();
  }
  const int start = rect.left + leftMargin;
  const int end = truncated ? rect.right : rect.right - rightMargin;
  const auto part = [&](int x, int width, int from, int fromWidth) {
    graphics.DrawImage(image, Gdiplus::Rect(x, rect.top, width, rect.Height()), from, 0, fromWidth, imageHeight,
                       Gdiplus::UnitPixel);
  };
  part(start, cap, 0, kCap);
  // With 200 pixels from start to end and ends of 22, the middle gets 156. A truncated tool bar
  // has no right end, so its middle gets 178 and runs to the bar's edge. The width never falls
  // below zero.
  part(start + cap, std::max(end - start - cap - (truncated ? 0 : cap), 0), kCap, imageWidth - 2 * kCap);
  if (!truncated) part(end - cap, cap, imageWidth - kCap, kCap);
}

void l_KYTDlgDockBar::DrawSashes(HDC dc) const {
  l_KYTDlgGdiplusGraphics graphics(dc);
  for (const CRect& sash : _sashes) {
    // An empty sash is left undrawn but keeps its place, because the dragging methods go by the
    // index.
    if (sash.IsRectEmpty()) continue;
    l_KYTDlgDrawingTools::Draw3DRect(&graphics, Gdiplus::Rect(sash.left, sash.top, sash.Width(), sash.Height()), false,
                                     !IsNewer());
  }
}

// Hit-tests the cursor as DragSash does, right and lower edges included, so the cursor shown
// matches the sash that a click would take.
bool l_KYTDlgDockBar::SetSashCursor() {
  CPoint point;
  GetCursorPos(&point);
  point = ScreenToClient(point);
  for (std::size_t index = 0; index < _sashes.size(); ++index) {
    const CRect& sash = _sashes[index];
    if (point.x < sash.left || point.x > sash.right || point.y < sash.top || point.y > sash.bottom) continue;
    // Sash 0 resizes the bar's whole thickness, the others divide the frames along it. On a
    // horizontal bar sash 0 therefore moves up and down and the rest sideways; on a vertical bar
    // it is the reverse.
    const bool acrossRows = (index == 0) == IsHorizontal();
    SetCursor(LoadCursorW(nullptr, acrossRows ? IDC_SIZENS : IDC_SIZEWE));
    return true;
  }
  return false;
}

// Gives screen coordinates, and the caller's own rectangle whenever there is no document, no
// window or no answer from the system.
CRect l_KYTDlgDockBar::MainClientRect(const CRect& otherwise) const {
  // The window between the bars and the status bar: in MDI the system's client, not the frame around it all.
  const l_KYTDlgDocument* document = _dialogParent ? _dialogParent->GetDocumentWindow() : nullptr;
  if (!document) return otherwise;
  HWND client = document->GetMDIClientHwnd();
  if (!client) client = CWnd::HandleOf(document->GetCWnd());
  CRect rect;
  return client && ::GetWindowRect(client, &rect) ? rect : otherwise;
}

// Runs the drag to its end in a nested message loop and returns the cursor's place at the release,
// in screen coordinates. The result is empty when the drag is given up by Escape, by the right
// button, by losing the capture or by the end of the application, and the caller must then change
// nothing.
std::optional<CPoint> l_KYTDlgDockBar::TrackSash(const CRect& frame, const std::function<CRect(CPoint)>& placed) {
  SetCapture(GetSafeHwnd());
  std::optional<CPoint> end;
  const DesktopOverlay desktop;
  CRect shown = frame;
  desktop.Invert(shown, 0);
  // The capture is checked before each message: another window taking it ends the drag without a
  // result.
  for (bool done = false; !done && GetCapture() == GetSafeHwnd();) {
    MSG message;
    if (const BOOL got = GetMessageW(&message, nullptr, 0, 0); got <= 0) {
      // The application's end waits for the drag's, whose loop took it from the queue.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    switch (message.message) {
      case WM_MOUSEMOVE: {
        CPoint at;
        GetCursorPos(&at);
        // Each rectangle is inverted twice, once to show it and once to remove it, so shown must
        // change only between the two calls. The call after the loop removes the last one on every
        // way out.
        desktop.Invert(shown, 0);
        shown = placed(at);
        desktop.Invert(shown, 0);
        break;
      }
      case WM_LBUTTONUP: {
        CPoint at;
        GetCursorPos(&at);
        end = at;
        done = true;
        break;
      }
      case WM_KEYDOWN:
        done = message.wParam == VK_ESCAPE;
        // Other keys still reach their window; Escape is swallowed here so that it ends the drag
        // and nothing else.
        if (!done) DispatchMessageW(&message);
        break;
      case WM_RBUTTONDOWN: done = true; break;
      default: DispatchMessageW(&message);
    }
  }
  desktop.Invert(shown, 0);
  if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
  return end;
}

// Takes a point in client coordinates. It first works out how far the sash may go, then tracks it,
// and only after a completed drag changes the frames' kept sizes.
void l_KYTDlgDockBar::DragSash(CPoint point) {
  // A drag already under way, or anything else in this thread that holds the capture, keeps a
  // second one from starting.
  if (GetCapture() || _sashes.empty()) return;
  const auto found = std::ranges::find_if(_sashes, [point](const CRect& sash) {
    return point.x >= sash.left && point.x <= sash.right && point.y >= sash.top && point.y <= sash.bottom;
  });
  if (found == _sashes.end()) return;
  const int index = static_cast<int>(found - _sashes.begin());
  // Pending painting is finished before the frame is drawn over the desktop, where a late repaint
  // would spoil the inverted pixels.
  UpdateWindow(GetSafeHwnd());

  CRect frame = ClientToScreen(*found);
  if (frame.Width() > 2 && frame.Height() > 2) frame.DeflateRect(1, 1);
  const CRect bar = GetWindowRect();
  // The limits start at the bar's screen origin; GetResizeAmplitude adds client distances to them
  // or replaces them.
  int minX = bar.left;
  int maxX = bar.left;
  int minY = bar.top;
  int maxY = bar.top;
  GetResizeAmplitude(index, MainClientRect(bar), minX, maxX, minY, maxY);
  const bool alongX = (index >= 1) == IsHorizontal();

  const CPoint start = ClientToScreen(point);
  const CRect origin = frame;
  // Moves the original frame by the cursor's travel, along one axis and within the limits.
  // Tracking and the final result share it, so the outcome is what was last shown. The inner max
  // keeps clamp's bounds in order when the room is too small. For example, origin 300, start 302
  // and cursor 350 give 348, which a limit of 340 cuts to 340.
  const auto placed = [&](CPoint at) {
    CRect moved = origin;
    if (alongX) {
      const int x = std::clamp<int>(origin.left + at.x - start.x, minX, std::max(minX, maxX));
      moved.OffsetRect(x - origin.left, 0);
    } else {
      const int y = std::clamp<int>(origin.top + at.y - start.y, minY, std::max(minY, maxY));
      moved.OffsetRect(0, y - origin.top);
    }
    return moved;
  };
  const std::optional<CPoint> end = TrackSash(frame, placed);
  if (!end) return;
  // The move counts as far as the limits let the frame follow.
  const CRect last = placed(*end);
  // The clamped travel is put back on the starting point: in the same example 302 + 340 - 300
  // gives 342, although the cursor stood at 350.
  const CPoint moved(start.x + last.left - origin.left, start.y + last.top - origin.top);
  if (index >= 1) {
    ResizeTwoBars(index, moved, start, alongX);
  } else {
    ResizeAllBars(moved, start, alongX);
  }
  // The resizing methods only store sizes in the dock contexts. The main window is told
  // afterwards, when all of them are in place.
  if (l_KYTDlgToolBar* first = FirstToolBar(); first && first->GetMainWindowLetter())
    first->GetMainWindowLetter()->ToolBarChanged();
}

// Narrows the range for the frame's left or top edge in screen coordinates. The caller passes the
// bar's window corner in all four values, and only the pair for the sash's axis is changed here.
void l_KYTDlgDockBar::GetResizeAmplitude(int index, const CRect& limit, int& minX, int& maxX, int& minY,
                                         int& maxY) const {
  const int sep = l_KYTDlgRsc::DockBarSeparatorThickness;
  const CRect client = GetSafeHwnd() ? GetClientRect() : CRect();
  if (index == 0) {
    switch (_id) {
      case Top:
        // The bar cannot become thinner than its rows and two separators: with its top at 100,
        // rows of 30 and separators of 4, the sash stops at 138. The other limit leaves one
        // separator inside the main client. Right and Bottom mirror this, measuring from the
        // opposite edge.
        minY += _rowsThickness + 2 * sep;
        maxY = limit.bottom - sep;
        break;
      case Left:
        minX += _rowsThickness + 2 * sep;
        maxX = limit.right - sep;
        break;
      case Right:
        minX = limit.left + sep;
        maxX += client.Width() - _rowsThickness - 2 * sep;
        break;
      case Bottom:
        minY = limit.top + sep;
        maxY += client.Height() - _rowsThickness - 2 * sep;
        break;
      default: break;
    }
    return;
  }
  const auto at = [this](int i) { return _sashes[static_cast<std::size_t>(i)]; };
  const bool last = index + 1 >= static_cast<int>(_sashes.size());
  if (IsHorizontal()) {
    // A dividing sash moves between its neighbours. Sash 1 has no dividing sash before it, as sash
    // 0 lies along the bar, so its lower limit is two separators from the start; the last sash is
    // limited by the bar's end.
    minX += index == 1 ? 2 * sep : at(index - 1).right;
    maxX += last ? client.Width() : at(index + 1).left;
  } else {
    minY += index == 1 ? 2 * sep : at(index - 1).bottom;
    maxY += last ? client.Height() : at(index + 1).top;
  }
}

// Gives every dockable frame in the bar the same change of thickness. Entries without a frame or a
// dock context are passed over.
void l_KYTDlgDockBar::ResizeAllBars(CPoint end, CPoint start, bool alongX) {
  for (int index = 0; index < GetEntryCount(); ++index) {
    l_KYTDlgToolBar* frame = GetDockedControlBar(index);
    l_KYTDlgDockContext* context = frame && frame->IsADockableFrame() ? frame->GetDockContext() : nullptr;
    if (!context) continue;
    if (!alongX) {
      CSize size = context->GetHorizontalSize();
      // The size grows as the sash moves away from the bar's outer edge, so the sign turns on the
      // opposite side: in the bottom bar a drag from 500 up to 480 adds 20, while in the top bar
      // it takes 20 away.
      size.cy += _id == Top ? end.y - start.y : start.y - end.y;
      context->SetHorizontalSize(size);
    } else {
      CSize size = context->GetVerticalSize();
      size.cx += _id == Left ? end.x - start.x : start.x - end.x;
      context->SetVerticalSize(size);
    }
  }
}

// Finds the two frames that touch the sash and shifts the boundary between them. The index is
// checked again because the tracking loop dispatched other messages in the meantime.
void l_KYTDlgDockBar::ResizeTwoBars(int index, CPoint end, CPoint start, bool alongX) {
  if (index < 1 || index >= static_cast<int>(_sashes.size())) return;
  const CRect sash = ClientToScreen(_sashes[static_cast<std::size_t>(index)]);
  l_KYTDlgToolBar* before = nullptr;
  l_KYTDlgToolBar* after = nullptr;
  for (int entry = 0; entry < GetEntryCount(); ++entry) {
    l_KYTDlgToolBar* frame = GetDockedControlBar(entry);
    if (!frame || !frame->IsADockableFrame() || !frame->GetCWnd() || !frame->GetDockContext()) continue;
    const CRect rect = frame->GetCWnd()->GetWindowRect();
    // The frames are recognised by edges that meet the sash exactly, in screen coordinates. Unless
    // both neighbours are found nothing is changed, since one alone would alter the total length.
    if (alongX ? rect.right == sash.left : rect.bottom == sash.top) before = frame;
    if (alongX ? rect.left == sash.right : rect.top == sash.bottom) after = frame;
  }
  if (!before || !after) return;
  const CRect a = before->GetCWnd()->GetWindowRect();
  const CRect b = after->GetCWnd()->GetWindowRect();
  const int extentBefore = alongX ? a.Width() : a.Height();
  const int extentAfter = alongX ? b.Width() : b.Height();
  if (extentBefore == 0 || extentAfter == 0) return;
  // The sash takes from one frame what it gives the other; each kept size follows its frame's share.
  const int moved = alongX ? end.x - start.x : end.y - start.y;
  const auto resize = [alongX](l_KYTDlgDockContext& context, int extent, int change) {
    CSize size = alongX ? context.GetHorizontalSize() : context.GetVerticalSize();
    LONG& along = alongX ? size.cx : size.cy;
    // The kept size may differ from the extent on the screen, so it is scaled and not simply added
    // to. With an extent of 200, a change of 50 and a kept size of 300, it becomes 250 * 300 / 200
    // = 375. Multiplying before dividing keeps the fraction, and the zero check above protects the
    // division. The reference writes into the local copy, which then has to be handed back to the
    // context.
    along = (extent + change) * along / extent;
    if (alongX) {
      context.SetHorizontalSize(size);
    } else {
      context.SetVerticalSize(size);
    }
  };
  resize(*before->GetDockContext(), extentBefore, moved);
  resize(*after->GetDockContext(), extentAfter, -moved);
}
