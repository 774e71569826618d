/*
 * Paints the background of a dialog box and, in one of the looks, a flat border round it. OnPaint
 * sends a double-buffered window to the one-colour fill of PrintHook and any other to
 * DefaultPaint. DefaultPaint takes the first case that fits: the plain system background, the main
 * document's colour, one flat colour, or an image stretched along the bottom by DrawBar. The
 * look's colour and the image are read by the first paint that reaches them and kept until the
 * process ends, even when nothing was found.
 */
#include <shlwapi.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/GdiPlus.h"
#include "platform/wnd/CWindowDC.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"

using namespace wexlorn;

namespace {

/// The bar's image is drawn for a bar of this height, and has a cap of this width at each end.
constexpr double kDesignBarHeight = 29;
constexpr int kCapWidth = 10;
// Against the design height of 29, a bar of 2 gives 0.069 and is filled flat, while one of 3 gives
// 0.103 and gets the image.
constexpr double kSmallestBarScale = 0.1;
constexpr double kUnscaledTolerance = 0.02;
constexpr COLORREF kWhite = RGB(255, 255, 255);

bool HasPlainBackground(const l_KYTDlgDialog& dialog) {
  return !l_KYTInteractiveApplication::LookY2 && dialog.HasStyle(KYTDlgWndNoButton);
}

std::optional<COLORREF> LookBackground() {
  std::uint32_t argb = 0;
  if (!l_KYTDlgRsc::GetRGBColor("DialogBoxBackgroundColor", argb)) return std::nullopt;
  // The resource is ARGB, while a COLORREF keeps red in its lowest byte: 0xFF102030 becomes
  // 0x00302010, without its alpha.
  return Gdiplus::Color(argb).ToCOLORREF();
}

std::unique_ptr<KBITMAP> ReadBarImage() {
  const l_KYTInteractiveApplication* application = l_KYTDialog::GetApplication();
  KYTString name = application ? application->GetDialogBoxBottom() : KYTString();
  if (name.IsEmpty()) name = l_KYTDlgRsc::GetString("DialogBackground.icon", "");
  KYTString fileName;
  l_KYTDlgBmp::AddSuffix(name, "bmp", fileName);
  const DlgFileEntry* entry = name.IsEmpty() ? nullptr : l_KYTDlgBmp::GetIconEntry(fileName);
  KBITMAP* image = nullptr;
  int width = 0;
  int height = 0;
  if (entry) l_KYTDlgBmp::ReadFile(fileName, l_KYTDlgBmp::GetDirectory(*entry, false), image, nullptr, width, height);
  // The caller owns the image; it is null when there was no name or no file entry.
  return std::unique_ptr<KBITMAP>(image);
}

/// Stretches the image along the bottom of `client`, and returns its top.
int DrawBar(HDC dc, const KBITMAP& image, CSize client, double scale) {
  if (std::abs(scale - 1) <= kUnscaledTolerance) scale = 1;
  const int fullHeight = static_cast<int>(image.GetHeight() * scale);
  // DefaultPaint lets no scale below 0.1 through, so this cannot divide by zero. A client 200 high
  // at scale 2, with an image 29 high, gets a bar of 58 from all 29 rows, with its top at 142.
  const int sourceHeight = std::min(image.GetHeight(), static_cast<int>(client.cy / scale));
  const int height = std::min<int>(fullHeight, client.cy);
  const int top = client.cy - height;
  const auto stretch = [&](int sourceX, int sourceWidth, int x, int width) {
    StretchDIBits(dc, x, top, width, height, sourceX, 0, sourceWidth, sourceHeight, image.GetPixels().data(),
                  image.GetInfo(), DIB_RGB_COLORS, SRCCOPY);
  };

  const int cap = static_cast<int>(kCapWidth * scale);
  const int middle = client.cx - 2 * cap;
  // At scale 1, a client 70 wide and an image 100 wide copy 50 columns without shrinking them. A
  // client narrower than two caps makes this negative, and the middle is left out.
  const int sourceMiddle = std::min(middle, image.GetWidth() - 2 * kCapWidth);
  stretch(0, kCapWidth, 0, cap);
  if (sourceMiddle > 0) stretch(kCapWidth, sourceMiddle, cap, middle);
  if (client.cx > cap && image.GetWidth() > cap) stretch(image.GetWidth() - kCapWidth, kCapWidth, client.cx - cap, cap);
  return top;
}

/// On the scale of 0 to 240 of the system's HLS colours.
constexpr WORD kLeastLightness = 80;

COLORREF AtLeastLightness(COLORREF colour, WORD least) {
  WORD hue = 0;
  WORD lightness = 0;
  WORD saturation = 0;
  // Hue and saturation survive the lift: black, of lightness 0, becomes a grey of about 85 per
  // channel.
  ColorRGBToHLS(colour, &hue, &lightness, &saturation);
  return lightness < least ? ColorHLSToRGB(hue, least, saturation) : colour;
}

/// The main window of the application in which the dialog box lies, when it is a document.
const l_KYTDlgDocument* MainDocument(const l_KYTDlgDialog& dialog) {
  const l_KYTDialog* main = dialog.GetMainWindow();
  if (!main || !main->IsAKindOf(wexlorn::Kind::Document)) main = dialog.GetDocumentWindow();
  return main && main->IsAKindOf(wexlorn::Kind::Document) ? static_cast<const l_KYTDlgDocument*>(main) : nullptr;
}

}  // namespace

void l_KYTDlgMfcDialog::OnPaint() {
  // This leaves before the paint DC below exists, because DefaultPaint opens its own, and a second
  // one would find the update region already validated.
  if (!IsDoubleBuffered()) return DefaultPaint();
  // One flat colour cannot flicker, so it needs no buffer.
  const CPaintDC dc(this);
  PrintHook(dc);
}

bool l_KYTDlgMfcDialog::PrintHook(HDC dc) {
  if (!GetDialog()) return false;
  static const std::optional<COLORREF> look = LookBackground();
  CDC(dc).FillSolidRect(GetClientRect(),
                        look && !HasPlainBackground(*GetDialog()) ? *look : GetSysColor(COLOR_BTNFACE));
  return true;
}

void l_KYTDlgMfcDialog::DefaultPaint() {
  // Opened before the dialog is tested, since it validates the update region; without that Windows
  // would send WM_PAINT again and again.
  const CPaintDC dc(this);
  l_KYTDlgDialog* dialog = GetDialog();
  if (!dialog) return;
  static const std::unique_ptr<KBITMAP> image = ReadBarImage();
  const COLORREF top = l_KYTDlgRsc::DialogBoxBackgroundTopColor;
  const COLORREF bottom = l_KYTDlgRsc::DialogBoxBackgroundBottomColor;
  const CRect client = GetClientRect();
  // A colour of 0 counts as not set, so black cannot be chosen for either end.
  if (HasPlainBackground(*dialog) || !image || top == 0 || bottom == 0) {
    // In the newer look nothing has been erased.
    if (l_KYTInteractiveApplication::LookY2) dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    return;
  }

  if (const l_KYTDlgDocument* document = l_KYTDialog::RefreshedLook() ? MainDocument(*dialog) : nullptr) {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    document->GetSpecialBackgroundColor(red, green, blue);
    return dc.FillSolidRect(client, AtLeastLightness(RGB(red, green, blue), kLeastLightness));
  }
  const double scale = dialog->getButtonbarSize().bottom.cy / kDesignBarHeight;
  if (scale < kSmallestBarScale || dialog->HasStyle(KYTDlgWndNoButton)) {
    return dc.FillSolidRect(client, dialog->GetName() == "JQMLoginStdDialog" ? kWhite : bottom);
  }
  const int barTop = DrawBar(dc, *image, client.Size(), scale);
  if (l_KYTInteractiveApplication::LookY2) dc.FillSolidRect(CRect(0, 0, client.right, barTop), top);
}

void l_KYTDlgMfcDialog::OnNcPaint() {
  Default();
  if (l_KYTInteractiveApplication::LookY3) PaintLookBorder(this);
}

void PaintLookBorder(CWnd* window) {
  if (!CWnd::HandleOf(window)) return;
  const CRect outer = window->ScreenToClient(window->GetWindowRect());
  // In client coordinates the window's left edge is minus the border's width: a client that starts
  // 8 pixels in gives -8, so 8. The strips use that width on all four sides, in window coordinates
  // that start at 0, 0.
  const int border = -outer.left;
  const auto [width, height] = SIZE(outer.Size());
  const CWindowDC dc(window);
  for (const CRect& strip : {CRect(0, 0, width, border), CRect(0, height - border, width, height),
                             CRect(0, 0, border, height), CRect(width - border, 0, width, height)}) {
    dc.FillSolidRect(strip, l_KYTDlgRsc::BorderColor);
  }
}
