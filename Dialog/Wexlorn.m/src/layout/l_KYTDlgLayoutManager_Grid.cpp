#include <cstdint>
#include <map>
#include <vector>

#include "layout/Axis.h"
#include "layout/LayoutTrace.h"
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"

using namespace wexlorn;

namespace {

/// Column or line n has its near edge on the tab 5n, and its far edge on the next.
constexpr int kTabsPerGridLine = 5;

/// The justification bits of one direction.
struct Sides {
  unsigned nearSide;
  unsigned farSide;
  unsigned constantSize;
};

constexpr Sides kHorizontalSides = {KYTDlgGridLeft, KYTDlgGridRight, KYTDlgGridCstWidth};
constexpr Sides kVerticalSides = {KYTDlgGridTop, KYTDlgGridBottom, KYTDlgGridCstHeight};

void Justify(DRECT& child, const DRECT& cell, Axis axis, Sides sides, unsigned justification) {
  const int spare = cell.*axis.size - child.*axis.size;
  child.*axis.start = cell.*axis.start;
  if (!(justification & sides.farSide)) return;
  if (!(justification & sides.nearSide)) {
    child.*axis.start += spare;
  } else if (justification & sides.constantSize) {
    child.*axis.start += spare / 2;
  } else {
    child.*axis.size = cell.*axis.size;
  }
}

void PlaceInCell(l_KYTDialog& child, const DRECT& cell) {
  const unsigned justification = child.GetGridConstraints().justification;
  DRECT rect;
  child.GetRectDimensions(&rect);
  Justify(rect, cell, Across(Vertical), kHorizontalSides, justification);
  Justify(rect, cell, Across(Horizontal), kVerticalSides, justification);
  child.SetRectDimensions(rect.x, rect.y, rect.dy, rect.dx, true, true);

  if (LayoutTraceLevel() != 1) return;
  const char* title = child.GetTitle().ConvertToChar();
  Print("\n-> %s cell : x = %d, y = %d, w = %d, h = %d\n", title, cell.x, cell.y, cell.dx, cell.dy);
  Print("%s : x = %d, y = %d, w = %d, h = %d\n", title, rect.x, rect.y, rect.dx, rect.dy);
}

/// A child of a grid, with its first place and the rectangle that the tabs gave it.
struct Placement {
  LayoutMatrix::Place place;
  l_KYTDialog* child;
  DRECT cell;
};

/// Each child at its first place, line by line.
std::vector<Placement> ReadPlacements(const LayoutMatrix& matrix) {
  std::vector<Placement> placements;
  placements.reserve(matrix.GetCells().size());
  for (const auto& [place, cell] : matrix.GetCells()) {
    const KYTDlgGridConstraints& constraints = cell.GetObj()->GetGridConstraints();
    const bool isFirstCell = (place.column == constraints.column || constraints.xSpan <= 1) &&
                             (place.line == constraints.row || constraints.ySpan <= 1);
    if (isFirstCell) placements.push_back({place, cell.GetObj(), cell.GetRect()});
  }
  return placements;
}

}  // namespace

LayoutCell* l_KYTDlgLayoutManager::FindCell(const l_KYTDialog& child) const {
  return _style == Grid && _matrix ? _matrix->GetCell(&child) : nullptr;
}

void l_KYTDlgLayoutManager::setConstraints(l_KYTDialog* child, const KYTDlgGridConstraints& constraints) {
  if (!child) return;
  if (!_matrix) _matrix = std::make_unique<LayoutMatrix>(constraints.row, constraints.column);
  // After the first layout the child's tabs still work on its old cells.
  if (!_firstLayoutDone) _matrix->DeleteCell(child);
  if (constraints.row < 0 || constraints.column < 0) return;

  for (int column = constraints.column; column < constraints.column + constraints.xSpan; ++column) {
    for (int line = constraints.row; line < constraints.row + constraints.ySpan; ++line) {
      l_KYTDialog* occupant = _matrix->SetCell(child, line, column);
      if (!occupant || occupant == child || _replaying) continue;
      PrintError("%s can't be attached in (%d,%d)\n", child->GetTitle().ConvertToChar(), constraints.row,
                 constraints.column);
      PrintError("%s lies at this location\n", occupant->GetTitle().ConvertToChar());
    }
  }
}

void l_KYTDlgLayoutManager::convertGridToTab() {
  if (!_matrix) return;
  AttachGridLines(Vertical);
  AttachGridLines(Horizontal);
}

// Attaches each child to the near tab of its first column or line, and to the far tab of its last.
void l_KYTDlgLayoutManager::AttachGridLines(Orientation orientation) {
  const bool byColumns = orientation == Vertical;
  std::map<int, l_KYTDlgList> childrenOfTab;
  for (const auto& [place, cell] : _matrix->GetCells()) {
    const KYTDlgGridConstraints& constraints = cell.GetObj()->GetGridConstraints();
    if (byColumns ? place.line != constraints.row : place.column != constraints.column) continue;
    const int here = byColumns ? place.column : place.line;
    const int first = byColumns ? constraints.column : constraints.row;
    const int last = first + (byColumns ? constraints.xSpan : constraints.ySpan) - 1;
    if (here == first) childrenOfTab[kTabsPerGridLine * here].insertTail(cell.GetObj());
    if (here == last) childrenOfTab[kTabsPerGridLine * here + 1].insertTail(cell.GetObj());
  }

  for (const auto& [tab, children] : childrenOfTab) {
    for (l_KYTDialog* child : children.As<l_KYTDialog>()) {
      TRACE_LAYOUT(byColumns ? "vert_%d => %s\n" : "hori_%d => %s\n", tab, child->GetTitle().ConvertToChar());
    }
    const int gridLine = tab / kTabsPerGridLine;
    const bool resizable = byColumns ? _matrix->IsColumnResizable(gridLine) : _matrix->IsRowResizable(gridLine);
    const KYTDlgAttachment farEdge = resizable ? BottomOrRightRelative : BottomOrRight;
    _owner.SetAttachment(orientation, tab, tab % kTabsPerGridLine == 0 ? TopOrLeft : farEdge, children);
  }
}

// Puts each child of a grid into the cell that the tabs have placed. A child that is placed may tell a host's callback
// of its new size, which may delete children or the whole box, and free them in a message loop of its own. So the
// cells are read first. A child leaves the grid before it is freed: once the grid has lost places, a child is placed
// only if it still holds its place, and the walk ends with the box.
void l_KYTDlgLayoutManager::traceGeometry() {
  if (_style != Grid || !_matrix) return;
  const std::vector<Placement> placements = ReadPlacements(*_matrix);
  const WeakLetter<> owner(&_owner);
  const LayoutMatrix& matrix = *_matrix;
  const std::uint64_t removals = matrix.GetRemovals();
  for (const auto& [place, child, cell] : placements) {
    if (matrix.GetRemovals() != removals && !matrix.Holds(place, child)) continue;
    if (!child->IsDestroyed()) PlaceInCell(*child, cell);
    if (!owner) return;
  }
}
