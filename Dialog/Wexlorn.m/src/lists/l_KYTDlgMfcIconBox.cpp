/*
 * Draws a button with a small triangle that opens a palette of further buttons, and runs the mouse
 * while that palette is open. A transparent child window lies over the button's corner, or over
 * the whole button for a full popup, and a press there captures the mouse. Moves, releases and
 * further presses then reach that child, which turns them into screen points and compares them
 * with the palette and its buttons. A release over a palette button starts a timer; its end, or a
 * second release on the same button, closes the palette and then sends the choice. EndOpen has to
 * run before the closing rule and the choice, since it gives up the mouse and clears the state
 * that would make a lost capture count as a cancel.
 */
#include "wexlorn/lists/l_KYTDlgMfcIconBox.h"
#include "graphics/Painting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/LoadTime.h"
#include "core/Scaling.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/lists/l_KYTDlgIconBox.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgFloatingFrame.h"

using namespace wexlorn;

namespace {

constexpr int kHandlerWidth = 10;
constexpr int kHandlerHeight = 30;
// An odd width lets the rows of the older triangle shrink by two, 7, 5, 3, 1, down to a single
// pixel.
constexpr int kTriangle = 7;
constexpr int kImageBorder = 8;
constexpr int kNoImageBorder = 6;
constexpr UINT kChooseEvent = BN_CLICKED;
constexpr UINT kSecondClickEvent = 5;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

/// The palette button drawn highlighted while a palette is open. A stale handle is no button any more.
HWND sHotPaletteButton = nullptr;

// One button at most is hot: the former loses its state before the new one gets it, and null just
// clears it. The early return keeps moves inside one button from switching the state off and on.
void SetHotPaletteButton(HWND window) {
  if (window == sHotPaletteButton) return;
  if (auto* former = CWnd::FromHandleAs<l_KYTDlgMfcPushButton>(sHotPaletteButton)) former->SetHotState(false);
  sHotPaletteButton = window;
  if (auto* button = CWnd::FromHandleAs<l_KYTDlgMfcPushButton>(window)) button->SetHotState(true);
}

/// Locked tool bars keep a palette from being torn off, and close it by the previous dock state even with
/// KYTIconBoxToolbarNoGoBackToPreviousState.
bool ToolBarsAreLocked() {
  return l_KYTDlgToolBar::ToolBarsAreLocked() != 0;
}

bool IsEnabledButton(const l_KYTDialog& button) {
  return button.GetSensitivity() == KYTDlgEnable;
}

/// The screen rectangle of the palette's window while its frame shows; empty otherwise. The frame's caption and border
/// lie outside it.
CRect PaletteScreenRect(const l_KYTDlgIconBox& iconBox) {
  const l_KYTDlgFloatingFrame* frame = iconBox.GetPaletteFrame();
  const l_KYTDlgToolBar* palette = iconBox.GetPalette();
  const CWnd* window = palette ? palette->GetCWnd() : nullptr;
  // No point lies in an empty rectangle, so a palette without a visible frame makes every release
  // count as outside.
  return frame && frame->IsWindowVisible() && window ? window->GetWindowRect() : CRect();
}

/// Whether a screen point lies in the palette before its first shown button, along its rows: on its grip.
bool IsBeforeFirstButton(const l_KYTDlgToolBar& palette, CPoint screenPoint) {
  const CWnd* window = palette.GetCWnd();
  if (!window || !window->GetWindowRect().PtInRect(screenPoint)) return false;
  // The first button that really shows decides, and the loop returns there. A palette in which no
  // button shows has no grip by this test.
  for (const l_KYTDialog* item : palette.GetItems().As<l_KYTDialog>()) {
    const CWnd* itemWindow = item->GetCWnd();
    if (!item->IsShown() || !itemWindow || !itemWindow->IsWindowVisible()) continue;
    const CRect button = itemWindow->GetWindowRect();
    // A bar aligned at the top or bottom lays its buttons along x, the others along y. With the
    // first button's left edge at 110, a press at x 104 in such a top bar is on the grip.
    const bool rows = (palette.GetBarAlignment() & (l_KYTDlgDockBar::kAlignTop | l_KYTDlgDockBar::kAlignBottom)) != 0;
    return rows ? screenPoint.x < button.left : screenPoint.y < button.top;
  }
  return false;
}

/// The menu colour, which decides the triangle's, is asked only without the newer look.
bool MenuIsWhite() {
  return !l_KYTInteractiveApplication::LookY2 && GetSysColor(COLOR_MENU) == kWhite;
}

bool MenuIsBlack() {
  return !l_KYTInteractiveApplication::LookY2 && GetSysColor(COLOR_MENU) == kBlack;
}

}  // namespace

// The button window

l_KYTDlgMfcIconBox::l_KYTDlgMfcIconBox(l_KYTDlgIconBox* letter) : l_KYTDlgMfcPushButton(letter) {}

// The letter is forgotten first, so that messages sent while the windows go away no longer reach
// it through this button. The open window holds a reference to the button and therefore has to go
// while the button still exists.
l_KYTDlgMfcIconBox::~l_KYTDlgMfcIconBox() {
  ForgetLetter();
  if (_open && _open->GetSafeHwnd()) _open->DestroyWindow();
  _open.reset();
}

l_KYTDlgIconBox* l_KYTDlgMfcIconBox::GetIconBox() const {
  return static_cast<l_KYTDlgIconBox*>(GetLetter());
}

BOOL l_KYTDlgMfcIconBox::PreCreateWindow(CREATESTRUCTW& creation) {
  return RenameWindowClass(creation, "l_KYTDlgMfcIconBox", GetLetter());
}

// Calling this again is harmless and returns true once the window exists. Without a window of its
// own the button cannot be a parent, and the answer is false.
bool l_KYTDlgMfcIconBox::CreateOpenWindow() {
  if (_open || !GetSafeHwnd()) return _open != nullptr;
  _open = std::make_unique<l_KYTDlgMfcIconBoxOpen>(*this);
  if (!_open->Create()) {
    // Dropping the object after a failure keeps the rule that a set `_open` has a window, and lets
    // a later call try again.
    _open.reset();
    return false;
  }
  PlaceHandler();
  return true;
}

// Lays the open window against the button's bottom right corner, and must run again whenever the
// button's size changes, as OnSize does. A client area of 32 by 32 with the plain 10 by 30 area
// puts it at (22, 2).
void l_KYTDlgMfcIconBox::PlaceHandler() {
  l_KYTDlgIconBox* iconBox = GetIconBox();
  if (!_open || !_open->GetSafeHwnd() || !iconBox) return;
  // The area keeps its size in a button smaller than it, where the button's edges cut what shows of it.
  const CRect client = GetClientRect();
  const bool fullPopup = iconBox->HasStyle(KYTDlgIboxFullPopup);
  CSize size(kHandlerWidth, kHandlerHeight);
  if (IsNewerImagePath()) {
    size = fullPopup ? client.Size() : CSize(ToPixels(kHandlerWidth), ToPixels(kHandlerHeight));
  } else if (fullPopup) {
    // One pixel more than the whole window in both directions, so that the area covers the button
    // entirely.
    size = GetWindowRect().Size() + CSize(1, 1);
  } else if (iconBox->IsInToolBar()) {
    const float ratio = l_KYTDlgControl::GetButtonRatio();
    // The scaled lengths are cut to whole pixels: a ratio of 1.5 gives 15 by 45.
    size = CSize(static_cast<int>(static_cast<float>(size.cx) * ratio),
                 static_cast<int>(static_cast<float>(size.cy) * ratio));
  }
  // The window is created without WS_VISIBLE, and SWP_SHOWWINDOW here is what makes it appear.
  _open->SetWindowPos(nullptr, client.right - size.cx, client.bottom - size.cy, size.cx, size.cy,
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void l_KYTDlgMfcIconBox::OnSize(UINT type, int width, int height) {
  l_KYTDlgMfcPushButton::OnSize(type, width, height);
  PlaceHandler();
}

// The newer image decides the size if there is one, then the older face. An image without extent
// counts as none, and the window then grows from its present size instead.
CSize l_KYTDlgMfcIconBox::SizeToImages() {
  CSize image;
  if (l_KYTDlgBitmap* normal = GetNormalImage()) {
    int width = 0;
    int height = 0;
    normal->GetSize(width, height);
    // GetNormalImage hands over a reference, which is given back as soon as the size has been
    // read.
    normal->Release();
    image = CSize(width, height);
  } else if (const MaskedBitmap& older = GetOlderFaces().normal) {
    image = CSize(older.image->GetWidth(), older.image->GetHeight());
  }
  const l_KYTDlgIconBox* iconBox = GetIconBox();
  const float ratio = iconBox && iconBox->IsInToolBar() ? l_KYTDlgControl::GetButtonRatio() : 1;
  const auto scaled = [ratio](int length) { return static_cast<int>(static_cast<float>(length) * ratio); };
  CSize size;
  if (image.cx > 0 && image.cy > 0) {
    // The ratio applies to the image and not to the border: an image 24 wide at a ratio of 1.5
    // makes a button of 36 + 8 = 44.
    size = CSize(scaled(image.cx) + kImageBorder, scaled(image.cy) + kImageBorder);
  } else {
    const CRect now = GetWindowRect();
    size = CSize(now.Width() + scaled(kNoImageBorder), now.Height() + scaled(kNoImageBorder));
  }
  SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return size;
}

// An icon box without handler shows no triangle, though a press in its corner still opens the palette.
bool l_KYTDlgMfcIconBox::DrawsHandler() const {
  const l_KYTDlgIconBox* iconBox = GetIconBox();
  if (!_open || !iconBox || iconBox->HasStyle(KYTDlgIboxNoHandler)) return false;
  // A tool bar that is about to move its buttons repaints them afterwards.
  const l_KYTDlgToolBar* bar = iconBox->GetToolBarFather();
  return !bar || bar->IsUpToDateItself();
}

void l_KYTDlgMfcIconBox::DrawItem(DRAWITEMSTRUCT* item) {
  // The base class paints the whole face, so the triangle has to follow it.
  l_KYTDlgMfcPushButton::DrawItem(item);
  if (!item || !item->hDC || !DrawsHandler()) return;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  const CRect client = GetClientRect();
  IsNewerImagePath() ? DrawHandler(item->hDC, client, disabled) : DrawOlderHandler(item->hDC, client, disabled);
}

// The disabled state has no influence on the triangle here, unlike in DrawOlderHandler, which
// greys it.
void l_KYTDlgMfcIconBox::DrawHandler(HDC dc, const CRect& client, bool) const {
  const int side = ToPixels(kTriangle);
  // Half the width, rounded up: a side of 7 gives a height of 4. The triangle points down and
  // touches the bottom edge with its tip.
  const int height = (side + 1) / 2;
  const auto width = static_cast<float>(client.Width());
  const auto bottom = static_cast<float>(client.Height());
  const bool fullPopup = GetIconBox()->HasStyle(KYTDlgIboxFullPopup);
  // A full popup gets a backing in the contrary colour: black under a white triangle for a white
  // menu, white under a black one otherwise. Without backing the triangle turns white on a black
  // menu colour. With the newer look both questions answer no, so the triangle is black.
  const bool white = fullPopup ? MenuIsWhite() : MenuIsBlack();
  l_KYTDlgGdiplusGraphics graphics(dc);
  if (fullPopup) {
    graphics.FillRect(
        CRect(CPoint(client.Width() - side - 1, client.Height() - height - 1), CSize(side + 2, height + 2)),
        white ? kBlack : kWhite);
  }
  const auto fside = static_cast<float>(side);
  const std::array corners = {Gdiplus::PointF(width - fside, bottom - static_cast<float>(height)),
                              Gdiplus::PointF(width, bottom - static_cast<float>(height)),
                              Gdiplus::PointF(width - fside + fside / 2, bottom)};
  const Gdiplus::SolidBrush ink(white ? Gdiplus::Color(255, 255, 255, 255) : Gdiplus::Color(255, 0, 0, 0));
  graphics.FillPolygon(&ink, corners.data(), static_cast<INT>(corners.size()));
}

void l_KYTDlgMfcIconBox::DrawOlderHandler(HDC dc, const CRect& client, bool disabled) const {
  const l_KYTDlgIconBox* iconBox = GetIconBox();
  const bool fullPopup = iconBox->HasStyle(KYTDlgIboxFullPopup);
  const bool white = fullPopup ? MenuIsWhite() : MenuIsBlack();
  const int width = client.Width();
  const int height = client.Height();
  // Outside a tool bar, or at a ratio up to 1, the fixed layout with the 7 pixel triangle is used.
  const bool big = iconBox->IsInToolBar() && l_KYTDlgControl::GetButtonRatio() > 1;
  const float ratio = l_KYTDlgControl::GetButtonRatio();
  const int step = big ? static_cast<int>(std::lround(ratio)) : 1;
  // The lowest bit is set to keep the width odd, so that the rows end in one pixel: a ratio of 2
  // gives 14, which becomes 15, with a step of 2.
  const int side = big ? (static_cast<int>(std::lround(kTriangle * ratio)) | 1) : kTriangle;
  // In a button 24 wide the small triangle covers x 16 to 22 and leaves one pixel free at the
  // right. At a ratio of 2 in a button 48 wide it covers x 31 to 45, which leaves two.
  const CPoint origin = big ? CPoint(width - 2 * step - side + step, height - 1 - side / 2 - 3 * step + step)
                            : CPoint(width - 8, height - 6);
  if (fullPopup) {
    const CRect backing =
        big ? CRect(origin.x, origin.y, width - step, height - step) : CRect(width - 9, height - 7, width, height - 1);
    FillSolid(dc, backing, white ? kBlack : kWhite);
  }
  const COLORREF colour = disabled ? GetSysColor(COLOR_GRAYTEXT) : (white ? kWhite : kBlack);
  const UniquePen pen(CreatePen(PS_SOLID, 1, colour));
  const HGDIOBJ former = SelectObject(dc, pen.Get());
  // LineTo leaves out its end point, so a row is exactly `length` pixels. Each row starts one
  // pixel further right and is two shorter.
  for (int row = 0, length = side; length > 0; ++row, length -= 2) {
    MoveToEx(dc, origin.x + row, origin.y + row, nullptr);
    LineTo(dc, origin.x + row + length, origin.y + row);
  }
  // A pen still selected in a context cannot be deleted, so the former one goes back before `pen`
  // leaves its scope.
  SelectObject(dc, former);
}

void l_KYTDlgMfcIconBox::OnLButtonDown(UINT keys, CPoint point) {
  const l_KYTDlgIconBox* iconBox = GetIconBox();
  // In a full popup a press anywhere on the button opens the palette. Passing false means that
  // even the first release closes the palette if it falls outside it.
  if (iconBox && iconBox->HasStyle(KYTDlgIboxFullPopup) && _open) {
    return _open->Open(keys, ClientToScreen(point), false);
  }
  l_KYTDlgMfcPushButton::OnLButtonDown(keys, point);
}

UINT l_KYTDlgMfcIconBox::OnGetDlgCode() {
  // Without this flag a dialog would use the arrow keys to move the focus, and OnKeyDown would not
  // see them.
  return l_KYTDlgMfcPushButton::OnGetDlgCode() | DLGC_WANTARROWS;
}

void l_KYTDlgMfcIconBox::OnKeyDown(UINT key, UINT, UINT) {
  switch (key) {
    case VK_LEFT:
    case VK_UP: return Step(-1);
    case VK_RIGHT:
    case VK_DOWN: return Step(1);
    default: return;
  }
}

void l_KYTDlgMfcIconBox::Step(int by) {
  l_KYTDlgIconBox* iconBox = GetIconBox();
  if (!iconBox || iconBox->GetButtons().empty()) return;
  const auto count = static_cast<int>(iconBox->GetButtons().size());
  // The remainder of a negative number is negative in C++, hence the second addition. With 4
  // buttons, a step of -1 from 0 gives -1, then 3, the last button.
  const int next = ((iconBox->GetSelect() + by) % count + count) % count;
  l_KYTDialog* button = iconBox->GetButtons()[next];
  const CWnd* window = button->GetCWnd();
  // A disabled button ends the step without a choice; the one behind it is not tried.
  if (!window || !window->IsWindowEnabled() || !IsEnabledButton(*button)) return;
  const l_KYTDialog::Hold hold(button);
  button->DispatchEvent(kChooseEvent, window->GetSafeHwnd());
}

// The open window

l_KYTDlgMfcIconBoxOpen::l_KYTDlgMfcIconBoxOpen(l_KYTDlgMfcIconBox& button)
    : l_KYTDlgMfcCommonClass(nullptr), _button(button) {}

l_KYTDlgMfcIconBoxOpen::~l_KYTDlgMfcIconBoxOpen() {
  if (_open) EndOpen();
}

BOOL l_KYTDlgMfcIconBoxOpen::Create() {
  const wchar_t* className = GetWindowClassName(0, LoadCursorW(nullptr, IDC_SIZENS), nullptr);
  if (!className) return FALSE;
  const DWORD exStyle = WS_EX_TOPMOST | (l_KYTInteractiveApplication::LookY2 ? WS_EX_TRANSPARENT : 0);
  // The window starts empty and hidden. CreateOpenWindow lets PlaceHandler size and show it
  // afterwards.
  return CreateEx(exStyle, className, L"", WS_CHILD, CRect(), &_button, 0);
}

void l_KYTDlgMfcIconBoxOpen::OnCreateRefused() {
  if (l_KYTDialog* letter = _button.GetLetter()) letter->WindowRefused(*this);
}

BOOL l_KYTDlgMfcIconBoxOpen::PreCreateWindow(CREATESTRUCTW& creation) {
  return CWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcIconBoxOpen", nullptr);
}

HWND l_KYTDlgMfcIconBoxOpen::GetHotPaletteButton() {
  return CWnd::FromHandleAs<l_KYTDlgMfcPushButton>(sHotPaletteButton) ? sHotPaletteButton : nullptr;
}

bool l_KYTDlgMfcIconBoxOpen::IsOpenWindow(const CWnd* window) {
  return dynamic_cast<const l_KYTDlgMfcIconBoxOpen*>(window) != nullptr;
}

l_KYTDlgIconBox* l_KYTDlgMfcIconBoxOpen::IconBox() const {
  return _button.GetIconBox();
}

// The button shows through: this window only takes the mouse.
BOOL l_KYTDlgMfcIconBoxOpen::OnEraseBkgnd(CDC*) {
  return TRUE;
}

void l_KYTDlgMfcIconBoxOpen::OnPaint() {
  // Constructing the paint context validates the window. Without it the system would go on sending
  // WM_PAINT.
  const CPaintDC dc(this);
}

// Begins the open state. A press is ignored while the palette is already open, together with
// another mouse button, Shift or Ctrl, or when there is no palette.
void l_KYTDlgMfcIconBoxOpen::Open(UINT keys, CPoint screenPoint, bool pressOnHandler) {
  l_KYTDlgIconBox* iconBox = IconBox();
  const bool otherInput = (keys & (MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL)) != 0;
  if (_open || otherInput || !iconBox || !iconBox->GetPalette()) return;
  _open = true;
  // A press on the handler is normally released over the button, outside the palette. This flag
  // lets that one release pass without closing.
  _firstRelease = pressOnHandler;
  // Showing the palette lets messages through: the release that may follow at once must find the mouse held.
  SetCapture(GetSafeHwnd());
  iconBox->Popup(screenPoint);
  // The host's callbacks during the opening may have closed or deleted it.
  if (!_open || !GetSafeHwnd()) return;
  ::SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  SetHotPaletteButton(nullptr);
}

void l_KYTDlgMfcIconBoxOpen::EndOpen() {
  // The flag must be cleared before the capture is released: ReleaseCapture sends
  // WM_CAPTURECHANGED at once, and OnCaptureChanged would take it for a cancel and close the
  // palette a second time. Capture held by another window is left alone.
  _open = false;
  _firstRelease = false;
  _hot = nullptr;
  SetHotPaletteButton(nullptr);
  if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
}

void l_KYTDlgMfcIconBoxOpen::ApplyClosingRule() {
  l_KYTDlgIconBox* iconBox = IconBox();
  if (!iconBox) return;
  // Without the setting the palette returns to its previous dock state. With it the frame is just
  // hidden, unless the tool bars are locked.
  if (!AtLoad().iconBoxNoGoBack) {
    iconBox->SetPreviousDockState();
    // The dock bar that the palette left may lay itself out again.
    l_KYTDlgToolBar* palette = iconBox->GetPalette();
    if (l_KYTDlgDockBar* previous = palette ? palette->GetPreviousDockBar() : nullptr)
      previous->SetKYTDlgToolbarPoppingUp(0);
  } else if (ToolBarsAreLocked()) {
    iconBox->SetPreviousDockState();
  } else {
    iconBox->HidePaletteFrame();
  }
}

// A cancel closes the palette whether or not the release that follows the opening press has come.
void l_KYTDlgMfcIconBoxOpen::Cancel() {
  // The timer stops even when nothing is open, so that no choice still pending fires after a
  // cancel.
  KillTimer(GetSafeHwnd(), kChooseTimer);
  if (!_open) return;
  EndOpen();
  ApplyClosingRule();
}

void l_KYTDlgMfcIconBoxOpen::OnCancelMode() {
  Cancel();
}

void l_KYTDlgMfcIconBoxOpen::OnCaptureChanged(HWND next) {
  if (_open && next != GetSafeHwnd()) Cancel();
}

void l_KYTDlgMfcIconBoxOpen::OnLButtonDown(UINT keys, CPoint point) {
  // The first press opens. While the palette is open, a further press can tear it off by its grip
  // and otherwise does no more than clear the highlight; choosing waits for the release.
  if (!_open) return Open(keys, ToScreen(point), true);
  TearOff(ToScreen(point));
}

// A press on the palette's grip hands the palette to its own drag.
void l_KYTDlgMfcIconBoxOpen::TearOff(CPoint screenPoint) {
  l_KYTDlgIconBox* iconBox = IconBox();
  l_KYTDlgToolBar* palette = iconBox ? iconBox->GetPalette() : nullptr;
  l_KYTDlgDockContext* context = palette ? palette->GetDockContext() : nullptr;
  const bool canTear = context && palette->GetHwnd() && !iconBox->GetButtons().empty() &&
                       IsBeforeFirstButton(*palette, screenPoint) && !ToolBarsAreLocked() &&
                       !context->IsNotDetachable() && !iconBox->HasStyle(KYTDlgIboxNoHandler);
  if (canTear) {
    const HWND paletteWindow = palette->GetHwnd();
    // The capture must be given up before the palette's window gets the press, since its drag
    // needs the mouse. The press is posted, so it is handled after this method has finished.
    EndOpen();
    context->SetTornOff(true);
    iconBox->LeavePaletteTopmost();
    // The tool bar's own window takes the press as the start of its drag, which floats or docks it.
    CPoint client = screenPoint;
    ::ScreenToClient(paletteWindow, &client);
    ::PostMessageW(paletteWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  }
  SetHotPaletteButton(nullptr);
}

void l_KYTDlgMfcIconBoxOpen::OnMouseMove(UINT keys, CPoint point) {
  if (!_open) {
    // While closed, this window passes moves on in the button's own coordinates, so that the
    // button reacts as if nothing lay over it.
    const CPoint inButton = _button.ScreenToClient(ToScreen(point));
    _button.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(inButton.x, inButton.y));
    return;
  }
  TrackHot(keys, ToScreen(point));
}

void l_KYTDlgMfcIconBoxOpen::TrackHot(UINT keys, CPoint screenPoint) {
  const l_KYTDlgIconBox* iconBox = IconBox();
  if (!iconBox) return;
  for (l_KYTDialog* button : iconBox->GetButtons()) {
    CWnd* window = button->GetCWnd();
    if (!window || !window->IsWindowVisible() || !window->GetWindowRect().PtInRect(screenPoint)) continue;
    const CPoint inButton = window->ScreenToClient(screenPoint);
    // With the mouse captured here, the palette's buttons receive no moves themselves, so the
    // short help is told about them from this place.
    l_KYTDlgMfcShortHelp::TrapMessage(WM_MOUSEMOVE, window, button, keys, MAKELPARAM(inButton.x, inButton.y), nullptr,
                                      true);
    // A disabled button still gets its help, but no highlight.
    SetHotPaletteButton(IsEnabledButton(*button) ? window->GetSafeHwnd() : nullptr);
    return;
  }
  SetHotPaletteButton(nullptr);
}

void l_KYTDlgMfcIconBoxOpen::OnLButtonUp(UINT keys, CPoint point) {
  if (_open) Release(keys, ToScreen(point));
}

// Decides what a release means, in a fixed order: a palette without window, dock bar or frame
// cancels; a click taken by the long help leaves everything open; a release outside closes; what
// remains concerns the button under the mouse.
void l_KYTDlgMfcIconBoxOpen::Release(UINT keys, CPoint screenPoint) {
  l_KYTDlgIconBox* iconBox = IconBox();
  l_KYTDlgToolBar* palette = iconBox ? iconBox->GetPalette() : nullptr;
  CWnd* paletteWindow = palette ? palette->GetCWnd() : nullptr;
  if (!paletteWindow || !palette->GetDockBar() || !iconBox->GetPaletteFrame()) return Cancel();

  const CPoint inPalette = paletteWindow->ScreenToClient(screenPoint);
  l_KYTDlgMfcShortHelp::TrapMessage(WM_LBUTTONUP, this, nullptr, keys, MAKELPARAM(inPalette.x, inPalette.y), nullptr,
                                    false);
  if (l_KYTDlgMfcLongHelp::ClickLongHelpWindow(screenPoint)) return;

  if (!PaletteScreenRect(*iconBox).PtInRect(screenPoint) && !_firstRelease) {
    EndOpen();
    ApplyClosingRule();
    return;
  }
  _firstRelease = false;
  iconBox->LeavePaletteTopmost();
  // The call returns the palette window itself when no child lies at the point, and the next line
  // turns that into null. Disabled children are found too and are refused later, in
  // ChoosableButton.
  HWND under = ::ChildWindowFromPointEx(paletteWindow->GetSafeHwnd(), inPalette, CWP_SKIPINVISIBLE);
  if (under == paletteWindow->GetSafeHwnd()) under = nullptr;
  // Neither a button nor a hot one is no second click.
  if (!under && !_hot) return;
  // A release on button A makes A hot and starts the timer. A release on B before its end makes B
  // hot and restarts the delay, because SetTimer with the same id replaces the timer. A second
  // release on A goes on below as a second click.
  if (under != _hot) {
    _hot = under;
    if (under) SetTimer(GetSafeHwnd(), kChooseTimer, kChooseDelay, nullptr);
    return;
  }
  KillTimer(GetSafeHwnd(), kChooseTimer);
  // EndOpen clears `_hot`, so the window is copied first.
  const HWND chosen = _hot;
  EndOpen();
  ApplyClosingRule();
  Choose(chosen, 2);
}

void l_KYTDlgMfcIconBoxOpen::OnTimer(UINT_PTR id) {
  if (id != kChooseTimer) return l_KYTDlgMfcCommonClass::OnTimer(id);
  ChooseOnTimer();
}

// The end of the delay means a single click. Timers repeat, so this one is stopped first, and the
// palette is closed before the button's handler runs.
void l_KYTDlgMfcIconBoxOpen::ChooseOnTimer() {
  KillTimer(GetSafeHwnd(), kChooseTimer);
  const HWND chosen = _hot;
  EndOpen();
  const l_KYTDlgIconBox* iconBox = IconBox();
  if (!iconBox || !iconBox->GetPalette() || !iconBox->GetPaletteFrame()) return;
  ApplyClosingRule();
  Choose(chosen, 1);
}

// The hot window may have gone while the timer ran: only a button of the palette that still shows counts.
l_KYTDialog* l_KYTDlgMfcIconBoxOpen::ChoosableButton(HWND window) const {
  const l_KYTDlgIconBox* iconBox = IconBox();
  // The style bit tells whether the button itself is shown, while IsWindowVisible would also ask
  // its parents. The closing rule has run by now and may have hidden the palette's frame, and a
  // choice must still count then.
  if (!iconBox || !window || !::IsWindow(window) || !(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) ||
      !::IsWindowEnabled(window))
    return nullptr;
  const auto& buttons = iconBox->GetButtons();
  // Comparing with the box's own buttons leaves out other child windows that may lie under the
  // mouse.
  const auto found = std::ranges::find_if(
      buttons, [window](const l_KYTDialog* button) { return IsEnabledButton(*button) && button->GetHwnd() == window; });
  return found == buttons.end() ? nullptr : *found;
}

void l_KYTDlgMfcIconBoxOpen::Choose(HWND window, int notify) {
  l_KYTDialog* button = ChoosableButton(window);
  if (!button) return;
  // The handler may destroy the button. The hold keeps the object usable until both events are
  // done, and IsDestroyed keeps the second one from a button that is gone.
  const l_KYTDialog::Hold hold(button);
  button->DispatchEvent(kChooseEvent, window);
  if (notify == 2 && !button->IsDestroyed()) button->DispatchEvent(kSecondClickEvent, window);
}
