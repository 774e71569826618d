/*
 * Shows the long help of a dialog object, or an easy warning, in a single popup window held in
 * `popup`. The Show methods close the old popup, note the object in sLongHelpObject, create the
 * window and set its text; WM_SETTEXT then measures text, link and icon and sizes the window, so
 * the object must be noted before the text is set. Only then is the popup placed and shown. Mouse,
 * focus and click handlers end in HideLongHelpWindow, which destroys and deletes it. Measuring and
 * painting each have a GDI+ path and an older GDI path, chosen by IsNewerPath.
 */
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"

#include <algorithm>
#include <utility>

#include "core/Scaling.h"
#include "platform/wnd/CMDIFrameWnd.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/SavedDC.h"
#include "platform/wnd/UniqueHandle.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/core/l_KYTDlgStatic.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgTextTools.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/lists/l_KYTDlgMfcIconBox.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

using Application = l_KYTInteractiveApplication;

// Scaled to pixels on the newer path and taken as plain pixels on the older one.
constexpr int kMarginUnits = 5;
/// The room on each side of the text, in blanks.
constexpr int kSideBlanks = 4;
/// From the corner of the window that an easy warning stands in.
constexpr int kWarningInset = 10;
// Takes the place of kWarningInset vertically when the target is a document and the frame is in
// project mode.
constexpr int kProjectWarningTop = 150;
// A COLORREF has blue in its high byte, so this is pure blue.
constexpr COLORREF kLinkColour = 0xFF0000;

// The one popup there can be, or null. It is owned here: HideLongHelpWindow deletes it.
l_KYTDlgMfcLongHelp* popup = nullptr;
// In screen coordinates: while the cursor stays inside, HideLongHelpWhenLeft leaves the popup
// open. An empty rectangle switches that check off.
CRect keepOpenArea;

bool IsNewerPath() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

CRect PrimaryScreen() {
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

const KYTUnicodeString& MoreInfoText() {
  static const KYTUnicodeString none;
  return Static ? Static->dialogTexts.longHelpMoreInfo : none;
}

/// Reaches from the popup to the cursor, which a stretch of `margin` beyond it keeps inside.
void Stretch(LONG cursor, LONG& low, LONG& high) {
  // With low 100 and high 200, a cursor at 250 moves high to 252, one at 80 moves low to 78, and
  // one at 150 changes nothing. PtInRect leaves out the right and bottom edges, so a cursor
  // exactly on `high` has to stretch it too.
  constexpr int kReach = 2;
  if (cursor > low) {
    if (cursor >= high) high = cursor + kReach;
  } else {
    low = cursor - kReach;
  }
}

}  // namespace

wexlorn::WeakLetter<> l_KYTDlgMfcLongHelp::sLongHelpObject;
// (-1, -1) means that no position is set. One coordinate other than -1 is enough for the pair to
// be used.
POINT l_KYTDlgMfcLongHelp::sEasyWarningPosition = {-1, -1};

l_KYTDlgMfcLongHelp::l_KYTDlgMfcLongHelp(bool isWarning) : _isWarning(isWarning) {
  // HideLongHelpWindow empties this area, so the old popup must be closed before a new warning is
  // constructed.
  if (isWarning) keepOpenArea = PrimaryScreen();
}

l_KYTDlgMfcLongHelp::~l_KYTDlgMfcLongHelp() {
  if (_icon) _icon->Release();
}

BOOL l_KYTDlgMfcLongHelp::PreCreateWindow(CREATESTRUCTW& creation) {
  return CWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcLongHelp", nullptr);
}

// The window starts with no size and hidden; setting its text gives it a size. For a long help the
// result is null when the window cannot be made. For a warning it is always an object, so callers
// must test its handle instead.
l_KYTDlgMfcLongHelp* l_KYTDlgMfcLongHelp::Create(bool isWarning, const CWnd* owner) {
  auto* made = new l_KYTDlgMfcLongHelp(isWarning);
  const wchar_t* className = AfxRegisterWndClass(CS_SAVEBITS | CS_HREDRAW, LoadCursorW(nullptr, IDC_ARROW));
  if (className &&
      made->CreateEx(0, className, L"", WS_POPUP | WS_BORDER, 0, 0, 0, 0, CWnd::HandleOf(owner), nullptr)) {
    return made;
  }
  // A warning is kept all the same, and stays invisible.
  if (!isWarning) {
    delete made;
    return nullptr;
  }
  return made;
}

bool l_KYTDlgMfcLongHelp::IsLongHelpWindowDisplayed() {
  return popup != nullptr;
}

void l_KYTDlgMfcLongHelp::HideLongHelpWindow() {
  if (!popup) return;
  // `popup` is cleared before the window is destroyed. DestroyWindow can send WM_KILLFOCUS, and
  // OnKillFocus would otherwise find `popup == this` and come back here to delete the object a
  // second time.
  l_KYTDlgMfcLongHelp* going = std::exchange(popup, nullptr);
  going->DestroyWindow();
  delete going;
  keepOpenArea = CRect();
}

void l_KYTDlgMfcLongHelp::HideLongHelpUnlessOwnedBy(CWnd* window) {
  // The popup itself and an open icon box do not count as elsewhere, so they leave the help
  // standing.
  if (!popup || window == popup || l_KYTDlgMfcIconBoxOpen::IsOpenWindow(window)) return;
  HideLongHelpWindow();
}

// A press elsewhere tells that the user has moved on from the object that a long help explains. An easy warning tells
// of something that happened, and is not the object of the user's next click.
void l_KYTDlgMfcLongHelp::HideOnButtonPress(UINT message, HWND target) {
  if (popup && popup->_isWarning) return;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN: HideLongHelpUnlessOwnedBy(CWnd::FromHandle(target)); break;
    default: break;
  }
}

// `point` is in screen coordinates, like keepOpenArea. Applies only to help displayed
// automatically; warnings stay.
void l_KYTDlgMfcLongHelp::HideLongHelpWhenLeft(POINT point) {
  if (!Application::LongHelpIsDisplayedAutomatically) return;
  if (keepOpenArea.IsRectEmpty() || keepOpenArea.PtInRect(point) || !popup || popup->_isWarning) return;
  HideLongHelpWindow();
}

// True when the click fell on the popup and has been dealt with there. Any other click closes the
// popup and returns false, so that the caller can pass it on.
bool l_KYTDlgMfcLongHelp::ClickLongHelpWindow(POINT point) {
  if (!popup) return false;
  ::ScreenToClient(popup->GetSafeHwnd(), &point);
  const CRect client = popup->GetClientRect();
  if (Application::LongHelpIsDisplayedAutomatically && !client.IsRectEmpty() && client.PtInRect(point)) {
    // This deletes the popup, so it must not be used afterwards.
    popup->OnLButtonUp(0, point);
    return true;
  }
  HideLongHelpWindow();
  return false;
}

void l_KYTDlgMfcLongHelp::ShowLongHelpWindow(l_KYTDialog* object, POINT point, int mode) {
  if (!object || object->GetVisibility() == KYTDlgHide) return;
  HideLongHelpWindow();
  // Set ahead of SetWindowText below, because OnSetText takes the link and the icon from this
  // object.
  sLongHelpObject = object;
  l_KYTDlgMfcShortHelp::m_currentDialog = object;
  const CWnd* window = object->GetCWnd();
  const CWnd* owner = window ? window->GetParentOwner() : nullptr;
  if (owner) popup = Create(false, owner);
  if (Application* application = The_l_KYTInteractiveApplication)
    application->SetCurrentLongHelpId(object->GetLongHelpId());
  const KYTUnicodeString* text = object->GetNearestLongHelp();
  if (!popup || !popup->GetSafeHwnd() || !text) return;

  // Sends WM_SETTEXT, which sizes the popup; the rectangle read next would otherwise still be that
  // of an empty window.
  popup->SetWindowText(text->c_str());
  const CRect size = popup->GetWindowRect();
  CPoint cursor;
  // The place follows the cursor as it is now, not `point`.
  GetCursorPos(&cursor);
  // `window` cannot be null here: the popup is made only with an owner, and the owner is found
  // through `window`.
  CRect avoid = window->GetWindowRect();
  if (const CWnd* fatherWindow = object->GetParent() ? object->GetParent()->GetCWnd() : nullptr) {
    const CRect whole = avoid;
    l_KYTDialog::CheckBoundaries(fatherWindow->GetWindowRect(), whole, avoid);
  }
  CRect place;
  l_KYTDialog::MakeHelpVisible(cursor, size, avoid, place);

  // With a mode other than 0 the popup stays while the cursor is anywhere on the primary screen.
  // With 0 the area is the popup itself, stretched to the cursor, which usually lies outside it.
  // Without the stretch the next mouse move would close the help at once.
  if (mode != 0) {
    keepOpenArea = PrimaryScreen();
  } else {
    keepOpenArea = place;
    Stretch(cursor.x, keepOpenArea.left, keepOpenArea.right);
    Stretch(cursor.y, keepOpenArea.top, keepOpenArea.bottom);
  }
  // Help that comes up by itself must not take the activation from the window the user works in.
  // Help that was asked for takes it, and closes later on losing the focus.
  const UINT activation = Application::LongHelpIsDisplayedAutomatically ? SWP_NOACTIVATE : 0;
  popup->SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | activation);
  ::UpdateWindow(popup->GetSafeHwnd());
  static_cast<void>(point);
}

void l_KYTDlgMfcLongHelp::ShowEasyWarningWindow(l_KYTDialog* object, const KYTUnicodeString* text) {
  if (!object) return;
  HideLongHelpWindow();
  sLongHelpObject = object;
  const CWnd* window = object->GetCWnd();
  if (!window || !window->GetSafeHwnd()) return;
  popup = Create(true, window);
  // Only the handle needs a test, since Create returns an object for every warning.
  if (!popup->GetSafeHwnd() || !text) return;
  popup->SetWindowText(text->c_str());
  const CRect size = popup->GetWindowRect();

  l_KYTDlgWindow* target = object->GetDocumentWindow();
  // An object without a document window falls back on its window father.
  if (!target) target = object->GetWindowFather();
  if (!target) return;
  CPoint corner;
  if (const CWnd* targetWindow = target->GetCWnd()) {
    const bool lower = target->IsAKindOf(Kind::Document) && IsFrameProjectModeActive();
    // For an area with right edge 1000 and top 0, a warning 200 wide gets x = 1000 - 200 - 10 =
    // 790, and y = 10, or 150 when `lower` is set.
    const auto cornerOf = [&](const CRect& area) {
      corner.x = static_cast<short>(area.right - size.Width() - kWarningInset);
      corner.y = static_cast<short>(area.top + (lower ? kProjectWarningTop : kWarningInset));
    };
    // GetWindowRect gives the MDI client area in screen coordinates already. In the other branch
    // the corner is in client coordinates and has to be converted.
    if (const auto* frame = dynamic_cast<const CMDIFrameWnd*>(targetWindow); frame && frame->GetMDIClient()) {
      RECT client{};
      ::GetWindowRect(frame->GetMDIClient(), &client);
      cornerOf(CRect(client));
    } else {
      cornerOf(targetWindow->GetClientRect());
      ::ClientToScreen(targetWindow->GetSafeHwnd(), &corner);
    }
  }
  CRect place;
  l_KYTDialog::MakeRectVisible(CRect(corner, size.Size()), place, false, false);
  // A set position replaces the computed one after the fitting by MakeRectVisible, so it is used
  // exactly as given.
  if (sEasyWarningPosition.x != -1 || sEasyWarningPosition.y != -1)
    place.OffsetRect(sEasyWarningPosition.x - place.left, sEasyWarningPosition.y - place.top);
  // Owned by the object's window, the warning is above it already; a topmost window would stay above the other
  // programs too once this one is left.
  popup->SetWindowPos(nullptr, place.left, place.top, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::UpdateWindow(popup->GetSafeHwnd());
}

// Both measuring and painting ask this, so the room for the link and the link itself depend on the
// same conditions.
bool l_KYTDlgMfcLongHelp::HasLink() const {
  return Static && sLongHelpObject && !sLongHelpObject->GetLongHelpId().IsEmpty();
}

int l_KYTDlgMfcLongHelp::Margin() const {
  return IsNewerPath() ? ToPixels(kMarginUnits) : kMarginUnits;
}

BOOL l_KYTDlgMfcLongHelp::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Caught here so that every change of the text, from whatever caller, also measures and resizes
  // the popup.
  if (message != WM_SETTEXT) return CWnd::OnWndMsg(message, wParam, lParam, result);
  *result = OnSetText(lParam);
  return TRUE;
}

LRESULT l_KYTDlgMfcLongHelp::OnSetText(LPARAM characters) {
  // Lets the window store the text first; OnPaint reads it back from there.
  Default();
  const KYTUnicodeString text = characters ? reinterpret_cast<const wchar_t*>(characters) : L"";
  const bool link = HasLink();
  // Both branches fill the same three fields, each with the means its paint method uses, so that
  // the text fits when drawn. Prefixes are off in both, so an ampersand is measured and shown as a
  // character.
  if (IsNewerPath()) {
    l_KYTDlgGdiplusGraphics graphics;
    const auto measure = [&](const KYTUnicodeString& what, DLG_FONT font) {
      return CSize(graphics.MeasureText(what, font, USER_DEFAULT_SCREEN_DPI, DLG_PREFIXMODE_NONE));
    };
    _textRect = CRect(CPoint(), measure(text, DLG_FONT_DIALOG));
    _spaceSize = measure(" ", DLG_FONT_DIALOG);
    _linkRect = link ? CRect(CPoint(), measure(MoreInfoText(), DLG_FONT_UNDERLINED)) : CRect();
  } else {
    const UniqueScreenDC screen(GetDC(nullptr));
    // Declared after the screen DC and so destroyed before it, while there is still a DC to
    // restore.
    const SavedDC saved(screen.Get());
    SelectObject(screen.Get(), l_KYTDialog::hFont);
    const auto measure = [&](const KYTUnicodeString& what) {
      RECT measured{};
      ::DrawTextW(screen.Get(), what.c_str(), what.GetLengthInChar(), &measured, DT_CALCRECT | DT_NOPREFIX);
      return CRect(measured);
    };
    _textRect = measure(text);
    GetTextExtentPoint32W(screen.Get(), L" ", 1, &_spaceSize);
    _linkRect = link ? measure(MoreInfoText()) : CRect();
  }
  // Has to come before the frame is computed, since _iconSize is part of it.
  LoadIcon();

  // The icon stands beside text and link. Text 200 x 40, link 80 x 15, icon 32 x 32, a blank 4
  // wide and a margin of 5 give 232 x 55, and after inflating by 16 and 5 on each side 264 x 65,
  // before the border is added.
  CRect frame(0, 0, std::max(_textRect.right, _linkRect.right) + _iconSize.cx,
              std::max(_textRect.bottom + _linkRect.bottom, _iconSize.cy));
  frame.InflateRect(kSideBlanks * _spaceSize.cx, Margin());
  AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
  // Only the size counts: inflating has moved the rectangle's origin below zero, and the place is
  // set later by the Show methods.
  SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return 1;
}

void l_KYTDlgMfcLongHelp::LoadIcon() {
  // Without automatic display, an object or an icon name, the icon and its size stay as they are.
  if (!Application::LongHelpIsDisplayedAutomatically || !sLongHelpObject) return;
  const KYTString& name = sLongHelpObject->GetLongHelpIconName();
  if (name.IsEmpty()) return;
  if (IsNewerPath()) {
    KYTUnicodeString bare = name;
    constexpr int kSkipped = 2;
    // The collection is asked for the name without its extension: "sample.bmp" becomes "sample".
    if (const int dot = bare.SearchSubString(".", kSkipped, KYTUnicodeString::KYTSearchModeBackward); dot >= 0)
      bare = bare.SubString(0, dot);
    // The text can be set more than once, and the reference from the time before would be lost.
    if (_icon) _icon->Release();
    _icon = l_KYTDlgBitmapCollection::GetBitmap(bare, BITMAP_STYLE_NORMAL, BITMAP_SIZE_NORMAL, BITMAP_LOOK_PLAIN);
    int width = 0;
    int height = 0;
    // Without a bitmap the size stays 0 x 0, and the icon takes no room in the frame.
    if (_icon) _icon->GetSize(width, height);
    _iconSize = CSize(width, height);
    return;
  }
  const UniqueScreenDC screen(GetDC(nullptr));
  const DlgRGB window = DlgRGB::From(GetSysColor(COLOR_WINDOW));
  const DlgRGB highlight = DlgRGB::From(GetSysColor(COLOR_HIGHLIGHT));
  int width = 0;
  int height = 0;
  _olderIcon = {};
  // Zero means success. After a failure, or with an incomplete result, image and size are both
  // reset, so that layout and painting agree that there is no icon.
  if (l_KYTDlgBmp::ReadBmp(name, screen.Get(), &_olderIcon.image, nullptr, nullptr, &_olderIcon.mask, nullptr, &window,
                           &highlight, width, height) != 0 ||
      !_olderIcon) {
    _olderIcon = {};
    width = height = 0;
  }
  _iconSize = CSize(width, height);
}

void l_KYTDlgMfcLongHelp::OnPaint() {
  const CPaintDC dc(this);
  KYTUnicodeString text;
  l_KYTDlgTextTools::GetText(GetSafeHwnd(), text);
  if (IsNewerPath()) {
    PaintNewer(dc.GetSafeHdc(), text, GetClientRect());
  } else {
    PaintOlder(dc.GetSafeHdc(), text, GetClientRect());
  }
}

void l_KYTDlgMfcLongHelp::PaintNewer(HDC dc, const KYTUnicodeString& text, CRect client) {
  l_KYTDlgGdiplusGraphics graphics(dc);
  graphics.FillRect(client, GetSysColor(COLOR_INFOBK));
  const int margin = Margin();
  if (_icon && _iconSize.cx >= 1 && _iconSize.cy >= 1) {
    if (Gdiplus::Bitmap* image = _icon->GetGdiplusImage())
      graphics.DrawImage(image, Gdiplus::Rect(margin, margin, _iconSize.cx, _iconSize.cy));
  }
  // Mirrors the frame of OnSetText: in a client area 264 wide, with an icon of 32 and blanks of 4,
  // the room runs from 48 to 248, which is the measured text width of 200.
  CRect room(client.left + _iconSize.cx + kSideBlanks * _spaceSize.cx, client.top + margin,
             client.right - kSideBlanks * _spaceSize.cx, client.bottom - margin);
  graphics.DrawTextW(text, room, DLG_FONT_DIALOG, GetSysColor(COLOR_BTNTEXT), USER_DEFAULT_SCREEN_DPI,
                     DLG_TEXTALIGNMENT_NEAR, DLG_TEXTALIGNMENT_NEAR, DLG_PREFIXMODE_NONE, false);
  if (!HasLink()) return;
  // The measured rectangle starts at 0, so its bottom is the text's height and the link begins
  // right below the text.
  room.top += _textRect.bottom;
  graphics.DrawTextW(MoreInfoText(), room, DLG_FONT_UNDERLINED, kLinkColour, USER_DEFAULT_SCREEN_DPI,
                     DLG_TEXTALIGNMENT_NEAR, DLG_TEXTALIGNMENT_NEAR, DLG_PREFIXMODE_NONE, false);
}

void l_KYTDlgMfcLongHelp::PaintOlder(HDC dc, const KYTUnicodeString& text, CRect client) {
  const UniqueBrush background(CreateSolidBrush(GetSysColor(COLOR_INFOBK)));
  FillRect(dc, &client, background.Get());
  const SavedDC saved(dc);
  SetBkMode(dc, TRANSPARENT);
  const int margin = Margin();
  if (_olderIcon) {
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawMasked(dc, _olderIcon, CRect(CPoint(), _iconSize), CRect(CPoint(margin, margin), _iconSize));
  }
  // The same font as in OnSetText; another one would not fit the measured size.
  SelectObject(dc, l_KYTDialog::hFont);
  client.left += _iconSize.cx + kSideBlanks * _spaceSize.cx;
  client.top += kMarginUnits;
  ::DrawTextW(dc, text.c_str(), text.GetLengthInChar(), &client, DT_NOPREFIX);
  if (!HasLink()) return;
  SelectObject(dc, l_KYTDialog::hUnderlinedFont);
  SetTextColor(dc, kLinkColour);
  client.top += _textRect.bottom;
  const KYTUnicodeString& link = MoreInfoText();
  ::DrawTextW(dc, link.c_str(), link.GetLengthInChar(), &client, DT_NOPREFIX);
}

// Every click closes the popup; one below the text opens the help.
void l_KYTDlgMfcLongHelp::OnLButtonUp(UINT, CPoint point) {
  // The border between text and link lies a quarter of a line below the text's height. With text
  // 40 high and a blank 16 high, y = 45 is on the link and 44 is not. The horizontal position
  // plays no part.
  const bool onLink = sLongHelpObject && !sLongHelpObject->GetLongHelpId().IsEmpty() &&
                      point.y > (_textRect.bottom - _textRect.top) + _spaceSize.cy * 0.25;
  // Everything needed is fetched before HideLongHelpWindow, which deletes this object; no member
  // may be used after it. The document is tested again afterwards.
  const WeakLetter<l_KYTDlgDocument> document = onLink ? sLongHelpObject->GetDocumentWindow() : nullptr;
  HideLongHelpWindow();
  if (document) document->InternalExecuteHelp();
}

// Only a popup with a link keeps the focus.
void l_KYTDlgMfcLongHelp::OnSetFocus(HWND previous) {
  Default();
  // Handing the focus back can bring another WM_SETFOCUS here, and the flag ends that round.
  // Without a previous window there is nobody to give the focus to.
  if (_returningFocus || !previous) return;
  // True only with automatic display. Help that was asked for keeps the focus even without a link,
  // because losing it is what closes it in OnKillFocus.
  const bool withoutLink =
      Application::LongHelpIsDisplayedAutomatically && sLongHelpObject && sLongHelpObject->GetLongHelpId().IsEmpty();
  if (!_isWarning && !withoutLink) return;
  const ScopedValue returning(_returningFocus, true);
  ::SetFocus(previous);
}

void l_KYTDlgMfcLongHelp::OnKillFocus(HWND) {
  Default();
  // `popup == this` fails while HideLongHelpWindow is already at work, so the object is not
  // deleted twice.
  if (!Application::LongHelpIsDisplayedAutomatically && !_isWarning && popup == this) HideLongHelpWindow();
}
