#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/core/Geometry.h"

class l_KYTDialog;

/// One place of a grid, with the child that occupies it.
class LayoutCell {
 public:
  /// The rectangle of a cell that no layout has reached yet.
  static constexpr DRECT kUnplaced = {-1, -1, -1, -1};

  explicit LayoutCell(l_KYTDialog* child, const DRECT& rect = kUnplaced) : _child(child), _rect(rect) {}

  l_KYTDialog* GetObj() const { return _child; }
  const DRECT& GetRect() const { return _rect; }
  void SetRect(const DRECT& rect) { _rect = rect; }

 private:
  l_KYTDialog* _child;
  DRECT _rect;
};

/// The cells of a grid. A child has a cell in each place that it spans. Only occupied places take memory.
class WEXLORN_API LayoutMatrix {
 public:
  struct Place {
    int line;
    int column;

    friend auto operator<=>(const Place&, const Place&) = default;
  };

  LayoutMatrix(int lines, int columns);
  LayoutMatrix(const LayoutMatrix&) = delete;
  LayoutMatrix& operator=(const LayoutMatrix&) = delete;

  int GetLineCount() const { return _columnCount > 0 ? _lineCount : 0; }
  int GetColumnCount() const { return _columnCount; }
  /// Shrinking drops the cells that fall outside.
  void SetLineCount(int count);
  void SetColumnCount(int count);

  /// The occupied places, line by line.
  const std::map<Place, LayoutCell>& GetCells() const { return _cells; }
  /// Whether a child has more than one place.
  bool HasSpans() const { return _cells.size() > _cellsOfChild.size(); }
  /// Null for an empty place, and for one outside the grid.
  LayoutCell* GetCell(int line, int column);
  /// The first cell of a child, or null.
  LayoutCell* GetCell(const l_KYTDialog* child);
  /// Gives a place to `child`, growing the grid to hold it. Returns the child that has it already, or else null.
  l_KYTDialog* SetCell(l_KYTDialog* child, int line, int column);
  void SetCellGeometry(const DRECT& rect, int line, int column);
  void SetCellGeometry(const DRECT& rect, const l_KYTDialog* child);
  /// Empties every place of a child.
  void DeleteCell(const l_KYTDialog* child);
  /// Whether `child` has the place.
  bool Holds(Place place, const l_KYTDialog* child) const;
  /// How many places were ever emptied: whoever walks a copy of the cells sees by it whether the copy still holds.
  std::uint64_t GetRemovals() const { return _removals; }

  void SetColumnResizable(int column, bool resizable);
  void SetRowResizable(int line, bool resizable);
  bool IsColumnResizable(int column) const { return _resizableColumns.contains(column); }
  bool IsRowResizable(int line) const { return _resizableLines.contains(line); }

  /// Prints the grid, with a number for each child.
  void Dump() const;

 private:
  using Cells = std::map<Place, LayoutCell>;

  void DropCellsOutside();

  int _lineCount = 0;
  int _columnCount = 0;
  Cells _cells;
  std::unordered_map<const l_KYTDialog*, std::vector<Cells::iterator>> _cellsOfChild;  ///< Each in the grid's order.
  std::set<int> _resizableColumns;
  std::set<int> _resizableLines;
  std::uint64_t _removals = 0;
};
