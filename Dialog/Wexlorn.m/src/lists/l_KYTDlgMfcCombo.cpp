/*
 * Measures and draws the lines of a combo box and handles its mouse, focus, wheel and typing
 * messages. Most handlers first ask Combo() for the dialog object and do without it, or stop, when
 * there is none. MeasureItem and DrawItem each choose between a new and an older layout, and keep
 * the choice made at their first call. OnChar collects typed characters into a search text and
 * restarts a timer, and OnTimer clears that text once typing pauses. Where a call may end the life
 * of this window, a Watch is tested before anything else is touched.
 */
#include "wexlorn/lists/l_KYTDlgMfcCombo.h"
#include "graphics/Painting.h"

#include <algorithm>
#include <cmath>

#include "lists/ChoiceLists.h"
#include "platform/wnd/SelectedObject.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/lists/l_KYTDlgCombo.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX draws an ampersand as it is
// instead of underlining the next letter.
constexpr UINT kTextFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

void DrawText(HDC dc, const KYTUnicodeString& text, CRect rect) {
  if (text.IsEmpty() || (rect.Width() <= 0 || rect.Height() <= 0)) return;
  ::DrawTextW(dc, text.c_str(), text.GetLengthInChar(), &rect, kTextFormat);
}

// The result depends on the font selected into the device context, so the caller must select the
// drawing font first.
CSize TextSize(HDC dc, const KYTUnicodeString& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), text.GetLengthInChar(), &size);
  return size;
}

// No image counts as 0 by 0, which lets callers test the width alone.
CSize ImageSize(l_KYTDlgBitmap* image) {
  int width = 0;
  int height = 0;
  if (image) image->GetSize(width, height);
  return {width, height};
}

}  // namespace

l_KYTDlgMfcCombo::l_KYTDlgMfcCombo(l_KYTDlgCombo* letter) : l_KYTDlgMfcCommonClass(letter, Painter::System) {}

l_KYTDlgMfcCombo::~l_KYTDlgMfcCombo() {
  ForgetLetter();
}

l_KYTDlgCombo* l_KYTDlgMfcCombo::Combo() const {
  l_KYTDialog* letter = GetLetter();
  // The kind is tested before the cast, so callers get null rather than a pointer of the wrong
  // type.
  return letter && letter->IsAKindOf(Kind::Combo) ? static_cast<l_KYTDlgCombo*>(letter) : nullptr;
}

BOOL l_KYTDlgMfcCombo::PreCreateWindow(CREATESTRUCTW& creation) {
  return RenameWindowClass(creation, GetThisClass()->name, GetLetter());
}

// The commands of the entry field belong to the combo box itself, but for Enter, which the field's father hears.
BOOL l_KYTDlgMfcCombo::OnCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(wParam) != kEnter) return FALSE;
  // The handle of the combo replaces that of the entry field, so the father sees the combo as the
  // sender.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, wParam, reinterpret_cast<LPARAM>(GetSafeHwnd()));
  return TRUE;
}

// An index of -1 stands for the field itself, as in the owner-draw messages of Windows.
CSize l_KYTDlgMfcCombo::MeasureLine(int index) const {
  const l_KYTDlgCombo* combo = Combo();
  if (!combo) return {};
  // If ToPixels leaves lengths unchanged and characters are 13 high, the height is max(13, 18) + 2
  // = 20.
  const int height = std::max(l_KYTDialog::m_dwEditorCharacterHeight, ToPixels(16) + 2) + 2 * ToPixels(1);
  const int margins = 2 * ToPixels(2);
  const int characters = l_KYTDialog::PixelsOf(combo->GetVisibleTextWidth(), l_KYTDialog::m_dwEditorCharacterWidth);
  if (index < 0) return {characters + margins, height};
  if (combo->HasStyle(KYTDlgCmbColor | KYTDlgCmbLineType)) return {characters + margins, height};
  if (combo->HasStyle(KYTDlgCmbBitmap)) return {ToPixels(16) + margins, height};
  const ComboItem* line = combo->GetComboItem(index);
  // A missing line counts as empty text and gets only the margins as its width.
  const int text = line ? static_cast<int>(l_KYTDialog::SizeOfText(line->GetText(), l_KYTDialog::hFont).cx) : 0;
  return {text + margins, height};
}

// The field line is as high as MeasureItem makes it in the layout of the dialog version.
int l_KYTDlgMfcCombo::GetScreenLineCount() const {
  // Both values are worked out once, by the first combo that asks, and then serve all combos. A
  // field height of 20 on a screen 1080 high gives 54 lines; the bounds of 1 prevent a division by
  // zero and a count of zero.
  static const int field = IsNewComboLayout() ? MeasureLine(-1).cy : MeasureOlderLine(-1);
  static const int lines = std::max(GetSystemMetrics(SM_CYSCREEN) / std::max(field, 1), 1);
  return lines;
}

// The older layout leaves the width that the system asks with, the combo's own.
void l_KYTDlgMfcCombo::MeasureItem(MEASUREITEMSTRUCT* item) {
  const l_KYTDlgCombo* combo = Combo();
  if (!item || !combo) return;
  static const bool isNewLayout = IsNewComboLayout();
  // The field arrives as the unsigned form of -1, and the cast turns it back into the negative
  // index that the measuring methods test for.
  const auto index = static_cast<int>(item->itemID);
  item->itemWidth = static_cast<UINT>(std::max(combo->GetRectWidth(), 0));
  if (!isNewLayout) {
    // The combo may be lower than the margin taken off it, so the height is kept at 1 or more.
    item->itemHeight = static_cast<UINT>(std::max(MeasureOlderLine(index), 1));
    return;
  }
  const CSize size = MeasureLine(index);
  item->itemWidth = static_cast<UINT>(size.cx);
  item->itemHeight = static_cast<UINT>(size.cy);
}

int l_KYTDlgMfcCombo::MeasureOlderLine(int index) const {
  constexpr int kMargin = 4;
  constexpr int kTaskBarMargin = 6;
  // Combo() is used untested here, so callers must have made sure that it is not null.
  const l_KYTDlgCombo& combo = *Combo();
  // A combo 24 high gives a field line of 20, or 18 in a task bar.
  if (index < 0) return combo.GetRectHeight() - (combo.IsInTaskBar() ? kTaskBarMargin : kMargin);
  int height = combo.GetRectHeight() - kMargin;
  const ComboItem* line = combo.GetComboItem(index);
  if (!line) return height;
  if (!line->GetText().IsEmpty()) height = l_KYTDialog::SizeOfText(line->GetText(), l_KYTDialog::hFont).cy + kMargin;
  if (combo.HasStyle(KYTDlgCmbBitmap)) {
    int imageHeight = 0;
    if (IsNewerImagePath()) {
      const Ref<l_KYTDlgBitmap> image = Ref<l_KYTDlgBitmap>::Adopt(line->GetBitmap());
      imageHeight = ImageSize(image.Get()).cy;
    } else if (line->GetImage()) {
      imageHeight = line->GetImage()->GetHeight();
    }
    // The line grows only if the image needs more room than the text. Text 13 high gives 17; an
    // image 16 high exceeds 17 - 4 = 13 and raises the line to 20.
    if (imageHeight > height - kMargin) height = imageHeight + kMargin;
  }
  return height;
}

void l_KYTDlgMfcCombo::DrawItem(DRAWITEMSTRUCT* item) {
  const l_KYTDlgCombo* combo = Combo();
  if (!item || !combo) return;
  static const bool isNewLayout = IsNewComboLayout();
  const int index = static_cast<int>(item->itemID);
  const bool isField = item->itemState & ODS_COMBOBOXEDIT;
  // The field is also highlighted whenever the combo has the focus, even if the item state does
  // not say so.
  const bool highlighted = (item->itemState & (ODS_FOCUS | ODS_SELECTED)) || (isField && ::GetFocus() == GetSafeHwnd());
  const ComboItem* line = combo->GetComboItem(index);
  if (isNewLayout) {
    // The new layout is drawn even without a line, since DrawLine then shows the text of the
    // field.
    DrawLine(item->hDC, item->rcItem, line, highlighted);
  } else if (line) {
    DrawOlderLine(item->hDC, item->rcItem, *line, highlighted);
  }
}

bool l_KYTDlgMfcCombo::IsDrawnDisabled() const {
  // Either the dialog object or the window itself can disable the combo. Combo() must not be null
  // here, which DrawItem checks before any drawing.
  return Combo()->GetSensitivity() == KYTDlgDisable || !IsWindowEnabled();
}

void l_KYTDlgMfcCombo::DrawLine(HDC dc, const CRect& rect, const ComboItem* line, bool highlighted) const {
  const l_KYTDlgCombo& combo = *Combo();
  const bool disabled = IsDrawnDisabled();
  // Disabled colours win over highlighted ones, for background and ink alike.
  const COLORREF background = GetSysColor(disabled ? COLOR_BTNFACE : highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  const COLORREF ink = GetSysColor(disabled ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  FillSolid(dc, rect, background);

  CRect content = Inset(rect, ToPixels(2), ToPixels(1));
  // Negative insets widen the content by one pixel on each side.
  if (l_KYTInteractiveApplication::IsJapanese) content = Inset(content, -1, -1);
  // The font must be selected before any text is drawn, and also before TextSize measures a label
  // below.
  const SelectedObject font(dc, l_KYTDialog::hFont);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ink);

  if (!line || line->HasTextEntered()) {
    DrawText(dc, line ? line->GetText() : combo.GetFieldText(), content);
    return;
  }
  const KYTUnicodeString& text = line->GetText();
  const int height = content.Height();
  const bool isIcon = line->GetType() == ComboItem::PixelIcon || line->GetType() == ComboItem::IconName;
  if (line->GetType() == ComboItem::Color) {
    CRect swatch = content;
    if (!text.IsEmpty()) {
      // Beside a text the swatch is twice as wide as the content is high, but never passes its
      // right end: a left of 2 and a height of 18 put its edge at 38. Without a text it fills the
      // whole line.
      swatch.right = std::min(content.left + 2 * height, content.right);
      DrawText(dc, text, Inset(CRect(swatch.right, content.top, content.right, content.bottom), 1, 1));
    }
    swatch = Inset(swatch, 1, 1);
    FillSolid(dc, swatch, RGB(line->GetRGBRedValue(), line->GetRGBGreenValue(), line->GetRGBBlueValue()));
    DrawEdge(dc, &swatch, BDR_SUNKENOUTER, BF_RECT);
  } else if (line->GetType() == ComboItem::LineType || (isIcon && combo.HasStyle(KYTDlgCmbLineType))) {
    // Icons come here too when the combo has the line type style, and are then repeated as a
    // sample instead of drawn once.
    CRect area = content;
    if (!text.IsEmpty()) {
      const int width = TextSize(dc, text).cx;
      // The 2 extra pixels make up for the inset of 1 on both sides. A text 30 wide in content
      // ending at 200 gets a label from 169 to 199, and the sample area stops at 169.
      const CRect label = Inset(CRect(content.right - width - 2, content.top, content.right, content.bottom), 1, 1);
      DrawText(dc, text, label);
      area.right = label.left;
    }
    DrawSampleArea(dc, Inset(area, 1, 1), content.Height(), *line, highlighted);
  } else if (isIcon) {
    const int box = ToPixels(16);
    l_KYTDlgBitmap* image = line->ChooseImage(disabled, highlighted);
    const CSize size = ImageSize(image);
    int textLeft = content.left;
    if (image && size.cx > 0) {
      // A smaller image is centred in the box and a larger one starts at its left edge. With a box
      // of 16, an image 12 wide starts at left + 3 with the text area at left + 19; one 24 wide
      // starts at left + 1 with the text area at left + 27.
      const int x = content.left + 1 + std::max<int>((box - size.cx) / 2, 0);
      const int y = content.top + (height - size.cy) / 2;
      l_KYTDlgGdiplusGraphics graphics(dc);
      graphics.DrawImage(image->GetGdiplusImage(), x, y, size.cx, size.cy);
      textLeft = content.left + 1 + std::max<int>(box, size.cx) + 2;
    }
    DrawText(dc, text, Inset(CRect(textLeft, content.top, content.right, content.bottom), 1, 1));
  }
}

// The sample is repeated along the area, each copy at half the free height of the content, counted from the area's top.
void l_KYTDlgMfcCombo::DrawSampleArea(HDC dc, const CRect& area, int contentHeight, const ComboItem& line,
                                      bool highlighted) const {
  l_KYTDlgBitmap* image = line.ChooseImage(IsDrawnDisabled(), highlighted);
  const CSize size = ImageSize(image);
  Gdiplus::Bitmap* picture = image ? image->GetGdiplusImage() : nullptr;
  // The width test matters most: a sample of width 0 would keep the loop below from ever ending.
  if (!picture || size.cx <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  l_KYTDlgGdiplusGraphics graphics(dc);
  // The clip cuts the last copy: in an area 50 wide, a sample 20 wide is drawn at 0, 20 and 40,
  // and the third shows only 10 pixels.
  graphics.SetClip(Gdiplus::Rect(area.left, area.top, area.Width(), area.Height()));
  const int y = area.top + (contentHeight - size.cy) / 2;
  for (int x = area.left; x < area.right; x += size.cx) graphics.DrawImage(picture, x, y, size.cx, size.cy);
}

void l_KYTDlgMfcCombo::OnLButtonDown(UINT keys, CPoint point) {
  l_KYTDlgCombo* combo = Combo();
  if (!combo) return;
  // Advise can run code that destroys this window, and after that neither this object nor the
  // combo may be used.
  const Watch alive(this);
  combo->Advise(combo->GetComboSingleClickNotification());
  if (!alive) return;
  if (!combo->IsEntry() && combo->GetSensitivity() != KYTDlgDisable) {
    CRect field = GetWindowRect();
    // The strip of the arrow button, and one pixel more, is left out, so a press there goes to the
    // base handler.
    field.right -= GetSystemMetrics(SM_CXHSCROLL) + 1;
    if (::PtInRect(&field, ClientToScreen(point))) {
      SetFocus();
      // A press on the field of a combo without entry opens or closes the list here. The return
      // keeps the base handler from acting on the same press.
      ShowDropDown(!GetDroppedState());
      return;
    }
  }
  CComboBox::OnLButtonDown(keys, point);
}

void l_KYTDlgMfcCombo::OnPaint() {
  // The base paints first, because the list remainder and the focus frame go on top of its result.
  CComboBox::OnPaint();
  const l_KYTDlgCombo* combo = Combo();
  if (combo && combo->GetNativeKind() == l_KYTDlgCombo::NativeKind::Simple) PaintBelowList();
  if (!combo || ::GetFocus() != GetSafeHwnd() || combo->IsEntry()) return;
  // The system frames the field that it draws itself, and a second frame drawn over its own would wipe it out.
  if (!(GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) return;
  const l_KYTDialog* window = combo->GetWindowFather();
  if (!window || !window->IsAKindOf(Kind::Dialog)) return;
  constexpr int kOlderFocusInset = 3;
  const int inset = IsNewerImagePath() ? ToPixels(2) : kOlderFocusInset;
  const CRect client = GetClientRect();
  CRect focus = Inset(client, inset, inset);
  // The width of the arrow button is taken off, but a very narrow combo yields an empty frame
  // rather than an inverted one.
  focus.right = std::max(focus.right - GetSystemMetrics(SM_CXVSCROLL), focus.left);
  // The base has already handled the paint request, so this drawing uses a device context of its
  // own.
  const HDC dc = ::GetDC(GetSafeHwnd());
  ::DrawFocusRect(dc, &focus);
  ::ReleaseDC(GetSafeHwnd(), dc);
}

void l_KYTDlgMfcCombo::PaintBelowList() {
  // The list of a simple combo shows whole lines only, so it may end above the window, whose own painting leaves the
  // rest as it was.
  const COMBOBOXINFO info = GetComboBoxInfo();
  if (!info.hwndList) return;
  CRect onScreen;
  ::GetWindowRect(info.hwndList, &onScreen);
  const CRect list = ScreenToClient(onScreen);
  const CRect client = GetClientRect();
  // A list that reaches the bottom of the window leaves no strip to fill.
  if (list.bottom >= client.bottom) return;
  // What the father shows there, as the window were not: first what lies under a father that lets its own father
  // show through, as a frame does, then the father's own painting.
  const HWND father = ::GetParent(GetSafeHwnd());
  if (!father) return;
  POINT origin{};
  ::MapWindowPoints(GetSafeHwnd(), father, &origin, 1);
  const HDC dc = ::GetDC(GetSafeHwnd());
  // The clip keeps the field and the list untouched. It is given in this window's coordinates, so
  // it must be set before the origin moves.
  IntersectClipRect(dc, client.left, list.bottom, client.right, client.bottom);
  // The father draws in its own coordinates. If this window lies at (30, 40) in the father, the
  // shift makes the father's point (30, 40) fall on (0, 0) here.
  OffsetWindowOrgEx(dc, origin.x, origin.y, nullptr);
  l_KYTDlgDrawingTools::DrawParentBackground(father, dc);
  ::SendMessageW(father, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_CHECKVISIBLE);
  ::ReleaseDC(GetSafeHwnd(), dc);
}

void l_KYTDlgMfcCombo::OnChar(UINT character, UINT repeats, UINT flags) {
  l_KYTDlgCombo* combo = Combo();
  if (!IsMultiCharacterSearchOn() || !combo) return CComboBox::OnChar(character, repeats, flags);
  if (!_typingAhead) {
    // The line selected when typing begins stays the start for the whole run. CB_FINDSTRING looks
    // after the start line first and wraps around. If "b" moves the selection from 3 to 5, "bo"
    // still searches after 3 and can find 5 again; a search from 5 would try that line last.
    _typeAheadStart = GetCurSel();
    _typingAhead = true;
  }
  _typed += KYTUnicodeChar(static_cast<wchar_t>(character));
  const auto found = static_cast<int>(
      SendMessage(CB_FINDSTRING, static_cast<WPARAM>(_typeAheadStart), reinterpret_cast<LPARAM>(_typed.c_str())));
  // While the list is open the typed text still grows, but the selection is not moved.
  if (!GetDroppedState() && found != CB_ERR) {
    const Watch alive(this);
    combo->SetSelect(found, true);
    if (!alive) return;
  }
  // Setting a timer with the same id replaces the running one, so each character gives the user
  // the full delay again.
  SetTimer(GetSafeHwnd(), kTypeAheadTimer, kTypeAheadDelay, nullptr);
}

void l_KYTDlgMfcCombo::OnTimer(UINT_PTR id) {
  if (id != kTypeAheadTimer) return CComboBox::OnTimer(id);
  // Windows timers repeat until killed, and one tick is enough to end the run of typing.
  KillTimer(GetSafeHwnd(), kTypeAheadTimer);
  _typed = KYTUnicodeString();
  _typingAhead = false;
  _typeAheadStart = -1;
}

void l_KYTDlgMfcCombo::OnSetFocus(HWND previous) {
  if (!GetLetter()) return;
  GetLetter()->MakeCtrlWithFocusVisible(this);
  CComboBox::OnSetFocus(previous);
}

// A turn of the wheel over a combo that the user is not working in must not change its line.
BOOL l_KYTDlgMfcCombo::OnMouseWheel(UINT keys, short delta, CPoint screenPoint) {
  const HWND focus = ::GetFocus();
  // The child test covers the entry field, which holds the focus itself while the user types in
  // it.
  if (focus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), focus)) {
    return CComboBox::OnMouseWheel(keys, delta, screenPoint);
  }
  return TRUE;
}
