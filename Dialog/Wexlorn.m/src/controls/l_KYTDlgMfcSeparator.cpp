/*
 * Paints a separator as a two-pixel engraved line through GDI+ in PrintHook, while DefaultPaint
 * leaves the painting to the window's default procedure.
 */
#include "wexlorn/controls/l_KYTDlgMfcSeparator.h"

#include "wexlorn/controls/l_KYTDlgSeparator.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"

void l_KYTDlgMfcSeparator::DefaultPaint() {
  Default();
}

// A shadow line, and a highlight line one pixel further on both axes.
bool l_KYTDlgMfcSeparator::PrintHook(HDC dc) {
  const auto* letter = static_cast<const l_KYTDlgSeparator*>(GetLetter());
  l_KYTDlgGdiplusGraphics graphics(dc);
  if (graphics.GetLastStatus() != Gdiplus::Ok) return true;
  const CRect client = GetClientRect();
  const bool horizontal = !letter || letter->IsHorizontal();
  // One pixel shorter than the client, so the shifted second line still ends inside: a width of
  // 100 gives 99, drawn from 0 and from 1.
  const CSize line = horizontal ? CSize(client.Width() - 1, 1) : CSize(1, client.Height() - 1);
  graphics.FillRect(CRect(client.TopLeft(), line), GetSysColor(COLOR_BTNSHADOW));
  graphics.FillRect(CRect(CPoint(client.left + 1, client.top + 1), line), GetSysColor(COLOR_BTNHIGHLIGHT));
  graphics.Flush();
  return true;
}
