/*
 * Shows one content element through a scrolling view and keeps its native window, scroll bars and
 * content position in step. Setters and scroll requests raise change flags, and update works them
 * off in a fixed order: children, size, scroll geometry, content position, where an earlier step
 * may raise the flag of a later one. The two scroll axes hold the shared state: an origin that is
 * zero or negative, the content's length and the length in view. Host callbacks can run in the
 * middle of this and remove the content, so the content pointer is tested again after calls that
 * may trigger them. A content frame with the following style is also resized along with the
 * container.
 */
#include "wexlorn/layout/l_KYTDlgContainer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/layout/l_KYTDlgMfcContainer.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

constexpr int kDefaultSide = 120;
constexpr int kSmallestSide = 30;
/// A stored side of this value follows the content.
constexpr int kContentSide = -1;
/// What a content-sized side adds to the content.
constexpr int kContentMargin = 4;
/// What a following frame leaves free of the container.
constexpr int kFollowMargin = 20;
/// Window messages carry coordinates in 16 bits, and the layout adds them up.
constexpr int kLargestCoordinate = std::numeric_limits<std::int16_t>::max();

// Read at the first layout rather than at load, once the application has chosen its DPI awareness: at load the
// system still answers for an unaware process, which is thinner than the bars the windows get at high DPI.
int BarThickness() {
  // Kept after the first call, so a later change of the system metric is not seen.
  static const int thickness = GetSystemMetrics(SM_CXHSCROLL);
  return thickness;
}

bool IsBarVisible(HWND window, LONG bar) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof(SCROLLBARINFO);
  // The first state entry describes the bar as a whole. A failed query counts as no visible bar.
  return GetScrollBarInfo(window, bar, &info) && !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

int Truncated(float value) {
  // The cast cuts toward zero, so callers add 0.5 to a value that is not negative to round it.
  return static_cast<int>(value);
}

}  // namespace

namespace wexlorn {

// Turns a scroll code into a new origin without storing it; an unknown code gives nullopt. With
// view 100, content 300 and origin -195, a line down is 10 and leads to -205, where only 95 of the
// content would remain, so the result is pulled back to -200.
std::optional<int> ScrollAxis::Scrolled(int code, int position) const {
  const int line = view / 10;
  const auto atEnd = [this](int value) { return value + content < view ? view - content : value; };
  int value = origin;
  switch (code) {
    case SB_LINEUP: value = origin + line >= 1 ? 0 : origin + line; break;
    case SB_LINEDOWN: value = atEnd(origin - line); break;
    case SB_PAGEUP: value = origin + view >= 0 ? 0 : origin + view; break;
    case SB_PAGEDOWN: value = atEnd(origin - view); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The thumb position is a share of kRange: halfway along a content of 300 gives an origin of
      // -150.
      value = -Truncated(static_cast<float>(content) * static_cast<float>(position) / kRange + 0.5F);
      value = atEnd(std::min(value, 0));
      break;
    case SB_TOP: value = 0; break;
    case SB_BOTTOM: value = view - content; break;
    case kRefresh: break;
    default: return std::nullopt;
  }
  // A content smaller than the view would otherwise be pushed off its start.
  return std::min(value, 0);
}

// Brings a proposed origin into the range from view - content to 0. With view 100 and content 300,
// -250 becomes -200. A content shorter than the view ends at 0, because the second min undoes the
// positive difference.
int ScrollAxis::Clamped(int value) const {
  value = std::min(value, 0);
  if (value + content < view) value = view - content;
  return std::min(value, 0);
}

int ScrollAxis::ThumbPosition() const {
  // The origin is not positive, so subtracting it gives a positive share to round. An empty
  // content answers 0 and avoids the division.
  return content > 0 ? Truncated(0.5F - static_cast<float>(origin) * kRange / static_cast<float>(content)) : 0;
}

int ScrollAxis::ThumbPage() const {
  return content > 0 ? Truncated(static_cast<float>(view) * kRange / static_cast<float>(content) + 0.5F) : 0;
}

// A bar takes room from the other axis and can make the second bar necessary. With a view of 100 x
// 100, a content of 110 x 95 and bars of 17, the width calls for a horizontal bar; that leaves 83
// in height, less than 95, so the vertical one is needed too.
ScrollBars NeededBars(CSize view, CSize content, int bar) {
  if (content.cx <= view.cx && content.cy <= view.cy) return {};
  return {.horizontal = content.cx > view.cx || (content.cy > view.cy && content.cx > view.cx - bar),
          .vertical = content.cy > view.cy || (content.cx > view.cx && content.cy > view.cy - bar)};
}

}  // namespace wexlorn

l_KYTDlgContainer::l_KYTDlgContainer(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgBox(father, name, object, style, Kind::Container) {
  ReplaceStyle(kScrollingStyle, kScrollingStyle);
}

l_KYTDlgContainer::~l_KYTDlgContainer() = default;

l_KYTDlgMfcContainer* l_KYTDlgContainer::Container() const {
  return static_cast<l_KYTDlgMfcContainer*>(GetCWnd());
}

void l_KYTDlgContainer::Build() {
  const Hold hold(this);
  if (BeginBuild()) {
    auto& window = MakeWindow<l_KYTDlgMfcContainer>(this);
    window.Create(GetName(), GetParent()->GetCWnd(), GetID());
    if (GetHwnd() && l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(GetHwnd(), true);
    if (GetHwnd()) MakeDropTarget();
    // Only a container with no size at all gets the default one; a single zero side is left as it
    // is.
    if (GetRectWidth() == 0 && GetRectHeight() == 0) {
      SetRectWidth(kDefaultSide);
      SetRectHeight(kDefaultSide);
    }
    // Raised after the window exists, so that the update below builds the children and applies
    // size and visibility in one pass.
    SetUpdateStateFlag(Change::Children | Change::Size | Change::Visibility);
  }
  update(0);
}

// Note the order: height comes before width. A refused position or size leaves the stored
// rectangle and the flags untouched. Positions start at 1, or at 0 in a dialog without decoration.
void l_KYTDlgContainer::SetRectDimensions(int x, int y, int height, int width, bool immediate, bool flag) {
  const l_KYTDialog* father = GetParent();
  const int least = father && father->IsAKindOf(Kind::Dialog) && father->HasStyle(KYTDlgWndNoDecoration) ? 0 : 1;
  if (x < least || y < least) return;
  if (width != kContentSide && height != kContentSide && (width < 1 || height < 1)) return;
  if (std::max({x, y, width, height}) > kLargestCoordinate) return;

  // The comparisons need the old rectangle, so they come before the new one is stored.
  if (x != GetRectX() || y != GetRectY()) SetUpdateStateFlag(Change::Position);
  if (width != GetRectWidth() || height != GetRectHeight()) SetUpdateStateFlag(Change::Size);
  _rect = {x, y, width, height};
  _positionFlag = _sizeFlag = flag;
  // Read before the immediate update, which takes the size flag. A change still pending from
  // before counts as well.
  const bool changed = CheckUpdateStateFlag(Change::Position | Change::Size);

  const Hold hold(this);
  if (immediate) update(0);
  if (!changed) return;
  registerDifferUpdate();
  updateFrameDimensions();
  Advise(GetResizeNotification());
}

void l_KYTDlgContainer::SetRectDimensions(const DRECT& rect, bool immediate, bool flag) {
  SetRectDimensions(rect.x, rect.y, rect.dy, rect.dx, immediate, flag);
}

void l_KYTDlgContainer::GetRectDimensions(DRECT* rect) const {
  // The stored rectangle may hold -1 for a side that follows the content. Such a side is answered
  // from the first child: a child 200 wide gives 204. Without children the -1 is handed out as it
  // stands.
  if (!rect) return;
  *rect = _rect;
  const auto children = GetChildren();
  if (children.empty()) return;
  const DRECT first = children.front()->GetRect();
  if (rect->dx == kContentSide) rect->dx = first.dx + kContentMargin;
  if (rect->dy == kContentSide) rect->dy = first.dy + kContentMargin;
}

void l_KYTDlgContainer::GetRectDimensions(int* x, int* y, int* height, int* width) const {
  DRECT rect;
  GetRectDimensions(&rect);
  if (x) *x = rect.x;
  if (y) *y = rect.y;
  if (height) *height = rect.dy;
  if (width) *width = rect.dx;
}

void l_KYTDlgContainer::GetMinRectDimensions(int* height, int* width) {
  if (height) *height = kSmallestSide;
  if (width) *width = kSmallestSide;
}

void l_KYTDlgContainer::ChildMoved() {
  RequestChange(Change::ScrollGeometry);
}

// The child's own rectangle plays no part: it sits at the scroll origin. The answer is true even
// when it is scrolled out of view, so a caller that hides children on false keeps this one shown.
bool l_KYTDlgContainer::TranslateCoordinates(const DRECT&, DPOS& position) const {
  position = GetOrigin();
  return true;
}

CSize l_KYTDlgContainer::ContentSize() const {
  DRECT rect;
  if (_content) _content->GetRectDimensions(&rect);
  return {rect.dx, rect.dy};
}

void l_KYTDlgContainer::ScrollHorz(int code, int position) {
  ScrollAlong(false, code, position);
}

void l_KYTDlgContainer::ScrollVert(int code, int position) {
  ScrollAlong(true, code, position);
}

void l_KYTDlgContainer::ScrollAlong(bool vertical, int code, int position) {
  ScrollAxis& axis = vertical ? _y : _x;
  const std::optional<int> scrolled = axis.Scrolled(code, position);
  if (!scrolled) return;
  // Stored even when there is no content or window yet, so that a later layout can start from it.
  axis.origin = *scrolled;
  if (!_content || !Container() || !GetHwnd()) return;

  const Hold hold(this);
  DRECT own;
  GetRectDimensions(&own);
  const int stored = vertical ? own.dy : own.dx;
  // The lower limit leaves room for one bar. With a stored side of 200, a content of 300 and a bar
  // of 17, the origin can go down to -117, which brings the content's end to 183, just before the
  // bar.
  axis.origin = std::min(std::max(axis.origin, stored - axis.content - BarThickness()), 0);
  const DPOS before = {_content->GetRectX(), _content->GetRectY()};
  // Both origins are passed, though only one axis has changed, because the call sets the whole
  // position.
  _content->SetRectPosition(_x.origin, _y.origin, true, true);
  SetScrollPos(GetHwnd(), vertical ? SB_VERT : SB_HORZ, axis.ThumbPosition(), TRUE);
  // A host's callback on the move may have taken the content away: what showed of it is repainted.
  const bool moved = !_content || DPOS{_content->GetRectX(), _content->GetRectY()} != before;
  if (moved || code == SB_LINEUP || code == ScrollAxis::kRefresh) Repaint(code, moved);
}

void l_KYTDlgContainer::Repaint(int code, bool) {
  // The main window is cleared whole, frame and bars included.
  const l_KYTDlgWindow* window = GetWindowFather();
  const CWnd* outer = window ? window->GetFrameWnd() : nullptr;
  // Clearing comes first, outer window before container, and the update at the end has the outer
  // window painted at once.
  if (outer) ClearWindow(outer, true);
  ClearWindow(Container(), code == SB_LINEUP);
  if (outer) UpdateWindow(outer->GetSafeHwnd());
}

// The caller's values are clamped in place, so they come back as the origin in force. An origin
// that stays the same raises no change.
void l_KYTDlgContainer::setOrigin(int& x, int& y) {
  x = _x.Clamped(x);
  y = _y.Clamped(y);
  if (x == _x.origin && y == _y.origin) return;
  _x.origin = x;
  _y.origin = y;
  RequestChange(Change::ScrollGeometry);
}

// The focused control's edge comes to the view's edge. One wider or taller than the view shows from its start.
void l_KYTDlgContainer::ScrollIntoView(const CRect& focus) {
  if (!GetHwnd()) return;
  CRect view = GetCWnd()->GetWindowRect();
  // Visible bars cover the right and bottom edges, so a control beneath them does not count as in
  // view.
  if (IsBarVisible(GetHwnd(), OBJID_VSCROLL)) view.right -= GetSystemMetrics(SM_CXVSCROLL);
  if (IsBarVisible(GetHwnd(), OBJID_HSCROLL)) view.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  const DPOS origin = GetOrigin();
  // Subtracting the origin gives the place the control would have unscrolled. With the view ending
  // at 500, a right edge at 620 and an origin of -50, h is 170; the new origin of -170 puts the
  // edge exactly at 500. A control that fits into the unscrolled view gives h of 0 or less, and so
  // an origin of 0.
  const int h = focus.Width() > view.Width() ? focus.left - origin.x - view.left : focus.right - origin.x - view.right;
  const int v =
      focus.Height() > view.Height() ? focus.top - origin.y - view.top : focus.bottom - origin.y - view.bottom;
  int x = -std::max(h, 0);
  int y = -std::max(v, 0);
  const Hold hold(this);
  setOrigin(x, y);
  // The refresh code keeps the origin set above but moves the content and repaints at once. The
  // position of 1 is not used for it.
  ScrollVert(ScrollAxis::kRefresh, 1);
  ScrollHorz(ScrollAxis::kRefresh, 1);
}

void l_KYTDlgContainer::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  const WatcherUpdateScope scope(*this);
  // The steps depend on this order: new children raise the size change, sizing raises scroll
  // geometry and content position, and the geometry has to settle the origins before the content
  // is placed.
  if (TakeChange(Change::Children, forced)) {
    SetUpdateStateFlag(Change::Size);
    ForEachChild(&l_KYTDialog::Build);
    FindContent();
    if (_content && _content->HasStyle(kFollowingFrameStyle)) updateFrameDimensions();
  }
  // Building children can run callbacks that end this container, so it is asked again.
  if (!IsBuilt()) return;
  if (TakeChange(Change::Size)) SizeWindowAndContent();
  if (TakeChange(Change::ScrollGeometry)) ApplyScrollGeometry();
  if (TakeChange(Change::ContentPosition)) PlaceContent();

  // What was asked meanwhile waits for the next pass: the base would drop it.
  std::uint64_t raised = GetUpdateState() & Change::ScrollGeometry;
  // Set aside around the base update and requested again afterwards, together with whatever that
  // update raises itself.
  ClearUpdateStateFlag(raised);
  l_KYTDlgBox::update(forced & ~(Change::ScrollGeometry | Change::ContentPosition));
  raised |= GetUpdateState() & Change::ScrollGeometry;
  if (raised) RequestChange(raised);
}

// A callback in the middle of an update may take the content away after it was found, and the change of children that
// this raises is then spent by the update of the base: the next content is found now.
void l_KYTDlgContainer::removeChild(l_KYTDialog* child) {
  l_KYTDlgBox::removeChild(child);
  if (child == _content) FindContent();
}

void l_KYTDlgContainer::FindContent() {
  // The first shown child that is a control or a box becomes the content. Hidden children are
  // passed over, and with no match the content is null.
  _content = nullptr;
  for (l_KYTDialog* child : GetChildren()) {
    if (child->IsAnyOf(Kind::Control, Kind::Box) && child->IsShown()) {
      _content = child;
      return;
    }
  }
}

void l_KYTDlgContainer::SizeWindowAndContent() {
  DRECT own;
  GetRectDimensions(&own);
  // With a zero side or no window nothing is sized, and no geometry change follows.
  if (own.dx == 0 || own.dy == 0 || !GetHwnd()) return;
  {
    const auto changing = ChangingNativeWindow();
    // The position is ignored here, and the guard ends with this block, before the content is
    // updated.
    GetCWnd()->SetWindowPos(nullptr, 0, 0, own.dx, own.dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOCOPYBITS);
  }
  if (_content && _content->HasStyle(kFollowingFrameStyle)) {
    // A following frame is resized to suit the container. Other content keeps its size, and merely
    // its window is stretched.
    updateFrameDimensions();
  } else if (_content) {
    _content->globalUpdate(Change::Position);
    StretchContentWindow(own);
  }
  SetUpdateStateFlag(Change::ScrollGeometry | Change::ContentPosition);
}

// The content's window is stretched over the container's. The content's own update may have ended it, or put another
// in its place, through a host's callback.
void l_KYTDlgContainer::StretchContentWindow(const DRECT& own) {
  if (!_content || !_content->GetCWnd()) return;
  const CSize content = ContentSize();
  if (content.cx >= own.dx && content.cy >= own.dy) return;
  // Each axis takes the larger side: a content of 400 x 120 in a container of 300 x 200 gets a
  // window of 400 x 200. The content's stored size does not change, so the scroll range stays at
  // 400 x 120.
  _content->GetCWnd()->SetWindowPos(nullptr, 0, 0, std::max<int>(content.cx, own.dx), std::max<int>(content.cy, own.dy),
                                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOCOPYBITS);
}

void l_KYTDlgContainer::ApplyScrollGeometry() {
  const HWND window = GetHwnd();
  if (!_content) {
    if (window) ShowScrollBar(window, SB_BOTH, FALSE);
    return;
  }
  DRECT own;
  GetRectDimensions(&own);
  const CSize size(own.dx, own.dy);
  const CSize content = ContentSize();
  const bool smaller = content.cx < size.cx || content.cy < size.cy;
  // A content that has shrunk below the container uncovers ground it was painted on, which is
  // cleared. This compares with the previous content lengths, so it has to come before they are
  // overwritten.
  if (smaller && (content.cx < _x.content || content.cy < _y.content)) ClearWindow(GetCWnd(), true);

  _x.content = content.cx;
  _y.content = content.cy;
  _x.view = std::min<int>(size.cx, content.cx);
  _y.view = std::min<int>(size.cy, content.cy);
  const ScrollBars bars = NeededBars(size, content, BarThickness());
  if (bars.horizontal) {
    // A horizontal bar costs height and a vertical one costs width. In a container of 100 x 100
    // with a content of 110 x 95 and bars of 17, the views become 83 and 78. An axis without a bar
    // goes back to origin 0, since the user could not scroll it back.
    _y.view -= BarThickness();
  } else {
    _x.origin = 0;
  }
  if (bars.vertical) {
    _x.view -= BarThickness();
  } else {
    _y.origin = 0;
  }
  if (window) {
    for (const auto& [bar, axis, shown] :
         {std::tuple{SB_HORZ, &_x, bars.horizontal}, std::tuple{SB_VERT, &_y, bars.vertical}}) {
      SCROLLINFO info{};
      info.cbSize = sizeof(SCROLLINFO);
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
      info.nMax = ScrollAxis::kRange;
      info.nPage = static_cast<UINT>(axis->ThumbPage());
      info.nPos = axis->ThumbPosition();
      SetScrollInfo(window, bar, &info, TRUE);
      // Comes after the range is set, so that the bars worked out above decide what is shown.
      ShowScrollBar(window, bar, shown);
    }
  }
  SetUpdateStateFlag(Change::ContentPosition);
}

void l_KYTDlgContainer::PlaceContent() {
  if (!_content) return;
  if (_content->IsAKindOf(Kind::Frame)) {
    // A frame already at the origin is not moved again.
    if (_content->GetRectX() != _x.origin || _content->GetRectY() != _y.origin) {
      _content->SetRectPosition(_x.origin, _y.origin, true, true);
    }
  } else {
    _content->globalUpdate(Change::Position);
  }
}

void l_KYTDlgContainer::updateFrameDimensions(int, int) {
  int shown = 0;
  l_KYTDialog* first = nullptr;
  for (l_KYTDialog* child : GetChildren()) {
    if (!child->IsShown()) continue;
    if (++shown == 1) first = child;
  }
  // A different first child starts afresh: the -1 sizes mark the base as unknown, and the first
  // pass then measures no change.
  if (first != _trackedFrame) {
    _trackedFrame = first;
    _firstSizePass = true;
    _frameBase = _previousSize = _currentSize = CSize(-1, -1);
  }
  // Following works for a single shown child. The count is tested first, so first is not null when
  // it is used.
  if (shown != 1 || !first->IsAKindOf(Kind::Frame) || !first->HasStyle(kFollowingFrameStyle)) return;

  DRECT own;
  GetRectDimensions(&own);
  const CSize size(own.dx, own.dy);
  if (_firstSizePass) _previousSize = size;
  _currentSize = size;
  const CSize delta = size - _previousSize;
  DRECT frame;
  first->GetRectDimensions(&frame);
  if (_frameBase.cx < 1 && _frameBase.cy < 1) _frameBase = CSize(frame.dx, frame.dy);

  // Fits one side to the container less the margin, but not below the base. When the container
  // grows from 300 to 400, a side of 280 with base 200 is lifted to 300, then 300 + 100 - 20 gives
  // 380. When it shrinks from 400 to 150, the side of 380 would come to 130 and stops at 200.
  const auto follow = [](int& side, int own, int change, int base) {
    bool grows = true;
    if (side + change < base) grows = side + change < 1;
    if (side >= own && side >= 1) grows = change < 0 && side >= base;
    if (grows && side + change < own) side = own - change;
    if (grows) side = std::max(side + change - kFollowMargin, base);
    return grows && base >= 1 && side >= 1;
  };
  const bool growsX = follow(frame.dx, size.cx, delta.cx, _frameBase.cx);
  const bool growsY = follow(frame.dy, size.cy, delta.cy, _frameBase.cy);
  if (growsX || growsY) {
    first->SetRectDimensions(frame.x, frame.y, frame.dy, frame.dx, true, true);
    // In a frame without children there is no content to protect, so the size just given becomes
    // its new floor.
    if (first->GetChildren().empty()) _frameBase = CSize(frame.dx, frame.dy);
  }
  _firstSizePass = false;
  // Kept for the next pass, whose change is measured from here.
  _previousSize = _currentSize;
}
