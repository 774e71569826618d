// The look of buttons on the older image path.

#include <algorithm>

#include "controls/ButtonLook.h"
#include "platform/wnd/SavedDC.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/lists/l_KYTDlgIconBox.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

// Inverting twice around the mask leaves what lies under its set bits.
void wexlorn::DrawMasked(HDC dc, const MaskedBitmap& bitmap, const CRect& source, const CRect& place) {
  const auto blit = [&](const KBITMAP& image, DWORD operation) {
    StretchDIBits(dc, place.left, place.top, place.Width(), place.Height(), source.left, source.top, source.Width(),
                  source.Height(), image.GetPixels().data(), image.GetInfo(), DIB_RGB_COLORS, operation);
  };
  // An image without a mask is opaque and covers the whole place.
  if (!bitmap.mask) return blit(*bitmap.image, SRCCOPY);
  // Take 0xF0 on the target and 0x3C in the image: the first step gives 0xCC. Where the mask is
  // set, that survives and the last step gives 0xF0 back. Where it is clear, the middle step
  // leaves 0 and the last one gives 0x3C, the image. The order of the three steps matters.
  blit(*bitmap.image, SRCINVERT);
  blit(*bitmap.mask, SRCAND);
  blit(*bitmap.image, SRCINVERT);
}

namespace {

constexpr int kIconOffset = 2;
constexpr int kShiftedIconOffset = 4;
// Lies between the icon and the text: an icon 16 pixels wide puts the text at 24.
constexpr int kTextGap = 8;
constexpr int kFocusInset = 3;
/// The product's icons, which an icon box shows only in their PNG form.
constexpr const char* kProductLogo = "ProductLogo";
constexpr const char* kProductCorner = "I_ProductCorner";

void DrawDoubleFrame(const CDC& dc, CRect rect, bool sunken) {
  dc.Draw3dRect(rect, GetSysColor(sunken ? COLOR_WINDOWFRAME : COLOR_BTNHIGHLIGHT),
                GetSysColor(sunken ? COLOR_BTNFACE : COLOR_WINDOWFRAME));
  // The rectangle is a copy, so the caller's stays as it was. The second frame lies one pixel
  // inside the first, and the two together give the raised or sunken edge.
  rect.DeflateRect(1, 1);
  dc.Draw3dRect(rect, GetSysColor(sunken ? COLOR_BTNSHADOW : COLOR_BTNFACE),
                GetSysColor(sunken ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
}

/// Returns the indicator's width.
int DrawIndicator(HDC dc, const CRect& client, const KYTString& name, int frame, int frameCount) {
  const DlgRGB background = DlgRGB::From(GetSysColor(COLOR_BTNFACE));
  MaskedBitmap bitmap;
  int width = 0;
  int height = 0;
  l_KYTDlgBmp::ReadBmp(name, dc, &bitmap.image, nullptr, nullptr, &bitmap.mask, nullptr, &background, nullptr, width,
                       height);
  // With no bitmap the width is 0, so the caller's text moves up to the left inset.
  if (!bitmap) return 0;
  // The strip holds frames of equal width, and frame * size.cx is the left edge of the one wanted.
  const CSize size(width / frameCount, height);
  DrawMasked(dc, bitmap, CRect(CPoint(frame * size.cx, 0), size),
             CRect(CPoint(0, (client.Height() - height) / 2), size));
  return size.cx;
}

void DrawFace(HDC dc, const CRect& client, const KYTString& name) {
  KBITMAP* face = nullptr;
  int width = 0;
  int height = 0;
  // If the image can't be read, nothing is drawn and the parent's background remains under the
  // text.
  if (!l_KYTDlgPng::ReadPng(name, &face, nullptr, nullptr, nullptr, width, height) || !face) return;
  const int corner = l_KYTDlgRsc::PushButtonCornerSize;
  l_KYTDlgGdiplusGraphics graphics(dc);
  l_KYTDlgDrawingTools::DrawNineBlocksImage(&graphics, face->GetGdiplusBitmap(), corner, corner, corner, corner,
                                            Gdiplus::Rect(0, 0, client.Width(), client.Height()));
}

}  // namespace

BOOL l_KYTDlgMfcPushButton::OnEraseBkgnd(CDC* dc) {
  // TRUE tells the system that the background is done. Nothing is filled here, as the drawing code
  // lays down the parent's background itself, and an extra fill would flicker.
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() || !GetLetter()) return TRUE;
  if (!l_KYTInteractiveApplication::LookY2) return static_cast<BOOL>(Default());
  if (dc) SetBkMode(*dc, TRANSPARENT);
  return TRUE;
}

void l_KYTDlgMfcPushButton::OnPaint() {
  // Whatever the older look does not cover goes to the default handling, which for an owner-drawn
  // button ends in DrawItem.
  if (PaintsOlderLook()) {
    PaintOlderLook();
  } else {
    Default();
  }
}

bool l_KYTDlgMfcPushButton::PaintsOlderLook() const {
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() || !l_KYTInteractiveApplication::LookY2 || !GetLetter())
    return false;
  if (GetWindowLetter() && GetWindowLetter()->IsAKindOf(Kind::File)) return false;
  const Appearance look = GetAppearance();
  // A button without an indicator is painted here only in a tool bar and without an older image.
  // Any other is painted here unless it is owner-drawn. One with both icon and text is not painted
  // here at all.
  return !look.iconAndText && (look.noIndicator ? look.inBar && !_olderImages.normal : !IsOwnerDrawn());
}

void l_KYTDlgMfcPushButton::PaintOlderLook() {
  // Must exist even if little is drawn: it marks the area as painted, and without it the system
  // would keep sending the message.
  const CPaintDC dc(this);
  const Appearance look = GetAppearance();
  const ButtonLook& icons = ButtonLook::Get();
  CRect client = GetClientRect();
  l_KYTDlgDrawingTools::DrawParentBackground(GetSafeHwnd(), dc);

  // Centres the text: a client width of 100 and a text of 40 give 30. The radio button and check
  // box branches below replace this value.
  int textLeft = (client.Width() - l_KYTDialog::SizeOfText(look.text, l_KYTDialog::hFont).cx) / 2;
  if (look.pushLike || look.noIndicator) {
    DrawFace(dc, client, icons.Face(look.pushed || look.checked, look.isDefault));
  } else if (IsLetter(Kind::RadioButton)) {
    textLeft =
        kFocusInset + DrawIndicator(dc, client, icons.radioButton, IndicatorFrame(look.disabled), kRadioButtonFrames);
  } else {
    // An indicator 13 pixels wide puts the text at 3 + 13 = 16. If its image is missing, the text
    // starts at 3.
    textLeft = kFocusInset + DrawIndicator(dc, client, icons.checkBox, IndicatorFrame(look.disabled), kCheckBoxFrames);
  }
  DrawStateText(dc, CPoint(textLeft, client.Height() / 2), look);

  // On a push button the focus mark is moved inside the face. The other kinds have it around their
  // whole client area.
  if (look.pushLike) client.DeflateRect(kFocusInset, kFocusInset);
  if (GetFocus() == GetSafeHwnd()) DrawFocusRect(dc, &client);
}

void l_KYTDlgMfcPushButton::DrawOlderItem(const DRAWITEMSTRUCT& item) {
  const CDC dc(item.hDC);
  const Appearance look = GetAppearance();
  const bool selected = (item.itemState & ODS_SELECTED) || _checked;
  // Must stay a reference into _olderImages, because the address is compared below to find out
  // which image was chosen.
  const MaskedBitmap& face = _olderImages.For((item.itemState & ODS_DISABLED) || _disabledLook, selected, _hot);
  l_KYTDlgDrawingTools::DrawParentBackground(GetSafeHwnd(), dc);
  // The background is already painted, so a button without an image shows as empty and gets
  // neither frame nor text.
  if (!face) return;

  const CSize size(face.image->GetWidth(), face.image->GetHeight());
  if (Gdiplus::Bitmap* png = face.image->GetGdiplusBitmap()) {
    // The selected and focus images are drawn two pixels further right and down than the others,
    // which makes the icon seem to move.
    const int offset =
        &face == &_olderImages.selected || &face == &_olderImages.focus ? kShiftedIconOffset : kIconOffset;
    l_KYTDlgGdiplusGraphics(dc).DrawImage(png, Gdiplus::Rect(offset, offset, size.cx, size.cy));
  } else {
    // Only buttons in a tool bar follow the button ratio. The scaled lengths are cut to whole
    // pixels.
    const float scale = look.inBar ? l_KYTDlgControl::GetButtonRatio() : 1;
    const auto scaled = [scale](int length) { return static_cast<int>(static_cast<float>(length) * scale); };
    const CPoint origin(item.rcItem.left + (look.iconAndText ? kShiftedIconOffset : kIconOffset),
                        item.rcItem.top + kIconOffset);
    if (IsLetter(Kind::IconBox)) {
      DrawOlderIconBoxFace(dc, item, face, origin, CSize(scaled(size.cx), scaled(size.cy)));
    } else {
      DrawMasked(dc, face, CRect(CPoint(), size), CRect(origin, CSize(scaled(size.cx), scaled(size.cy))));
    }
  }
  // Buttons in a tool bar, flat ones and those of a status bar go without a frame.
  if (!look.inBar && !look.flat && !IsLetter(Kind::StatusBar))
    DrawDoubleFrame(dc, item.rcItem, selected || look.checked);
  if (look.iconAndText) DrawStateText(dc, CPoint(size.cx + kTextGap, CRect(item.rcItem).CenterPoint().y), look);
}

void l_KYTDlgMfcPushButton::DrawOlderIconBoxFace(HDC dc, const DRAWITEMSTRUCT& item, const MaskedBitmap& face,
                                                 CPoint origin, CSize size) const {
  // The cast relies on the caller, which comes here only after it has checked that the letter is
  // an icon box.
  const l_KYTDialog* shown = static_cast<const l_KYTDlgIconBox*>(GetLetter())->GetSelectedButton();
  KYTString names[4];
  // If the box shows no button, the names stay empty.
  if (shown) shown->GetIconName(names[0], names[1], names[2], names[3]);
  const bool disabled = (item.itemState & ODS_DISABLED) || _disabledLook;
  const bool selected = (item.itemState & ODS_SELECTED) || _checked;
  if (names[0] == kProductLogo || names[0] == kProductCorner) {
    // The first state that holds wins: disabled before selected, and selected before hot.
    const BITMAP_STYLE style = disabled   ? BITMAP_STYLE_DISABLED
                               : selected ? BITMAP_STYLE_PRESSED
                               : _hot     ? BITMAP_STYLE_SHIFTED
                                          : BITMAP_STYLE_NORMAL;
    const auto png = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(names[0], style));
    if (png && png->GetGdiplusImage()) {
      l_KYTDlgGdiplusGraphics(dc).DrawImage(png->GetGdiplusImage(),
                                            Gdiplus::Rect(origin.x, origin.y, size.cx, size.cy));
    }
    // Leaves even if no image was found, so the bitmap form is never drawn in its place.
    return;
  }

  // Composed off screen, the face does not flicker while a tool bar repaints.
  const CRect rect(item.rcItem);
  const UniqueDC memory(CreateCompatibleDC(dc));
  const UniqueBitmap canvas(CreateCompatibleBitmap(dc, rect.Width(), rect.Height()));
  {
    // The inner block puts the old bitmap back before the canvas and the memory context are
    // destroyed, since a bitmap must not be deleted while it is selected.
    const SelectedObject selection(memory.Get(), canvas.Get());
    // The canvas starts as a copy of what is already on the target, because DrawMasked leaves that
    // visible wherever the mask is set.
    BitBlt(memory.Get(), 0, 0, rect.Width(), rect.Height(), dc, rect.left, rect.top, SRCCOPY);
    // The canvas starts at 0, so the item's corner is subtracted: with the item at 50 and the
    // origin at 52, the face goes to 2.
    DrawMasked(memory.Get(), face, CRect(CPoint(), CSize(face.image->GetWidth(), face.image->GetHeight())),
               CRect(CPoint(origin.x - rect.left, origin.y - rect.top), size));
    // After a visible combo box, the leftmost column of pixels is painted white.
    if (FollowsVisibleCombo()) {
      const CRect line(0, 0, 1, rect.Height());
      FillRect(memory.Get(), &line, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    BitBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), memory.Get(), 0, 0, SRCCOPY);
  }
}

bool l_KYTDlgMfcPushButton::FollowsVisibleCombo() const {
  const l_KYTDialog* letter = GetLetter();
  const l_KYTDialog* father = letter ? letter->GetParent() : nullptr;
  if (!father) return false;
  const auto brothers = father->GetChildren();
  const auto found = std::ranges::find(brothers, letter);
  // A letter at the front has nothing before it, and one that is not in the list has no place to
  // step back from. Only past this check is found - 1 valid.
  if (found == brothers.begin() || found == brothers.end()) return false;
  const l_KYTDialog* before = *(found - 1);
  return before->IsAKindOf(Kind::Combo) && before->IsShown();
}

// `origin` is the middle of the text's left edge.
void l_KYTDlgMfcPushButton::DrawStateText(HDC dc, CPoint origin, const Appearance& appearance) const {
  // Puts back the font, the text colour and the background mode when the function ends, so the
  // caller's later drawing is not affected.
  const SavedDC saved(dc);
  SelectObject(dc, l_KYTDialog::hFont);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(_hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  const KYTUnicodeString& text = appearance.text;
  // Moves up by half the text's height: with the middle at 12 and a height of 16, the top is 4.
  const int top = origin.y - l_KYTDialog::SizeOfText(text, l_KYTDialog::hFont).cy / 2;
  // DST_PREFIXTEXT turns an ampersand into the underline of the next letter. For a disabled button
  // the system greys the text itself.
  DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text.c_str()), text.GetLengthInChar(), origin.x, top, 0, 0,
             DST_PREFIXTEXT | (appearance.disabled ? DSS_DISABLED : DSS_NORMAL));
}
