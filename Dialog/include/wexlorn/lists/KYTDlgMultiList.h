#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class l_KYTDlgMultiList;

/// How a column orders its lines when the list is sorted by it.
enum KYTDlgLstSortOrder : int {
  KYTDlgLstTextSort = 0,     ///< By text, in the order of code units.
  KYTDlgLstNumericSort = 1,  ///< By the number that each text reads as; an empty text comes first.
  KYTDlgLstUserSort = 2,     ///< By the column's compare function, or by text without one.
};

/// A table of text cells in columns under a header of titles, each cell with an optional small icon.
///
/// A line is named by its index in the model: the order in which lines were added, shifted by insertions and deletions.
/// A sort changes only the rows on which lines are shown, so indices stay valid through sorts. Lines and columns count
/// from 0; an index outside the list is ignored by setters and gives 0, -1 or an unchanged output in getters.
class WEXLORN_API KYTDlgMultiList : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgMultiList);
  using Style = KYTDlgMultiListStyle;
  using CompareFunction = int (*)(KYTUnicodeString, KYTUnicodeString);

  KYTDlgMultiList(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  ~KYTDlgMultiList() override;

  // Contents. `mode` is KYTDlgDataModify, which replaces the cells from `line` on, or KYTDlgDataAdd, which inserts
  // before `line`; a line outside the column appends. Only the named column grows: the others are padded with empty
  // cells at the next update. Each returns the selected count, or 0 when refused.

  int SetColumnItem(int column, const KYTUnicodeString& text, const KYTString& icon, int line = -1,
                    unsigned long mode = KYTDlgDataModify);
  int SetColumnItem(int column, const KYTUnicodeString& text, int line = -1, unsigned long mode = KYTDlgDataModify);
  int SetColumnItems(int column, const KYTUnicodeString* texts, int count, int line = -1,
                     unsigned long mode = KYTDlgDataModify);
  /// A line outside the column gives the text of its last cell.
  void GetColumnItem(int column, KYTUnicodeString& text, int line) const;
  /// The number of cells in column 0.
  int GetLineCount() const;
  int GetColumnCount() const;
  void ClearLine(int line);
  /// Deletes the lines that the indices name before any of them goes; repeated and unknown indices are skipped.
  void ClearLine(int* lines, int count);
  /// Deletes every line; the columns stay.
  void ClearLine();

  // Columns

  /// Titles 0 to count - 1; a list with titles shows its header.
  void SetColumnTitles(int count, KYTUnicodeString* titles);
  /// Leaves `title` alone for a column without title.
  void GetColumnTitle(int column, KYTUnicodeString& title) const;
  /// KYTDlgShow (2) or KYTDlgHide (4) of the header.
  void SetTitlesVisibility(unsigned long visibility);
  unsigned long GetTitlesVisibility() const;
  /// KYTDlgShow or KYTDlgHide; creates the columns up to `column`.
  void SetColumnVisibility(int column, unsigned long visibility);
  unsigned long GetColumnVisibility(int column) const;
  /// Requested widths: in characters of the dialog font's "W", or in pixels. A width in characters wins.
  void SetColumnTextWidth(int column, int characters);
  int GetColumnTextWidth(int column) const;
  void SetColumnPixelWidth(int column, int pixels);
  int GetColumnPixelWidth(int column) const;
  void SetColumnEditable(int column, int editable);
  void SetRowEditable(int line, int editable);
  /// Moves the columns from `start` on: column `start + k` goes to `order[k]`. Nothing moves unless the order names
  /// each of the moved columns once. The selected lines stay selected.
  void ReorderColumns(int* order, int count, int start = 0);
  /// Sets how a column sorts; nothing is sorted now. `compare` serves KYTDlgLstUserSort.
  void SetColumnSortMethod(int column, KYTDlgLstSortOrder method, CompareFunction compare = nullptr);
  /// Sorts by the column, ascending at first and reversed at each further call. The lines answer in the new order at
  /// once; the screen shows it at the next update, each selected line still selected on its new row.
  void SortColumn(int column);

  // Selection. The line forms and the text forms answer differently, as their comments say.

  void ClearSelect();
  /// Returns the selected count. Without KYTDlgLstMultisel only the first index counts.
  int SetSelect(int* lines, int count, int notify = 0);
  /// Selects the lines whose cell in `column` has one of the texts.
  int SetSelect(int column, KYTUnicodeString* texts, int count, int notify = 0);
  /// Writes up to `max` selected lines in line order and returns how many it wrote.
  int GetSelect(int* lines, int max) const;
  /// Copies up to `max` texts of `column` and returns the selected count, which may be larger.
  int GetSelect(int column, KYTUnicodeString* texts, int max) const;
  int GetSelectCount() const;
  short IsSelect(int line) const;
  short IsSelect(int column, const KYTUnicodeString& text) const;
  /// The column that the user last clicked, or -1.
  int GetSelectedColumn() const;

  // Cell editing and the contextual menu

  /// Opens the editor on a cell, whether or not it is editable; `start` 0 forgets the edited cell.
  void EditCell(int line, int column, int start = 1);
  /// The cell of the last edit. Returns 1 when there is one.
  int GetModifiedCell(int& line, int& column) const;
  /// In read-only mode the user can neither select nor edit; switching it on clears the selection.
  void SetReadOnlyMode(int on);
  /// The line and column under the last right click, or -1.
  int GetContextualLine() const;
  int GetContextualColumn() const;

  // What shows

  /// The displayed row at the top. Returns the first line after the call.
  int SetFirstLine(int row);
  int GetFirstLine() const;
  void SetVisibleLineCount(int count);
  /// Once built, the rows that a page shows.
  int GetVisibleLineCount() const;
  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const;
  void SetVisibleColumnCount(int count);
  int GetVisibleColumnCount() const;
  /// Adds the style's bits to the list's.
  void SetStyle(const Style& style);

  /// Shows the lines in the other list's order, and scrolls both together. The link goes both ways, and ends when
  /// either list is deleted.
  void Synchronize(KYTDlgMultiList* other);

  KYTDlgListSelectNotification* GetListSelectNotification() const;
  KYTDlgListSingleClickNotification* GetListSingleClickNotification() const;
  KYTDlgListActivateNotification* GetListActivateNotification() const;
  KYTDlgListColumnActivateNotification* GetListColumnActivateNotification() const;
  KYTDlgListCellModifyNotification* GetListCellModifyNotification() const;

 private:
  friend struct KYTDialogIntrospection;
  friend class KYTDlgMultiListProtected;

  KYTDlgMultiList();
};

/// For privileged callers. Each answers the value named when the list is null or has no letter.
class WEXLORN_API KYTDlgMultiListProtected {
 public:
  /// The line shown on a displayed row (-1).
  static int GetOriginalRowIndex(KYTDlgMultiList* list, int row);
  /// The displayed row of a line (-1).
  static int GetSortedRowIndex(KYTDlgMultiList* list, int line);
  /// 1 when the line or the column is editable (0).
  static int IsCellEditable(KYTDlgMultiList* list, int line, int column);
  static void SetSelectedColumn(KYTDlgMultiList* list, int column);
};

/// Gives the cell on displayed row `row` of `column` a tooltip, read when it shows.
WEXLORN_API void SetTooltipOnMultiListCell(KYTDlgMultiList* list, int row, int column, const KYTUnicodeString& text);
