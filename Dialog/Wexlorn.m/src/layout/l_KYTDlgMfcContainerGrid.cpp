/*
 * Draws the layout of a box over its window: marks along the left and top edges, with springs
 * where a row or column can stretch, and grid lines on request. ComputeGrid() reads the track
 * positions from the layout manager, out of cells for a grid and out of tabs otherwise, and shifts
 * them to the window's coordinates. The first reading also makes overlays for children with a
 * layout of their own, so refreshing, drawing and lookup walk down a tree. GetHitObject() goes
 * through the letters instead, to find the innermost dialog at a screen point.
 */
#include "wexlorn/layout/l_KYTDlgMfcContainerGrid.h"

#include <algorithm>

#include "platform/wnd/SelectedObject.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/layout/LayoutMatrix.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/layout/l_KYTDlgTab.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

// Where the ticks lie from the box's edge, and how a spring zigzags.
constexpr int kTick = 3;
constexpr int kSpringNear = 1;
constexpr int kSpringFar = 5;
constexpr int kSpringStep = 2;
constexpr int kSpringEnds = 6;

/// The pens live as long as the process.
struct Pens {
  HPEN marker = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
  HPEN grid = CreatePen(PS_SOLID, 0, RGB(200, 0, 100));
  HPEN shadow = CreatePen(PS_SOLID, 0, GetSysColor(COLOR_BTNSHADOW));
  HPEN highlight = CreatePen(PS_SOLID, 0, GetSysColor(COLOR_BTNHIGHLIGHT));
};

const Pens& ThePens() {
  static const Pens& pens = *new Pens;
  return pens;
}

// LineTo() leaves out its end point, so a segment from 10 to 30 covers the pixels 10 to 29.
void Segment(HDC dc, POINT from, POINT to) {
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

// Null means either that the letter is no tab container or that no page is selected, so
// MakeOverlays() tests the kind again before it turns to the children.
const l_KYTDialog* ShownPage(const l_KYTDialog& letter) {
  return letter.IsAKindOf(Kind::TabContainer) ? letter.GetSelectedPageLetter() : nullptr;
}

}  // namespace

l_KYTDlgMfcContainerGrid::l_KYTDlgMfcContainerGrid(KYTDialog* dialog, int showMode)
    : _dialog(dialog), _showMode(showMode) {
  // Builds the whole tree below as well, since MakeOverlays() constructs an overlay for each
  // suitable child, which comes back here.
  ComputeGrid(0);
}

l_KYTDlgMfcContainerGrid::~l_KYTDlgMfcContainerGrid() = default;

void l_KYTDlgMfcContainerGrid::ComputeGrid(int refresh) {
  l_KYTDialog* letter = _dialog ? _dialog->GetLetterObject() : nullptr;
  const l_KYTDlgWindow* window = letter ? letter->GetWindowFather() : nullptr;
  l_KYTDlgLayoutManager* layout = letter ? letter->GetLayoutManager() : nullptr;
  if (!letter || !window || !layout) return;

  _offset = CPoint();
  if (window != letter && letter->GetHwnd() && window->GetHwnd()) {
    CRect rect = letter->GetCWnd()->GetWindowRect();
    // A null source window stands for the screen, and the count of 2 converts both corners of the
    // rectangle.
    MapWindowPoints(nullptr, window->GetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    _offset = CPoint(rect.left, rect.top);
  }

  _byGrid = layout->getStyle() == l_KYTDlgLayoutManager::Grid;
  if (_byGrid) {
    ReadGridTracks(*layout, refresh == 0);
  } else {
    ReadTabTracks(*layout, refresh == 0);
  }

  if (refresh != 0) {
    // A refresh keeps the overlays that exist and has them read their positions again; only a
    // first reading makes new ones.
    for (const auto& child : _children) child->ComputeGrid(refresh);
    return;
  }
  MakeOverlays(*letter);
}

void l_KYTDlgMfcContainerGrid::ReadGridTracks(l_KYTDlgLayoutManager& layout, bool first) {
  // Without a matrix both counts are 0, so the loops below don't run and never reach through the
  // null pointer.
  LayoutMatrix* matrix = layout.getMatrix();
  const int lines = matrix ? matrix->GetLineCount() : 0;
  const int columns = matrix ? matrix->GetColumnCount() : 0;
  // A refresh after the grid grew or shrank reads the new counts into arrays of their size.
  const bool resized = lines != GetRowCount() || columns != GetColumnCount();
  if (first || resized) {
    _rows.assign(lines, {});
    _columns.assign(columns, {});
    _rowCount = lines;
    _columnCount = columns;
    _totalWidth = _totalHeight = 0;
  }
  for (int line = 0; line < GetRowCount(); ++line) {
    // Stays -1 for a row without a cell, which Draw() takes as a sign to skip it.
    _rows[line].position = -1;
    if (first || resized) _rows[line].resizable = matrix->IsRowResizable(line);
    for (int column = 0; column < columns; ++column) {
      if (const LayoutCell* cell = matrix->GetCell(line, column)) {
        _rows[line].position = cell->GetRect().y + _offset.y;
        // Each occupied row overwrites this, so the last one decides: a cell at y 20 with a height
        // of 30 and an offset of 10 gives 60.
        _totalHeight = cell->GetRect().y + cell->GetRect().dy + _offset.y;
        break;
      }
    }
  }
  for (int column = 0; column < GetColumnCount(); ++column) {
    _columns[column].position = -1;
    if (first || resized) _columns[column].resizable = matrix->IsColumnResizable(column);
    for (int line = 0; line < lines; ++line) {
      if (const LayoutCell* cell = matrix->GetCell(line, column)) {
        _columns[column].position = cell->GetRect().x + _offset.x;
        _totalWidth = cell->GetRect().x + cell->GetRect().dx + _offset.x;
        break;
      }
    }
  }
}

void l_KYTDlgMfcContainerGrid::ReadTabTracks(l_KYTDlgLayoutManager& layout, bool first) {
  const int columns = layout.getNbTabs(Vertical);
  const int lines = layout.getNbTabs(Horizontal);
  const bool resized = columns != GetColumnCount() || lines != GetRowCount();
  if (first || resized) {
    _columns.assign(columns + 1, {});
    _rows.assign(lines + 1, {});
    _columnCount = columns;
    _rowCount = lines;
  }
  for (int index = 0; index < columns; ++index) {
    l_KYTDlgTab* tab = layout.GetTab(index, Vertical);
    _columns[index].position = tab->getPosition() + _offset.x;
    // The flag is read only at first or when the counts change, whereas the positions are read on
    // each refresh.
    if (first || resized) _columns[index].resizable = tab->isRelative();
  }
  for (int index = 0; index < lines; ++index) {
    l_KYTDlgTab* tab = layout.GetTab(index, Horizontal);
    _rows[index].position = tab->getPosition() + _offset.y;
    if (first || resized) _rows[index].resizable = tab->isRelative();
  }
}

void l_KYTDlgMfcContainerGrid::MakeOverlays(const l_KYTDialog& letter) {
  _children.clear();
  const auto addOverlay = [this](const l_KYTDialog& child) {
    if (child.GetAPIObject() && child.GetLayoutManager())
      AddChild(new l_KYTDlgMfcContainerGrid(child.GetAPIObject(), _showMode));
  };
  // Of a tab container only the shown page gets an overlay; without a selected page there is none.
  if (const l_KYTDialog* page = ShownPage(letter)) {
    addOverlay(*page);
  } else if (!letter.IsAKindOf(Kind::TabContainer)) {
    for (const l_KYTDialog* child : letter.GetChildren()) addOverlay(*child);
  }
}

void l_KYTDlgMfcContainerGrid::SetGridShowMode(int mode) {
  _showMode = mode;
  for (const auto& child : _children) child->SetGridShowMode(mode);
}

// Gives the edge where a column ends, which is where the next begins. With columns at 0, 50 and
// 120 and a total width of 200, index 0 gives 50 and index 2 gives 200.
int l_KYTDlgMfcContainerGrid::GetColumnPosition(int index) const {
  if (index < 0 || index >= GetColumnCount()) return -1;
  return index == GetColumnCount() - 1 ? _totalWidth : _columns[index + 1].position;
}

// Gives the edge where a row begins. One index past the last row is allowed and gives the bottom
// of the grid, which DrawFullGrid() needs when it asks for line + 1.
int l_KYTDlgMfcContainerGrid::GetRowPosition(int index) const {
  if (index < 0 || index > GetRowCount()) return -1;
  return index == GetRowCount() ? _totalHeight : _rows[index].position;
}

void l_KYTDlgMfcContainerGrid::GetRowColumn(int x, int y, int& row, int& column) const {
  // Both stay -1 if the point lies before the edges tested. The loops don't stop at a match, since
  // the last edge passed decides.
  row = column = -1;
  for (int index = 0; index < GetRowCount(); ++index) {
    if (_rows[index].position <= y) row = index;
  }
  for (int index = 0; index <= GetColumnCount() - 2; ++index) {
    if (GetColumnPosition(index) <= x) column = index;
  }
}

void l_KYTDlgMfcContainerGrid::AddChild(l_KYTDlgMfcContainerGrid* child) {
  _children.emplace_back(child);
}

l_KYTDlgMfcContainerGrid* l_KYTDlgMfcContainerGrid::GetGridFromDialog(KYTDialog* dialog) {
  if (dialog == _dialog) return this;
  for (const auto& child : _children) {
    if (l_KYTDlgMfcContainerGrid* found = child->GetGridFromDialog(dialog)) return found;
  }
  return nullptr;
}

void l_KYTDlgMfcContainerGrid::DrawTick(const CDC& dc, int at, int from, int to, bool resizable, bool vertical) const {
  // Each point is given along the line first, and across it second.
  const auto point = [vertical](int along, int across) {
    return vertical ? POINT{across, along} : POINT{along, across};
  };
  const int base = vertical ? _offset.x : _offset.y;
  const SelectedObject pen(dc, ThePens().marker);
  if (!resizable) return Segment(dc, point(from, at), point(to, at));
  Segment(dc, point(from, base + kTick), point(from + 2, base + kTick));
  MoveToEx(dc, point(from + 2, base + kTick).x, point(from + 2, base + kTick).y, nullptr);
  const POINT jog = point(from + 3, base + kSpringNear);
  LineTo(dc, jog.x, jog.y);
  int along = from + 3;
  // From 10 to 30 this makes 7 steps of 2, from 13 to 27, and straight pieces then lead to 28 and
  // 30. A length under 8 gives no zigzag at all.
  const int zigzags = (to - from - kSpringEnds) / 2;
  for (int step = 0; step < zigzags; ++step) {
    along += kSpringStep;
    const POINT next = point(along, base + (step % 2 == 0 ? kSpringFar : kSpringNear));
    LineTo(dc, next.x, next.y);
  }
  const POINT end = point(to - 2, base + kTick);
  LineTo(dc, end.x, end.y);
  const POINT last = point(to, base + kTick);
  LineTo(dc, last.x, last.y);
}

void l_KYTDlgMfcContainerGrid::Draw(const CDC& dc) const {
  // The row marks end at column 1, so with fewer columns nothing is drawn, the child overlays
  // included.
  if (GetColumnCount() < 2) return;
  for (int line = 0; line < GetRowCount(); ++line) {
    const int from = _rows[line].position;
    if (from < 0) continue;
    const int to = line + 1 < GetRowCount() ? _rows[line + 1].position : _totalHeight;
    DrawTick(dc, _offset.x + kTick, from, to, _rows[line].resizable, true);
    // Row marks reach from the box's edge to column 1, and the column marks further down reach
    // from the top edge to row 0.
    const int right = _columns[1].position;
    {
      const SelectedObject pen(dc, ThePens().shadow);
      Segment(dc, {_offset.x, from}, {right, from});
    }
    const SelectedObject pen(dc, ThePens().highlight);
    // The light line lies one pixel below the dark one, so the pair looks like a groove.
    Segment(dc, {_offset.x, from + 1}, {right, from + 1});
  }
  for (int column = 1; column < GetColumnCount(); ++column) {
    const int from = _columns[column].position;
    if (from < 0) continue;
    const int to = column + 1 < GetColumnCount() ? _columns[column + 1].position : _totalWidth;
    DrawTick(dc, _offset.y + kTick, from, to, _columns[column].resizable, false);
    const int bottom = GetRowCount() > 0 ? _rows[0].position : _offset.y;
    {
      const SelectedObject pen(dc, ThePens().shadow);
      Segment(dc, {from, _offset.y}, {from, bottom});
    }
    const SelectedObject pen(dc, ThePens().highlight);
    Segment(dc, {from + 1, _offset.y}, {from + 1, bottom});
  }
  if (_showMode != 0) {
    const SelectedObject pen(dc, ThePens().grid);
    // DrawFullGrid() selects no pen itself, so this one also serves for the children it descends
    // to.
    DrawFullGrid(dc);
  }
  for (const auto& child : _children) child->Draw(dc);
}

// An empty cell is never the same as another, so a line is drawn even between two empty
// neighbours.
bool l_KYTDlgMfcContainerGrid::SameChild(int lineA, int columnA, int lineB, int columnB) const {
  const l_KYTDialog* letter = _dialog ? _dialog->GetLetterObject() : nullptr;
  LayoutMatrix* matrix = letter && letter->GetLayoutManager() ? letter->GetLayoutManager()->getMatrix() : nullptr;
  const LayoutCell* a = matrix ? matrix->GetCell(lineA, columnA) : nullptr;
  const LayoutCell* b = matrix ? matrix->GetCell(lineB, columnB) : nullptr;
  return a && b && a->GetObj() == b->GetObj();
}

void l_KYTDlgMfcContainerGrid::DrawFullGrid(const CDC& dc) const {
  if (GetColumnCount() < 2) return;
  const int left = _columns[1].position;
  const int top = GetRowCount() > 0 ? _rows[0].position : _offset.y;
  Segment(dc, {left, top}, {_totalWidth, top});
  // Tabs have no cells to compare, so a box that isn't a grid gets its frame but no inner lines.
  for (int line = 1; _byGrid && line < GetRowCount(); ++line) {
    const int y = _rows[line].position;
    for (int column = 1; column < GetColumnCount(); ++column) {
      if (SameChild(line - 1, column, line, column)) continue;
      Segment(dc, {_columns[column].position, y}, {GetColumnPosition(column), y});
    }
  }
  Segment(dc, {left, _totalHeight}, {_totalWidth, _totalHeight});
  Segment(dc, {left, top}, {left, _totalHeight});
  // Starts at 2, because the frame already has a line at column 1.
  for (int column = 2; _byGrid && column < GetColumnCount(); ++column) {
    const int x = _columns[column].position;
    for (int line = 0; line < GetRowCount(); ++line) {
      if (SameChild(line, column - 1, line, column)) continue;
      Segment(dc, {x, _rows[line].position}, {x, GetRowPosition(line + 1)});
    }
  }
  Segment(dc, {_totalWidth, top}, {_totalWidth, _totalHeight});
  for (const auto& child : _children) child->DrawFullGrid(dc);
}

KYTDialog* l_KYTDlgMfcContainerGrid::GetHitObject(KYTDialog* dialog, CPoint& point) {
  const l_KYTDialog* letter = dialog ? dialog->GetLetterObject() : nullptr;
  if (!letter) return nullptr;
  const auto holds = [&point](const l_KYTDialog& child) {
    if (child.IsAKindOf(Kind::Menu) || !child.GetHwnd()) return false;
    const CRect screen = child.GetCWnd()->GetWindowRect();
    // PtInRect() leaves out the right and bottom edges, so the added 1 takes them in: with a left
    // of 100 and a width of 50, x = 150 still hits.
    const CRect rect(screen.left, screen.top, screen.left + child.GetRectWidth() + 1,
                     screen.top + child.GetRectHeight() + 1);
    return rect.PtInRect(point);
  };
  if (letter->IsAKindOf(Kind::TabContainer)) {
    const l_KYTDialog* page = ShownPage(*letter);
    return page && holds(*page) ? GetHitObject(page->GetAPIObject(), point) : dialog;
  }
  for (const l_KYTDialog* child : letter->GetChildren()) {
    // The first child in order that holds the point takes it, and later siblings are not tried. If
    // none does, the dialog itself is the hit.
    if (child->GetAPIObject() && holds(*child)) return GetHitObject(child->GetAPIObject(), point);
  }
  return dialog;
}
