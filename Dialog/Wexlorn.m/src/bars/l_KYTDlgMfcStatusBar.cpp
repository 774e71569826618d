/*
 * Paints and sizes a status bar window for the dialog object behind it, its letter, which
 * StatusBar() looks up. Drawing has two paths with nearly the same layout: DefaultPaint uses GDI
 * inside a paint cycle, and PrintHook uses GDI+ on a device context it is given. Both fill the
 * client area with the letter's background colour and put the text at the left. In power input
 * mode they also right-align a label before the edit box, whose left edge comes from
 * LabelAreaEnd(), so a change of spacing in one path has to be carried to the other.
 */
#include "wexlorn/bars/l_KYTDlgMfcStatusBar.h"

#include <algorithm>
#include <string>

#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/SelectedObject.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"

using namespace wexlorn;

namespace {

/// The height of a text in the tooltip font, and the width of one space in it.
struct Metrics {
  int space = 0;
  int spaceHeight = 0;
};

Metrics MeasureSpace(HDC dc) {
  // Selected here so that the measure does not depend on the font the caller has in the device
  // context.
  const SelectedObject font(dc, l_KYTDialog::hFontToolTip);
  SIZE size{};
  GetTextExtentPoint32W(dc, L" ", 1, &size);
  return {size.cx, size.cy};
}

int TextWidth(HDC dc, const KYTUnicodeString& text) {
  if (text.IsEmpty()) return 0;
  const SelectedObject font(dc, l_KYTDialog::hFontToolTip);
  SIZE size{};
  const std::wstring wide = text.c_str();
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

}  // namespace

l_KYTDlgMfcStatusBar::l_KYTDlgMfcStatusBar(l_KYTDlgStatusBar* letter)
    : l_KYTDlgMfcCommonClass(letter, Painter::System) {}

l_KYTDlgStatusBar* l_KYTDlgMfcStatusBar::StatusBar() const {
  l_KYTDialog* letter = GetLetter();
  // The kind is tested before the downcast, so a missing letter or one of another kind gives null,
  // and callers have to test for it.
  return letter && letter->IsAKindOf(Kind::StatusBar) ? static_cast<l_KYTDlgStatusBar*>(letter) : nullptr;
}

BOOL l_KYTDlgMfcStatusBar::PreCreateWindow(CREATESTRUCTW& creation) {
  return RenameWindowClass(creation, GetThisClass()->name, GetLetter());
}

BOOL l_KYTDlgMfcStatusBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // A record keeps texts short, so that the replay shows what the capture showed.
  if (message == WM_SETTEXT && lParam && (l_KYTDialog::IsCapture() || l_KYTDialog::IsReplay())) {
    // The text is cut in a copy, which leaves the sender's buffer alone and lives until
    // DefWindowProc has returned.
    std::wstring text(reinterpret_cast<const wchar_t*>(lParam));
    if (text.size() > l_KYTDlgStatusBar::kRecordedTextLength) {
      text.resize(l_KYTDlgStatusBar::kRecordedTextLength);
      *result = DefWindowProc(WM_SETTEXT, wParam, reinterpret_cast<LPARAM>(text.c_str()));
      return TRUE;
    }
  }
  return l_KYTDlgMfcCommonClass::OnWndMsg(message, wParam, lParam, result);
}

BOOL l_KYTDlgMfcStatusBar::OnEraseBkgnd(CDC* dc) {
  if (IsPaintedBySystem()) return CStatusBar::OnEraseBkgnd(dc);
  // The painting covers the whole window.
  return TRUE;
}

void l_KYTDlgMfcStatusBar::OnSize(UINT type, int width, int height) {
  CStatusBar::OnSize(type, width, height);
  UpdateAllPanes();
  if (l_KYTDlgStatusBar* bar = StatusBar()) bar->PositionChildren();
}

int l_KYTDlgMfcStatusBar::LabelAreaEnd() const {
  const l_KYTDlgStatusBar* bar = StatusBar();
  const CWnd* edit = bar && bar->GetPowerInputMode() ? bar->GetPowerInputTextCWnd() : nullptr;
  const CRect client = GetClientRect();
  // An edit box with another parent takes no room in this bar, so the label may run to the right
  // edge.
  if (!edit || edit->GetParent() != this) return client.right;
  return ScreenToClient(edit->GetWindowRect()).left;
}

void l_KYTDlgMfcStatusBar::DefaultPaint() {
  // Constructed before the letter is tested, because the paint context validates the update
  // region; without it WM_PAINT would keep coming.
  const CPaintDC paint(this);
  l_KYTDlgStatusBar* bar = StatusBar();
  if (!bar) return;
  const HDC dc = paint.GetSafeHdc();
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  bar->GetSpecialBackgroundColor(red, green, blue);
  CRect client = GetClientRect();
  paint.FillSolidRect(client, RGB(red, green, blue));

  const Metrics metrics = MeasureSpace(dc);
  const SelectedObject font(dc, l_KYTDialog::hFontToolTip);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, l_KYTDlgStatusBar::GetTextColor(red, green, blue));
  TEXTMETRICW measures{};
  GetTextMetricsW(dc, &measures);
  client.left += metrics.space;
  // Centres one line of text: a client height of 20 and a font height of 14 move the top down by
  // 3.
  client.top += (client.Height() - measures.tmHeight) / 2;

  const std::wstring text = _text.c_str();
  const int textWidth = TextWidth(dc, _text);
  if (bar->GetPowerInputMode() && bar->GetPowerInputTextCWnd()) {
    // With a left edge of 4, a text 60 wide, a space of 4 and the edit box at 200, the label spans
    // 72 to 196. With the edit box at 60 the width is negative and no label is drawn.
    CRect label(client.left + textWidth + 2 * metrics.space, client.top, LabelAreaEnd() - metrics.space, client.bottom);
    const std::wstring shown = bar->GetPowerInputCurrentLabel().c_str();
    if (label.Width() > 0) {
      DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &label, DT_RIGHT | DT_NOPREFIX | DT_SINGLELINE);
    }
    // Ends the text's rectangle one space short of the label's start, at 68 in the same example.
    client.right = client.left + metrics.space + textWidth;
  }
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, DT_LEFT | DT_NOPREFIX | DT_SINGLELINE);
}

bool l_KYTDlgMfcStatusBar::PrintHook(HDC dc) {
  l_KYTDlgStatusBar* bar = StatusBar();
  if (!bar) return true;
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  bar->GetSpecialBackgroundColor(red, green, blue);
  const COLORREF ink = l_KYTDlgStatusBar::GetTextColor(red, green, blue);
  l_KYTDlgGdiplusGraphics graphics(dc);
  CRect client = GetClientRect();
  graphics.FillRect(client, RGB(red, green, blue));

  const Metrics metrics = MeasureSpace(dc);
  const bool withLabel = bar->GetPowerInputMode() && bar->GetPowerInputTextCWnd();
  CRect text = client;
  if (withLabel) text.right = LabelAreaEnd();
  // A client of 300 by 20 and a space of 4 by 14 leave (4, 3, 296, 17), which the next two steps
  // widen to end at 297 and 18.
  text.DeflateRect(metrics.space, (text.Height() - metrics.spaceHeight) / 2);
  text.right += 1;
  text.bottom += 1;
  graphics.DrawTextW(_text, text, DLG_FONT_TOOLTIP, ink, 0, DLG_TEXTALIGNMENT_NEAR, DLG_TEXTALIGNMENT_NEAR,
                     DLG_PREFIXMODE_NONE, false);
  if (withLabel) {
    const int textWidth = graphics.MeasureText(_text, DLG_FONT_TOOLTIP, 0, DLG_PREFIXMODE_NONE).cx;
    const CRect label(text.left + textWidth + 2 * metrics.space, text.top, text.right, text.bottom);
    if (label.Width() > 0) {
      graphics.DrawTextW(bar->GetPowerInputCurrentLabel(), label, DLG_FONT_TOOLTIP, ink, 0, DLG_TEXTALIGNMENT_FAR,
                         DLG_TEXTALIGNMENT_NEAR, DLG_PREFIXMODE_NONE, false);
    }
  }
  return true;
}
