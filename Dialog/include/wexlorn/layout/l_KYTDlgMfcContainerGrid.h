#pragma once

#include <memory>
#include <vector>

#include "platform/wnd/CDC.h"
#include "platform/wnd/CPoint.h"
#include "wexlorn/Api.h"

class KYTDialog;
class l_KYTDialog;
class l_KYTDlgLayoutManager;

/// What a dialog designer lays over a laid-out box: ticks along the left and top edges where its layout puts lines and
/// columns, springs for the resizable ones, and on request the whole grid of cells. It mirrors the boxes inside with
/// overlays of their own. Coordinates are those of the client area of the box's window.
class WEXLORN_API l_KYTDlgMfcContainerGrid {
 public:
  l_KYTDlgMfcContainerGrid(KYTDialog* dialog, int showMode);
  l_KYTDlgMfcContainerGrid(const l_KYTDlgMfcContainerGrid&) = delete;
  l_KYTDlgMfcContainerGrid& operator=(const l_KYTDlgMfcContainerGrid&) = delete;
  virtual ~l_KYTDlgMfcContainerGrid();

  /// Reads the places again; 0 also sizes the arrays and makes the overlays inside, which a later call leaves alone.
  void ComputeGrid(int refresh);
  void Draw(const CDC& dc) const;
  void DrawFullGrid(const CDC& dc) const;
  /// Not 0 draws the whole grid too, here and inside.
  void SetGridShowMode(int mode);

  /// The right edge of column `index`; -1 outside the columns.
  int GetColumnPosition(int index) const;
  /// The top of line `index`, or the bottom of the last for the line count; -1 outside.
  int GetRowPosition(int index) const;
  void GetRowColumn(int x, int y, int& row, int& column) const;
  int GetColumnCount() const { return _columnCount; }
  int GetRowCount() const { return _rowCount; }

  void AddChild(l_KYTDlgMfcContainerGrid* child);
  l_KYTDlgMfcContainerGrid* GetGridFromDialog(KYTDialog* dialog);
  KYTDialog* GetDialog() const { return _dialog; }

  /// The deepest widget of `dialog` whose window holds a screen point, or `dialog` itself; null without letter.
  static KYTDialog* GetHitObject(KYTDialog* dialog, CPoint& point);
  static KYTDialog* StackCorruptedBefore(KYTDialog*, CPoint&) { return nullptr; }
  static KYTDialog* StackCorruptedAfter(KYTDialog*, CPoint&) { return nullptr; }

 private:
  /// A column or a line: where it starts, -1 when nothing gives it, and whether it is resizable.
  struct Line {
    int position = -1;
    bool resizable = false;
  };

  /// The places of the lines and columns of a grid layout, or of the tabs of a tab layout. `first` also reads which
  /// are resizable, as does a read after their count changed.
  void ReadGridTracks(l_KYTDlgLayoutManager& layout, bool first);
  void ReadTabTracks(l_KYTDlgLayoutManager& layout, bool first);
  /// An overlay for each laid-out box inside, or for the shown page of a tab container.
  void MakeOverlays(const l_KYTDialog& letter);
  void DrawTick(const CDC& dc, int at, int from, int to, bool resizable, bool vertical) const;
  bool SameChild(int lineA, int columnA, int lineB, int columnB) const;

  KYTDialog* _dialog;
  std::vector<std::unique_ptr<l_KYTDlgMfcContainerGrid>> _children;
  /// A tab layout keeps one entry more than it has tabs.
  std::vector<Line> _columns;
  std::vector<Line> _rows;
  int _columnCount = 0;
  int _rowCount = 0;
  int _totalWidth = 0;
  int _totalHeight = 0;
  int _showMode;
  CPoint _offset;
  bool _byGrid = false;
};
