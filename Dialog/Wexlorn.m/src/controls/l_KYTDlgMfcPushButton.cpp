/*
 * Handles what a button window does between paints: highlight, check state, default-button
 * marking, press, repetition, drag and focus. Messages change a few recorded fields, and Repaint
 * then has the drawing code read them again. A press records its point, which stays the sign of a
 * live press until the release, a lost focus or the start of a drag clears it. Repetition and
 * dragging both depend on that point. IsNewerPath decides in most handlers whether the window
 * counts as owner-drawn, with its real style kept here, or keeps the style itself. Commands run
 * callbacks before they return, so handlers look at their state again afterwards.
 */
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"

#include <cmath>
#include <utility>

#include "core/RefusedWindows.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/lists/l_KYTDlgIconBox.h"
#include "wexlorn/lists/l_KYTDlgMfcIconBox.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

// OnTimer hands each other timer number to the base class.
constexpr UINT_PTR kRepeatTimer = 2;
// Milliseconds. The timer is set again only after a command has returned, so a slow callback
// delays the next repeat instead of letting repeats pile up.
constexpr UINT kRepeatPeriod = 200;
// Pixels in a straight line, and the distance must be exceeded: a move of 6 by 8 is exactly 10 and
// starts nothing, while 8 by 8 is about 11.3 and starts a drag.
constexpr int kDragDistance = 10;

/// The button that the mouse let go last, in the whole process.
HWND lastReleased = nullptr;

bool IsNewerPath() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

// When the cursor can't be read or the window has an empty rectangle, the answer is false, so a
// doubtful case leaves the highlight and the repetition as they are.
bool IsCursorOutside(const CWnd& window) {
  const CRect rect = window.GetWindowRect();
  CPoint cursor;
  return GetCursorPos(&cursor) && !rect.IsRectEmpty() && !rect.PtInRect(cursor);
}

/// The button that is drawn highlighted; null when none is.
l_KYTDlgMfcPushButton* hotButton = nullptr;

// Letters without a parent take no highlight. Otherwise a place in a tool bar or being a status
// bar is enough, while a plain push button also needs the style without shadow.
bool TakesHighlight(const l_KYTDialog* letter) {
  if (!letter || !letter->GetParent()) return false;
  return letter->IsInToolBar() || letter->IsAKindOf(wexlorn::Kind::StatusBar) ||
         (letter->IsAKindOf(wexlorn::Kind::PushButton) && letter->HasStyle(KYTDlgPusNoShadow));
}

}  // namespace

// At most one button in the process is hot. A window that is no button cools the present one, but
// a button that takes no highlight returns early and leaves the present one hot.
void l_KYTDlgMfcPushButton::TrackHotButton(CWnd* window) {
  // The open window of an icon box stands for the icon box's button, which it covers.
  auto* candidate = l_KYTDlgMfcIconBoxOpen::IsOpenWindow(window)
                        ? FromHandleAs<l_KYTDlgMfcPushButton>(::GetParent(window->GetSafeHwnd()))
                        : dynamic_cast<l_KYTDlgMfcPushButton*>(window);
  if (!candidate) {
    // The pointer is cleared before the old button is told, so code that runs during its repaint
    // already finds no hot button.
    if (l_KYTDlgMfcPushButton* previous = std::exchange(hotButton, nullptr)) previous->SetHotState(false);
    return;
  }
  if (!TakesHighlight(candidate->GetLetter()) || candidate == hotButton) return;
  // The old button cools before the new one heats up, which keeps two buttons from being marked at
  // once.
  if (hotButton) hotButton->SetHotState(false);
  hotButton = candidate;
  candidate->SetHotState(true);
}

void l_KYTDlgMfcPushButton::CoolHotButtonIfLeft() {
  if (hotButton && IsCursorOutside(*hotButton)) std::exchange(hotButton, nullptr)->SetHotState(false);
}

l_KYTDlgMfcPushButton::l_KYTDlgMfcPushButton(l_KYTDialog* letter)
    : l_KYTDlgMfcCommonClass(letter, wexlorn::Painter::System) {}

l_KYTDlgMfcPushButton::~l_KYTDlgMfcPushButton() {
  // Without this the pointer would outlive the button, and the next change of highlight would call
  // SetHotState on a destroyed object.
  if (hotButton == this) hotButton = nullptr;
}

BOOL l_KYTDlgMfcPushButton::Create(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"BUTTON", text, style, rect, parent, id);
}

BOOL l_KYTDlgMfcPushButton::PreCreateWindow(CREATESTRUCTW& creation) {
  return RenameWindowClass(creation, GetThisClass()->name, GetLetter());
}

int l_KYTDlgMfcPushButton::GetText(KYTUnicodeString& text) const {
  text = GetWindowText();
  return text.GetLengthInChar();
}

// True for a button that was made under an icon box but now has another parent, as it has once it
// is moved into another container. A button still directly under its icon box gives false.
bool l_KYTDlgMfcPushButton::IsInIconBoxPalette() const {
  const l_KYTDialog* letter = GetLetter();
  const l_KYTDialog* given = letter ? letter->GetOriginalFather() : nullptr;
  return given && given != letter->GetParent() && given->IsAKindOf(Kind::IconBox);
}

bool l_KYTDlgMfcPushButton::IsInToolBar() const {
  const l_KYTDialog* father = GetLetter() ? GetLetter()->GetParent() : nullptr;
  return father && father->IsAKindOf(Kind::ToolBar);
}

void l_KYTDlgMfcPushButton::Repaint() {
  // FALSE asks for no erasing of the background, because the newer drawing paints the parent's
  // background itself.
  if (IsNewerPath()) {
    Invalidate(FALSE);
  } else {
    l_KYTDialog::ClearWindow(this, true);
  }
}

void l_KYTDlgMfcPushButton::SetCheckedState(bool checked) {
  _checked = checked;
  Repaint();
}

void l_KYTDlgMfcPushButton::SetHotState(bool hot) {
  _hot = hot;
  Repaint();
}

// On the newer path the window must stay BS_OWNERDRAW, so the wanted style survives only in
// _buttonStyle, where GetButtonStyle finds it. The message comes back through OnSetStyle before
// this returns.
void l_KYTDlgMfcPushButton::SetButtonStyle(UINT style, BOOL redraw) {
  _buttonStyle = style;
  SendMessage(BM_SETSTYLE, IsNewerPath() ? BS_OWNERDRAW : style, redraw);
}

UINT l_KYTDlgMfcPushButton::GetButtonStyle() const {
  return IsNewerPath() ? _buttonStyle : LOWORD(GetStyle());
}

void l_KYTDlgMfcPushButton::RestyleQuietly(UINT style) {
  // SendMessage reaches OnSetStyle while this flag is set, so the change of style leaves the
  // window's temporary default button alone. The flag gets its old value back at the end of the
  // scope.
  const ScopedValue quietly(_restylingQuietly, true);
  SetButtonStyle(style);
}

bool l_KYTDlgMfcPushButton::IsCurrentDefault() const {
  if (!IsNewerPath()) return GetButtonStyle() == BS_DEFPUSHBUTTON;
  const l_KYTDlgWindow* window = GetWindowLetter();
  // Being the window's default is not enough here: the button's direct parent must also be the
  // active window, so the mark goes when another window is activated.
  return window && window->GetDefaultPushButton() == this && ::GetParent(GetSafeHwnd()) == GetActiveWindow();
}

BOOL l_KYTDlgMfcPushButton::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case BM_SETCHECK: *result = OnSetCheck(static_cast<UINT>(wParam)); return TRUE;
    case BM_SETSTATE: *result = OnSetState(); return TRUE;
    case BM_SETSTYLE: *result = OnSetStyle(static_cast<UINT>(wParam), lParam != 0); return TRUE;
    default: return l_KYTDlgMfcCommonClass::OnWndMsg(message, wParam, lParam, result);
  }
}

LRESULT l_KYTDlgMfcPushButton::OnSetCheck(UINT value) {
  // The value is kept here because GetAppearance and IndicatorFrame read the check from this field
  // and not from the window.
  _checkValue = value;
  if (IsNewerPath() && !IsOwnerDrawn()) Repaint();
  return Default();
}

LRESULT l_KYTDlgMfcPushButton::OnSetState() {
  const LRESULT state = SendMessage(BM_GETSTATE);
  const bool repaintsItself = !IsNewerPath() && IsOwnerDrawn() && !l_KYTInteractiveApplication::KYTPngIconManagement();
  // The new state is recorded whether or not a repaint follows, so the next message is compared
  // with the latest one.
  if (std::exchange(_recordedState, state) != state && !repaintsItself) Repaint();
  return Default();
}

// The dialog manager restyles the button that it wants Enter to press.
LRESULT l_KYTDlgMfcPushButton::OnSetStyle(UINT style, BOOL redraw) {
  if (!_restylingQuietly) FollowDefaultProtocol(style);
  if (IsNewerPath() || !IsOwnerDrawn()) Repaint();
  // Keeps the dialog manager from taking the owner-drawn type away. BS_OWNERDRAW is 0xB, so
  // BS_DEFPUSHBUTTON, 0x1, and BS_PUSHBUTTON, 0x0, both end as 0xB. The window style can therefore
  // no longer tell which button is the default.
  return IsNewerPath() ? DefWindowProc(BM_SETSTYLE, style | BS_OWNERDRAW, redraw) : Default();
}

void l_KYTDlgMfcPushButton::FollowDefaultProtocol(UINT style) {
  l_KYTDlgWindow* window = GetWindowLetter();
  if (!window) return;
  // The older path first drops any temporary default and then asks who is the default without it.
  // If that is already this button, no temporary one is needed.
  if (style == BS_DEFPUSHBUTTON) {
    if (!IsNewerPath()) window->SetTemporaryDefaultPushButton(nullptr);
    if (IsNewerPath() || window->GetDefaultPushButton() != this) window->SetTemporaryDefaultPushButton(this);
  } else if (style == BS_PUSHBUTTON && window->GetTemporaryDefaultPushButton() == this) {
    window->SetTemporaryDefaultPushButton(nullptr);
  }
}

// An owner-drawn button does not tell the dialog manager that it is a push button.
UINT l_KYTDlgMfcPushButton::OnGetDlgCode() {
  const auto code = static_cast<UINT>(Default());
  if (!IsNewerPath()) return code;
  if (GetWindowLetter() && GetWindowLetter()->GetDefaultPushButton() == this) return code | DLGC_DEFPUSHBUTTON;
  return IsLetter(Kind::PushButton) || IsLetter(Kind::Dialog) ? code | DLGC_UNDEFPUSHBUTTON : code;
}

void l_KYTDlgMfcPushButton::OnSize(UINT, int width, int height) {
  // A size with a zero side is ignored, so the letter keeps its last usable dimensions.
  if (!IsLetter(Kind::Control) || width == 0 || height == 0) return;
  const DRECT rect = GetLetter()->GetRect();
  // The comparison stops the window and its letter from resizing each other without end.
  // SetRectDimensions takes the height before the width.
  if (rect.dx != width || rect.dy != height) GetLetter()->SetRectDimensions(rect.x, rect.y, height, width, false, true);
}

void l_KYTDlgMfcPushButton::SendCommand(Code code) {
  if (!GetLetter() || !GetParent()) return;
  // The letter's ID goes in the low word and the code in the high word. The parent handles the
  // message before this returns, and its callbacks may end the press or destroy the window.
  GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetLetter()->GetID(), code), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void l_KYTDlgMfcPushButton::OnLButtonDown(UINT keys, CPoint point) {
  if (const l_KYTDialog* letter = GetLetter();
      letter && letter->GetParent() && letter->GetParent()->IsAKindOf(Kind::ToolBar)) {
    const auto* bar = static_cast<const l_KYTDlgToolBar*>(letter->GetParent());
    if (const HWND auxiliary = bar->GetAuxiliaryWindow();
        auxiliary && bar->GetDockState() != l_KYTDlgToolBar::kFloating) {
      ::SetWindowPos(auxiliary, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    }
  }
  Default();
  // Recorded after Default, so nothing that the default handling sends to this button can clear
  // the new press.
  _pressPoint = point;
  // Only a plain left press repeats. With Shift, Ctrl or another mouse button held, the press is
  // still recorded but no command goes out from here.
  if (!_repetitive || (keys & (MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL))) return;
  SendCommand(kRepetitivePress);
  // The callback may have pumped the release already.
  if (_pressPoint && GetSafeHwnd()) SetTimer(GetSafeHwnd(), kRepeatTimer, kRepeatPeriod, nullptr);
}

void l_KYTDlgMfcPushButton::OnTimer(UINT_PTR id) {
  if (id != kRepeatTimer) return l_KYTDlgMfcCommonClass::OnTimer(id);
  // The timer is stopped before the command, so a callback that pumps messages can't be entered
  // again by the next tick. If the cursor is outside, nothing sets it again and the repetition
  // stays off until a new press.
  KillTimer(GetSafeHwnd(), kRepeatTimer);
  // A record knows nothing of the cursor. The record engine exists only for a record, so outside one the cursor is
  // read too.
  if (!l_KYTDialog::IsCapture() && !l_KYTDialog::IsReplay() && IsCursorOutside(*this)) return;
  SendCommand(kRepeat);
  if (_pressPoint && GetSafeHwnd()) SetTimer(GetSafeHwnd(), kRepeatTimer, kRepeatPeriod, nullptr);
}

void l_KYTDlgMfcPushButton::OnLButtonUp(UINT, CPoint) {
  Invalidate();
  KillTimer(GetSafeHwnd(), kRepeatTimer);
  // The press ends before Default, which may send the click, so callbacks already see a button
  // that is no longer held.
  _pressPoint.reset();
  // Set before Default so that a release handled inside the click's callbacks overwrites it, which
  // the comparison below then notices.
  lastReleased = GetSafeHwnd();
  Default();
  // The click's callbacks may have released another button meanwhile, which then repaints itself.
  const bool stillLast = lastReleased == GetSafeHwnd();
  const bool olderPngFace = !IsNewerPath() && l_KYTInteractiveApplication::KYTPngIconManagement() &&
                            (IsLetter(Kind::PushButton) || IsLetter(Kind::RadioButton) || IsLetter(Kind::IconBox));
  if ((stillLast && !IsOwnerDrawn()) || olderPngFace) Repaint();
}

void l_KYTDlgMfcPushButton::OnLButtonDblClk(UINT, CPoint) {
  // The second press of a quick pair arrives as this message and not as OnLButtonDown. It sends
  // one repeat command, but records no press and starts no timer.
  SendCommand(kRepeat);
}

// The system repaints a hovered button only where a visual style is on.
void l_KYTDlgMfcPushButton::SetHovered(bool hovered) {
  _hovered = hovered;
  if (IsInToolBar() || (IsLetter(Kind::Control) && GetLetter()->HasStyle(KYTDlgPusNoShadow))) Repaint();
}

void l_KYTDlgMfcPushButton::OnMouseMove(UINT keys, CPoint point) {
  // Whoever took the capture during the press got the release too.
  if (!(keys & MK_LBUTTON) && !_repetitive) _pressPoint.reset();
  // TME_LEAVE reports a single departure. OnMouseLeave then clears _hovered, and the next move
  // gets here again and asks for another report.
  if (IsNewerPath() && !_hovered) {
    SetHovered(true);
    TRACKMOUSEEVENT tracking = {sizeof tracking, TME_LEAVE, GetSafeHwnd(), 0};
    TrackMouseEvent(&tracking);
  }
  if (_pressPoint && !_repetitive) {
    const CSize moved = point - *_pressPoint;
    if (std::hypot(moved.cx, moved.cy) > kDragDistance) StartDrag();
  }
  Default();
}

void l_KYTDlgMfcPushButton::StartDrag() {
  // Cleared first, so that moves handled while the notification runs can't start a second drag.
  _pressPoint.reset();
  l_KYTDialog* source = GetLetter();
  // An icon box drags the button that it shows.
  if (source && source->IsAKindOf(Kind::IconBox)) source = static_cast<l_KYTDlgIconBox*>(source)->GetSelectedButton();
  auto* notification = Pooled<KYTDlgDragButtonNotification>();
  if (!source || !notification) return;
  static_cast<DragData&>(*notification) = {
      .source = source->GetAPIObject(), .target = source->GetAPIObject(), .keyState = MK_LBUTTON};
  // A callback that starts a drag starts it from this button.
  if (The_l_KYTInteractiveApplication) The_l_KYTInteractiveApplication->SetDnDDragSource(source);
  source->Advise(notification);
  // The source is named only while Advise runs, so a drag begun later from elsewhere does not take
  // this button for its origin.
  if (The_l_KYTInteractiveApplication) The_l_KYTInteractiveApplication->SetDnDDragSource(nullptr);
}

void l_KYTDlgMfcPushButton::OnMouseLeave() {
  // The older path never sets _hovered on a move, so there is nothing to clear and a repaint is
  // enough.
  IsNewerPath() ? SetHovered(false) : Repaint();
  Default();
}

// The button is scrolled into view first: the system may click a radio button that the focus reaches, and the host
// that hears of it finds it shown.
void l_KYTDlgMfcPushButton::OnSetFocus(HWND) {
  if (GetLetter()) GetLetter()->MakeCtrlWithFocusVisible(this);
  {
    // The flag holds just while Default runs, and stays false for owner-drawn buttons and for
    // those of type BS_CHECKBOX.
    const bool marks = !IsOwnerDrawn() && (GetStyle() & BS_TYPEMASK) != BS_CHECKBOX;
    const ScopedValue taking(_takingFocus, marks);
    Default();
  }
  // Default may have run callbacks, so the letter is asked for again before it is used.
  if (!GetLetter()) return;
  if (IsLetter(Kind::Dialog) && GetLetter()->IsBuilt()) GetWindowLetter()->ChangeCurrentDefaultPushButton(this);
  const l_KYTDialog* father = GetLetter()->GetParent();
  if (!father || !father->IsAnyOf(Kind::ToolBar, Kind::IconBox)) Repaint();
}

void l_KYTDlgMfcPushButton::OnKillFocus(HWND next) {
  // A button that loses the focus may never see the release, so both the repetition and the press
  // end here.
  KillTimer(GetSafeHwnd(), kRepeatTimer);
  _pressPoint.reset();
  Default();

  l_KYTDlgWindow* window = GetWindowLetter();
  const bool canBeDefault = (IsLetter(Kind::PushButton) || IsLetter(Kind::Dialog)) && GetLetter()->IsBuilt();
  if (canBeDefault && window && window->GetDefaultPushButton() == this) {
    auto* heir = FromHandleAs<l_KYTDlgMfcPushButton>(next);
    // The default mark passes on only to a dialog box's own button under the same parent. For
    // another window, or none, null is handed over and the window is left to settle its default.
    const bool isStandardBrother = heir && heir->IsLetter(Kind::Dialog) && heir->GetParent() == GetParent();
    window->ChangeCurrentDefaultPushButton(isStandardBrother ? heir : nullptr);
  }
  if (ShowsFocusLoss()) Repaint();
}

bool l_KYTDlgMfcPushButton::ShowsFocusLoss() const {
  // Past this line IsInToolBar has held, which proves that the letter and its parent exist, so the
  // chain of calls below needs no further check.
  if (!IsInToolBar() || GetLetter()->HasStyle(KYTDlgBtnNoIndicator)) return true;
  const l_KYTDialog* barFather = GetLetter()->GetParent()->GetParent();
  return barFather && barFather->IsAKindOf(Kind::IconBox);
}

void l_KYTDlgMfcPushButton_PopupDialog::OnCreateRefused() {
  if (const l_KYTDialog* dialog = GetLetter()) ReportRefusedWindow(*dialog);
}
