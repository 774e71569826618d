/*
 * Handles the mouse, the cursor and the drawing of a tool bar window, while the items and the
 * docking state belong to its letter, which ToolBar() looks up. A left press goes from OnWndMsg to
 * OnPress, which starts a drag or toggles docking through the bar's dock context. Drawing has two
 * paths: DefaultPaint uses GDI inside a paint cycle, and PrintHook uses GDI+ on a device context
 * it is given, as from OnPrint when the bar is double-buffered. Both find the separators by adding
 * up the sizes of the shown items in order, so they depend on the layout having placed the items
 * the same way.
 */
#include "wexlorn/bars/l_KYTDlgMfcToolBar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"

using namespace wexlorn;

namespace {

// These are indices of system colours, not colours. They are looked up at each drawing, so a
// change of the system colours shows at the next paint.
constexpr int kShadow = COLOR_BTNSHADOW;
constexpr int kHighlight = COLOR_BTNHIGHLIGHT;

// A COLORREF keeps red in its lowest byte and has no alpha, while a GDI+ colour is ARGB.
// SetFromCOLORREF reorders the bytes and makes the colour opaque; a plain copy of the number would
// turn 0x000000FF, red, into a transparent blue.
Gdiplus::Color SystemColor(int index) {
  Gdiplus::Color colour;
  colour.SetFromCOLORREF(GetSysColor(index));
  return colour;
}

Gdiplus::Color ColorOf(COLORREF value) {
  Gdiplus::Color colour;
  colour.SetFromCOLORREF(value);
  return colour;
}

struct Line {
  POINT from;
  // LineTo leaves out its end point, so this is one step past the last pixel drawn.
  POINT to;
};

using Shown = l_KYTDlgToolBar::ItemBox;

/// The shown items as the layout placed them.
std::vector<Shown> ShownItems(const l_KYTDlgToolBar& bar) {
  std::vector<Shown> shown;
  for (l_KYTDialog* item : bar.GetItems().As<l_KYTDialog>()) {
    // Hidden items are left out because they take no room, and the order of the bar is kept
    // because callers add up the sizes to find each item's place.
    if (item->GetVisibility() == KYTDlgShow) shown.push_back(l_KYTDlgToolBar::BoxOf(*item));
  }
  return shown;
}

// Bars of these styles get no separators, grip or truncation mark: both drawing paths stop once
// this holds.
bool IsSpecialBar(const l_KYTDlgToolBar& bar) {
  return bar.HasStyle(l_KYTDlgToolBar::kSpecialBars);
}

/// The older look's lines between the items, which start after the grip.
void DrawSeparators(const CDC& dc, const l_KYTDlgToolBar& bar, bool horizontal) {
  const auto colour = [](int index) { return GetSysColor(index); };
  const std::vector<Shown> shown = ShownItems(bar);
  const int start = bar.HasGrip() ? l_KYTDlgToolBar::kItemsStartAfterGrip : l_KYTDlgToolBar::kItemsStart;
  if (horizontal) {
    int highest = 0;
    // The height is found in a pass of its own, since each separator is as tall as the highest
    // item of the whole bar, including those after it.
    for (const Shown& item : shown) highest = std::max(highest, item.height);
    int x = start;
    for (const Shown& item : shown) {
      // The rectangle is two pixels wide, so its left column takes the shadow and its right one
      // the highlight, which looks like a groove. With a highest item of 22 it runs from 3 to 29.
      if (item.separator) dc.Draw3dRect(CRect(x + 3, 3, x + 5, 3 + highest + 4), colour(kShadow), colour(kHighlight));
      x += item.width;
    }
  } else {
    // A separator's line is as wide as the widest item above it.
    int y = start;
    int widest = 0;
    // Nothing is drawn for a separator that comes first, as there is no item above to take a width
    // from.
    for (const Shown& item : shown) {
      if (item.separator && widest != 0)
        dc.Draw3dRect(CRect(3, y + 3, 3 + widest - 6, y + 5), colour(kShadow), colour(kHighlight));
      y += item.height;
      // The 10 added here is partly taken back in the line's right edge: an item 20 wide makes
      // this 30, and the line runs from 3 to 27.
      widest = std::max(widest, item.width + 10);
    }
  }
}

/// The grip at the start of the bar, in the Y2 look's colour or as the older look's two ridges.
void DrawGrip(const CDC& dc, bool horizontal, int w, int h) {
  const auto colour = [](int index) { return GetSysColor(index); };
  if (l_KYTInteractiveApplication::LookY2) {
    // Zero means that no colour is set, so black, which is also zero as a COLORREF, gives the
    // system pair. A set colour is used for both edges and gives a flat outline instead of a
    // raised one.
    const bool own = l_KYTDlgRsc::ToolBarHandleColor != 0;
    const COLORREF first = own ? l_KYTDlgRsc::ToolBarHandleColor : colour(kHighlight);
    const COLORREF second = own ? l_KYTDlgRsc::ToolBarHandleColor : colour(kShadow);
    const int thickness = l_KYTDlgRsc::ToolBarHandleThickness;
    if (horizontal) {
      // The grip covers only the upper part of the bar: a height of 30 makes it run from 3 to 15.
      dc.Draw3dRect(CRect(4, 3, 4 + thickness, 3 + h / 2 - 3), first, second);
    } else {
      dc.Draw3dRect(CRect(3, 4, 3 + w / 2 - 3, 4 + thickness), first, second);
    }
  } else if (horizontal) {
    // Two raised ridges, each three pixels wide, stand side by side from 4 to 7 and from 7 to 10.
    dc.Draw3dRect(CRect(4, 3, 7, h - 3), colour(kHighlight), colour(kShadow));
    dc.Draw3dRect(CRect(7, 3, 10, h - 3), colour(kHighlight), colour(kShadow));
  } else {
    dc.Draw3dRect(CRect(3, 4, w - 3, 7), colour(kHighlight), colour(kShadow));
    dc.Draw3dRect(CRect(3, 7, w - 3, 10), colour(kHighlight), colour(kShadow));
  }
}

/// The chevrons that tell of a tool bar cut short, at `mark`.
void DrawTruncationMark(HDC hdc, CPoint mark, bool horizontal) {
  const auto colour = [](int index) { return GetSysColor(index); };
  const int x = mark.x;
  const int y = mark.y;
  using L = Line;
  // Each mark is two chevrons set four pixels apart, pointing right on a horizontal bar and down
  // on a vertical one. The first line here, from x + 1 to x + 4, colours the columns x + 1 to x +
  // 3.
  const std::array<L, 4> shadow = horizontal ? std::array<L, 4>{{{{x + 1, y}, {x + 4, y + 3}},
                                                                 {{x + 3, y + 3}, {x, y + 6}},
                                                                 {{x + 5, y}, {x + 8, y + 3}},
                                                                 {{x + 7, y + 3}, {x + 4, y + 6}}}}
                                             : std::array<L, 4>{{{{x, y}, {x + 4, y + 4}},
                                                                 {{x + 5, y}, {x + 3, y + 2}},
                                                                 {{x, y + 4}, {x + 4, y + 8}},
                                                                 {{x + 5, y + 4}, {x + 3, y + 6}}}};
  const std::array<L, 4> highlight = horizontal ? std::array<L, 4>{{{{x, y}, {x + 3, y + 3}},
                                                                    {{x + 4, y + 3}, {x, y + 7}},
                                                                    {{x + 4, y}, {x + 7, y + 3}},
                                                                    {{x + 8, y + 3}, {x + 4, y + 7}}}}
                                                : std::array<L, 4>{{{{x + 1, y}, {x + 4, y + 3}},
                                                                    {{x + 6, y}, {x + 3, y + 3}},
                                                                    {{x + 1, y + 4}, {x + 4, y + 7}},
                                                                    {{x + 6, y + 4}, {x + 3, y + 7}}}};
  // The pens are declared outside the lambda, so that they outlive each selection of them into the
  // device context.
  const UniquePen shadowPen(CreatePen(PS_SOLID, 1, colour(kShadow)));
  const UniquePen highlightPen(CreatePen(PS_SOLID, 1, colour(kHighlight)));
  const auto draw = [hdc](HPEN pen, const std::array<L, 4>& lines) {
    const SelectedObject selected(hdc, pen);
    for (const L& line : lines) {
      MoveToEx(hdc, line.from.x, line.from.y, nullptr);
      LineTo(hdc, line.to.x, line.to.y);
    }
  };
  // The shadow goes first, so that the highlight wins where the two share a pixel.
  draw(shadowPen.Get(), shadow);
  draw(highlightPen.Get(), highlight);
}

}  // namespace

l_KYTDlgMfcToolBar::l_KYTDlgMfcToolBar(l_KYTDlgToolBar* letter) : l_KYTDlgMfcCommonClass(letter) {}

l_KYTDlgToolBar* l_KYTDlgMfcToolBar::ToolBar() const {
  l_KYTDialog* letter = GetLetter();
  return letter && letter->IsAKindOf(Kind::ToolBar) ? static_cast<l_KYTDlgToolBar*>(letter) : nullptr;
}

BOOL l_KYTDlgMfcToolBar::Create(const KYTUnicodeString& title, CWnd* parent, UINT id) {
  // Without a brush the system has nothing to erase with, which the Y2 look needs because
  // DefaultPaint draws the parent's background itself. The 1 added to the index is how Win32 tells
  // a system colour from a brush handle.
  const HBRUSH face = l_KYTInteractiveApplication::LookY2 ? nullptr : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  // CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive at all, and OnWndMsg toggles docking on
  // that message.
  const wchar_t* className = GetWindowClassName(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW), face);
  if (!className || !parent) return FALSE;
  constexpr int kFarAway = -32768;
  // The rectangle ends at the parent's client origin, so the window has the visible style but
  // shows nothing until it is moved.
  return CWnd::Create(className, title.c_str(), WS_CHILD | WS_VISIBLE, CRect(kFarAway, kFarAway, 0, 0), parent, id);
}

// A bar with neither the top nor the bottom alignment bit counts as vertical, and so does a window
// without a letter.
bool l_KYTDlgMfcToolBar::IsHorizontal() const {
  const l_KYTDlgToolBar* bar = ToolBar();
  return bar && (bar->GetBarAlignment() & (l_KYTDlgDockBar::kAlignTop | l_KYTDlgDockBar::kAlignBottom)) != 0;
}

bool l_KYTDlgMfcToolBar::HasVisibleGrip() const {
  const l_KYTDlgToolBar* bar = ToolBar();
  return bar && bar->HasGrip() && bar->GetDockState() != l_KYTDlgToolBar::kFloating;
}

BOOL l_KYTDlgMfcToolBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The casts to short keep the sign, since a captured mouse can be left of or above the window: a
  // low word of 65531 has to become -5. The value means a position only for the mouse messages
  // below.
  const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // While the bars are locked, a press is swallowed here, so it neither starts a drag nor
      // reaches the base class.
      if (l_KYTDlgToolBar::ToolBarsAreLocked()) {
        *result = 0;
        return TRUE;
      }
      if (OnPress(point, message == WM_LBUTTONDBLCLK)) {
        *result = 0;
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      // The letter takes screen coordinates here, but client coordinates for the middle button.
      if (l_KYTDlgToolBar* bar = ToolBar()) bar->OnMouseMove(ClientToScreen(point));
      *result = 0;
      return TRUE;
    case WM_MBUTTONDOWN:
      // The letter tells of a middle press on the bar, and has no window of its own to hear it.
      if (l_KYTDlgToolBar* bar = ToolBar()) {
        bar->OnMButtonDown(static_cast<UINT>(wParam), point);
        *result = 0;
        return TRUE;
      }
      break;
    default: break;
  }
  return l_KYTDlgMfcCommonClass::OnWndMsg(message, wParam, lParam, result);
}

// The result tells whether the press was consumed. False, for a bar without a dock bar or one of
// the task bar style, lets the base class handle it; a bar that merely lacks a dock context still
// consumes it.
bool l_KYTDlgMfcToolBar::OnPress(CPoint point, bool toggle) {
  l_KYTDlgToolBar* bar = ToolBar();
  if (!bar || !bar->GetDockBar() || bar->HasStyle(l_KYTDlgToolBar::kTaskBar)) return false;
  l_KYTDlgDockContext* context = bar->GetDockContext();
  if (!context) return true;
  if (toggle) {
    context->ToggleDocking();
  } else {
    context->StartDrag(ClientToScreen(point));
  }
  return true;
}

BOOL l_KYTDlgMfcToolBar::OnSetCursor(HWND window, UINT hitTest, UINT message) {
  l_KYTDlgToolBar* bar = ToolBar();
  if (message != WM_MOUSEMOVE || !bar) return FALSE;
  // The answer is kept and not returned at once, so that the help tracking below runs even when
  // the letter has set the cursor.
  const bool set = bar->OnSetCursor(CWnd::FromHandle(window), hitTest, message);
  // The cursor is over the bar's own window and not over a child window, so the item has to be
  // found by position. The message brings no position, hence the call to GetCursorPos.
  if (window == GetSafeHwnd()) {
    CPoint cursor;
    GetCursorPos(&cursor);
    if (l_KYTDialog* item = bar->GetChildFromPosition(ScreenToClient(cursor)))
      l_KYTDlgMfcShortHelp::TrapMessage(WM_MOUSEMOVE, item->GetCWnd(), item, 0, 0, nullptr, true);
  }
  if (set) return TRUE;
  return CWnd::OnSetCursor(window, hitTest, message);
}

BOOL l_KYTDlgMfcToolBar::OnEraseBkgnd(CDC* dc) {
  // Returning TRUE reports the background as handled although nothing was drawn.
  if (!GetLetter() || l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() || l_KYTInteractiveApplication::LookY2) return TRUE;
  return CWnd::OnEraseBkgnd(dc);
}

bool l_KYTDlgMfcToolBar::PrintHook(HDC dc) {
  const l_KYTDlgToolBar* bar = ToolBar();
  if (!bar) return true;
  l_KYTDlgGdiplusGraphics graphics(dc);
  if (graphics.GetLastStatus() != Gdiplus::Ok) return true;
  const double d = l_KYTInteractiveApplication::GetDPIScaleRatio();
  const CRect client = GetClientRect();
  if (!l_KYTInteractiveApplication::LookY2) {
    l_KYTDlgDrawingTools::Draw3DRect(&graphics, Gdiplus::Rect(0, 0, client.Width(), client.Height()), false, false);
  }
  if (IsSpecialBar(*bar)) return true;

  const bool horizontal = IsHorizontal();
  // At least 1, so that a thickness of zero still gives a line that can be seen.
  const auto t = static_cast<float>(std::max(l_KYTDlgToolBar::sSeparatorThickness, 1));
  const std::vector<Shown> shown = ShownItems(*bar);
  int across = 0;
  for (const Shown& item : shown) across = std::max(across, horizontal ? item.height : item.width);
  const auto length = static_cast<float>(l_KYTDlgToolBar::Margin(10) + across);
  int along = HasVisibleGrip() ? l_KYTDlgToolBar::Margin(14) : l_KYTDlgToolBar::Margin(5);
  const auto separator = static_cast<float>(l_KYTDlgToolBar::sSeparatorWidth);
  for (const Shown& item : shown) {
    if (item.separator) {
      // Centres the line in the separator's room: a width of 8 and a thickness of 2 put it 3 past
      // the separator's start.
      const float middle = static_cast<float>(along) + (separator - t) * 0.5F;
      // RectF takes a width and a height, unlike CRect, which takes the right and bottom edges.
      // With a length of 32 and a thickness of 2 the line starts at 4 and is 24 long, which leaves
      // 4 free at both ends.
      const Gdiplus::RectF line = horizontal ? Gdiplus::RectF(middle, 2 * t, t, length - 4 * t)
                                             : Gdiplus::RectF(2 * t, middle, length - 4 * t, t);
      l_KYTDlgDrawingTools::Draw3DRect(&graphics, line, SystemColor(kShadow), SystemColor(kHighlight), false);
    }
    // Separators advance the position too, by their own item size and not by the separator width
    // used for centring.
    along += horizontal ? item.width : item.height;
  }

  if (HasVisibleGrip() && l_KYTInteractiveApplication::LookY2) {
    const bool own = l_KYTDlgRsc::ToolBarHandleColor != 0;
    const Gdiplus::Color first = own ? ColorOf(l_KYTDlgRsc::ToolBarHandleColor) : SystemColor(kHighlight);
    const Gdiplus::Color second = own ? ColorOf(l_KYTDlgRsc::ToolBarHandleColor) : SystemColor(kShadow);
    const auto f = [](int value) { return static_cast<float>(value); };
    const Gdiplus::RectF grip = horizontal
                                    ? Gdiplus::RectF(f(l_KYTDlgToolBar::Margin(5)), f(l_KYTDlgToolBar::Margin(4)),
                                                     f(l_KYTDlgToolBar::Margin(4)), f(l_KYTDlgToolBar::Margin(16)))
                                    : Gdiplus::RectF(f(l_KYTDlgToolBar::Margin(4)), f(l_KYTDlgToolBar::Margin(5)),
                                                     f(l_KYTDlgToolBar::Margin(16)), f(l_KYTDlgToolBar::Margin(4)));
    l_KYTDlgDrawingTools::Draw3DRect(&graphics, grip, first, second, false);
  }

  // A negative coordinate means that there is no mark to draw.
  if (const CPoint mark = bar->GetTruncationMark(); mark.x >= 0 && mark.y >= 0) {
    const auto x = static_cast<float>(mark.x);
    const auto y = static_cast<float>(mark.y);
    const auto s = static_cast<float>(d);
    using P = Gdiplus::PointF;
    // The offsets grow with the DPI ratio: at 1.5 the first line goes from (x + 1.5, y) to (x + 6,
    // y + 4.5).
    const std::array<std::array<P, 2>, 4> lines =
        horizontal ? std::array<std::array<P, 2>, 4>{{{P(x + s, y), P(x + 4 * s, y + 3 * s)},
                                                      {P(x + 4 * s, y + 3 * s), P(x + s, y + 6 * s)},
                                                      {P(x + 4 * s, y), P(x + 7 * s, y + 3 * s)},
                                                      {P(x + 7 * s, y + 3 * s), P(x + 4 * s, y + 6 * s)}}}
                   : std::array<std::array<P, 2>, 4>{{{P(x + s, y), P(x + 4 * s, y + 3 * s)},
                                                      {P(x + 4 * s, y + 3 * s), P(x + 7 * s, y)},
                                                      {P(x + s, y + 3 * s), P(x + 4 * s, y + 6 * s)},
                                                      {P(x + 4 * s, y + 6 * s), P(x + 7 * s, y + 3 * s)}}};
    const Gdiplus::Pen shadow(SystemColor(kShadow), s);
    const Gdiplus::Pen highlight(SystemColor(kHighlight), s);
    for (const auto& line : lines) graphics.DrawLine(&shadow, line[0], line[1]);
    // The same lines again, moved left by one scaled pixel and drawn over the shadow, which stays
    // visible at their right.
    for (const auto& line : lines)
      graphics.DrawLine(&highlight, P(line[0].X - s, line[0].Y), P(line[1].X - s, line[1].Y));
  }
  // GDI+ may hold drawing back, so it is pushed out before the caller goes on using the device
  // context.
  graphics.Flush();
  return true;
}

void l_KYTDlgMfcToolBar::OnPaint() {
  if (ToolBar() || !IsDoubleBuffered()) return l_KYTDlgMfcCommonClass::OnPaint();
  // With no letter there is nothing to draw, but the update region must still be validated, or
  // WM_PAINT would come again and again.
  const CPaintDC validated(this);
}

LRESULT l_KYTDlgMfcToolBar::OnPrint(CDC* dc, UINT flags) {
  // The bar's drawing lies over what the caller printed of its parent, and is all that it adds.
  if (!ToolBar() || !IsDoubleBuffered() || !dc) return CWnd::OnPrint(dc, flags);
  PrintHook(*dc);
  return 0;
}

void l_KYTDlgMfcToolBar::DefaultPaint() {
  CPaintDC dc(this);
  const l_KYTDlgToolBar* bar = ToolBar();
  if (!bar) return;
  // Nothing erased the surface: the dock bar shows through it.
  if (l_KYTInteractiveApplication::LookY2) l_KYTDlgDrawingTools::DrawParentBackground(GetSafeHwnd(), dc.GetSafeHdc());
  const CRect client = GetClientRect();
  const int w = client.Width();
  const int h = client.Height();
  const auto colour = [](int index) { return GetSysColor(index); };
  if (!l_KYTInteractiveApplication::LookY2) {
    // Two nested frames, each one pixel wide, give the raised edge: the outer one is light at the
    // top left and dark at the bottom right, and the inner one lies one pixel further in.
    dc.Draw3dRect(CRect(0, 0, w, h), colour(kHighlight), colour(COLOR_WINDOWFRAME));
    dc.Draw3dRect(CRect(1, 1, w - 1, h - 1), colour(COLOR_BTNFACE), colour(kShadow));
  }
  // The parent's background and the frame above are drawn for these bars as well; only the
  // separators, the grip and the mark are left out.
  if (IsSpecialBar(*bar) || l_KYTDialog::RefreshedLook()) return;

  const bool horizontal = IsHorizontal();
  DrawSeparators(dc, *bar, horizontal);
  if (HasVisibleGrip()) DrawGrip(dc, horizontal, w, h);
  const CPoint mark = bar->GetTruncationMark();
  if (mark.x >= 1 && mark.y >= 1) DrawTruncationMark(dc.GetSafeHdc(), mark, horizontal);
}
