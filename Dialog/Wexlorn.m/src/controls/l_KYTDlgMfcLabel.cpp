#include "wexlorn/controls/l_KYTDlgMfcLabel.h"

#include <optional>
#include <utility>

#include "core/Scaling.h"
#include "platform/GdiPlus.h"
#include "platform/wnd/SavedDC.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgLabel.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusSolidBrush.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

constexpr int kFrameInset = 2;
constexpr int kTextMargin = 2;

bool IsToolBarWindow(HWND window) {
  const l_KYTDialog* letter = LetterLink::LetterOf(window);
  return letter && letter->IsAKindOf(Kind::ToolBar);
}

}  // namespace

l_KYTDlgMfcLabel::l_KYTDlgMfcLabel(l_KYTDialog* letter) : l_KYTDlgMfcCommonClass(letter) {}

l_KYTDlgMfcLabel::~l_KYTDlgMfcLabel() = default;

BOOL l_KYTDlgMfcLabel::Create(const wchar_t* text, DWORD style, DWORD exStyle, const CRect& rect, CWnd* parent,
                              UINT id) {
  if (!CStatic::Create(text, style, rect, parent, id)) return FALSE;
  if (exStyle) ModifyStyleEx(0, exStyle);
  return TRUE;
}

void l_KYTDlgMfcLabel::AddOwnerDraw() {
  ModifyStyle(0, SS_OWNERDRAW);
}

bool l_KYTDlgMfcLabel::SetImage(l_KYTDlgBitmap* image) {
  if (image != _image.Get()) {
    _image = Ref(image);
    _imageForm = image ? image->GetGdiplusImage(l_KYTDlgBitmap::kOpaqueBackground) : nullptr;
    if (image) AddOwnerDraw();
    Invalidate();
  }
  return !image || _imageForm;
}

void l_KYTDlgMfcLabel::SetOlderImage(MaskedBitmap bitmap, std::unique_ptr<Gdiplus::Bitmap> png) {
  _bitmap = bitmap;
  _png = std::move(png);
  AddOwnerDraw();
}

CSize l_KYTDlgMfcLabel::GetOlderImageSize() const {
  if (_png) return {static_cast<int>(_png->GetWidth()), static_cast<int>(_png->GetHeight())};
  if (_bitmap) return {_bitmap.image->GetWidth(), _bitmap.image->GetHeight()};
  return {};
}

// A label in a tool bar lets the tool bar have the mouse.
BOOL l_KYTDlgMfcLabel::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_NCHITTEST && IsToolBarWindow(::GetParent(GetSafeHwnd()))) {
    *result = HTTRANSPARENT;
    return TRUE;
  }
  return l_KYTDlgMfcCommonClass::OnWndMsg(message, wParam, lParam, result);
}

void l_KYTDlgMfcLabel::DefaultPaint() {
  if (!_png && !_bitmap && !l_KYTInteractiveApplication::LookY2) return static_cast<void>(Default());

  const CPaintDC dc(this);
  const CRect client = GetClientRect();
  if (_png) {
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    graphics.DrawImage(_png.get(), 0, 0, static_cast<int>(_png->GetWidth()), static_cast<int>(_png->GetHeight()));
  } else if (_bitmap) {
    DrawMasked(dc.GetSafeHdc(), _bitmap, client, client);
  } else {
    const l_KYTDialog* letter = GetLetter();
    const bool sensitive = letter && letter->IsGloballySensitive();
    UINT format = DT_NOPREFIX;
    if (letter && letter->HasStyle(KYTDlgLabRight)) format |= DT_RIGHT;
    if (letter && letter->HasStyle(KYTDlgLabCenter)) format |= DT_CENTER;
    const SavedDC saved(dc.GetSafeHdc());
    SelectObject(dc.GetSafeHdc(), l_KYTDialog::hFont);
    SetBkMode(dc.GetSafeHdc(), TRANSPARENT);
    SetTextColor(dc.GetSafeHdc(), GetSysColor(sensitive ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const std::wstring text = GetWindowText();
    CRect room = client;
    ::DrawTextW(dc.GetSafeHdc(), text.c_str(), static_cast<int>(text.size()), &room, format);
  }
}

bool l_KYTDlgMfcLabel::PrintHook(HDC dc) {
  const l_KYTDialog* letter = GetLetter();
  if (!letter) return true;
  l_KYTDlgGdiplusGraphics graphics(dc);
  CRect rect = GetClientRect();
  const bool newLayout = l_KYTDlgVersioning::IsNewLabelLayoutActivated();
  if (newLayout && letter->HasStyle(KYTDlgLabFramed)) {
    rect.DeflateRect(kFrameInset, kFrameInset);
    graphics.DrawHalf3DRect(rect, false);
  }

  if (_imageForm) {
    const CSize size(static_cast<int>(_imageForm->GetWidth()), static_cast<int>(_imageForm->GetHeight()));
    int x = rect.left;
    if (letter->HasStyle(KYTDlgLabCenter)) x = rect.left + (rect.Width() - size.cx) / 2;
    if (letter->HasStyle(KYTDlgLabRight)) x = rect.right - size.cx;
    const int y = newLayout ? rect.top + (rect.Height() - size.cy) / 2 : rect.top;
    graphics.DrawImage(_imageForm, x, y, size.cx, size.cy);
  } else {
    DrawTitle(graphics, dc, rect);
  }
  graphics.Flush();
  return true;
}

void l_KYTDlgMfcLabel::DrawTitle(l_KYTDlgGdiplusGraphics& graphics, HDC dc, CRect rect) const {
  const l_KYTDialog& letter = *GetLetter();
  const COLORREF colour = GetSysColor(letter.IsGloballySensitive() ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  DLG_TEXTALIGNMENT alignment = DLG_TEXTALIGNMENT_NEAR;
  if (letter.HasStyle(KYTDlgLabCenter)) alignment = DLG_TEXTALIGNMENT_CENTER;
  if (letter.HasStyle(KYTDlgLabRight)) alignment = DLG_TEXTALIGNMENT_FAR;
  const KYTUnicodeString text = GetWindowText();

  if (l_KYTDlgVersioning::IsNewLabelLayoutActivated()) {
    const int margin = ToPixels(kTextMargin);
    rect.DeflateRect(margin, margin);
    graphics.DrawTextW(text, rect, DLG_FONT_DIALOG, colour, USER_DEFAULT_SCREEN_DPI, alignment,
                       DLG_TEXTALIGNMENT_CENTER, DLG_PREFIXMODE_NONE, false);
    return;
  }

  const Gdiplus::Font font(dc, l_KYTDialog::hFont);
  std::optional<Gdiplus::Font> fallback;
  if (font.GetLastStatus() != Gdiplus::Ok) fallback.emplace(dc);
  Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
  format.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
  format.SetAlignment(alignment == DLG_TEXTALIGNMENT_CENTER ? Gdiplus::StringAlignmentCenter
                      : alignment == DLG_TEXTALIGNMENT_FAR  ? Gdiplus::StringAlignmentFar
                                                            : Gdiplus::StringAlignmentNear);
  const Gdiplus::RectF layout(static_cast<float>(rect.left), static_cast<float>(rect.top),
                              static_cast<float>(rect.Width() + 1), static_cast<float>(rect.Height() + 1));
  const l_KYTDlgGdiplusSolidBrush brush(colour);
  graphics.DrawString(text.c_str(), text.GetLengthInChar(), fallback ? &*fallback : &font, layout, &format, &brush);
}
