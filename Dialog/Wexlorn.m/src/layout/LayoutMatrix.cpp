/*
 * Keeps a sparse grid of layout cells in which a child may occupy several places. Cells are stored
 * by place in _cells, and _cellsOfChild lists the iterators of each child's cells in place order;
 * both must change together, since an iterator to an erased cell may not be used. SetCell enlarges
 * the grid as needed, lowering a count drops the cells outside, and _removals adds up the cells
 * erased.
 */
#include "wexlorn/layout/LayoutMatrix.h"

#include <algorithm>
#include <cstdio>

#include "layout/LayoutTrace.h"

namespace {

void SetMembership(std::set<int>& set, int value, bool member) {
  if (member) {
    set.insert(value);
  } else {
    set.erase(value);
  }
}

void PrintBorder(int columnCount) {
  for (int column = 0; column < columnCount; ++column) std::printf("+---");
  std::printf("+\n");
}

}  // namespace

LayoutMatrix::LayoutMatrix(int lines, int columns) {
  // Lines go first because SetLineCount raises the columns to at least 1: sizes 3 and 0 end as 0
  // by 0, while the other order would leave 3 by 1.
  SetLineCount(lines);
  SetColumnCount(columns);
}

void LayoutMatrix::SetLineCount(int count) {
  const bool shrinks = count < _lineCount;
  _columnCount = std::max(_columnCount, 1);
  _lineCount = std::max(count, 0);
  if (shrinks) DropCellsOutside();
}

void LayoutMatrix::SetColumnCount(int count) {
  const bool shrinks = count < _columnCount;
  _columnCount = std::max(count, 0);
  if (_columnCount == 0) _lineCount = 0;
  if (shrinks) DropCellsOutside();
}

void LayoutMatrix::DropCellsOutside() {
  _removals += std::erase_if(
      _cells, [this](const auto& cell) { return cell.first.line >= _lineCount || cell.first.column >= _columnCount; });
  // The index still holds iterators to the erased cells, so it is rebuilt. Walking _cells in order
  // keeps each list sorted, as SetCell does.
  _cellsOfChild.clear();
  for (auto cell = _cells.begin(); cell != _cells.end(); ++cell) _cellsOfChild[cell->second.GetObj()].push_back(cell);
}

LayoutCell* LayoutMatrix::GetCell(int line, int column) {
  const auto found = _cells.find({line, column});
  return found == _cells.end() ? nullptr : &found->second;
}

LayoutCell* LayoutMatrix::GetCell(const l_KYTDialog* child) {
  const auto found = _cellsOfChild.find(child);
  // A list is entered together with its first cell and removed as a whole, so front() has
  // something to return. A child in several places answers with the first.
  return found == _cellsOfChild.end() ? nullptr : &found->second.front()->second;
}

l_KYTDialog* LayoutMatrix::SetCell(l_KYTDialog* child, int line, int column) {
  if (!child || line < 0 || column < 0) return nullptr;
  _lineCount = std::max(_lineCount, line + 1);
  _columnCount = std::max(_columnCount, column + 1);

  const auto [cell, isNew] = _cells.try_emplace({line, column}, child);
  // A taken place keeps its occupant, which is returned. Null means that the child was placed or
  // that the arguments were refused above.
  if (!isNew) return cell->second.GetObj();
  auto& cells = _cellsOfChild[child];
  cells.insert(std::ranges::upper_bound(cells, cell->first, {}, [](auto other) { return other->first; }), cell);
  if (wexlorn::LayoutTraceLevel() >= 1) Dump();
  return nullptr;
}

void LayoutMatrix::SetCellGeometry(const DRECT& rect, int line, int column) {
  if (LayoutCell* cell = GetCell(line, column)) cell->SetRect(rect);
}

void LayoutMatrix::SetCellGeometry(const DRECT& rect, const l_KYTDialog* child) {
  if (LayoutCell* cell = GetCell(child)) cell->SetRect(rect);
}

void LayoutMatrix::DeleteCell(const l_KYTDialog* child) {
  // All places of the child are emptied, while the line and column counts stay as they are.
  if (const auto cells = _cellsOfChild.extract(child)) {
    _removals += cells.mapped().size();
    for (const auto cell : cells.mapped()) _cells.erase(cell);
  }
}

bool LayoutMatrix::Holds(Place place, const l_KYTDialog* child) const {
  const auto found = _cells.find(place);
  return found != _cells.end() && found->second.GetObj() == child;
}

void LayoutMatrix::SetColumnResizable(int column, bool resizable) {
  SetMembership(_resizableColumns, column, resizable);
}

void LayoutMatrix::SetRowResizable(int line, bool resizable) {
  SetMembership(_resizableLines, line, resizable);
}

void LayoutMatrix::Dump() const {
  std::unordered_map<const l_KYTDialog*, int> numbers;
  const auto numberAt = [&](Place place) {
    const auto cell = _cells.find(place);
    if (cell == _cells.end()) return 0;
    // The size is read before the insertion, so the first child gets 1, and further places of a
    // child repeat its number. A line holding A, A, nothing and B prints 1, 1, 0 and 2.
    return numbers.try_emplace(cell->second.GetObj(), static_cast<int>(numbers.size()) + 1).first->second;
  };

  std::printf("\nline=%d, col=%d\n", GetLineCount(), _columnCount);
  PrintBorder(_columnCount);
  for (int line = 0; line < GetLineCount(); ++line) {
    for (int column = 0; column < _columnCount; ++column) std::printf("|%3d", numberAt({line, column}));
    std::printf("|\n");
  }
  PrintBorder(_columnCount);
}
