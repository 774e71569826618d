#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Win32.h"
#include "platform/objects/Ref.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/lists/KYTDlgMultiList.h"

#include <commctrl.h>

class KBITMAP;
class l_KYTDlgMfcMultiList;

/// One cell of a multi-column list: its text, its tooltip and its icon. Only the cells of column 0 use the selected
/// flag, which is the selection of their line. The tooltip and the icon, which few cells have, lie apart, so that a
/// cell of text alone is small: a list holds many.
class WEXLORN_API ListItem {
 public:
  ListItem() = default;
  ListItem(const KYTUnicodeString& text, const KYTString& icon);
  ListItem(const ListItem& other) = default;
  ListItem(ListItem&&) noexcept = default;
  ListItem& operator=(ListItem other) noexcept {
    std::swap(_text, other._text);
    std::swap(_extras, other._extras);
    return *this;
  }
  ~ListItem() = default;

  /// Loads the named icon's image, or forgets the image when the name is empty.
  void SetTextAndIcon(const KYTUnicodeString& text, const KYTString& icon);
  void SetText(const KYTUnicodeString& text) { _text = text; }
  void SetTooltip(const KYTUnicodeString& text);
  void Select(bool selected) { _extras.SetFlag(selected); }
  bool IsSelected() const { return _extras.Flag(); }
  bool IsIconic() const { return !GetIconName().IsEmpty(); }
  const KYTUnicodeString& GetText() const { return _text; }
  const KYTUnicodeString& GetTooltip() const;
  const KYTString& GetIconName() const;
  /// The image, with one more reference for the caller; null on the older image path or without icon.
  l_KYTDlgBitmap* GetBitmap() const;
  /// The image of the older path, which the icon cache owns; null on the newer path, without icon, or for an icon
  /// larger than a row.
  KBITMAP* GetIcon() const { return _extras.Get() ? _extras.Get()->icon : nullptr; }
  int GetLengthInChar() const { return _text.GetLengthInChar(); }
  /// The width of the icon in pixels at the display's scale, 0 without one.
  int GetIconWidth() const;

 private:
  struct Extras {
    KYTUnicodeString tooltip;
    KYTString iconName;
    wexlorn::Ref<l_KYTDlgBitmap> image;
    KBITMAP* icon = nullptr;
  };

  /// The extras of a cell, null for one without tooltip and icon, and its selected flag, in one word, so that a cell of
  /// text alone takes no more than its text and a pointer. The flag is the lowest bit, which an allocation leaves
  /// clear.
  class ExtrasAndFlag {
   public:
    ExtrasAndFlag() = default;
    ExtrasAndFlag(const ExtrasAndFlag& other) : _bits(other._bits & kFlag) {
      if (other.Get()) Reset(std::make_unique<Extras>(*other.Get()));
    }
    ExtrasAndFlag(ExtrasAndFlag&& other) noexcept : _bits(std::exchange(other._bits, 0)) {}
    ExtrasAndFlag& operator=(ExtrasAndFlag other) noexcept {
      std::swap(_bits, other._bits);
      return *this;
    }
    ~ExtrasAndFlag() { delete Get(); }

    Extras* Get() const { return reinterpret_cast<Extras*>(_bits & ~kFlag); }
    void Reset(std::unique_ptr<Extras> extras) {
      delete Get();
      _bits = reinterpret_cast<std::uintptr_t>(extras.release()) | (_bits & kFlag);
    }
    bool Flag() const { return (_bits & kFlag) != 0; }
    void SetFlag(bool on) { _bits = (_bits & ~kFlag) | (on ? kFlag : 0); }

   private:
    static constexpr std::uintptr_t kFlag = 1;
    std::uintptr_t _bits = 0;
  };

  /// Keeps the icon's name and loads its image; the image of the former icon is already released.
  void TakeIcon(const KYTString& icon);
  Extras& MadeExtras();

  KYTUnicodeString _text;
  ExtrasAndFlag _extras;
};

/// The cells of one column, in line order. Copies share the cells until one of them changes them (`Edit`), so that the
/// window's copy of the rows costs a reference for each column.
class ListColumn {
 public:
  using Cells = std::vector<ListItem>;

  size_t size() const { return _cells->size(); }
  bool empty() const { return _cells->empty(); }
  const ListItem& operator[](size_t line) const { return (*_cells)[line]; }
  Cells::const_iterator begin() const { return _cells->cbegin(); }
  Cells::const_iterator end() const { return _cells->cend(); }
  /// The cells, for changing them: those shared with a copy are copied first.
  Cells& Edit() {
    if (_cells.use_count() > 1) _cells = std::make_shared<Cells>(*_cells);
    return *_cells;
  }
  /// Empties this column, and leaves the copies as they are.
  void Clear() { _cells = std::make_shared<Cells>(); }

 private:
  std::shared_ptr<Cells> _cells = std::make_shared<Cells>();
};

/// The letter of a multi-column list: the columns of cells, their attributes, the selection and the display order.
///
/// The model is column-major, and column 0 holds the line count and the selection. Entry k of the display order is the
/// line shown on row k. The native list is virtual: it holds nothing but the row count, so that filling and sorting
/// cost the model's work alone. What its rows show is the list's own copy of the rows as the last update left them,
/// whose columns share their cells with the model's, so that a change reaches the screen at the update and not before.
class WEXLORN_API l_KYTDlgMultiList : public l_KYTDlgControl {
 public:
  using CompareFunction = KYTDlgMultiList::CompareFunction;
  using Column = ListColumn;

  struct Change : l_KYTDlgControl::Change {
    static constexpr std::uint64_t Header = 0x10;
    static constexpr std::uint64_t Contents = 0x40;
    static constexpr std::uint64_t VisibleSize = 0x1000;
    static constexpr std::uint64_t Selection = 0x2000;
    static constexpr std::uint64_t FirstLine = 0x8000000;
    static constexpr std::uint64_t Widths = 0x40000000;
    static constexpr std::uint64_t Cleared = 0x80000000;
  };

  /// Set in the style value, and named in no style set: a line past the end pads the gap, and a getter of a line
  /// outside the column answers nothing.
  static constexpr KYTULONG64 kPaddedLines = 0x200000;
  static constexpr int kShown = 2;
  static constexpr int kHidden = 4;

  l_KYTDlgMultiList(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgMultiList() override;

  // The model

  /// Prints nothing: a derived list may print its model.
  virtual void Dump() {}
  virtual void SetColumnVisibility(int column, unsigned long visibility);
  virtual unsigned long GetColumnVisibility(int column) const;
  virtual void ReorderColumns(const int* order, int count, int start);
  virtual void SetColumnSortMethod(int column, KYTDlgLstSortOrder method, CompareFunction compare);
  virtual void SetColumnEditable(int column, int editable);
  virtual void SetRowEditable(int line, int editable);
  virtual void SetColumnTitles(int count, const KYTUnicodeString* titles);
  virtual int GetColumnCount() const { return static_cast<int>(_columns.size()); }
  virtual void SetTitlesVisibility(unsigned long visibility);
  unsigned long GetTitlesVisibility() const { return static_cast<unsigned long>(_titlesVisibility); }
  virtual void GetColumnTitle(int column, KYTUnicodeString& title) const;
  virtual int GetLineCount() const { return static_cast<int>(_columns[0].size()); }
  virtual void GetColumnItem(int column, KYTUnicodeString& text, int line) const;
  virtual int SetColumnItems(int column, const KYTUnicodeString* texts, const KYTString* icons, int count, int line,
                             unsigned long mode);
  virtual void DelLine(const int* lines, int count);
  virtual void DelLine(int line) { DelLine(&line, 1); }
  virtual void Clear();
  virtual void SetItemTooltip(int row, int column, const KYTUnicodeString& text);
  virtual int GetVisibleTextWidth() const { return _visibleTextWidth; }
  virtual void SetVisibleTextWidth(int characters);
  virtual int GetVisibleLineCount() const;
  virtual void SetVisibleLineCount(int count);
  virtual int GetColumnTextWidth(int column) const;
  virtual void SetColumnTextWidth(int column, int characters);
  virtual int GetColumnPixelWidth(int column) const;
  virtual void SetColumnPixelWidth(int column, int pixels);
  virtual int GetVisibleColumnCount() const { return _visibleColumnCount; }
  virtual void SetVisibleColumnCount(int count) { _visibleColumnCount = count; }
  /// The cell of the line that the display order puts on a row, or null.
  virtual const ListItem* GetListItem(int row, int column) const;
  /// The cell that the window shows on a row since the last update, or null.
  const ListItem* GetShownItem(int row, int column) const;
  virtual bool IsRowEditable(int line) const;
  virtual bool IsColumnEditable(int column) const;
  bool IsCellEditable(int line, int column) const { return IsRowEditable(line) || IsColumnEditable(column); }
  /// Do nothing: the widths and heights follow from the texts when the list is next updated.
  virtual void updateColumnMaxWidth(int /*column*/, int /*width*/) {}
  virtual void updateColumnMaxHeight(KYTUnicodeString /*text*/, int /*column*/) {}
  /// The column object; a column outside the model gives the nearest one.
  virtual Column& COLUMN(int column);
  virtual const Column& COLUMN(int column) const;
  int GetColumnTitleCount() const { return static_cast<int>(_titles.size()); }

  /// Appends columns up to `column`, with default attributes; the last one takes `hasIcons`.
  void buildNewColumnsIfNecessary(int column, bool hasIcons);
  /// Pads the shorter columns with empty cells, extends the display order, and returns the line count.
  int keepEqualColumnSizes();

  // Sorting and rows

  virtual void SortColumn(int column);
  virtual void sort();
  virtual int GetModelRowFromView(int row) const;
  virtual int GetViewRowFromModel(int line) const;
  /// The displayed row of a line, or the line itself when no row shows it.
  virtual int getSortIndice(int column, int line) const;
  /// Each compares two lines in the sort column and answers -1, 0 or 1 for the column's direction.
  virtual int sortcolumnABC(int first, int second);
  virtual int sortcolumnNUM(int first, int second);
  virtual int sortcolumnUSR(int first, int second);
  virtual int sortcolumnICON(int first, int second);
  /// The same for a sort routine that hands over pointers to two line indices: they ask the list being sorted, the
  /// last one whose sort began and that still exists, and answer 0 without one.
  static int sortcolumnABC(const int* first, const int* second);
  static int sortcolumnNUM(const int* first, const int* second);
  static int sortcolumnUSR(const int* first, const int* second);
  static int sortcolumnICON(const int* first, const int* second);
  int GetSortDirection(int column) const;

  // Selection

  virtual int GetSelectCount() const { return _selectedCount; }
  virtual short IsSelect(int column, const KYTUnicodeString& text) const;
  virtual short IsSelect(int line) const;
  virtual int GetSelect(int column, KYTUnicodeString* texts, int max) const;
  virtual int GetSelect(int* lines, int max) const;
  virtual void ClearSelect();
  virtual int SetSelect(int column, const KYTUnicodeString* texts, int count, bool notify);
  virtual int SetSelect(const int* lines, int count, bool notify);
  virtual int updateNumberOfSelectedItems();
  virtual int GetSelectedColumn() const { return _selectedColumn; }
  void SetSelectedColumn(int column) { _selectedColumn = column; }

  // Synchronised lists

  virtual void Synchronize(l_KYTDialog* other);
  virtual void updateSynchronizedLists();
  virtual void updateWithoutSort();

  // Editing and the contextual menu

  virtual int GetContextualLine() const { return _contextualLine - 1; }
  virtual void SetContextualLine(int line);
  virtual int GetContextualColumn() const { return _contextualColumn - 1; }
  void SetContextualColumnIndex(int index) { _contextualColumn = index; }
  virtual int GetModifiedCell(int& line, int& column) const;
  virtual void EditCell(int line, int column, int start);
  virtual void SetReadOnlyMode(int on);
  bool GetReadOnlyMode() const { return _readOnly; }
  bool GetEditMode() const { return _editMode; }
  void SetEditMode(bool on) { _editMode = on; }
  /// The 1-based column under a point of the window's client area; 0 beyond the last, -1 without window.
  int GetColumnIndex(CPoint point) const;
  void OnKeyUp();
  void OnVScroll();
  /// The user pressed Escape in the editor: its end stores nothing.
  void NoteEditorCancelled() { _editCancelled = true; }

  // What shows

  virtual int GetFirstLine() const { return _firstLine; }
  virtual int SetFirstLine(int row);
  int findFirstIndexWithPositiveRectTop_BinarySearch();
  /// Whether a list grows by a horizontal scroll bar's height: in two dialog boxes of the host applications,
  /// "PropertyDialog" and "FilterDialog", a one-line list built without room for the bar grows once its columns
  /// overflow and the system keeps the bar off screen (`barState`, the bar's first state entry).
  static bool GrowsForScrollBar(const KYTString& dialog, int visibleLines, bool withoutBar, DWORD barState);
  /// The width in pixels that the rule of automatic widths gives a column, with or without its icons.
  int ComputeColumnWidth(int column, bool withIcons) const;

  // The window

  void Build() override;
  /// Leaves the partners' sets as the list goes, so that none of them reaches it any more.
  void Destroy(bool deleteIt) override;
  bool DispatchEvent(int /*code*/, HWND /*window*/) override { return false; }
  bool DispatchNotify(NMHDR* header, LRESULT* result) override;
  void GetRectDimensions(int* x, int* y, int* height, int* width) const override;
  using l_KYTDlgControl::GetRectDimensions;
  void SetSingleClickSent();
  void OnLeftButtonDown(CPoint point);
  void ClearSelectNotified() { _selectNotified = false; }

  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;
  /// Reports a recorded line that the list does not hold, and fails the replay.
  virtual void LineNotFoundOnReplay(const std::vector<KYTUnicodeString>& recorded,
                                    const std::vector<std::vector<KYTUnicodeString>>* contents);
  /// Reports a failed replay with `code`; the process goes on.
  static void SortieMultiList(int code);

  static auto* GetListSelectNotification() { return wexlorn::Pooled<KYTDlgListSelectNotification>(); }
  static auto* GetListSingleClickNotification() { return wexlorn::Pooled<KYTDlgListSingleClickNotification>(); }
  static auto* GetListActivateNotification() { return wexlorn::Pooled<KYTDlgListActivateNotification>(); }
  static auto* GetListColumnActivateNotification() { return wexlorn::Pooled<KYTDlgListColumnActivateNotification>(); }
  static auto* GetListCellModifyNotification() { return wexlorn::Pooled<KYTDlgListCellModifyNotification>(); }

 protected:
  void update(std::uint64_t forced) override;

 private:
  friend class l_KYTDlgMfcMultiList;

  l_KYTDlgMfcMultiList* List() const;
  void LeavePartners();
  void ForgetSortedList();
  bool IsColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
  bool IsLine(int line) const { return line >= 0 && line < GetLineCount(); }
  bool IsMultiple() const { return HasStyle(KYTDlgLstMultisel); }
  bool HasHeader() const { return _titlesSet && _titlesVisibility == kShown; }
  int ShownColumnCount() const;
  /// The first row that shows a line, through the inverse of the display order; -1 for none.
  int RowOfLine(int line) const;
  /// The line shown on a row; a row that the order does not reach shows its own line.
  int LineOfRow(int row) const { return row >= 0 && row < static_cast<int>(_order.size()) ? _order[row] : row; }
  void OrderChanged() { _rowsStale = true; }
  /// The cell of a line, alone in the model, so that changing it leaves the shown rows as they are.
  ListItem& WritableCell(int column, int line) { return _columns[static_cast<size_t>(column)].Edit()[line]; }
  /// Copies the rows of the display order as the window is to show them.
  void TakeShownRows(int lines);
  void SelectLine(int line, bool selected);
  /// Sets or clears every line's flag, and the selected count with them.
  void SelectAllLines(bool selected);
  void SelectOnly(int line);
  /// What every change of the selection by the host ends with; answers the selected count.
  int SelectionChanged(bool notify);
  void ResetSort();
  void SortAgainAfterDeletion();

  void InsertNativeColumns(int from, int to);
  void GrowForScrollBar();
  void ShowHeader();
  void ShowContents(int lines);
  void ShowWidths();
  void ShowSelection(int lines);
  void ApplyAutomaticWidths();
  void ComputePreferredSize();
  int StringWidth(const KYTUnicodeString& text) const;
  int FirstLineFromWindow();
  void ScrollToFirstLine();

  bool OnColumnClick(int column);
  void OnItemChanged(const NMLISTVIEW& change);
  void OnRangeChanged(int from, int to);
  /// Whether the edit is refused, which the answer to the native list says.
  bool OnBeginLabelEdit(int row);
  void OnEndLabelEdit(const wchar_t* text);
  bool FitIconColumn(int column);
  void PlaceEditor(int row);
  void ShowEditedCell(int row);
  void AnswerDisplayInfo(NMLVDISPINFOW& info) const;

  void SaveSelection(KYTMarshal& stream);
  /// Reads a selection; `synchronizeTop` is the recorded value that only the trace shows.
  int RestoreSelection(KYTMarshal& stream, KYTNotification& notification, int& synchronizeTop);
  void TraceSelection(int synchronizeTop) const;
  /// Reads an edited cell, and answers whether the list has that cell.
  bool RestoreCellEdit(KYTMarshal& stream);
  /// The cells of a line in the shown columns, in column order, missing cells left out.
  std::vector<const ListItem*> ShownCellsOf(int line) const;
  /// The first line whose shown cells match most of `texts`, in order from the first; -1 when none matches.
  int MatchLine(const std::vector<KYTUnicodeString>& texts) const;
  std::vector<std::vector<KYTUnicodeString>> ShownContents() const;

  std::vector<Column> _columns;
  std::vector<KYTUnicodeString> _titles;
  std::vector<CompareFunction> _compares;
  std::vector<KYTDlgLstSortOrder> _methods;
  std::vector<int> _visibility;
  std::vector<int> _textWidths;
  std::vector<int> _pixelWidths;
  std::vector<int> _editable;
  std::vector<int> _hasIcons;
  std::vector<int> _directions;
  std::vector<int> _rowEditable;
  std::vector<int> _appliedWidths;  ///< One per native column; -1 asks the update to compute it.

  std::vector<int> _order;
  std::vector<Column> _shownColumns;  ///< The columns as the last update left them.
  std::vector<int> _shownLines;       ///< The line that each row shows, from the same update.
  mutable std::vector<int> _rowOfLine;
  mutable bool _rowsStale = true;
  int _sortColumn = -1;
  bool _sortEnabled = true;

  int _contextualLine = 0;    ///< Plus one, so that 0 is none.
  int _contextualColumn = 0;  ///< Plus one.
  int _visibleTextWidth = 10;
  int _visibleLineCount = 10;
  int _visibleColumnCount = 0;
  int _firstLine = 0;
  int _selectedColumn = -1;
  int _titlesVisibility = kShown;
  std::vector<l_KYTDlgMultiList*> _partners;

  int _editedColumn = -1;
  int _editedRow = -1;  ///< A line index, despite the name that records give it.
  bool _editMode = false;
  bool _programmaticEdit = false;
  bool _readOnly = false;
  bool _editCancelled = false;

  int _selectedCount = 0;
  bool _titlesSet = false;
  std::uint8_t _selectionUpdate = 0;
  bool _noHorizontalScrollBar = false;
  int _preferredWidth = 0;

  bool _resynchronize = false;
  bool _recomputeFirstLine = false;
  bool _selectNotified = false;
  bool _updating = false;
};
