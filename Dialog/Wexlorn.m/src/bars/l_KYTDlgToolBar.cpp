/*
 * Drives a tool bar from construction to destruction: it turns the requested style into a dock
 * state, builds the native window, keeps the list of laid-out items and moves the bar between dock
 * bars, a floating frame and an icon box. Several requests do not act at once but raise change
 * flags, which update() takes later in a fixed order. The dock state and the dock context have to
 * agree, so SetDockState writes both, and RelayOut then asks the main window to place the bar.
 * Notifications can destroy the bar midway, so methods hold it and test _dockContext again
 * afterwards.
 */
#include "wexlorn/bars/l_KYTDlgToolBar.h"

#include <algorithm>
#include <cmath>

#include "bars/DesktopFrame.h"
#include "platform/system/KYTSettingRepository.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgMfcToolBar.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/introspection/KYTDlgSYPPoint.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

// SetDockState moves the context to another dock bar for these four states, and ReInit restores a
// torn-off docked bar only to one of them.
constexpr unsigned long kSides =
    l_KYTDlgToolBar::kOnTop | l_KYTDlgToolBar::kOnBottom | l_KYTDlgToolBar::kOnLeft | l_KYTDlgToolBar::kOnRight;
/// The dock and icon-box bits that `SetDockState` reads.
constexpr unsigned long kDockStateBits = 0x7E0000;
// Each blink inverts the frame twice with a pause after each, so a full highlight blocks the
// calling thread for about 4 * 2 * 100 = 800 ms.
constexpr int kHighlightBlinks = 4;
constexpr DWORD kHighlightPause = 100;
constexpr int kHighlightFrame = 3;

/// The values that a created tool bar may take as its dock state as they stand.
bool IsSingleState(KYTULONG64 state) {
  using Bar = l_KYTDlgToolBar;
  // The whole value is compared, not single bits, so a mix such as kOnTop | kFloating is refused.
  // kFloating alone is refused too, because the constructor handles it in a branch of its own.
  switch (state) {
    case Bar::kOnTop:
    case Bar::kOnBottom:
    case Bar::kOnLeft:
    case Bar::kOnRight:
    case Bar::kInIconBox:
    case Bar::kTaskBar:
    case Bar::kVindrelBar:
    case Bar::kActionBar: return true;
    default: return false;
  }
}

// Returns a reference so that callers can both read and fill the slot. Any other state gets a
// dummy that is set back to null on each call, so the caller reads null there.
l_KYTDlgToolBar*& SpecialBarOf(unsigned long state) {
  static l_KYTDlgToolBar* none = nullptr;
  switch (state) {
    case l_KYTDlgToolBar::kTaskBar: return l_KYTDlgToolBar::sTheTaskBar;
    case l_KYTDlgToolBar::kVindrelBar: return l_KYTDlgToolBar::sTheVindrelBar;
    case l_KYTDlgToolBar::kActionBar: return l_KYTDlgToolBar::sTheActionBar;
    default: none = nullptr; return none;
  }
}

// Children of other kinds are still built by RebuildItems but stay out of _items, so the layouts
// that walk that list do not place them.
bool IsLaidOutItem(const l_KYTDialog& child) {
  return child.IsAnyOf(Kind::Control, Kind::IconBox, Kind::Box);
}

}  // namespace

l_KYTDlgToolBar* l_KYTDlgToolBar::sTheTaskBar = nullptr;
l_KYTDlgToolBar* l_KYTDlgToolBar::sTheVindrelBar = nullptr;
l_KYTDlgToolBar* l_KYTDlgToolBar::sTheActionBar = nullptr;
// The value -1 means not computed yet; the first tool bar constructed fills it in, and BoxOf
// relies on it from then on.
int l_KYTDlgToolBar::sSeparatorWidth = -1;
int l_KYTDlgToolBar::sSeparatorThickness = -1;
// While this is not zero, CleanSettings returns without touching the stored settings.
short l_KYTDlgToolBar::sToolBarsLocked = 0;

bool l_KYTDlgToolBar::IsBottomMode() {
  return l_KYTDlgDocument::IsToolBarsBottomMode();
}

l_KYTDlgToolBar::l_KYTDlgToolBar(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgBar(father, name, object, style, Kind::ToolBar) {
  if (sSeparatorWidth == -1) {
    if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
      const double scale = l_KYTInteractiveApplication::GetDPIScaleRatio();
      // Rounding up keeps a fractional scale from thinning the separators: a scale of 1.25 gives a
      // width of 10 and a thickness of ceil(2.5) = 3.
      sSeparatorWidth = static_cast<int>(std::ceil(scale * 8));
      sSeparatorThickness = static_cast<int>(std::ceil(scale * 2));
    } else {
      sSeparatorWidth = RefreshedLook() ? 12 : 8;
    }
  }
  // The initial style is what the application asked for, before the main window's mode remaps it.
  _initialStyle = style & kInitialStyleBits;
  // A Vindrel bar makes its main window one-eyed, before the mode below is read.
  if ((_initialStyle & kVindrelBar) != 0) {
    if (l_KYTDlgDocument* document = GetDocumentWindow()) document->SetOneEyedMDI(true);
  }

  // The row is the one that the request asks for, as ReInit gives it back after the settings were cleaned: a bar
  // asked for the bottom that classic mode puts on top still lies in the first row. In bottom mode a bar asked to
  // float floats, its style alone taking the bottom for when it docks.
  KYTULONG64 bits = _initialStyle;
  // The style and the state part ways in one case: a bar asked to float in bottom mode gets
  // kOnBottom added to its style, while stateBits stays plain kFloating.
  KYTULONG64 stateBits = bits;
  _rowNumber = 0;
  // In classic mode a request for the top gives row 1, and a request for the bottom becomes kOnTop
  // with row 0. A request without any bits keeps an empty style here and ends up with the state
  // kOnTop further down.
  if (!IsBottomMode()) {
    if (bits & kOnTop) _rowNumber = 1;
    if (bits & kOnBottom) bits = (bits & ~KYTULONG64{kOnBottom}) | kOnTop;
    stateBits = bits;
  } else if (bits & (kOnTop | kOnLeft | kOnRight)) {
    if (bits & kOnTop) _rowNumber = 1;
    // All three sides collapse to the bottom, so kOnLeft gives kOnBottom in row 0 and kOnTop gives
    // kOnBottom in row 1.
    stateBits = bits = (bits & ~KYTULONG64{kOnTop | kOnLeft | kOnRight}) | kOnBottom;
  } else if (bits & kOnBottom) {
    _rowNumber = 1;
  } else if (bits & kFloating) {
    bits |= kOnBottom;
  } else if (bits == 0) {
    stateBits = bits = kOnBottom;
  }
  l_KYTDialog::SetStyle(bits);
  _dockMode = (style & kNotDockableStyle) ? 0 : 1;
  // Values that are neither a single state nor plain floating, such as zero or a mix of bits, fall
  // back to the top.
  if (IsSingleState(stateBits)) {
    _dockState = static_cast<unsigned long>(stateBits);
  } else if (stateBits == kFloating || stateBits == kNotDockableStyle) {
    _dockState = kFloating;
  } else {
    _dockState = kOnTop;
  }

  _dockableFrame = static_cast<unsigned>(style & kDockableFrameStyle);
  _document = GetDocumentWindow();
  _dockContext = std::make_unique<l_KYTDlgDockContext>(this);
  if (_document) _document->addToolBar(this);
  // The first bar of a special kind takes the slot and later ones do not replace it; Build then
  // refuses those. The mask is tested so that an ordinary bar is not stored in the dummy slot.
  if (l_KYTDlgToolBar*& special = SpecialBarOf(_dockState); (_dockState & kSpecialBars) && !special) special = this;
}

// A slot is cleared only if it points to this bar, so destroying a second task bar leaves the
// registered one in place. After Destroy the document is already null, and the bar is not removed
// from it again.
l_KYTDlgToolBar::~l_KYTDlgToolBar() {
  for (const unsigned long state : {kTaskBar, kVindrelBar, kActionBar}) {
    if (SpecialBarOf(state) == this) SpecialBarOf(state) = nullptr;
  }
  if (_document) _document->removeToolBar(this);
  _document = nullptr;
}

// A box that holds an icon box may move to another window, and its palette with it.
void l_KYTDlgToolBar::AncestorsChanged() {
  // The bar changes lists only when the main window really differs, which keeps it from being
  // added twice to the same one. _document is updated before the base call, so whatever that call
  // triggers finds the new window.
  if (l_KYTDlgDocument* document = GetDocumentWindow(); document != _document) {
    if (_document) _document->removeToolBar(this);
    _document = document;
    if (_document) _document->addToolBar(this);
  }
  l_KYTDlgBar::AncestorsChanged();
}

l_KYTDlgMfcToolBar* l_KYTDlgToolBar::GetToolBarWindow() const {
  return static_cast<l_KYTDlgMfcToolBar*>(GetCWnd());
}

// The bar does not place itself: it tells the main window that something changed, and without a
// main window the request is dropped.
void l_KYTDlgToolBar::RelayOut() const {
  if (_document) _document->ToolBarChanged();
}

// The native window

void l_KYTDlgToolBar::Build() {
  if (!IsBuilt() && GetParent() && !GetHwnd()) {
    // Only the registered special bar of its kind is built, and a hidden bar waits until it is shown.
    if ((_dockState & kSpecialBars) && SpecialBarOf(_dockState) != this) return;
    // SetVisibility flags the father when such a bar is shown later, so that its creation gets
    // another chance.
    if (GetVisibility() == KYTDlgHide) return;
    if (!BeginBuild()) return;
    auto& window = MakeWindow<l_KYTDlgMfcToolBar>(this);
    CWnd* parent = GetParent()->GetCWnd();
    if (!window.Create(GetName().c_str(), parent, GetID())) return;
    if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(window.GetSafeHwnd(), true);
    MakeDropTarget();
    // A floating bar starts out horizontal, like one at the top or bottom.
    _horizontal = (_dockState & (kOnTop | kOnBottom | kFloating)) ? 1 : 0;
  }
  // Runs for a bar that was already built as well, so calling Build again still applies pending
  // changes.
  update(0);
  // Floating comes last because the frame takes over a window that must exist and have its items.
  // A hidden bar is not floated.
  if (_dockState == kFloating && IsShown() && _document && _dockContext) {
    _document->FloatControlBar(this, _dockContext->GetFloatingPosition(), _dockContext->GetFloatingOrientation(), true,
                               true);
  }
}

void l_KYTDlgToolBar::DeleteCWnd() {
  // The base deletes the drop target, then the window.
  l_KYTDlgBar::DeleteCWnd();
}

void l_KYTDlgToolBar::removeChild(l_KYTDialog* child) {
  // _items holds plain pointers that the layouts dereference, so the entry goes before the base
  // lets go of the child.
  _items -= child;
  l_KYTDlgBar::removeChild(child);
}

bool l_KYTDlgToolBar::LiesInFatherAt(CPoint screenPoint) const {
  // A floating bar lies in its floating frame, outside its father's windows.
  if (_dockState == kFloating) return false;
  return l_KYTDlgBar::LiesInFatherAt(screenPoint);
}

// The update

int l_KYTDlgToolBar::RebuildItems(bool buildThem) {
  // The list is refilled in the order of the children, hidden ones included. When building, shown
  // children past the limit are still counted though neither built nor listed: a docked bar with
  // 63 shown items returns 63, which tells update() that it overflows.
  _items.empty();
  int shown = 0;
  const bool limited = _dockState != kFloating && _dockState != kInIconBox;
  ForEachChild([&](l_KYTDialog& child) {
    if (buildThem && shown >= kMostDockedItems && limited) {
      // A docked bar keeps only the first sixty shown items.
      if (child.GetCWnd() && child.GetCWnd()->GetSafeHwnd()) child.GetCWnd()->ShowWindow(SW_HIDE);
      if (child.IsShown()) ++shown;
      return;
    }
    if (!buildThem && shown >= kMostDockedItems && _dockState != kFloating) return;
    if (buildThem) {
      // Building runs the item's creation callbacks, which may delete it or move it away.
      const Hold hold(&child);
      child.Build();
      if (child.IsDestroyed() || child.GetParent() != this) return;
    }
    if (IsLaidOutItem(child)) _items.insertTail(&child);
    // Counted after the build, because the creation callbacks may have shown or hidden the item.
    if (child.IsShown()) ++shown;
  });
  return shown;
}

void l_KYTDlgToolBar::FloatThroughContext() {
  // ToggleDocking flips the current state, so a bar that already floats has to be left alone or it
  // would dock.
  if (!_dockContext || _dockContext->IsFloating()) return;
  const Hold hold(this);
  _dockContext->ToggleDocking();
  if (_dockContext) _dockContext->SetFloating(true);
}

void l_KYTDlgToolBar::update(std::uint64_t forced) {
  if (!IsBuilt() || !GetHwnd()) return;
  const Hold hold(this);
  const WatcherUpdateScope scope(*this);
  if (TakeChange(Change::Title)) {
    if (_dockBar && _dockBar->IsFloating() && _dockBar->GetFloatingFrame() &&
        _dockBar->GetFloatingFrame()->GetSafeHwnd()) {
      _dockBar->GetFloatingFrame()->SetWindowText(GetTitle().c_str());
    }
  }
  // The order matters: new children raise Size, which the next step takes, so the new items lead
  // to one layout request in this same pass.
  if (TakeChange(Change::Children, forced)) {
    const int shown = RebuildItems(true);
    _reshowItems = 1;
    // A bar with more than sixty shown items is floated instead of being cut, with sixty columns
    // for its grid. The bar named VIEW and bars in an icon box are exempt.
    if (GetName() != "VIEW" && shown > kMostDockedItems && !HasStyle(kInIconBox)) {
      _iconsPerRow = kMostDockedItems;
      FloatThroughContext();
    }
    SetUpdateStateFlag(Change::Size);
    StealFocus();
  }
  if (TakeChange(Change::Size)) RelayOut();
  // The flag is checked here rather than taken, leaving it for the base update below. The floating
  // frame is shown without activation, and only while the main window is shown and does not hide
  // its tool bars.
  if (CheckUpdateStateFlag(Change::Visibility) && _dockBar && _dockBar->IsFloating() && _dockBar->GetFloatingFrame()) {
    CWnd* frame = _dockBar->GetFloatingFrame();
    if (_document && !_document->GetHideToolBars() && _document->IsShown() && frame->GetSafeHwnd())
      frame->ShowWindow(IsShown() ? SW_SHOWNA : SW_HIDE);
    RelayOut();
  }
  if (TakeChange(Change::ToggleDocking) && _dockContext) _dockContext->ToggleDocking();
  // This is the last step of ForceVisibility: once the countdown is at zero, a bar that still has
  // too little room in its dock bar is floated so that the user can see it.
  if (TakeChange(Change::Recheck) && _recheckCount == 0 && !IsActuallyVisible() && _dockContext &&
      !_dockContext->IsFloating()) {
    FloatThroughContext();
    for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
      if (item->IsShown() && item->GetCWnd() && item->GetCWnd()->GetSafeHwnd()) item->GetCWnd()->ShowWindow(SW_SHOWNA);
    }
  }
  l_KYTDlgBar::update(forced);
  // The countdown gives the main window time to lay the bar out before it is judged. From 2, the
  // first update leaves 1, the second leaves 0, and the third makes the check above; each of the
  // first two raises the flag again and registers another update.
  if (_recheckCount != 0) {
    const unsigned char before = _recheckCount--;
    SetUpdateStateFlag(Change::Recheck);
    if (before != 1 && GetApplication()) GetApplication()->SetGlobalUpdateToStop();
    registerDifferUpdate();
  }
}

// Docking

unsigned long l_KYTDlgToolBar::SetDockState(unsigned long state) {
  const unsigned long previous = _dockState;
  const bool bottomMode = IsBottomMode();
  unsigned long wanted = state & kDockStateBits;
  switch (wanted) {
    case kOnTop:
    case kOnLeft:
    case kOnRight:
    case kFloating:
    case kInIconBox:
    case kOnBottom: break;
    default: wanted = bottomMode ? kOnBottom : kOnTop;
  }
  if (bottomMode) {
    if (wanted & (kOnTop | kOnLeft | kOnRight)) wanted = kOnBottom;
    // In bottom mode a bar floats only if _userFloated is set; any other request to float puts it
    // at the bottom.
    if (wanted == kFloating && !_userFloated) wanted = kOnBottom;
  }
  if (wanted == _dockState) return _dockState;
  _dockState = wanted;
  // The limit on items depends on the state, so a long bar rebuilds its list with the new state
  // already stored. With 63 shown items it lists 60 when docked and all 63 once it floats.
  if (_items.getCount() >= kMostDockedItems) {
    SetUpdateStateFlag(Change::Children);
    update(0);
  }

  // The context follows, so that the next update of the main window docks the bar where the state says, and not
  // where the context last saw it; the bar that held it forgets it.
  if (_dockContext && (wanted & (kSides | kFloating))) {
    const int id = l_KYTDlgDockContext::DockBarIdOf(wanted);
    const bool floating = wanted == kFloating;
    // A bar that goes floating keeps its dock bar id, so the context still knows where it was
    // docked.
    if (!floating && id != _dockContext->GetDockBarId()) {
      if (_dockBar && !_dockBar->IsFloating()) {
        _dockBar->RemoveRef(this, true);
        _dockBar = nullptr;
      } else if (_document && _dockContext->GetDockBarId() != 0) {
        _document->GetControlBar(_dockContext->GetDockBarId())->RemoveRef(this, true);
      }
      _dockContext->SetDockBarId(id);
      // Both rectangles are cleared together with the id, because a place remembered in the old
      // dock bar means nothing in the new one.
      _dockContext->SetDockedRect(CRect());
      _dockContext->SetRowReference(CRect());
    }
    _dockContext->SetFloating(floating);
    _dockContext->SetChanged(true);
  }

  const Hold hold(this);
  Advise<KYTDlgWindDockNotification>();
  if (IsDestroyed()) return previous;
  if (IsBuilt()) {
    // A floating bar keeps the orientation that it had, since floating does not dictate one.
    if (wanted != kFloating) _horizontal = (wanted & (kOnTop | kOnBottom)) ? 1 : 0;
    RelayOut();
  }
  return previous;
}

void l_KYTDlgToolBar::Dock(bool dock) {
  if (!_dockContext) return;
  if (dock && _dockMode == 0) return;
  // The dock notification may destroy the bar, and its context with it.
  const Hold hold(this);
  const bool floats = !dock || !GetDockMode();
  // ToggleDocking is called only when the state has to change; SetFloating then records the
  // result, if the context is still there.
  if (_dockContext->IsFloating() != floats) _dockContext->ToggleDocking();
  if (_dockContext) _dockContext->SetFloating(floats);
}

// True as well for a bar that is not dockable but has more items than fit in one of its rows, for
// example 6 items with 4 icons per row.
bool l_KYTDlgToolBar::GetDockMode() const {
  return _dockMode != 0 || (_iconsPerRow != 0 && _iconsPerRow < _items.getCount());
}

void l_KYTDlgToolBar::SetNumIconPerRow(int count) {
  // Zero or a negative count keeps the number set before, and the bar still floats if that number
  // is positive. A count of 1 floats the bar too, but the grid needs at least 2.
  if (count > 0) _iconsPerRow = count;
  if (_iconsPerRow > 0) FloatThroughContext();
}

void l_KYTDlgToolBar::SetFloatingPosition(int x, int y) {
  if (_dockContext) _dockContext->SetFloatingPosition(CPoint(x, y));
}

void l_KYTDlgToolBar::GetFloatingPosition(int& x, int& y) const {
  // Once Destroy has dropped the context, the position reads as the origin.
  const CPoint position = _dockContext ? _dockContext->GetFloatingPosition() : CPoint();
  x = position.x;
  y = position.y;
}

KYTDlgSYPPoint* l_KYTDlgToolBar::GetSYPFloatingPosition() const {
  int x = 0;
  int y = 0;
  GetFloatingPosition(x, y);
  // Each call allocates a new point and keeps no pointer to it here.
  return new KYTDlgSYPPoint(DPOS{x, y});
}

void l_KYTDlgToolBar::SetSYPFloatingPosition(KYTDlgSYPPoint* point) {
  if (!point) return;
  const DPOS position = point->Export();
  SetFloatingPosition(position.x, position.y);
}

void l_KYTDlgToolBar::ForceVisibility() {
  if (AdvancedToolBarPositioning() && ToolBarViewEnhancement()) {
    // IsShown has to be read before SetVisibility below changes it. A bar that was already shown
    // is checked at its next update, a hidden one after two more.
    _recheckCount = IsShown() ? 0 : 2;
    if (GetApplication()) GetApplication()->SetGlobalUpdateToStop();
    SetUpdateStateFlag(Change::Recheck);
  }
  SetVisibility(KYTDlgShow);
}

// With both settings on, a docked bar counts as visible only if more than 10 pixels of it lie
// inside its dock bar along the row: an overlap 8 pixels wide at the top is not enough. A missing
// window or dock bar leaves the overlap empty, so a docked bar is then not visible. Floating bars
// and bars in an icon box pass without this test.
bool l_KYTDlgToolBar::IsActuallyVisible() const {
  if (GetVisibility() != KYTDlgShow) return false;
  if (!AdvancedToolBarPositioning() || !ToolBarViewEnhancement()) return true;
  const CWnd* window = GetCWnd();
  CRect common;
  if (window && window->GetSafeHwnd() && _dockBar && _dockBar->GetSafeHwnd())
    common = window->GetWindowRect() & _dockBar->GetWindowRect();
  if (_dockState == kOnTop || _dockState == kOnBottom) return common.Width() > 10;
  if (_dockState == kOnLeft || _dockState == kOnRight) return common.Height() > 10;
  return true;
}

void l_KYTDlgToolBar::SetVisibility(unsigned long visibility) {
  const Hold hold(this);
  if (visibility == KYTDlgHide && _dockContext) {
    // The settings are saved before the base hides the bar, so they describe it as it was while
    // shown.
    _dockContext->SaveSettings();
    l_KYTDlgBar::SetVisibility(visibility);
    RelayOut();
    return;
  }
  l_KYTDlgBar::SetVisibility(visibility);
  // A bar that was hidden when its father was built has no window yet, so the father is told to go
  // through its children again.
  if (visibility == KYTDlgShow && !IsBuilt() && GetParent() && GetParent()->IsBuilt()) {
    GetParent()->SetUpdateStateFlag(Change::Children);
    registerDifferUpdate();
  }
  RelayOut();
}

void l_KYTDlgToolBar::ReInit() {
  if (HasStyle(kVindrelBar) || !_dockContext) return;
  // The bar leaves its present dock bar first, because InitFromSettings below may change the id by
  // which that dock bar is found.
  if (_dockBar && !_dockBar->IsFloating()) {
    _dockBar->RemoveRef(this, true);
    _dockBar = nullptr;
  } else if (_document) {
    _document->GetControlBar(_dockContext->GetDockBarId())->RemoveRef(this, true);
  }
  // Gives the same row as the constructor: a bar asked for the bottom gets row 0 in classic mode
  // and row 1 in bottom mode.
  if (!IsBottomMode()) {
    _rowNumber = (_initialStyle & kOnTop) ? 1 : 0;
  } else {
    _rowNumber = (_initialStyle & (kOnTop | kOnBottom)) ? 1 : 0;
  }
  _dockContext->InitFromSettings();
  if (!HasStyle(kInIconBox)) return;
  const l_KYTDialog* father = GetParent();
  // A bar torn off its icon box goes back to where the settings put it, floating or on a side;
  // otherwise it returns into the box and is shown there.
  if (father && father->IsAKindOf(Kind::IconBox) && !father->HasStyle(kDockableFrameStyle) &&
      _dockContext->IsTornOff()) {
    if (_dockContext->IsFloating()) {
      SetDockState(kFloating);
    } else if (const unsigned long state = l_KYTDlgDockContext::DockStateOf(_dockContext->GetDockBarId());
               state & kSides) {
      SetDockState(state);
    }
  } else {
    SetDockState(kInIconBox);
    SetVisibility(KYTDlgShow);
  }
}

void l_KYTDlgToolBar::CleanSettings() {
  KYTSettingRepository* repository = l_KYTInteractiveApplication::DialogPosition;
  if (sToolBarsLocked || !repository || !_dockContext) return;
  KYTString key;
  _dockContext->MakeSettingsName(key);
  // The stored values are reset before ReInit, which reads them back into the context.
  repository->ResetToAdminValues(key, 1);
  ReInit();
  RelayOut();
}

void l_KYTDlgToolBar::close() {
  const Hold hold(this);
  // A bar that came from an icon box returns to it without a close notification. The torn-off mark
  // is cleared before saving, so the settings also remember the bar as lying in its box.
  if (GetParent() && GetParent()->IsAKindOf(Kind::IconBox) && _dockContext) {
    _dockContext->SetTornOff(false);
    _dockContext->SaveSettings();
    SetDockState(kInIconBox);
    return;
  }
  // Nothing is hidden here: the close is only announced, and what follows is up to the listeners.
  Advise<KYTDlgWindCloseNotification>();
}

void l_KYTDlgToolBar::StealFocus() {
  l_KYTDialog* editable = GetFirstEditable();
  if (!editable || !editable->IsAKindOf(Kind::Editor) || !editable->GetHwnd()) return;
  auto& thieves = l_KYTDlgEditor::_focusThieves;
  // This runs after each rebuild of the children, so the handle is looked up first to keep it from
  // being listed twice.
  if (std::ranges::find(thieves, editable->GetHwnd()) == thieves.end()) thieves.push_back(editable->GetHwnd());
}

void l_KYTDlgToolBar::DoDedockForY3() {
  // Only flags are raised; the next update toggles the docking and refreshes the floating frame.
  SetUpdateStateFlag(Change::ToggleDocking | Change::Visibility);
  registerDifferUpdate();
}

void l_KYTDlgToolBar::ForceDedockForY3() {
  // The exchange lets the first call through and turns later ones into no-ops for the life of the
  // bar.
  if (std::exchange(_dedockDone, 1) == 0) DoDedockForY3();
}

void l_KYTDlgToolBar::ChildVisibilityModified() {
  SetUpdateStateFlag(Change::Size);
  registerDifferUpdate();
}

void l_KYTDlgToolBar::Highlight() {
  const Hold hold(this);
  const auto shown = [this] {
    const CWnd* window = GetCWnd();
    return _dockContext && _dockBar && window && window->GetSafeHwnd();
  };
  for (int blink = 0; blink < kHighlightBlinks; ++blink) {
    if (!shown()) return;
    CSize size;
    if (IsADockableFrame()) {
      size = _dockContext->GetFloatingSize();
    } else {
      const bool alongRow = (_barAlignment & (l_KYTDlgDockBar::kAlignTop | l_KYTDlgDockBar::kAlignBottom)) != 0;
      // With apply at 0 the layout only measures, so no item moves; the first argument just has to
      // be non-zero to ask for a row.
      size = PositionChildren(alongRow ? 8 : 0, 0, 0);
    }
    // Laying out the items may reach the host, which may end the bar, or its main window, meanwhile.
    if (!shown()) return;
    CRect rect(GetCWnd()->GetWindowRect().TopLeft(), size);
    // Clipping to the dock bar keeps the frame off the part of a long bar that is cut away.
    if (_dockBar->GetSafeHwnd()) rect = rect & _dockBar->GetWindowRect();
    InvertOnDesktop(rect, kHighlightFrame);
    Sleep(kHighlightPause);
    // Inverting the same rectangle a second time restores the pixels, so rect must not change
    // between the two calls.
    InvertOnDesktop(rect, kHighlightFrame);
    Sleep(kHighlightPause);
  }
}

// Life cycle

void l_KYTDlgToolBar::RequestDelayedDestruction() {
  if (_dockContext) {
    // Settings are saved while the bar still has its place, before the base starts the
    // destruction.
    _dockContext->SaveSettings();
    _dockContext->SetRequestDestructionCalledOnTheToolbar();
  }
  l_KYTDlgBar::RequestDelayedDestruction();
}

void l_KYTDlgToolBar::Destroy(bool deleteIt) {
  const Hold hold(this);
  if (_document) _document->removeToolBar(this);
  // The local copy serves the last RemoveRef below, whatever the base call does to the member.
  l_KYTDlgDocument* document = _document;
  l_KYTDlgBar::Destroy(deleteIt);
  // A floating frame left empty goes too.
  if (_dockBar && _dockBar->IsFloating()) {
    _dockBar->RemoveControlBar(this, true);
  } else if (_dockBar) {
    _dockBar->RemoveRef(this, true);
  }
  // The dock bar named by the context may differ from _dockBar, for instance when the bar floats,
  // so the reference is removed there too.
  if (document && _dockContext) document->GetControlBar(_dockContext->GetDockBarId())->RemoveRef(this, true);
  _dockBar = nullptr;
  _previousDockBar = nullptr;
  // Resetting the context here is why code that runs after a callback tests it again.
  _dockContext.reset();
  // The main window may go before this letter does.
  _document = nullptr;
}

// Geometry

l_KYTDialog* l_KYTDlgToolBar::GetChildFromPosition(const BPoint& point) const {
  for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
    int x = 0;
    int y = 0;
    int height = 0;
    int width = 0;
    item->GetRectDimensions(&x, &y, &height, &width);
    // Both edges count as inside, so on an edge shared by two items the earlier one wins: with
    // items at 0 to 24 and 24 to 48, x = 24 finds the first.
    if (point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height) return item;
  }
  return nullptr;
}

void l_KYTDlgToolBar::SetDimensions(int x, int y, int width, int height) {
  SetToolBarRect(std::max(x, 0), std::max(y, 0), width, height);
}

void l_KYTDlgToolBar::SetToolBarRect(int x, int y, int width, int height) {
  SetRectX(x);
  SetRectY(y);
  SetRectWidth(width);
  SetRectHeight(height);
}

int l_KYTDlgToolBar::UpdateChildrenSize(int minimum) {
  // The first pass finds the widest control and the second gives that width to all of them. A text
  // of 70 with an icon of 16 needs 70 + 8 + 16 = 94, which replaces a minimum of 60.
  int width = minimum;
  for (l_KYTDialog* child : GetChildren()) {
    if (!child->IsAKindOf(Kind::Control)) continue;
    short iconWidth = 0;
    short iconHeight = 0;
    static_cast<l_KYTDlgControl*>(child)->GetIconSize(iconWidth, iconHeight);
    width = std::max<int>(width, SizeOfText(child->GetTitle(), hFont).cx + 8 + iconWidth);
  }
  for (l_KYTDialog* child : GetChildren()) {
    if (!child->IsAKindOf(Kind::Control)) continue;
    child->SetRectDimensions(child->GetRectX(), child->GetRectY(), child->GetRectHeight(), width, true, false);
  }
  return width;
}

void l_KYTDlgToolBar::OnMButtonDown(UINT /*flags*/, CPoint /*point*/) {
  Advise<KYTDlgToolBarMButtonNotification>();
}

// Record and replay

int l_KYTDlgToolBar::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || IsNoSaveState()) return KYTRecord::kNotSaved;
  // Closing is the only notification recorded for a tool bar, and RestoreState accepts the same
  // one.
  if (!IsOneOf<KYTDlgWindCloseNotification>(notification)) return KYTRecord::kNotSaved;
  return SavePayload(*this, stream, 0);
}

int l_KYTDlgToolBar::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || !IsOneOf<KYTDlgWindCloseNotification>(notification)) return KYTRecord::kNotRestored;
  const Hold hold(this);
  int unused = 0;
  // The value read is not used, but reading it moves the stream past what SaveState wrote.
  RestorePayload(*this, stream, unused);
  constexpr int kTraceLabelWidth = 21;
  TraceRestore("KYTDlgToolBar", *this, *notification, kTraceLabelWidth);
  ShowReplayBubble(*this, KYTUnicodeString("Close Window"));
  return AdviseRestored(*this, notification);
}
