/*
 * Runs the window behind a frame, which draws a border broken by a title and passes on input from
 * the controls inside it. Create decides whether the window is marked transparent, and both
 * painters, PrintHook and DefaultPaint, read that mark to choose whether to fill the background
 * first. Both also rely on IsTitled and HasBorder, which work from the bits of _style. Keys
 * pressed in a list box arrive as WM_VKEYTOITEM, change the selection in OnVKeyToItem and then
 * reach the letter as a list box event.
 */
#include "wexlorn/layout/l_KYTDlgMfcFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/Scaling.h"
#include "layout/ContainerTools.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/layout/l_KYTDlgFrame.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

/// Where the older look starts the border, and the title, from the left edge.
constexpr int kOlderBorderStart = 8;
constexpr int kOlderTitleLeft = 11;
// Taken off the client width to get the room for the title: a client 200 wide leaves 184, from 11
// to 195, so the text ends short of the right border.
constexpr int kOlderTitleRoom = 16;
// Added with kOlderBorderStart to the title's width to find where the top line resumes: a title 50
// wide ends at 61, and the line starts again at 64.
constexpr int kOlderTitleGap = 6;

// Answers to WM_VKEYTOITEM: -2 tells the list box that the key is dealt with, -1 leaves it the
// default action, and an index from zero up asks for the default action on that item.
constexpr LRESULT kKeyHandled = -2;
constexpr LRESULT kKeyIgnored = -1;

/// The distance from the top of the standard font's line to the middle of its lower-case letters.
int LowerCaseMiddle() {
  // The static is filled by the first call and kept for the life of the process, so the measuring
  // happens once.
  static const int distance = [] {
    l_KYTDlgGdiplusGraphics screen;
    return screen.MeasureDistanceBetweenTopAndLowerCaseMiddle(DLG_FONT_DIALOG, 0);
  }();
  return distance;
}

/// The nearest window above `window` that is a scrolling container's.
HWND ContainerAbove(HWND window) {
  for (HWND above = GetParent(window); above; above = GetParent(above)) {
    // The handle check accepts only the window that the letter itself reports, so a window that
    // merely leads to a container's letter is passed over.
    const l_KYTDialog* letter = LetterLink::LetterOf(above);
    if (letter && letter->IsAKindOf(Kind::Container) && letter->GetHwnd() == above) return above;
  }
  return nullptr;
}

/// The older look writes the title in the dialog font, ended with an ellipsis where it does not fit in `room`, and
/// answers the part of `room` that the text takes.
CRect DrawOlderTitle(Gdiplus::Graphics& graphics, const KYTUnicodeString& title, const CRect& room, COLORREF colour) {
  LOGFONTW logical{};
  GetObjectW(l_KYTDialog::hFont, sizeof(logical), &logical);
  // GDI+ locks the Graphics object between GetHDC and ReleaseHDC, so only the font is built in
  // between; measuring and drawing must stay after the release.
  const HDC dc = graphics.GetHDC();
  const Gdiplus::Font font(dc, &logical);
  graphics.ReleaseHDC(dc);
  // The constructor clones the shared typographic format, so the settings below stay local to this
  // title.
  Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
  format.SetAlignment(Gdiplus::StringAlignmentNear);
  format.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
  format.SetFormatFlags(format.GetFormatFlags() | Gdiplus::StringFormatFlagsNoWrap);
  Gdiplus::Color opaque;
  opaque.SetFromCOLORREF(colour);
  const Gdiplus::SolidBrush brush(opaque);
  const Gdiplus::RectF box(static_cast<float>(room.left), static_cast<float>(room.top),
                           static_cast<float>(room.Width()), static_cast<float>(room.Height()));
  Gdiplus::RectF taken;
  graphics.MeasureString(title.c_str(), title.GetLengthInChar(), &font, box, &format, &taken);
  graphics.DrawString(title.c_str(), title.GetLengthInChar(), &font, box, &format, &brush);
  // Rounded up so that a partly covered pixel column counts as text: a width of 40.2 takes 41
  // pixels. PrintHook cuts this span out of the border.
  return {room.left, room.top, room.left + static_cast<int>(std::ceil(taken.Width)), room.bottom};
}

/// The first window of a class among all that lie inside `ancestor`, at any depth; null when there is none.
HWND FindDescendant(HWND ancestor, const wchar_t* className) {
  struct Search {
    const wchar_t* className;
    HWND found = nullptr;
  } search{className};
  // The call returns only when the enumeration has ended, so the callback may keep a pointer to
  // the local `search`; returning FALSE ends it at the first match.
  EnumChildWindows(
      ancestor,
      [](HWND window, LPARAM context) -> BOOL {
        auto& wanted = *reinterpret_cast<Search*>(context);
        std::wstring name(256, L'\0');
        // Cut to the length that was copied, since the padding zeros would otherwise take part in
        // the comparison. A failed call gives 0, and the empty name matches neither class sought
        // here.
        name.resize(static_cast<std::size_t>(GetClassNameW(window, name.data(), static_cast<int>(name.size()))));
        if (name != wanted.className) return TRUE;
        wanted.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Meant for list boxes with multiple selection, the kind LB_SETSEL works on; an index of -1
// applies `selected` to every item.
void SelectRange(HWND list, int index, bool selected) {
  SendMessageW(list, LB_SETSEL, selected, index);
}

}  // namespace

l_KYTDlgMfcFrame::l_KYTDlgMfcFrame(l_KYTDialog* letter, KYTULONG64 style)
    : l_KYTDlgMfcCommonClass(letter), _style(style) {}

l_KYTDlgMfcFrame::~l_KYTDlgMfcFrame() = default;

// Each of the three bits is enough to drop the title. HasBorder leaves out the NoTitle bit, so a
// border can stand without a title but a title never without a border.
bool l_KYTDlgMfcFrame::IsTitled() const {
  return !(_style & (KYTDlgFraNoFrame | KYTDlgFraNoTitle | KYTDlgFraNoMargin));
}

bool l_KYTDlgMfcFrame::HasBorder() const {
  return !(_style & (KYTDlgFraNoFrame | KYTDlgFraNoMargin));
}

// The window starts with an empty rectangle and gets its size later. Without a parent or a window
// class it fails before any window exists.
BOOL l_KYTDlgMfcFrame::Create(const KYTUnicodeString& title, CWnd* parent, UINT id) {
  const wchar_t* className = GetWindowClassName(CS_DBLCLKS);
  if (!className || !parent) return FALSE;
  DWORD style = WS_CHILD | WS_VISIBLE;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  if (!CWnd::Create(className, title.c_str(), style, CRect(), parent, id)) return FALSE;
  const l_KYTDialog* father = GetLetter() ? GetLetter()->GetParent() : nullptr;
  // The client area of a document lies on the bare frame, which paints nothing that could show through.
  const bool isDocumentClient = GetLetter() && GetLetter()->IsAKindOf(Kind::Document);
  // Frames directly in a drawing area stay unmarked too, so both painters fill them with the
  // button face colour. A frame whose letter has no parent counts as not being in one.
  if (!isDocumentClient && !(father && father->IsAKindOf(Kind::DrawingArea)))
    MarkWindowTransparent(GetSafeHwnd(), true);
  return TRUE;
}

BOOL l_KYTDlgMfcFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    // The list box acts on the value returned, so the answer must go into `result`. The low word
    // holds the key, the high word the caret index, and lParam the list box.
    case WM_VKEYTOITEM:
      *result = OnVKeyToItem(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return TRUE;
    default: return l_KYTDlgMfcCommonClass::OnWndMsg(message, wParam, lParam, result);
  }
}

void l_KYTDlgMfcFrame::OnHScroll(UINT code, UINT position, HWND scrollBar) {
  ScrollFromBar(code, position, scrollBar);
}

void l_KYTDlgMfcFrame::OnVScroll(UINT code, UINT position, HWND scrollBar) {
  ScrollFromBar(code, position, scrollBar);
}

// Both scroll handlers end here. The direction is not passed on; the handle of the bar is what
// tells ReportScroll where the scroll came from.
void l_KYTDlgMfcFrame::ScrollFromBar(UINT code, UINT position, HWND scrollBar) {
  ReportScroll(scrollBar, code, position);
}

void l_KYTDlgMfcFrame::OnLButtonDown(UINT keys, CPoint point) {
  if (const HWND container = ContainerAbove(GetSafeHwnd())) ::SetFocus(container);
  l_KYTDlgMfcCommonClass::OnLButtonDown(keys, point);
}

void l_KYTDlgMfcFrame::OnParentNotify(UINT event, LPARAM lParam) {
  const bool press = event == WM_LBUTTONDOWN || event == WM_RBUTTONDOWN || event == WM_MBUTTONDOWN;
  l_KYTDialog* letter = GetLetter();
  // Presses on child windows reach the frame only through this notification. A frame directly in a
  // drawing area turns them into its activate notification, and in either case the base class
  // still gets the event.
  if (press && letter && letter->IsAKindOf(Kind::Frame) && letter->GetParent() &&
      letter->GetParent()->IsAKindOf(Kind::DrawingArea)) {
    letter->Advise(l_KYTDlgFrame::GetActivateNotification());
  }
  l_KYTDlgMfcCommonClass::OnParentNotify(event, lParam);
}

void l_KYTDlgMfcFrame::OnSetFocus(HWND previous) {
  const l_KYTDialog* letter = GetLetter();
  // The viewer is looked up first so that a MotifObject elsewhere in the document is not picked.
  // If either window is missing, the base class handles the focus as usual.
  if (IsFrameProjectModeActive() && letter && letter->IsAKindOf(Kind::Document)) {
    // The viewer of the embedded object lies anywhere inside the document, mostly in one of its frames.
    const HWND viewer = FindDescendant(GetSafeHwnd(), L"VQDFrameViewer");
    if (const HWND object = viewer ? FindDescendant(viewer, L"MotifObject") : nullptr) {
      ::SetFocus(object);
      return;
    }
  }
  l_KYTDlgMfcCommonClass::OnSetFocus(previous);
}

// Radio buttons in a frame move the choice with the arrow keys.
BOOL l_KYTDlgMfcFrame::PreTranslateMessage(MSG* message) {
  // The codes for left, up, right and down are consecutive, so the range covers exactly the four
  // arrows.
  const bool arrow = message->message == WM_KEYDOWN && message->wParam >= VK_LEFT && message->wParam <= VK_DOWN;
  // GetKeyState sets the sign bit while a key is held, so the combined value is negative when
  // either Control or Alt is down.
  const bool modified = (GetKeyState(VK_CONTROL) | GetKeyState(VK_MENU)) < 0;
  l_KYTDialog* radio = arrow && !modified ? LetterLink::LetterOf(message->hwnd) : nullptr;
  if (radio && radio->IsAKindOf(Kind::RadioButton) && radio->GetParent()) {
    const bool backwards = message->wParam == VK_LEFT || message->wParam == VK_UP;
    if (const l_KYTDialog* brother = radio->GetParent()->GetBrother(radio, backwards); brother && brother->GetHwnd()) {
      ::SetFocus(brother->GetHwnd());
    }
    // The key is used up even when there is no brother to go to, so nothing further acts on the
    // arrow.
    return TRUE;
  }
  return l_KYTDlgMfcCommonClass::PreTranslateMessage(message);
}

// Applies the key to the list box itself, then reports it to the frame's letter. A `break` in the
// switch leads to that report and to kKeyHandled, while a `return` leaves the key to the list box
// and reports nothing.
LRESULT l_KYTDlgMfcFrame::OnVKeyToItem(UINT key, HWND list, int caret) {
  const bool multiple = (GetWindowLongW(list, GWL_STYLE) & LBS_MULTIPLESEL) != 0;
  const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
  unsigned code = LBN_SELCHANGE;
  switch (key) {
    case VK_RETURN: code = LBN_DBLCLK; break;
    case VK_SHIFT:
    case VK_CONTROL: return kKeyIgnored;
    case VK_ESCAPE:
      // With single selection Escape changes nothing here; with multiple selection it clears every
      // item and reports the change.
      if (!multiple) return caret;
      SelectRange(list, -1, false);
      break;
    case VK_SPACE:
      if (multiple) {
        // LB_GETSEL is positive for a selected item, so the comparison flips the state: 1 becomes
        // false and 0 becomes true.
        SelectRange(list, caret, ::SendMessageW(list, LB_GETSEL, caret, 0) <= 0);
      } else if (::SendMessageW(list, LB_GETCURSEL, 0, 0) != caret) {
        ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
      }
      break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      const int next = caret + (key == VK_LEFT || key == VK_UP ? -1 : 1);
      // At either end the selection stays, yet the event still goes out: with 5 items and the
      // caret on 4, Down gives 5 and leaves the switch.
      if (next < 0 || next >= count) break;
      if (!multiple) {
        ::SendMessageW(list, LB_SETCURSEL, next, 0);
        break;
      }
      ::SendMessageW(list, LB_SETCARETINDEX, next, FALSE);
      // Shift flips the item reached and keeps the others, no modifier leaves only that item
      // selected, and Control alone moves just the caret.
      if (GetKeyState(VK_SHIFT) < 0) {
        SelectRange(list, next, ::SendMessageW(list, LB_GETSEL, next, 0) <= 0);
      } else if (GetKeyState(VK_CONTROL) >= 0) {
        SelectRange(list, -1, false);
        SelectRange(list, next, true);
      }
      break;
    }
    default: return caret;
  }
  if (auto* frame =
          GetLetter() && GetLetter()->IsAKindOf(Kind::Frame) ? static_cast<l_KYTDlgFrame*>(GetLetter()) : nullptr) {
    frame->DispatchListBoxEvent(code, list);
  }
  return kKeyHandled;
}

// Paints through GDI+ in a fixed order: background, title, then border. The title has to come
// before the border because its drawn width decides which part of the border is clipped away.
bool l_KYTDlgMfcFrame::PrintHook(HDC dc) {
  l_KYTDlgGdiplusGraphics graphics(dc);
  const int inset = ToPixels(2);
  CRect rect = GetClientRect();
  rect.DeflateRect(inset, inset);
  // An opaque frame, such as one in a drawing area, covers what lies behind it, its margin too.
  if (!IsWindowMarkedTransparent(GetSafeHwnd())) graphics.FillRect(GetClientRect(), GetSysColor(COLOR_BTNFACE));

  const bool sensitive = GetLetter() && GetLetter()->IsGloballySensitive();
  int titleHeight = 0;
  if (IsTitled()) {
    // If ToPixels leaves values unchanged, a is 5, c is 3 and b is 10 in the new layout, or 5 in
    // the older. A client 200 wide then has an inset width of 196, and the new layout gives the
    // title 196 - 6 - 10 - 5 = 175.
    const int a = ToPixels(3) + 2;
    const int b = IsNewFrameLayout() ? ToPixels(8) + 2 : a;
    const int c = ToPixels(3);
    const KYTUnicodeString title(GetWindowText().c_str());
    const SIZE measured = graphics.MeasureText(title, DLG_FONT_DIALOG, 0, DLG_PREFIXMODE_NONE);
    titleHeight = measured.cy;
    const int room = std::max(0, rect.Width() - 2 * c - b - a);
    CRect text(rect.left + c + a, rect.top, rect.left + c + a + room, rect.top + measured.cy);
    const COLORREF colour = GetSysColor(sensitive ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    if (IsNewFrameLayout()) {
      text.right = text.left + std::min<int>(measured.cx, room);
      graphics.DrawTextW(title, text, DLG_FONT_DIALOG, colour, 0, DLG_TEXTALIGNMENT_NEAR, DLG_TEXTALIGNMENT_NEAR,
                         DLG_PREFIXMODE_NONE, false);
    } else {
      text = DrawOlderTitle(graphics, title, text, colour);
    }
    // Widened by c on both sides, so the border stops a little before the text and resumes a
    // little after it. The exclusion holds until ResetClip.
    const Gdiplus::Rect gap(text.left - c, text.top, text.Width() + 2 * c, text.Height());
    graphics.SetClip(gap, Gdiplus::CombineModeExclude);
  }
  if (HasBorder() && IsNewFrameLayout()) {
    CRect border = rect;
    // Lowers the top line to the middle of the lower-case letters; the older look uses half the
    // title's height instead.
    if (IsTitled()) border.top += LowerCaseMiddle();
    graphics.DrawFrameRect(border, true);
  } else if (HasBorder()) {
    // The older look etches the border: a light band, and a shadow half a pixel up and to the left of it.
    const int top = titleHeight / 2;
    const auto pen = [](int colour, float width) {
      Gdiplus::Color opaque;
      opaque.SetFromCOLORREF(GetSysColor(colour));
      return Gdiplus::Pen(opaque, width);
    };
    const Gdiplus::RectF etched(static_cast<float>(rect.left + 1), static_cast<float>(rect.top + top),
                                static_cast<float>(rect.Width() - 2), static_cast<float>(rect.Height() - top - 2));
    const Gdiplus::Pen light = pen(COLOR_BTNHIGHLIGHT, 2);
    graphics.DrawRectangle(&light, etched);
    const Gdiplus::Pen shadow = pen(COLOR_BTNSHADOW, 1);
    graphics.DrawRectangle(&shadow, etched.X - 0.5F, etched.Y - 0.5F, etched.Width, etched.Height);
  }
  graphics.ResetClip();
  return true;
}

// Paints with plain GDI and fixed pixel distances, unlike PrintHook, which scales its own. Areas
// of opaque descendants are clipped first, so the fill below must not move ahead of that call.
void l_KYTDlgMfcFrame::DefaultPaint() {
  const CPaintDC dc(this);
  l_KYTDlgDrawingTools::ClipOpaqueDescendants(GetSafeHwnd(), dc);
  const CRect client = GetClientRect();
  if (!IsWindowMarkedTransparent(GetSafeHwnd())) dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  if (HasBorder()) {
    const SelectedObject font(dc, l_KYTDialog::hFont);
    SetBkMode(dc, TRANSPARENT);
    const KYTUnicodeString title(IsTitled() ? GetWindowText().c_str() : L"");
    SIZE extent{};
    GetTextExtentPoint32W(dc, title.c_str(), title.GetLengthInChar(), &extent);
    if (IsTitled()) {
      CRect text(kOlderTitleLeft, 0, kOlderTitleLeft + std::max(0, client.Width() - kOlderTitleRoom), extent.cy);
      DrawTextW(dc, title.c_str(), -1, &text, DT_NOPREFIX | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    const int top = extent.cy / 2;
    // The extent is that of the whole title, even when it is drawn with an ellipsis. In a client
    // 100 wide, a title of 120 gives 134, past the right side at 98, so the rest of the top line
    // is left out.
    const int titleEnd = IsTitled() ? extent.cx + kOlderTitleGap + kOlderBorderStart : kOlderBorderStart;
    // The shadow goes first and the highlight follows one pixel further right and down, which
    // makes the line look etched.
    for (const auto& [colour, shift] : {std::pair{COLOR_BTNSHADOW, 0}, std::pair{COLOR_BTNHIGHLIGHT, 1}}) {
      const UniquePen pen(CreatePen(PS_SOLID, 1, GetSysColor(colour)));
      const SelectedObject selected(dc, pen.Get());
      const int right = client.right - 2 + shift;
      const int bottom = client.bottom - 2 + shift;
      // Runs from the short piece before the title round the left, bottom and right sides. The top
      // line is left open here and completed separately, from the right corner back to the title.
      std::array<POINT, 5> border = {POINT{kOlderBorderStart + shift, top + shift}, POINT{shift, top + shift},
                                     POINT{shift, bottom}, POINT{right, bottom}, POINT{right, top + shift}};
      Polyline(dc, border.data(), static_cast<int>(border.size()));
      if (!IsTitled() || right - titleEnd > 2) {
        const POINT end[] = {POINT{right, top + shift}, POINT{IsTitled() ? titleEnd : kOlderBorderStart, top + shift}};
        Polyline(dc, end, 2);
      }
    }
  }
  if (const l_KYTDialog* letter = GetLetter()) {
    for (const l_KYTDialog* child : letter->GetChildren()) {
      // The spinners are only marked for repainting, without erasing, so they draw themselves
      // after this paint.
      if (child->IsAKindOf(Kind::Spinner) && child->GetHwnd()) InvalidateRect(child->GetHwnd(), nullptr, FALSE);
    }
  }
}
