/*
 * Keeps the widget's place and size in _rect and passes changes on to the native window and the
 * father. The setters store the values, mark what changed and, when asked for an immediate effect
 * on a built widget, call UpdateOnly at once. Most getters answer from _rect without asking the
 * native window, while GetScreenPosition prefers the real window if there is one.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"

using namespace wexlorn;

namespace {

// Window messages carry coordinates in 16 bits.
constexpr int kMinCoordinate = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxCoordinate = std::numeric_limits<std::int16_t>::max();

constexpr int kSmallestExtent = 3;
constexpr int kSplitterReserve = 50;  ///< What a splitter keeps for its sash and a glimpse of each pane.
constexpr int kUnscaledPercent = 100;

bool IsCoordinate(int value) {
  return value >= kMinCoordinate && value <= kMaxCoordinate;
}

bool IsExtent(int value) {
  return value >= 1 && value <= kMaxCoordinate;
}

bool FitsOnAxis(int start, int extent) {
  // The sum is taken in 64 bits so that it cannot overflow. A start of 32000 with an extent of 800
  // ends at 32800, beyond 32767, and is refused.
  return extent >= 1 && start >= kMinCoordinate && std::int64_t{start} + extent <= kMaxCoordinate;
}

/// This dialog box, of the viewer's tooltips, always waits for the deferred update.
bool MovesAtOnce(const l_KYTDialog& letter) {
  return letter.IsBuilt() && letter.GetName() != "KYTVidFraTooltipExtractedDialog";
}

}  // namespace

// Height comes before width in the parameters. Position and size are judged separately, each as a
// pair: x 10, y 20, height 0, width 300 moves the widget but leaves both extents as they were.
void l_KYTDialog::SetRectDimensions(int x, int y, int height, int width, bool immediate, bool flag) {
  // Among brothers, the initial position may be the real one, and must still reach the window.
  const DPOS stored = {_rect.x, _rect.y};
  const bool neverPlaced = stored == kInitialPosition && _father && _father->_children.Count() > 1;
  const bool moves = IsCoordinate(x) && IsCoordinate(y) && (neverPlaced || DPOS{x, y} != stored);
  // A tab page counts as resized even when its size stays the same.
  const bool resizes =
      IsExtent(width) && IsExtent(height) && (width != _rect.dx || height != _rect.dy || IsAKindOf(Kind::TabPage));

  if (moves) {
    _rect.x = x;
    _rect.y = y;
    _changes |= Change::Position;
  }
  if (resizes) {
    _rect.dx = width;
    _rect.dy = height;
    _changes |= Change::Size;
  }
  if (moves || resizes) _positionFlag = _sizeFlag = flag;

  const Hold hold(this);
  // This comes before the test for no change, so an immediate call updates the window even if the
  // rectangle is the same.
  if (immediate && MovesAtOnce(*this)) UpdateOnly(Change::Position | Change::Size | Change::WindowPlacement);
  if (!moves && !resizes) return;
  if (immediate) RequestChange(Change::Resized);
  if (_father) _father->ChildMoved();
}

void l_KYTDialog::SetRectWidth(int width) {
  // The value is limited but no change is marked, so the window is not told. A width of 40000 is
  // stored as 32767, and negative values down to -32767 are kept.
  _rect.dx = std::clamp(width, -kMaxCoordinate, kMaxCoordinate);
}

void l_KYTDialog::SetRectHeight(int height) {
  _rect.dy = std::clamp(height, -kMaxCoordinate, kMaxCoordinate);
}

void l_KYTDialog::SetRectDimensions(const DRECT& rect, bool immediate, bool flag) {
  SetRectDimensions(rect.x, rect.y, rect.dy, rect.dx, immediate, flag);
}

void l_KYTDialog::GetRectDimensions(DRECT* rect) const {
  if (rect) *rect = _rect;
}

void l_KYTDialog::GetRectDimensions(int* x, int* y, int* height, int* width) const {
  if (x) *x = _rect.x;
  if (y) *y = _rect.y;
  if (height) *height = _rect.dy;
  if (width) *width = _rect.dx;
}

// Without a layout manager the minimum is 3 by 3. Otherwise it is the current size less what the
// layout can give up: a width of 200 that can shrink by 120 gives 80, and a horizontal splitter
// adds 50 to make 130.
void l_KYTDialog::GetMinRectDimensions(int* height, int* width) {
  if (!height || !width) return;
  *height = *width = kSmallestExtent;
  if (!_layoutManager) return;

  int widthShrink = 0;
  int heightShrink = 0;
  _layoutManager->getMaxShrinkValues(widthShrink, heightShrink);
  *width = _rect.dx - widthShrink;
  *height = _rect.dy - heightShrink;
  if (IsAKindOf(Kind::Splitter)) *(HasStyle(KYTDlgCtrHorizontal) ? width : height) += kSplitterReserve;
}

// Unlike SetRectDimensions, this takes the coordinates without a range check and requests the
// change even if they are the same.
void l_KYTDialog::SetRectPosition(int x, int y, bool immediate, bool flag) {
  _rect.x = x;
  _rect.y = y;
  _positionFlag = flag;
  RequestChange(Change::Position);

  const Hold hold(this);
  if (immediate && MovesAtOnce(*this)) UpdateOnly(Change::Position | Change::WindowPlacement);
  if (_father) _father->ChildMoved();
}

void l_KYTDialog::SetRectPosition(const DPOS& position, bool immediate, bool flag) {
  SetRectPosition(position.x, position.y, immediate, flag);
}

void l_KYTDialog::GetRectPosition(DPOS* position) const {
  if (position) GetRectPosition(&position->x, &position->y);
}

void l_KYTDialog::GetRectPosition(int* x, int* y) const {
  if (!x || !y) return;
  *x = _rect.x;
  *y = _rect.y;
}

void l_KYTDialog::GetAbsolutePosition(int& x, int& y) const {
  x = y = 0;
  if (IsAKindOf(Kind::Window)) GetRectPosition(&x, &y);
}

// Without a native window, stored positions are added up to the first ancestor that has one. At 5
// in a box at 10, inside a window whose client area starts at 100, the result is 115.
void l_KYTDialog::GetScreenPosition(int& x, int& y) const {
  if (GetHwnd()) {
    const CPoint origin = GetCWnd()->ClientToScreen(CPoint());
    x = origin.x;
    y = origin.y;
    return;
  }
  x = y = 0;
  // A window's own position is not relative to its father, so the climb ends there.
  if (_father && !IsAKindOf(Kind::Window)) _father->GetScreenPosition(x, y);
  x += _rect.x;
  y += _rect.y;
}

bool l_KYTDialog::TranslateCoordinates(const DRECT& rect, DPOS& position) const {
  // On failure the caller's position is left untouched.
  if (!FitsOnAxis(rect.x, rect.dx) || !FitsOnAxis(rect.y, rect.dy)) return false;
  position = {rect.x, rect.y};
  return true;
}

int l_KYTDialog::GetDPIScaleValue() const {
  return _father ? _father->GetDPIScaleValue() : kUnscaledPercent;
}

void l_KYTDialog::IncreaseSizeForBorder(const CWnd* window) {
  CRect outer(0, 0, _rect.dx, _rect.dy);
  if (!window || !AdjustWindowRectEx(&outer, window->GetStyle(), FALSE, window->GetExStyle())) return;
  // The call moves the left and top edges below zero, so the differences count and not the right
  // and bottom edges. With 8 pixels on each side, a width of 200 becomes 208 - (-8) = 216.
  _rect.dx = outer.Width();
  _rect.dy = outer.Height();
}
