#include <algorithm>

#include "platform/wnd/CWinThread.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"
#include "wexlorn/core/KYTDialogProtected.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

/// In the text-test mode, the room that a caption's icon and buttons take beside the title.
constexpr int kCaptionMargin = 90;

using Change = l_KYTDialog::Change;

/// The changes that the base applies for every widget.
constexpr std::uint64_t kSharedChanges = Change::Children | Change::NativeParent | Change::Visibility | Change::Title |
                                         Change::Sensitivity | Change::ContextualMenu | Change::Position |
                                         Change::Size | Change::Cursor | Change::Resized | Change::OpenContextualMenu;

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;

/// Has Windows ask for the cursor again, so that a new one shows before the mouse moves.
void RefreshCursor(const CWnd& window) {
  const l_KYTInteractiveApplication* application = l_KYTDialog::GetApplication();
  const CWnd* mainWindow = AfxGetMainWnd();
  if (!application || application->IsBusyCursorShown()) return;
  if (!mainWindow || GetCapture() == mainWindow->GetSafeHwnd()) return;

  CPoint cursor;
  const HWND underCursor = GetCursorPos(&cursor) ? WindowFromPoint(cursor) : nullptr;
  window.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(underCursor), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

}  // namespace

void l_KYTDialog::registerDifferUpdate() {
  if (GetApplication()) GetApplication()->registerDifferUpdate();
}

void l_KYTDialog::RequestChange(std::uint64_t changes) {
  _changes |= changes;
  registerDifferUpdate();
}

bool l_KYTDialog::TakeChange(std::uint64_t change, std::uint64_t forced) {
  const bool due = ((_changes | forced) & change) != 0;
  _changes &= ~change;
  return due;
}

bool l_KYTDialog::IsUpToDateItself() const {
  return !_built || _changes == 0;
}

bool l_KYTDialog::IsUpToDate() const {
  return !(_built && _changes != 0) && std::ranges::all_of(GetChildren(), &l_KYTDialog::IsUpToDate);
}

void l_KYTDialog::globalUpdate(std::uint64_t forced) {
  const Hold hold(this);
  const bool isWindow = IsAKindOf(Kind::Window);
  // Nothing under an unbuilt widget is built or updated, windows included: a dialog box owned by a widget that has no
  // window yet waits for its owner.
  if (!_built) {
    if (!isWindow || !CheckUpdateStateFlag(Change::BuildWindow) || !_object) return;
    static_cast<l_KYTDlgWindow*>(this)->BuildWindow();
  }
  if (isWindow && CheckUpdateStateFlag(Change::Visibility) && !CheckUpdateStateFlag(Change::Children)) {
    ShowWindowAheadOfChildren();
  }

  ForEachChild([forced](l_KYTDialog& child) { child.globalUpdate(forced); });

  if (IsUpToDateItself() && forced == 0) return;
  const bool waitsForFather = CheckUpdateStateFlag(Change::NativeParent) && !(_father && _father->_built);
  if (!waitsForFather) update(forced);
}

void l_KYTDialog::ShowWindowAheadOfChildren() {
  const unsigned long visibility = GetVisibility();
  UpdateOnly(Change::Visibility);
  // A window without native window leaves the change marked. It stays so only when a callback asked for another.
  if (GetVisibility() == visibility) ClearUpdateStateFlag(Change::Visibility);
}

void l_KYTDialog::UpdateOnly(std::uint64_t changes) {
  const Hold hold(this);
  const std::uint64_t setAside = std::exchange(_changes, _changes & changes) & ~changes;
  update(0);
  _changes |= setAside;
}

void l_KYTDialog::update(std::uint64_t forced) {
  if (!_built) return;
  const Hold hold(this);
  // What nobody applied is dropped before the host can be called, so that the changes its callbacks make stay pending.
  _changes &= kSharedChanges;
  if (TakeChange(Change::Children, forced)) ForEachChild(&l_KYTDialog::Build);
  if (TakeChange(Change::NativeParent)) ApplyNativeParent();
  if (TakeChange(Change::Visibility)) ApplyVisibility();
  if (TakeChange(Change::Title)) ApplyTitle();
  if (TakeChange(Change::Sensitivity)) ApplySensitivity();
  if (TakeChange(Change::ContextualMenu) && _contextualMenu) _contextualMenu->Build();
  if (TakeChange(Change::Position, forced)) ApplyPosition();
  if (TakeChange(Change::Size)) ApplySize();

  const bool cursorChanged = TakeChange(Change::Cursor, forced);
  const bool resized = TakeChange(Change::Resized);
  const bool opensMenu = TakeChange(Change::OpenContextualMenu);
  if (cursorChanged) ApplyCursor();
  if (resized) AnnounceResize();
  // Last, since tracking the popup runs a modal loop, in which callbacks change what they like.
  if (opensMenu && IsBuilt()) ShowContextualMenus();
}

void l_KYTDialog::ApplyNativeParent() {
  if (!GetHwnd() || !_father) return;
  // Under a father without window of its own, such as a message box, the window stays where the move parked it: on
  // the desktop it would stand alone on the screen.
  if (HWND father = _father->GetHwnd()) SetParent(GetHwnd(), father);
}

void l_KYTDialog::ApplyVisibility() {
  CWnd* window = GetCWnd();
  if (!window) return;
  ClearWindow(window, false);
  window->ShowWindow(IsShown() ? SW_SHOW : SW_HIDE);
}

void l_KYTDialog::ApplyTitle() {
  if (!GetHwnd()) return;
  GetCWnd()->SetWindowText(_title.c_str());
  if (KYTNlsTestIsActivated() && WidenToFitTitle(kCaptionMargin)) _changes |= Change::Size;
  if (IsAnyOf(Kind::CheckButton, Kind::RadioButton)) ClearWindow(GetCWnd(), true);
}

void l_KYTDialog::ApplySensitivity() {
  if (CWnd* window = GetCWnd()) {
    const bool enabled = IsGloballySensitive();
    l_KYTDlgWindow* owner = GetWindowFather();
    // The dialog box finds another control for the focus when it goes through its children.
    if (!enabled && GetFocus() == window->GetSafeHwnd() && owner && owner->IsAKindOf(Kind::Dialog)) {
      owner->RequestChange(Change::Children);
    }
    window->EnableWindow(enabled);
    ClearWindow(window, true);
  }
  PropagateSensitivity();
  if (IsAKindOf(Kind::IconBox)) globalUpdate(0);
}

bool l_KYTDialog::IsPlacedByUpdate() const {
  if (IsAnyOf(Kind::Bar, Kind::Menu, Kind::MenuItem, Kind::Frame)) return false;
  return !(_father && _father->IsAnyOf(Kind::IconBox, Kind::TabContainer));
}

void l_KYTDialog::ApplyPosition() {
  CWnd* window = GetCWnd();
  if (!window || !IsPlacedByUpdate()) return;

  DPOS position = _appliedPosition;
  if (_father && !IsAKindOf(Kind::Window)) _positionValid = _father->TranslateCoordinates(_rect, position);
  if (!_positionValid) {
    // It still goes to its place, where the focus order and the scrolling of a container look for it.
    if (position != _appliedPosition) {
      _appliedPosition = position;
      const auto changing = ChangingNativeWindow();
      window->SetWindowPos(nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_HIDEWINDOW | kKeepOrder);
    }
    window->ShowWindow(SW_HIDE);
    return;
  }
  if (position != _appliedPosition) {
    _appliedPosition = position;
    const auto changing = ChangingNativeWindow();
    // A size that is due goes with the move, which halves the native work of a layout.
    const UINT keepSize = !KYTNlsTestIsActivated() && TakeChange(Change::Size) ? 0 : SWP_NOSIZE;
    window->SetWindowPos(nullptr, position.x, position.y, _rect.dx, _rect.dy, keepSize | kKeepOrder);
  }
  const bool comesBack = IsShown() && _father && !_father->IsAKindOf(Kind::ToolBar);
  if (comesBack && !(window->GetStyle() & WS_VISIBLE)) window->ShowWindow(SW_SHOW);
}

void l_KYTDialog::ApplySize() {
  if (!GetHwnd()) return;
  if (KYTNlsTestIsActivated()) {
    WidenToFitTitle(0);
    if (_rect.dx == 0 || _rect.dy == 0) return;
  }
  CWnd* window = GetCWnd();
  if (window->GetWindowRect().Size() == CSize(_rect.dx, _rect.dy)) return;
  window->SetWindowPos(nullptr, 0, 0, _rect.dx, _rect.dy, SWP_NOMOVE | kKeepOrder);
}

bool l_KYTDialog::WidenToFitTitle(int margin) {
  const int border = GetCWnd()->GetWindowRect().Width() - GetCWnd()->GetClientRect().Width();
  const int titleWidth = SizeOfText(GetTitle(), hFont, 0).cx;
  const int needed = titleWidth + margin + border;
  if (_rect.dx >= needed) return false;

  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  _rect.dx = needed < screenWidth ? needed : screenWidth - border;
  return true;
}

void l_KYTDialog::ApplyCursor() {
  if (const CWnd* window = GetCWnd()) RefreshCursor(*window);
  Advise<KYTDlgCursorDefinitionChangedNotification>();
  DispatchCallbacks(KYTDialogProtected::CursorDefinitionChanged());
}

void l_KYTDialog::AnnounceResize() {
  if (_built) Advise<KYTDlgResizeNotification>();
  if (_father && _father->IsAKindOf(Kind::Splitter)) ClearWindow(_father->GetCWnd(), false);
}

void l_KYTDialog::Refresh(int) {
  l_KYTInteractiveApplication* application = GetApplication();
  if (IsCapture() || IsReplay() || !application || application->IsExplicitCleanUpRunning()) return;

  const Hold hold(this);
  application->SetExplicitCleanUpRunning(true);
  (_father && _father->_built ? _father : this)->globalUpdate(0);
  const HWND window = GetHwnd();
  for (MSG message; PeekMessageW(&message, window, 0, 0, PM_REMOVE);) {
    if (message.hwnd) DispatchMessageW(&message);
  }
  application->SetExplicitCleanUpRunning(false);
}
