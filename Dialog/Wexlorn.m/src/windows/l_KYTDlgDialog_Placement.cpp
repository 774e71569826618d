// Where the dialog box lies, what it remembers of that, and its showing and hiding.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/commands/KYTNotifier.h"
#include "platform/system/KYTSysPreferenceRepository.h"
#include "platform/wnd/CWinThread.h"
#include "wexlorn/application/SplashScreen.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"

using namespace wexlorn;

namespace {

using SavedPair = std::array<short, 2>;

constexpr const char* kPositionKey = ".path";
constexpr const char* kSizeKey = ".rect";
constexpr short kNotSaved = std::numeric_limits<short>::min();
constexpr int kDefaultCornerInset = 10;
constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE;

KYTSysPreferenceRepository* Repository() {
  return l_KYTInteractiveApplication::DialogBoxW;
}

SavedPair ReadPair(const KYTString& key) {
  SavedPair pair = {kNotSaved, kNotSaved};
  if (Repository()) Repository()->ReadPreference(key, pair.data(), pair.size());
  return pair;
}

void WritePair(const KYTString& key, int first, int second) {
  const SavedPair pair = {static_cast<short>(first), static_cast<short>(second)};
  if (Repository()) Repository()->WritePreference(key, pair.data(), pair.size());
}

/// Lets the children of a visible window move without a repaint for each, and has them all repainted at the end.
class RedrawPause {
 public:
  explicit RedrawPause(HWND window) : _window(IsWindowVisible(window) ? window : nullptr) {
    if (_window) SendMessageW(_window, WM_SETREDRAW, FALSE, 0);
  }
  ~RedrawPause() {
    if (!_window) return;
    SendMessageW(_window, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  HWND _window;
};

/// A stored position is whatever the host passed, and a window takes coordinates of 16 bits.
CPoint WindowCoordinates(int x, int y) {
  constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
  return CPoint(std::clamp(x, -kLargest, kLargest), std::clamp(y, -kLargest, kLargest));
}

/// The corner of a window whose client area starts at `origin`.
CPoint CornerFor(const CWnd& window, CPoint origin) {
  return WindowCoordinates(origin.x, origin.y) - (window.ClientToScreen(CPoint()) - window.GetWindowRect().TopLeft());
}

/// The rectangle in whose corner a dialog box without a position goes.
std::optional<CRect> DefaultArea(const l_KYTDlgWindow* document) {
  if (!document || !document->GetHwnd()) return std::nullopt;
  if (document->HasStyle(KYTDlgWndFrameMDI) && document->IsAKindOf(l_KYTDialog::Kind::Document)) {
    const HWND client = static_cast<const l_KYTDlgDocument*>(document)->GetMDIClientHwnd();
    CRect rect;
    if (client && GetWindowRect(client, &rect)) return rect;
  }
  if (!IsFrameProjectModeActive()) return std::nullopt;
  return document->GetCWnd()->GetParentOwner()->GetWindowRect();
}

}  // namespace

void l_KYTDlgDialog::SetRectDimensions(int x, int y, int height, int width, bool immediate, bool flag) {
  _geometrySet = true;
  if (!IsMDIChild()) {
    width = std::max<int>(width, GetMinSize().cx);
    height = std::max<int>(height, GetMinSize().cy);
  }
  l_KYTDlgWindow::SetRectDimensions(x, y, height, width, immediate, flag);
}

void l_KYTDlgDialog::SetRectDimensions(const DRECT& rect, bool immediate, bool) {
  SetRectDimensions(rect.x, rect.y, rect.dy, rect.dx, immediate, false);
}

void l_KYTDlgDialog::SetRectPosition(int x, int y, bool immediate, bool flag) {
  _geometrySet = true;
  l_KYTDlgWindow::SetRectPosition(x, y, immediate, flag);
}

void l_KYTDlgDialog::SetRectPosition(const DPOS& position, bool immediate, bool) {
  SetRectPosition(position.x, position.y, immediate, false);
}

void l_KYTDlgDialog::GetWidgetRect(const l_KYTDialog* widget, BRect& rect) {
  rect = widget && widget->GetHwnd() ? widget->GetCWnd()->GetWindowRect() : BRect();
}

void l_KYTDlgDialog::OnMove(int x, int y) {
  // A minimized window reports the place and the size of its icon.
  const bool waitsForItsPlace = _placementPending && (_geometrySet || IsMDIChild());
  if (!waitsForItsPlace && !IsMinimized()) {
    SetRectX(x);
    SetRectY(y);
    if (IsPopup() && !_placementPending) WritePair(GetName() + kPositionKey, x, y);
  }
  Advise<KYTDlgWindMoveNotification>();
}

void l_KYTDlgDialog::OnSize(int width, int height) {
  _sizeToUpdate = false;
  // A child that the user does not work in catches up when it is activated, or when the main window asks.
  const l_KYTDlgDocument* document = GetDocumentWindow();
  const HWND client = document ? document->GetMDIClientHwnd() : nullptr;
  const auto active = client ? reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
  if (IsMDIChild() && !l_KYTInteractiveApplication::IsTabbedMDI() && active != GetHwnd()) {
    _sizeToUpdate = true;
    return;
  }
  resize(width, height);
}

void l_KYTDlgDialog::resize(int width, int height) {
  if (_resizing) return;
  if (!IsBuilt()) return SetUpdateStateFlag(Change::Size);
  const Hold hold(this);
  const ScopedValue resizing(_resizing, true);
  if (!IsMinimized()) {
    SetRectWidth(width);
    SetRectHeight(height);
    const ButtonBar bar = getButtonbarSize();
    {
      const RedrawPause pause(GetLayoutManager()->isRelative() ? GetHwnd() : nullptr);
      LayOutContent(GetClientSize(), bar);
    }
    positionButtons(GetClientSize(), bar);
    if (!_placementPending && HasStyle(KYTDlgWndSavePreferences)) WritePair(GetName() + kSizeKey, width, height);
    if (!_placementPending && HasStyle(KYTDlgWndNoResize) && !GetFullScreen()) KeepOnScreen();
  }
  Advise<KYTDlgWindSizeNotification>();
}

void l_KYTDlgDialog::KeepOnScreen() {
  const CWnd* window = GetPopup();
  if (!window) return;
  const bool placed = DPOS{_rect.x, _rect.y} != kUnplaced;
  MoveWindowTo(placed ? CornerFor(*window, CPoint(_rect.x, _rect.y)) : window->GetWindowRect().TopLeft(), true);
}

void l_KYTDlgDialog::MoveWindowTo(CPoint corner, bool keepVisible) {
  const CRect present = GetCWnd()->GetWindowRect();
  CRect rect(corner, present.Size());
  if (keepVisible) MakeRectVisible(CRect(rect), rect, false, false);
  if (IsPopup() && rect == present) return;
  GetCWnd()->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void l_KYTDlgDialog::ApplyMove() {
  const CPoint position = WindowCoordinates(_rect.x, _rect.y);
  if (CPoint pointer; IsPopup() && HasStyle(KYTDlgWndPointerLocation) && GetCursorPos(&pointer)) {
    return MoveWindowTo(pointer, true);
  }
  MoveWindowTo(IsEmbedded() ? position : CornerFor(*GetCWnd(), position), false);
}

void l_KYTDlgDialog::ShowOrHide(bool asked, bool childrenBuilt) {
  if (IsShown() && (_placementPending || childrenBuilt || HasStyle(KYTDlgWndTopRight))) Place();
  if (!IsBuilt()) return;

  if (HasStyle(KYTDlgWndModal)) {
    // One that is up already must not take the input back from a later one.
    if (!IsShown() || !IsManagingModality()) ModalManagement(IsShown());
  } else if (IsShown()) {
    ShowTab(true);
    ShowModeless(asked && (IsMDIChild() || !HasStyle(kNoActivationStyle)));
  } else if (GetCWnd()->GetStyle() & WS_VISIBLE) {
    if (IsDialogFocused()) setFocusOnViewer();
    ShowTab(false);
    GetCWnd()->ShowWindow(SW_HIDE);
  }
  // The splash screen would stand in front of the first window that the user is to work in.
  if (IsShown() && DestroySplashScreenWindow()) SetForegroundWindow(GetHwnd());
}

// A box that is up already is only raised, and what changed in it paints itself; one that comes on the screen, and an
// MDI child at every show, is painted whole.
void l_KYTDlgDialog::ShowModeless(bool activate) {
  const bool paintedWhole = IsMDIChild() || !GetCWnd()->IsWindowVisible();
  const UINT flags = kInPlace | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE) | (IsPopup() ? 0 : SWP_NOZORDER) |
                     (paintedWhole ? SWP_NOREDRAW : 0);
  GetCWnd()->SetWindowPos(_topMost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, flags);
  if (paintedWhole) InvalidateShownWhole();
}

// Wine erases and frames every control of a clipping window while it shows it, each in a context of its own, which
// costs a dialog box of many controls more than their painting. So the show redraws nothing: the box is invalidated
// whole, erased at once, and each control is erased in its own paint, as Windows does. The controls that moved while
// the box was hidden are painted once, at their places.
void l_KYTDlgDialog::InvalidateShownWhole() {
  const HWND window = GetHwnd();
  if (!window) return;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  RedrawWindow(window, nullptr, nullptr, RDW_ERASENOW | RDW_NOCHILDREN);
}

void l_KYTDlgDialog::Place() {
  const bool restored = !IsMinimized() && !IsMaximized() && !GetFullScreen();
  // Every form gets its saved size back, and only a popup is placed. The size comes first, since it decides whether
  // the window fits at its place.
  if (_placementPending && restored && GetHwnd()) readForKYTDlgWndSavePreferences();
  if (IsPopup() && restored) {
    if (HasStyle(KYTDlgWndTopRight)) {
      PlaceTopRight();
    } else if (const std::optional<Corner> corner = ChooseCorner()) {
      MoveWindowTo(corner->place, !corner->isAsked || !MayLieOffScreen());
    }
    const CPoint origin = GetCWnd()->ClientToScreen(CPoint());
    SetRectX(origin.x);
    SetRectY(origin.y);
  }
  _placementPending = false;
}

void l_KYTDlgDialog::PlaceTopRight() {
  const l_KYTDlgWindow* frame = GetMainWindow();
  if (!frame || frame == this || !frame->GetHwnd()) return;
  const CWnd& window = *frame->GetCWnd()->GetParentOwner();
  const CRect area = window.ClientToScreen(window.GetClientRect());
  MoveWindowTo(CPoint(area.right - GetCWnd()->GetWindowRect().Width(), area.top), true);
}

std::optional<l_KYTDlgDialog::Corner> l_KYTDlgDialog::ChooseCorner() const {
  if (HasStyle(KYTDlgWndPointerLocation)) return std::nullopt;
  if (!_positionFlag || !Repository()) return Corner{CornerFor(*GetCWnd(), CPoint(_rect.x, _rect.y)), true};
  const auto [x, y] = ReadPair(GetName() + kPositionKey);
  if (x != kNotSaved || y != kNotSaved) return Corner{CornerFor(*GetCWnd(), CPoint(x, y)), true};

  const std::optional<CRect> area = DefaultArea(GetDocumentWindow());
  if (!area) return std::nullopt;
  const CSize inset(kDefaultCornerInset, kDefaultCornerInset);
  return Corner{area->BottomRight() - GetCWnd()->GetWindowRect().Size() - inset, false};
}

bool l_KYTDlgDialog::MayLieOffScreen() const {
  if (GetName().View().starts_with("DialogPage_")) return true;
  // A bare editor, which its host lays over the text that is being edited.
  return HasStyle(KYTDlgWndNoDecoration) && HasStyle(KYTDlgWndNoButton) && GetChildren().size() == 1 &&
         GetChildren().front()->IsAKindOf(Kind::Editor);
}

void l_KYTDlgDialog::readForKYTDlgWndSavePreferences() {
  if (!HasStyle(KYTDlgWndSavePreferences) || !_sizeFlag) return;
  const auto [width, height] = ReadPair(GetName() + kSizeKey);
  if (width == kNotSaved || height == kNotSaved || CSize(width, height) == GetClientSize()) return;
  SetRectWidth(width);
  SetRectHeight(height);
  ComputeSize(false);
}

int l_KYTDlgDialog::DisplayBlocked() {
  const BlockingDisplay display(*this);
  const bool wasBlocked = IsDisplayBlocked();
  SetDisplayBlocked(true);
  l_KYTDlgWindow::SetVisibility(KYTDlgShow);
  IsBuilt() ? update(0) : BuildWindow();
  if (GetApplication()) GetApplication()->UpdateDisplay();

  const bool isRecorded = GetAPIObject() && (GetAPIObject()->IsCapture() || GetAPIObject()->IsReplay());
  _response = isRecorded ? Response::OK : Response::None;
  WaitForResponse();

  if (GetApplication()) GetApplication()->SetBusyCursor();
  SetDisplayBlocked(wasBlocked);
  const bool accepted = std::exchange(_response, Response::None) == Response::OK;
  SetVisibility(KYTDlgHide);
  return accepted;
}

void l_KYTDlgDialog::WaitForResponse() {
  const auto isWaiting = [this] { return _response == Response::None && !GetKeepQuiet() && GetHwnd(); };
  CWinThread* thread = AfxGetThread();
  LONG idleCount = 0;
  while (isWaiting()) {
    if (MSG next; PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE)) {
      // That one is for the outer loop.
      if (next.message == WM_QUIT) return;
      AfxPumpMessage();
      idleCount = 0;
    } else if (!thread || !thread->OnIdle(idleCount++)) {
      if (KYTNotifier::KYTAppInt) KYTNotifier::KYTAppInt->ExecWorkProcCB();
      if (isWaiting()) MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      idleCount = 0;
    }
  }
}
