/*
 * Answers questions of place on the screen: fitting rectangles into a monitor's work area, placing
 * a help rectangle, and finding what covers an area or lies under a point. The MakeRectVisible
 * overloads end in KYTMakeRectVisible, which fits the two axes separately with FitSpan, and
 * MakeHelpVisible uses that to test its candidates. The searches compare screen rectangles and
 * walk either the list of windows or the tree of children.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/RecordLevels.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

/// Moves the span from `start` to `end` between two bounds. One that is too long begins at the first.
void FitSpan(LONG& start, LONG& end, LONG lowest, LONG highest, bool clampSize) {
  const LONG length = clampSize ? std::min(end - start, highest - lowest) : end - start;
  // The lower bound is applied last, so it wins. With bounds 0 and 1919, a span from 1900 to 2100
  // moves to 1719 to 1919, while one from 0 to 2500 stays as it is without clampSize and ends at
  // 1919 with it.
  start = std::max(lowest, std::min(start, highest - length));
  end = start + length;
}

/// A record may say that a window counts as soon as it is asked to show.
bool OnlyVisibleWindowsCover() {
  constexpr char kLevel[] = "TestWindowVisibility";
  StoreRecordLevel(kLevel, 1);
  return RecordLevel(kLevel, 1) != 0;
}

}  // namespace

void KYTMakeRectVisible(const CRect& in, CRect& out, int clampSize, int byRect) {
  // Copied first, so that out holds the input when no monitor is found. From here on only out is
  // read, which lets callers pass one rectangle for both.
  out = in;
  CRect work;
  int monitorCount = 0;
  if (!KYTGetNearestMonitorRect(out, work, monitorCount, byRect)) return;
  FitSpan(out.left, out.right, work.left, work.right - 1, clampSize);
  FitSpan(out.top, out.bottom, work.top, work.bottom - 1, clampSize);
}

void KYTMakeRectVisible(const DRECT& in, DRECT& out, int clampSize, int byRect) {
  // A stored rectangle may hold whatever the host passed; a window's lies within 16 bits.
  static constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
  const auto bounded = [](int value) { return std::clamp(value, -kLargest, kLargest); };
  CRect rect(CPoint(bounded(in.x), bounded(in.y)), CSize(bounded(in.dx), bounded(in.dy)));
  KYTMakeRectVisible(rect, rect, clampSize, byRect);
  out = {rect.left, rect.top, rect.Width(), rect.Height()};
}

void l_KYTDialog::MakeRectVisible(bool clampSize) {
  MakeRectVisible(_rect, clampSize);
}

void l_KYTDialog::MakeRectVisible(DRECT& rect, bool clampSize) {
  KYTMakeRectVisible(rect, rect, clampSize, false);
}

void l_KYTDialog::MakeRectVisible(const CRect& in, CRect& out, bool clampSize, bool byRect) {
  KYTMakeRectVisible(in, out, clampSize, byRect);
}

void l_KYTDialog::CheckBoundaries(const CRect& bounds, const CRect& in, CRect& out) {
  // Rectangles that do not meet give an inverted result, not an empty one: bounds of 0 to 100 and
  // an input of 150 to 200 yield left 150 and right 100.
  out = CRect(std::max(in.left, bounds.left), std::max(in.top, bounds.top), std::min(in.right, bounds.right),
              std::min(in.bottom, bounds.bottom));
}

bool l_KYTDialog::GetNearestMonitorRect(const CRect& rect, CRect& workArea, int& monitorCount, bool byRect) {
  return KYTGetNearestMonitorRect(rect, workArea, monitorCount, byRect) != 0;
}

void l_KYTDialog::MakeHelpVisible(const CPoint& point, const CRect& size, const CRect& avoid, CRect& out) {
  const CSize extent = size.Size();
  // Two thirds of the cursor's height below the point: for y 200 and a height of 32 that is 221,
  // which wins over an avoid.bottom of 210.
  const LONG belowCursor = point.y + (2 * GetSystemMetrics(SM_CYCURSOR) / 3);
  const LONG above = avoid.top - extent.cy;
  const LONG leftwards = point.x - extent.cx;
  const std::array corners = {CPoint(point.x, std::max(avoid.bottom, belowCursor)), CPoint(point.x, above),
                              CPoint(leftwards, avoid.bottom), CPoint(leftwards, above)};
  const CRect lastResort = avoid;  // `out` may be the same rectangle.
  for (const CPoint corner : corners) {
    const CRect candidate(corner, extent);
    MakeRectVisible(candidate, out, false, false);
    // Unchanged means that the candidate already fitted, so the first corner that needs no move is
    // taken.
    if (out == candidate) return;
  }
  MakeRectVisible(lastResort, out, false, false);
}

bool l_KYTDialog::IsPartiallyOrTotallyHidden(int x, int y, int width, int height, KYTRawCollPV& covering) const {
  const l_KYTDialog* own = FindAncestor(Kind::Window);
  // What the caller already put in covering counts too, here and at the end.
  if (!own) return !covering.IsEmpty();

  const CRect area(CPoint(x, y), CSize(width, height));
  for (const void* entry : l_KYTDlgWindow::sWindowsList) {
    const auto* window = static_cast<const l_KYTDlgWindow*>(entry);
    if (window == own || !window->IsShown() || !window->GetHwnd()) continue;
    if (OnlyVisibleWindowsCover() && !window->GetCWnd()->IsWindowVisible()) continue;
    // Overlap alone counts, whatever the stacking order; edges that only touch do not.
    if (!(window->GetCWnd()->GetWindowRect() & area).IsRectEmpty()) covering.Append(window->GetAPIObject());
  }
  return !covering.IsEmpty();
}

// Children are asked even where this rectangle misses the point, as they may reach beyond it. A
// hidden dialog ends its whole branch.
bool l_KYTDialog::IsPointInFamilyRect(const BPoint& point) const {
  if (!IsShown() || !GetHwnd()) return false;
  return GetCWnd()->GetWindowRect().PtInRect(point) ||
         std::ranges::any_of(GetChildren(),
                             [&](const l_KYTDialog* child) { return child->IsPointInFamilyRect(point); });
}

bool l_KYTDialog::LiesInFatherAt(CPoint screenPoint) const {
  return _built && !IsAnyOf(Kind::Menu, Kind::MenuItem) && GetHwnd() &&
         GetCWnd()->GetWindowRect().PtInRect(screenPoint);
}

// Appends this dialog untested, then its matching children depth first, so a father precedes its
// children and overlapping siblings can all appear.
void l_KYTDialog::FindDlgUnderCursor(CPoint screenPoint, l_KYTDlgList& found) {
  found.insertTail(this);
  if (!GetApplication()) return;

  // A window that shifts its contextual menus is shown somewhere else by the host, and its own windows may be hidden.
  const l_KYTDialog* window = GetWindowFather();
  const bool isTranslated = window && window->_contextualMenuOffset != CSize();
  const bool trustsStoredVisibility = GetApplication()->IsInitInASecondaryThread();
  for (l_KYTDialog* child : GetChildren()) {
    if (!child->LiesInFatherAt(screenPoint)) continue;
    const bool isVisible = child->IsShown() && (trustsStoredVisibility || child->GetCWnd()->IsWindowVisible());
    if (isVisible || isTranslated) child->FindDlgUnderCursor(screenPoint, found);
  }
}
