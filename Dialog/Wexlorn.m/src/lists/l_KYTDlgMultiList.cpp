/*
 * Keeps the lines and columns of a multi-column list apart from the native window that shows them.
 * Cells are stored per column, and an order list maps the rows on the screen to lines in those
 * columns, so sorting need not move a cell. Setters change this model first and then call
 * RequestChange with flags for what has become stale. An update takes a snapshot of columns and
 * row order, from which shown items are answered while the model moves on. Attributes such as
 * widths, visibility and sort methods sit in lists parallel to the columns, and some of them may
 * be longer than the column list. Column 0 carries the selection of the whole line.
 */
#include "wexlorn/lists/l_KYTDlgMultiList.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/lists/l_KYTDlgMfcMultiList.h"

using namespace wexlorn;

namespace {

// Marks a width that has not been set. It differs from 0, which a width setter writes into the
// other unit's list to show that its own unit now counts.
constexpr int kDefaultWidth = -1;
// The side in pixels before scaling: an upper limit for icons of the older path, and the base of
// the scaled width for the newer one.
constexpr int kIconSide = 16;
/// The columns and lines that a setter may name before they exist. An index beyond them is a mistake, which is ignored
/// rather than growing the lists until memory runs out.
constexpr int kMaxColumns = 1 << 12;
constexpr int kMaxLines = 1 << 24;

/// Grows an attribute list with `value` until it holds `size` entries.
template <class T>
void GrowTo(std::vector<T>& list, int size, const T& value) {
  // Never shrinks the list and leaves existing entries alone, so a value set ahead of time
  // survives later growth.
  if (static_cast<int>(list.size()) < size) list.resize(static_cast<size_t>(size), value);
}

}  // namespace

// ListItem

static_assert(sizeof(ListItem) == sizeof(KYTUnicodeString) + sizeof(void*),
              "a cell of text alone is its text and a word");

// A new cell has no image to release, and a cell without icon loads none: a fill of many lines costs a copy of each
// text.
ListItem::ListItem(const KYTUnicodeString& text, const KYTString& icon) : _text(text) {
  TakeIcon(icon);
}

namespace {

/// The icon of the older image path, as PNG or BMP by the look's preference; the icon cache keeps it. Rows there are
/// one plain icon high, so a larger image is not shown.
KBITMAP* ReadOlderIcon(const KYTString& name) {
  KBITMAP* image = nullptr;
  int width = 0;
  int height = 0;
  if (l_KYTDlgBmp::PngActivated() && l_KYTDlgBmp::PriorityBmpPng(name)) {
    if (!l_KYTDlgPng::ReadPng(name, &image, nullptr, nullptr, nullptr, width, height)) image = nullptr;
  } else {
    // This branch reads into a screen context, which is given back below on success and failure
    // alike.
    static const DlgRGB background = DlgRGB::From(GetSysColor(COLOR_WINDOW));
    const DlgRGB highlight = DlgRGB::From(GetSysColor(COLOR_HIGHLIGHT));
    const HDC screen = GetDC(nullptr);
    if (l_KYTDlgBmp::ReadBmp(name, screen, &image, nullptr, nullptr, nullptr, nullptr, &background, &highlight, width,
                             height) != 0) {
      image = nullptr;
    }
    ReleaseDC(nullptr, screen);
  }
  // Either side is enough to refuse the image: 16 by 16 passes, 17 by 16 does not. Nothing is
  // released here, as the image belongs to the cache.
  if (image && (width > kIconSide || height > kIconSide)) return nullptr;
  return image;
}

}  // namespace

// The old image has to go first, because TakeIcon with an empty name clears only the name and
// would leave the former picture beside the new text. The extras themselves stay, and with them
// the tooltip.
void ListItem::SetTextAndIcon(const KYTUnicodeString& text, const KYTString& icon) {
  if (Extras* extras = _extras.Get()) {
    extras->image.Reset();
    extras->icon = nullptr;
  }
  _text = text;
  TakeIcon(icon);
}

// Allocates the extras at the first need, so callers should ask for them only when there is
// something to store. Readers go through _extras.Get() instead and treat null as having no icon
// and no tooltip.
ListItem::Extras& ListItem::MadeExtras() {
  if (!_extras.Get()) _extras.Reset(std::make_unique<Extras>());
  return *_extras.Get();
}

void ListItem::TakeIcon(const KYTString& icon) {
  // Without extras there is no old name to clear, and making them just to hold an empty one would
  // cost an allocation per plain cell.
  if (icon.IsEmpty()) {
    if (_extras.Get()) _extras.Get()->iconName = icon;
    return;
  }
  Extras& extras = MadeExtras();
  extras.iconName = icon;
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    extras.image = Ref<l_KYTDlgBitmap>::Adopt(
        l_KYTDlgBitmapCollection::GetBitmap(KYTUnicodeString(icon), BITMAP_STYLE_NORMAL, BITMAP_SIZE_NORMAL));
  } else {
    extras.icon = ReadOlderIcon(icon);
  }
}

// An empty text clears the tooltip of a cell that has extras, but does not create them for one
// that has none.
void ListItem::SetTooltip(const KYTUnicodeString& text) {
  if (_extras.Get() || !text.IsEmpty()) MadeExtras().tooltip = text;
}

// The result is a reference, so the empty answer needs an object that outlives the call.
const KYTUnicodeString& ListItem::GetTooltip() const {
  static const KYTUnicodeString none;
  return _extras.Get() ? _extras.Get()->tooltip : none;
}

const KYTString& ListItem::GetIconName() const {
  static const KYTString none;
  return _extras.Get() ? _extras.Get()->iconName : none;
}

// The caller receives a reference of its own and has to release it; the cell keeps the one it
// holds. Null means that the cell has no image of the newer kind.
l_KYTDlgBitmap* ListItem::GetBitmap() const {
  l_KYTDlgBitmap* image = _extras.Get() ? _extras.Get()->image.Get() : nullptr;
  if (image) image->AddRef();
  return image;
}

// An icon of the older path reports its own width. One of the newer path takes 16 pixels times the
// DPI ratio, rounded up: a ratio of 1.25 gives 20, and 1.3 gives 21 from 20.8.
int ListItem::GetIconWidth() const {
  if (GetIcon()) return GetIcon()->GetWidth();
  if (!_extras.Get() || !_extras.Get()->image) return 0;
  return static_cast<int>(std::ceil(l_KYTInteractiveApplication::GetDPIScaleRatio() * kIconSide));
}

// The letter

l_KYTDlgMultiList::l_KYTDlgMultiList(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::MultiList) {
  // Only these bits are copied from the caller's style here; the other bits stay as the base class
  // set them.
  constexpr KYTULONG64 kOwnBits = KYTDlgLstMultisel | KYTDlgLstAutoSort | KYTDlgLstPerformance | kPaddedLines;
  ReplaceStyle(kOwnBits, style & kOwnBits);
  // Column 0 exists from the start. COLUMN, whose clamp needs a non-empty range, and the code that
  // reads _columns[0] rely on it.
  buildNewColumnsIfNecessary(0, false);
}

l_KYTDlgMultiList::~l_KYTDlgMultiList() {
  LeavePartners();
  ForgetSortedList();
}

void l_KYTDlgMultiList::Destroy(bool deleteIt) {
  // A list that is destroyed without being deleted stays among its partners; the sorted list is
  // dropped in both cases.
  if (deleteIt) LeavePartners();
  ForgetSortedList();
  l_KYTDlgControl::Destroy(deleteIt);
}

// Partners hold no reference, so a list that goes leaves their sets, and theirs no longer reach it.
void l_KYTDlgMultiList::LeavePartners() {
  for (l_KYTDlgMultiList* partner : _partners) std::erase(partner->_partners, this);
  _partners.clear();
}

l_KYTDlgMfcMultiList* l_KYTDlgMultiList::List() const {
  return static_cast<l_KYTDlgMfcMultiList*>(GetCWnd());
}

// Clamps rather than fails: with three columns, index 7 gives column 2 and index -1 gives column
// 0. Callers that must tell a wrong index apart have to test it with IsColumn first.
l_KYTDlgMultiList::Column& l_KYTDlgMultiList::COLUMN(int column) {
  return _columns[static_cast<size_t>(std::clamp(column, 0, GetColumnCount() - 1))];
}

const l_KYTDlgMultiList::Column& l_KYTDlgMultiList::COLUMN(int column) const {
  return _columns[static_cast<size_t>(std::clamp(column, 0, GetColumnCount() - 1))];
}

// Creates all columns up to the given one and brings the parallel lists to at least that length.
// GrowTo matters here: if a pixel width of 80 was set for column 3 before it existed, the entry is
// already there and stays 80.
void l_KYTDlgMultiList::buildNewColumnsIfNecessary(int column, bool hasIcons) {
  const int before = GetColumnCount();
  // An existing column and an index past the limit both end here without a word, which is why
  // callers ask IsColumn afterwards.
  if (column < before || column >= kMaxColumns) return;
  const int count = column + 1;
  _columns.resize(static_cast<size_t>(count));
  GrowTo(_compares, count, CompareFunction{});
  GrowTo(_methods, count, KYTDlgLstTextSort);
  GrowTo(_visibility, count, kShown);
  GrowTo(_textWidths, count, kDefaultWidth);
  GrowTo(_pixelWidths, count, kDefaultWidth);
  GrowTo(_editable, count, 0);
  GrowTo(_hasIcons, count, 0);
  GrowTo(_directions, count, 0);
  _hasIcons[static_cast<size_t>(column)] = hasIcons ? 1 : 0;
  // Before the window is built there is no native column to add. Afterwards only the new ones,
  // from the old count up, are inserted.
  if (IsBuilt() && List()) InsertNativeColumns(before, count);
}

// Pads shorter columns with empty cells up to the longest and returns that length. The order grows
// by lines showing themselves: with three entries and a longest column of five, it gains 3 and 4,
// and the existing sequence stays.
int l_KYTDlgMultiList::keepEqualColumnSizes() {
  size_t longest = 0;
  for (const Column& column : _columns) longest = std::max(longest, column.size());
  for (Column& column : _columns) {
    // The size is tested before Edit, since asking for a writable column may copy one that the
    // shown snapshot still shares.
    if (column.size() < longest) column.Edit().resize(longest);
  }
  if (_order.size() < longest) {
    const size_t from = _order.size();
    _order.resize(longest);
    std::iota(_order.begin() + static_cast<std::ptrdiff_t>(from), _order.end(), static_cast<int>(from));
    OrderChanged();
  }
  return static_cast<int>(longest);
}

// Contents

int l_KYTDlgMultiList::SetColumnItems(int column, const KYTUnicodeString* texts, const KYTString* icons, int count,
                                      int line, unsigned long mode) {
  // Three outcomes follow from the line: inside the column with the modify bit, cells are
  // overwritten; inside without it, the texts are inserted before that line; anywhere else, -1
  // included, they are appended. The result is the number of selected lines, not of lines written.
  if (column < 0 || !texts || count < 1) return 0;
  if (HasStyle(KYTDlgLstPerformance)) icons = nullptr;
  const bool withIcons =
      icons && std::any_of(icons, icons + count, [](const KYTString& icon) { return !icon.IsEmpty(); });
  buildNewColumnsIfNecessary(column, withIcons);
  if (!IsColumn(column)) return 0;
  if (withIcons) _hasIcons[static_cast<size_t>(column)] = 1;

  const KYTString noIcon;
  const auto iconOf = [&](int index) -> const KYTString& { return icons ? icons[index] : noIcon; };
  ListColumn::Cells& cells = _columns[static_cast<size_t>(column)].Edit();
  const int size = static_cast<int>(cells.size());
  if (line >= 0 && line < size && (mode & KYTDlgDataModify)) {
    const Column& reference = _columns[0];
    for (int i = line; i < line + count && i < size && i < static_cast<int>(reference.size()); ++i) {
      ListItem& cell = cells[static_cast<size_t>(i)];
      cell.SetTextAndIcon(texts[i - line], iconOf(i - line));
      // A rewritten cell follows the selection mark of its line in column 0.
      cell.Select(reference[i].IsSelected());
    }
    for (int i = size; i < line + count; ++i) cells.emplace_back(texts[i - line], iconOf(i - line));
  } else if (line >= 0 && line < size) {
    // The new cells are built apart and inserted in one go, so the cells behind them move once
    // rather than once per text.
    ListColumn::Cells inserted;
    inserted.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) inserted.emplace_back(texts[k], iconOf(k));
    cells.insert(cells.begin() + line, std::make_move_iterator(inserted.begin()),
                 std::make_move_iterator(inserted.end()));
    // Rows past the insertion show other lines now; the update extends the order for the new ones.
    if (column == 0) OrderChanged();
  } else {
    const int gap = HasStyle(kPaddedLines) && line > size ? line - size : 0;
    // Room for many lines at once, and still twice the room when they come one by one.
    const size_t needed = cells.size() + static_cast<size_t>(gap + count);
    if (needed > cells.capacity()) cells.reserve(std::max(needed, 2 * cells.capacity()));
    cells.resize(cells.size() + static_cast<size_t>(gap));
    for (int k = 0; k < count; ++k) cells.emplace_back(texts[k], iconOf(k));
  }
  RequestChange(Change::Selection | Change::Contents);
  return _selectedCount;
}

// The index names a line of the column, not a row on the screen, so the sort order plays no part.
// Past either end, an unpadded list answers with its last cell, while a padded or empty one leaves
// the text untouched.
void l_KYTDlgMultiList::GetColumnItem(int column, KYTUnicodeString& text, int line) const {
  if (!IsColumn(column)) return;
  const Column& cells = _columns[static_cast<size_t>(column)];
  if (line < 0 || line >= static_cast<int>(cells.size())) {
    if (HasStyle(kPaddedLines) || cells.empty()) return;
    line = static_cast<int>(cells.size()) - 1;
  }
  text = cells[line].GetText();
}

const ListItem* l_KYTDlgMultiList::GetListItem(int row, int column) const {
  if (!IsColumn(column) || row < 0) return nullptr;
  const Column& cells = _columns[static_cast<size_t>(column)];
  if (row >= static_cast<int>(cells.size())) return nullptr;
  // A row that the order does not reach yet shows its own line.
  const int line = row < static_cast<int>(_order.size()) ? _order[row] : row;
  return line >= 0 && line < static_cast<int>(cells.size()) ? &cells[line] : nullptr;
}

// Reads the snapshot of TakeShownRows, not the model. Lines added, deleted or sorted since then do
// not alter the answer until the next snapshot.
const ListItem* l_KYTDlgMultiList::GetShownItem(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(_shownLines.size()) || column < 0 ||
      column >= static_cast<int>(_shownColumns.size())) {
    return nullptr;
  }
  const Column& cells = _shownColumns[static_cast<size_t>(column)];
  const int line = _shownLines[static_cast<size_t>(row)];
  return line >= 0 && line < static_cast<int>(cells.size()) ? &cells[line] : nullptr;
}

// The columns are shared, not copied: the model copies a column only when it changes one after the update.
void l_KYTDlgMultiList::TakeShownRows(int lines) {
  _shownColumns = _columns;
  _shownLines.resize(static_cast<size_t>(lines));
  for (int row = 0; row < lines; ++row) _shownLines[static_cast<size_t>(row)] = LineOfRow(row);
}

// The indices name lines as they were before the call, so the deletion is one pass over each column.
void l_KYTDlgMultiList::DelLine(const int* lines, int count) {
  if (!lines || count < 1) return;
  const int size = GetLineCount();
  std::vector<char> deleted(static_cast<size_t>(size), 0);
  bool any = false;
  for (int k = 0; k < count; ++k) {
    // Marking first makes duplicates and the sequence of the indices irrelevant; indices out of
    // range are skipped.
    if (lines[k] >= 0 && lines[k] < size) any = deleted[lines[k]] = 1;
  }
  if (any) {
    for (Column& column : _columns) {
      ListColumn::Cells& cells = column.Edit();
      size_t kept = 0;
      for (size_t i = 0; i < cells.size(); ++i) {
        if (i < deleted.size() && deleted[i]) continue;
        // A cell that is already in its place is not moved onto itself.
        if (kept != i) cells[kept] = std::move(cells[i]);
        ++kept;
      }
      cells.resize(kept);
    }
  }
  updateNumberOfSelectedItems();
  // The old order names lines by their former numbers, so it starts again from the plain sequence
  // before any sorting.
  _order.resize(static_cast<size_t>(GetLineCount()));
  std::iota(_order.begin(), _order.end(), 0);
  OrderChanged();
  SortAgainAfterDeletion();
  RequestChange(Change::Selection | Change::Contents | Change::Header);
}

void l_KYTDlgMultiList::SortAgainAfterDeletion() {
  // The sort is repeated only if a column is still marked as sorted in some direction and lines
  // are left; otherwise the marks are cleared, so that the header claims no order that the rows
  // lack.
  if (GetLineCount() == 0 || !IsColumn(_sortColumn) || _directions[static_cast<size_t>(_sortColumn)] == 0) {
    ResetSort();
    return;
  }
  sort();
}

void l_KYTDlgMultiList::ResetSort() {
  _sortColumn = -1;
  std::fill(_directions.begin(), _directions.end(), 0);
}

void l_KYTDlgMultiList::Clear() {
  // Only the cells go; the columns with their titles, widths and sort methods remain for the next
  // filling.
  for (Column& cells : _columns) cells.Clear();
  _selectedCount = 0;
  ResetSort();
  _order.clear();
  OrderChanged();
  RequestChange(Change::Contents | Change::Header);
}

void l_KYTDlgMultiList::SetItemTooltip(int row, int column, const KYTUnicodeString& text) {
  if (!GetListItem(row, column)) return;
  // The row is turned into its line first, so the tooltip stays with the cell when the list is
  // sorted anew.
  WritableCell(column, LineOfRow(row)).SetTooltip(text);
  RequestChange(Change::Contents);
}

// Columns

void l_KYTDlgMultiList::SetColumnVisibility(int column, unsigned long visibility) {
  buildNewColumnsIfNecessary(column, false);
  if (!IsColumn(column) || (visibility != kShown && visibility != kHidden)) return;
  _visibility[static_cast<size_t>(column)] = static_cast<int>(visibility);
  RequestChange(Change::Widths);
}

unsigned long l_KYTDlgMultiList::GetColumnVisibility(int column) const {
  return IsColumn(column) ? static_cast<unsigned long>(_visibility[static_cast<size_t>(column)]) : 0;
}

namespace {

/// Entry `order[k]` takes what was at `start + k`, for the k that fit the list. A list too short to hold the whole move
/// keeps its order rather than lose an entry.
template <class T>
void Rearrange(std::vector<T>& list, const int* order, int count, int start) {
  const int size = static_cast<int>(list.size());
  // Starts with every entry staying where it is and then enters the moves. For A, B, C with start
  // 0 and the order 1, 2, 0, the sources become 2, 0, 1 and the result is C, A, B.
  std::vector<int> source(static_cast<size_t>(size));
  std::iota(source.begin(), source.end(), 0);
  for (int k = 0; k < count && start + k < size && order[k] < size; ++k) source[order[k]] = start + k;
  std::vector<char> used(static_cast<size_t>(size), 0);
  for (const int from : source) {
    // A source used twice means that the list was too short. For A, B and the order 1, 2, 0, the
    // loop stops at destination 2 with sources 0, 0, so the list stays as it is. The check has to
    // come before the entries are moved out.
    if (used[from]) return;
    used[from] = 1;
  }
  std::vector<T> copy(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  for (int i = 0; i < size; ++i) list[i] = std::move(copy[source[i]]);
}

}  // namespace

// A move is taken only when its destinations are exactly the columns that it takes from, so that no column is lost or
// doubled. The selection lives in column 0, whichever column comes there.
void l_KYTDlgMultiList::ReorderColumns(const int* order, int count, int start) {
  if (!order || count < 1 || start < 0) return;
  const int columns = GetColumnCount();
  // Entries that would reach past the last column are dropped: with four columns, start 1 and a
  // count of five, three columns move.
  const int moved = std::min(count, columns - start);
  if (moved < 1) return;
  std::vector<bool> taken(static_cast<size_t>(columns), false);
  for (int k = 0; k < moved; ++k) {
    const int target = order[k];
    // Destinations are absolute column numbers, not offsets from the start. With start 1 and two
    // columns moved, only 1, 2 and 2, 1 are accepted.
    if (target < start || target >= start + moved || taken[target]) return;
    taken[target] = true;
  }

  // The marks are saved before the columns move, because the cells that hold them may leave column
  // 0.
  std::vector<char> selected(static_cast<size_t>(GetLineCount()));
  for (size_t line = 0; line < selected.size(); ++line) selected[line] = _columns[0][line].IsSelected();
  Rearrange(_columns, order, moved, start);
  Rearrange(_titles, order, moved, start);
  Rearrange(_visibility, order, moved, start);
  Rearrange(_editable, order, moved, start);
  Rearrange(_hasIcons, order, moved, start);
  Rearrange(_directions, order, moved, start);
  Rearrange(_compares, order, moved, start);
  Rearrange(_methods, order, moved, start);
  Rearrange(_appliedWidths, order, moved, start);
  ListColumn::Cells& reference = _columns[0].Edit();
  for (size_t line = 0; line < selected.size() && line < reference.size(); ++line)
    reference[line].Select(selected[line] != 0);
  updateNumberOfSelectedItems();
  RequestChange(Change::Widths | Change::Contents | Change::Header);
}

void l_KYTDlgMultiList::SetColumnSortMethod(int column, KYTDlgLstSortOrder method, CompareFunction compare) {
  buildNewColumnsIfNecessary(column, false);
  if (!IsColumn(column)) return;
  _compares[static_cast<size_t>(column)] = compare;
  _methods[static_cast<size_t>(column)] = method;
}

void l_KYTDlgMultiList::SetColumnEditable(int column, int editable) {
  if (column < 0 || column >= kMaxColumns) return;
  GrowTo(_editable, column + 1, 0);
  _editable[static_cast<size_t>(column)] = editable != 0;
}

void l_KYTDlgMultiList::SetRowEditable(int line, int editable) {
  if (line < 0 || line >= kMaxLines) return;
  // Rows skipped over stay editable: a first call for row 5 fills rows 0 to 4 with 1. This agrees
  // with IsRowEditable, which answers true for a row without an entry.
  GrowTo(_rowEditable, line + 1, 1);
  _rowEditable[static_cast<size_t>(line)] = editable != 0;
}

bool l_KYTDlgMultiList::IsRowEditable(int line) const {
  return line < 0 || line >= static_cast<int>(_rowEditable.size()) || _rowEditable[static_cast<size_t>(line)] != 0;
}

bool l_KYTDlgMultiList::IsColumnEditable(int column) const {
  return column < 0 || column >= static_cast<int>(_editable.size()) || _editable[static_cast<size_t>(column)] != 0;
}

void l_KYTDlgMultiList::SetColumnTitles(int count, const KYTUnicodeString* titles) {
  if (!titles || count < 1) return;
  // Titles past the given count keep their text, and titles may be set for columns that do not
  // exist yet.
  GrowTo(_titles, count, KYTUnicodeString());
  std::copy(titles, titles + count, _titles.begin());
  _titlesSet = true;
  RequestChange(Change::Header);
}

void l_KYTDlgMultiList::GetColumnTitle(int column, KYTUnicodeString& title) const {
  if (column >= 0 && column < static_cast<int>(_titles.size())) title = _titles[static_cast<size_t>(column)];
}

void l_KYTDlgMultiList::SetTitlesVisibility(unsigned long visibility) {
  if (visibility != kShown && visibility != kHidden) return;
  _titlesVisibility = static_cast<int>(visibility);
  RequestChange(Change::Header);
}

// Sizes

void l_KYTDlgMultiList::SetVisibleTextWidth(int characters) {
  if (characters < 1) return;
  _visibleTextWidth = characters;
  RequestChange(Change::VisibleSize);
}

// Before the window is built this is the count asked for; afterwards it is what the control fits
// on a page, or 0 once the window is gone.
int l_KYTDlgMultiList::GetVisibleLineCount() const {
  if (!IsBuilt()) return _visibleLineCount;
  return List() && List()->GetSafeHwnd() ? List()->GetCountPerPage() : 0;
}

void l_KYTDlgMultiList::SetVisibleLineCount(int count) {
  if (count < 1) return;
  _visibleLineCount = count;
  RequestChange(Change::VisibleSize);
}

int l_KYTDlgMultiList::GetColumnTextWidth(int column) const {
  const int letter = m_dwCharacterWidth;
  if (letter == 0) return 0;
  const int pixels = GetColumnPixelWidth(column);
  // A negative width means that none is known and is passed on as it is, not converted.
  if (pixels < 0) return pixels;
  constexpr int kMargin = 9;
  // Takes off the margin and rounds to the nearest whole character. With letters 7 pixels wide, 90
  // pixels leave 81, and (81 + 3) / 7 gives 12; 96 pixels give 12 as well.
  return (pixels - kMargin + letter / 2) / letter;
}

void l_KYTDlgMultiList::SetColumnTextWidth(int column, int characters) {
  if (column < 0 || column >= kMaxColumns) return;
  GrowTo(_textWidths, column + 1, kDefaultWidth);
  GrowTo(_pixelWidths, column + 1, kDefaultWidth);
  _textWidths[static_cast<size_t>(column)] = characters;
  _pixelWidths[static_cast<size_t>(column)] = 0;
  // Forgets the width last applied. Until another is recorded, a list with a window reports -1 for
  // this column.
  if (column < static_cast<int>(_appliedWidths.size())) _appliedWidths[static_cast<size_t>(column)] = kDefaultWidth;
  RequestChange(Change::Contents);
}

// With a window, the width applied to the column wins over the one asked for. Otherwise the answer
// is the requested value: 0 if the width was given in characters, -1 if none was set.
int l_KYTDlgMultiList::GetColumnPixelWidth(int column) const {
  if (column >= 0 && column < static_cast<int>(_appliedWidths.size()) && List() && List()->GetSafeHwnd()) {
    return _appliedWidths[static_cast<size_t>(column)];
  }
  if (column < 0 || column >= static_cast<int>(_pixelWidths.size())) return -1;
  return _pixelWidths[static_cast<size_t>(column)];
}

// A built list keeps the width of its native column until the next automatic width; see the class comment.
void l_KYTDlgMultiList::SetColumnPixelWidth(int column, int pixels) {
  if (column < 0 || column >= kMaxColumns) return;
  GrowTo(_pixelWidths, column + 1, kDefaultWidth);
  GrowTo(_textWidths, column + 1, kDefaultWidth);
  _pixelWidths[static_cast<size_t>(column)] = pixels;
  _textWidths[static_cast<size_t>(column)] = 0;
}

int l_KYTDlgMultiList::ShownColumnCount() const {
  // Counts only up to the number of columns, which relies on buildNewColumnsIfNecessary keeping
  // the visibility list at least that long.
  return static_cast<int>(std::count(_visibility.begin(), _visibility.begin() + GetColumnCount(), kShown));
}

// Editing

int l_KYTDlgMultiList::GetModifiedCell(int& line, int& column) const {
  // Both results are written even when the answer is 0, so a caller has to look at the return
  // value before using them as a cell.
  line = _editedRow;
  column = _editedColumn;
  return _editedRow >= 0 && _editedColumn >= 0 ? 1 : 0;
}

void l_KYTDlgMultiList::SetReadOnlyMode(int on) {
  // The mode cannot change while the list is in edit mode, and setting the current mode again does
  // nothing. Switching it on drops the selection, which switching it off does not bring back.
  if ((on != 0) == _readOnly || _editMode) return;
  _readOnly = on != 0;
  if (_readOnly) ClearSelect();
}

void l_KYTDlgMultiList::SetContextualLine(int line) {
  _contextualLine = line + 1;
  Advise(GetListContextualLineNotification());
}

void l_KYTDlgMultiList::GetRectDimensions(int* x, int* y, int* height, int* width) const {
  // All four pointers are needed; if one is null, none of the values is written.
  if (x && y && height && width) l_KYTDlgControl::GetRectDimensions(x, y, height, width);
}
