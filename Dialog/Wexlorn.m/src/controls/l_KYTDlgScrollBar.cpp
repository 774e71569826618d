#include "wexlorn/controls/l_KYTDlgScrollBar.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "wexlorn/controls/l_KYTDlgMfcScrollBar.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"
#include "wexlorn/replay/Payload.h"

using namespace wexlorn;

namespace {

constexpr KYTULONG64 kDirections = KYTDlgCtrHorizontal | KYTDlgCtrVertical;
/// Along the bar, in pixels at every DPI.
constexpr int kLength = 150;
constexpr int kTraceLabelWidth = 21;
/// A drag replays as dozens of steps, so its bubble only flashes.
constexpr int kBubbleDelay = 20;

bool IsRecorded(const KYTNotification* notification) {
  return IsOneOf<KYTDlgScrollBarModifyNotification, KYTDlgScrollBarDragNotification>(notification);
}

/// A scroll message carries only the low 16 bits of the thumb position; the bar's track position has all 32.
int ThumbPosition(const SCROLLINFO& info, int position) {
  return LOWORD(info.nTrackPos) == LOWORD(position) ? info.nTrackPos : position;
}

}  // namespace

l_KYTDlgScrollBar::l_KYTDlgScrollBar(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::ScrollBar) {
  const KYTULONG64 directions = style & kDirections;
  ReplaceStyle(kDirections, directions ? directions : KYTDlgCtrHorizontal);
  SetUpdateStateFlag(Change::Scrolling);
}

l_KYTDlgMfcScrollBar* l_KYTDlgScrollBar::Bar() const {
  return static_cast<l_KYTDlgMfcScrollBar*>(GetCWnd());
}

void l_KYTDlgScrollBar::SetScrollRange(int minimum, int maximum) {
  if (minimum == _minimum && maximum == _maximum) return;
  _minimum = minimum;
  _maximum = maximum;
  RequestChange(Change::Scrolling);
}

void l_KYTDlgScrollBar::GetScrollRange(int& minimum, int& maximum) const {
  minimum = _minimum;
  maximum = _maximum;
}

int l_KYTDlgScrollBar::SetScrollPos(int position, bool notify) {
  if (position == _position || position < _minimum || position > _maximum) return _position;
  _position = position;
  RequestChange(Change::Scrolling);
  if (notify) Advise(GetScrollBarModifyNotification());
  return _position;
}

void l_KYTDlgScrollBar::SetScrollBoxSize(int size) {
  if (size == _boxSize) return;
  _boxSize = size;
  RequestChange(Change::Scrolling);
}

void l_KYTDlgScrollBar::SetSYPScrollRange(const KYTDlgSYPInterval* range) {
  if (!range) return;
  const DPOS bounds = range->ExportInteger();
  SetScrollRange(bounds.x, bounds.y);
}

KYTDlgSYPInterval* l_KYTDlgScrollBar::GetSYPScrollRange() const {
  auto* range = new KYTDlgSYPInterval;
  range->ImportInteger({_minimum, _maximum});
  return range;
}

void l_KYTDlgScrollBar::Build() {
  if (BeginBuild()) {
    auto& bar = MakeWindow<l_KYTDlgMfcScrollBar>(this);
    const bool vertical = IsVertical();
    const CSize size = vertical ? CSize(GetSystemMetrics(SM_CXVSCROLL) + 2, kLength)
                                : CSize(kLength, GetSystemMetrics(SM_CYHSCROLL) + 2);
    SetRectWidth(size.cx);
    SetRectHeight(size.cy);
    bar.Create(WS_CHILD | (vertical ? SBS_VERT : SBS_HORZ), CRect(CPoint(), size), GetParent()->GetCWnd(), GetID());
    MakeDropTarget();
    SetUpdateStateFlag(Change::Visibility);
  }
  update(0);
}

void l_KYTDlgScrollBar::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  if (TakeChange(Change::Scrolling) && Bar()) ShowScrolling();
  // A scroll bar shows no title.
  ClearUpdateStateFlag(Change::Title);
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgScrollBar::ShowScrolling() {
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_ALL;
  info.nMin = _minimum;
  // The native bar counts its last position inclusive; the lowest maximum there is has no position below it.
  info.nMax = _maximum == std::numeric_limits<int>::min() ? _maximum : _maximum - 1;
  info.nPage = static_cast<UINT>(_boxSize);
  info.nPos = _position;
  Bar()->SetScrollInfo(info);
}

// Steps start from the letter's position, which may lie beyond the last place where the native bar shows its thumb:
// from the native one, a line down at the end would move the bar up.
void l_KYTDlgScrollBar::OnScroll(int code, int position) {
  if (!IsBuilt() || !Bar()) return;
  SCROLLINFO info = Bar()->GetScrollInfo();
  const std::int64_t from = _position;
  const std::int64_t page = info.nPage;
  std::optional<std::int64_t> to;
  KYTNotification* notification = GetScrollBarModifyNotification();
  switch (code) {
    case SB_LINEUP: to = std::max<std::int64_t>(from - 1, info.nMin); break;
    case SB_LINEDOWN: to = std::min<std::int64_t>(from + 1, info.nMax); break;
    case SB_PAGEUP: to = std::max<std::int64_t>(from - page, info.nMin); break;
    case SB_PAGEDOWN: to = std::min<std::int64_t>(from + page, info.nMax); break;
    case SB_THUMBPOSITION: to = ThumbPosition(info, position); break;
    case SB_THUMBTRACK:
      to = ThumbPosition(info, position);
      notification = GetScrollBarDragNotification();
      break;
    case SB_TOP: to = info.nMin; break;
    case SB_BOTTOM: to = info.nMax; break;
    default: break;
  }
  if (!to) {
    info.fMask = SIF_ALL;
    Bar()->SetScrollInfo(info);
    return;
  }
  _position = static_cast<int>(*to);
  Bar()->SetScrollPos(_position);
  Advise(notification);
}

bool l_KYTDlgScrollBar::DispatchEvent(int code, HWND) {
  if (code == kMenuSelectCode) SetStatusBarTemporaryText(GetHelp());
  return false;
}

void l_KYTDlgScrollBar::GetRectDimensions(int* x, int* y, int* height, int* width) const {
  if (x && y && height && width) l_KYTDlgControl::GetRectDimensions(x, y, height, width);
}

int l_KYTDlgScrollBar::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification)) return KYTRecord::kNotSaved;
  return SavePayload(*this, stream, _position);
}

int l_KYTDlgScrollBar::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification)) return KYTRecord::kNotRestored;
  const bool isDrag = IsOneOf<KYTDlgScrollBarDragNotification>(notification);
  ShowReplayBubble(*this, isDrag ? "Drag Scroll Bar" : "Modify Scroll Bar", kBubbleDelay);
  RestorePayload(*this, stream, _position);
  TraceRestore("KYTDlgScrollBar", *this, *notification, kTraceLabelWidth);
  TraceRestoreDetail("_currentValue= %d\n", _position);
  RequestChange(Change::Scrolling);
  return AdviseRestored(*this, notification);
}
