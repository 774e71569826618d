// The display order, the selection and synchronised lists.

#include <algorithm>
#include <cfloat>
#include <numeric>
#include <string_view>
#include <unordered_set>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"

namespace {

/// An empty text sorts before every number.
constexpr double kEmptyNumber = -FLT_MAX;

/// A bottom-up merge sort. It is stable, and whatever the comparison answers it only ever reads and writes within the
/// array, so a host's inconsistent comparison gives some order and never a fault.
template <class Compare>
void MergeSort(std::vector<int>& lines, Compare compare) {
  const size_t size = lines.size();
  std::vector<int> buffer(size);
  for (size_t width = 1; width < size; width *= 2) {
    for (size_t left = 0; left < size; left += 2 * width) {
      const size_t middle = std::min(left + width, size);
      const size_t right = std::min(left + 2 * width, size);
      size_t a = left;
      size_t b = middle;
      size_t out = left;
      while (a < middle && b < right) buffer[out++] = compare(lines[b], lines[a]) < 0 ? lines[b++] : lines[a++];
      while (a < middle) buffer[out++] = lines[a++];
      while (b < right) buffer[out++] = lines[b++];
    }
    lines.swap(buffer);
  }
}

double NumberOf(const KYTUnicodeString& text) {
  if (text.IsEmpty()) return kEmptyNumber;
  double value = 0;
  text.ConvertToNum(&value, "%le");
  return value;
}

int Sign(auto ordering) {
  return ordering < 0 ? -1 : (ordering > 0 ? 1 : 0);
}

/// -1 when the host's function puts `first` first, 1 when it puts it after, else 0; it is asked a second time only
/// when the first answer did not decide.
int CompareByUser(l_KYTDlgMultiList::CompareFunction compare, const KYTUnicodeString& first,
                  const KYTUnicodeString& second) {
  if (!compare) return 0;
  if (compare(first, second) < 0) return -1;
  return compare(first, second) > 0 ? 1 : 0;
}

/// The list whose sort began last, for the comparisons that a sort routine calls with two pointers alone.
l_KYTDlgMultiList* sortedList = nullptr;

int AskSortedList(int (l_KYTDlgMultiList::*compare)(int, int), const int* first, const int* second) {
  return sortedList && first && second ? (sortedList->*compare)(*first, *second) : 0;
}

}  // namespace

int l_KYTDlgMultiList::sortcolumnABC(const int* first, const int* second) {
  return AskSortedList(&l_KYTDlgMultiList::sortcolumnABC, first, second);
}

int l_KYTDlgMultiList::sortcolumnNUM(const int* first, const int* second) {
  return AskSortedList(&l_KYTDlgMultiList::sortcolumnNUM, first, second);
}

int l_KYTDlgMultiList::sortcolumnUSR(const int* first, const int* second) {
  return AskSortedList(&l_KYTDlgMultiList::sortcolumnUSR, first, second);
}

int l_KYTDlgMultiList::sortcolumnICON(const int* first, const int* second) {
  return AskSortedList(&l_KYTDlgMultiList::sortcolumnICON, first, second);
}

void l_KYTDlgMultiList::ForgetSortedList() {
  if (sortedList == this) sortedList = nullptr;
}

int l_KYTDlgMultiList::GetSortDirection(int column) const {
  return IsColumn(column) ? _directions[static_cast<size_t>(column)] : 0;
}

void l_KYTDlgMultiList::SortColumn(int column) {
  if (!IsColumn(column) || _columns[0].empty()) return;
  sort();
  _sortColumn = column;
  int& direction = _directions[static_cast<size_t>(column)];
  direction = direction == 1 ? 2 : 1;
  sort();
  // The rows show the new order at the update, with the selection on the rows of its lines and the arrow on the title.
  RequestChange(Change::Selection | Change::Contents | Change::Header);
}

void l_KYTDlgMultiList::sort() {
  if (!_sortEnabled) return;
  sortedList = this;
  const Column& cells = COLUMN(_sortColumn < 0 ? 0 : _sortColumn);
  const int count = static_cast<int>(cells.size());
  const auto identity = [&] {
    _order.resize(static_cast<size_t>(count));
    std::iota(_order.begin(), _order.end(), 0);
    OrderChanged();
    updateSynchronizedLists();
  };
  if (count <= 1 || _sortColumn == -1) return identity();
  if (l_KYTInteractiveApplication* application = GetApplication()) application->SetBusyCursor();
  if (!IsColumn(_sortColumn)) return;

  std::vector<int> lines(static_cast<size_t>(count));
  std::iota(lines.begin(), lines.end(), 0);
  const KYTUnicodeString& first = cells[0].GetText();
  const bool textsDiffer =
      std::any_of(cells.begin(), cells.end(), [&](const ListItem& cell) { return !(cell.GetText() == first); });
  const size_t column = static_cast<size_t>(_sortColumn);
  if (textsDiffer) {
    const KYTDlgLstSortOrder method = _methods[column];
    // Texts and numbers are read once for the whole sort; the comparisons then answer as sortcolumnABC and
    // sortcolumnNUM do.
    const int sign = _directions[column] == 1 ? 1 : -1;
    if (method == KYTDlgLstNumericSort) {
      std::vector<double> numbers(static_cast<size_t>(count));
      for (int line = 0; line < count; ++line) numbers[line] = NumberOf(cells[line].GetText());
      MergeSort(lines, [&](int a, int b) {
        return sign * (numbers[b] > numbers[a] ? -1 : (numbers[a] > numbers[b] ? 1 : 0));
      });
    } else if (method == KYTDlgLstUserSort && _compares[column]) {
      MergeSort(lines, [this](int a, int b) { return sortcolumnUSR(a, b); });
    } else if (method == KYTDlgLstTextSort || method == KYTDlgLstUserSort) {
      std::vector<std::wstring_view> texts(static_cast<size_t>(count));
      for (int line = 0; line < count; ++line) texts[line] = cells[line].GetText().View();
      // Texts are strictly ordered, so the standard stable sort, which takes a third of the merge sort's time, may
      // order them; a comparison of the host's keeps to the merge sort.
      if (sign > 0) {
        std::ranges::stable_sort(lines, [&](int a, int b) { return texts[a] < texts[b]; });
      } else {
        std::ranges::stable_sort(lines, [&](int a, int b) { return texts[b] < texts[a]; });
      }
    }
  } else if (_hasIcons[column]) {
    MergeSort(lines, [this](int a, int b) { return sortcolumnICON(a, b); });
  } else {
    // Equal texts leave the order of the previous sort on screen.
    return;
  }
  _order = std::move(lines);
  OrderChanged();
  updateSynchronizedLists();
}

namespace {

/// The cells of two lines in a column, or nulls.
std::pair<const ListItem*, const ListItem*> CellsOf(const l_KYTDlgMultiList::Column& cells, int a, int b) {
  const auto cellAt = [&](int line) {
    return line >= 0 && line < static_cast<int>(cells.size()) ? &cells[line] : nullptr;
  };
  return {cellAt(a), cellAt(b)};
}

}  // namespace

int l_KYTDlgMultiList::sortcolumnABC(int first, int second) {
  const auto [a, b] = CellsOf(COLUMN(_sortColumn), first, second);
  if (!a || !b) return 0;
  const int result = Sign(a->GetText() <=> b->GetText());
  return GetSortDirection(_sortColumn) == 1 ? result : -result;
}

int l_KYTDlgMultiList::sortcolumnNUM(int first, int second) {
  const auto [a, b] = CellsOf(COLUMN(_sortColumn), first, second);
  if (!a || !b) return 0;
  const double left = NumberOf(a->GetText());
  const double right = NumberOf(b->GetText());
  const int result = right > left ? -1 : (left > right ? 1 : 0);
  return GetSortDirection(_sortColumn) == 1 ? result : -result;
}

int l_KYTDlgMultiList::sortcolumnUSR(int first, int second) {
  const auto [a, b] = CellsOf(COLUMN(_sortColumn), first, second);
  if (!a || !b) return 0;
  const int result = CompareByUser(_compares[static_cast<size_t>(_sortColumn)], a->GetText(), b->GetText());
  return GetSortDirection(_sortColumn) == 1 ? result : -result;
}

int l_KYTDlgMultiList::sortcolumnICON(int first, int second) {
  const auto [a, b] = CellsOf(COLUMN(_sortColumn), first, second);
  if (!a || !b) return 0;
  const KYTUnicodeString left(a->GetIconName());
  const KYTUnicodeString right(b->GetIconName());
  const CompareFunction compare = _compares[static_cast<size_t>(_sortColumn)];
  const int result = compare ? CompareByUser(compare, left, right) : Sign(left <=> right);
  return GetSortDirection(_sortColumn) == 1 ? result : -result;
}

// Rows and lines

int l_KYTDlgMultiList::RowOfLine(int line) const {
  if (_rowsStale) {
    _rowOfLine.assign(_order.size(), -1);
    for (int row = static_cast<int>(_order.size()) - 1; row >= 0; --row) {
      const int shown = _order[row];
      if (shown >= 0 && shown < static_cast<int>(_rowOfLine.size())) _rowOfLine[shown] = row;
    }
    _rowsStale = false;
  }
  return line >= 0 && line < static_cast<int>(_rowOfLine.size()) ? _rowOfLine[line] : -1;
}

int l_KYTDlgMultiList::GetModelRowFromView(int row) const {
  if (!IsLine(row)) return -1;
  if (_order.empty() || _sortColumn == -1 || row >= static_cast<int>(_order.size())) return row;
  return _order[row];
}

int l_KYTDlgMultiList::GetViewRowFromModel(int line) const {
  if (!IsLine(line)) return -1;
  if (_order.empty() || _sortColumn == -1) return line;
  return getSortIndice(_sortColumn, line);
}

int l_KYTDlgMultiList::getSortIndice(int column, int line) const {
  if (column < 0) return line;
  const int size = static_cast<int>(COLUMN(column).size());
  if (line < 0 || line >= size) return line;
  const int row = RowOfLine(line);
  return row >= 0 && row < size ? row : line;
}

// Selection

void l_KYTDlgMultiList::SelectLine(int line, bool selected) {
  WritableCell(0, line).Select(selected);
}

int l_KYTDlgMultiList::updateNumberOfSelectedItems() {
  _selectedCount = static_cast<int>(
      std::count_if(_columns[0].begin(), _columns[0].end(), [](const ListItem& cell) { return cell.IsSelected(); }));
  return _selectedCount;
}

short l_KYTDlgMultiList::IsSelect(int line) const {
  return IsLine(line) && _columns[0][line].IsSelected() ? 1 : 0;
}

short l_KYTDlgMultiList::IsSelect(int column, const KYTUnicodeString& text) const {
  if (!IsColumn(column)) return 0;
  const Column& cells = _columns[static_cast<size_t>(column)];
  if (cells.size() != _columns[0].size() || cells.empty()) return 0;
  for (size_t line = 0; line < cells.size(); ++line) {
    if (cells[line].GetText() == text) return _columns[0][line].IsSelected();
  }
  return 0;
}

int l_KYTDlgMultiList::GetSelect(int* lines, int max) const {
  if (!lines || max < 1) return 0;
  if (GetName() == "MultiListProductFree" || GetName() == "MultiListProductAttach") std::fill_n(lines, max, 0);
  int written = 0;
  for (int line = 0; line < GetLineCount() && written < max; ++line) {
    if (IsSelect(line)) lines[written++] = line;
  }
  return written;
}

int l_KYTDlgMultiList::GetSelect(int column, KYTUnicodeString* texts, int max) const {
  if (!texts || max < 1 || !IsColumn(column)) return 0;
  const Column& cells = _columns[static_cast<size_t>(column)];
  int written = 0;
  for (int line = 0; line < GetLineCount() && written < max; ++line) {
    if (!IsSelect(line)) continue;
    texts[written++] = line < static_cast<int>(cells.size()) ? cells[line].GetText() : KYTUnicodeString();
  }
  return _selectedCount;
}

void l_KYTDlgMultiList::SelectAllLines(bool selected) {
  for (ListItem& cell : _columns[0].Edit()) cell.Select(selected);
  _selectedCount = selected ? GetLineCount() : 0;
}

// Without KYTDlgLstMultisel one line at most is selected.
void l_KYTDlgMultiList::SelectOnly(int line) {
  SelectAllLines(false);
  if (!IsLine(line) || _readOnly) return;
  SelectLine(line, true);
  _selectedCount = 1;
}

int l_KYTDlgMultiList::SelectionChanged(bool notify) {
  RequestChange(Change::Selection);
  _selectionUpdate = 255;
  if (notify && !_readOnly) Advise(GetListSelectNotification());
  return _selectedCount;
}

void l_KYTDlgMultiList::ClearSelect() {
  SelectAllLines(false);
  RequestChange(Change::Selection);
}

int l_KYTDlgMultiList::SetSelect(const int* lines, int count, bool notify) {
  if (!lines || count < 1) return 0;
  if (!IsMultiple()) {
    SelectOnly(lines[0]);
    return SelectionChanged(notify);
  }
  bool grew = false;
  for (int k = 0; k < count; ++k) {
    if (!IsLine(lines[k]) || IsSelect(lines[k]) || _readOnly) continue;
    SelectLine(lines[k], true);
    grew = true;
  }
  if (!grew) {
    if (notify && !_readOnly) Advise(GetListSelectNotification());
    return _selectedCount;
  }
  updateNumberOfSelectedItems();
  return SelectionChanged(notify);
}

int l_KYTDlgMultiList::SetSelect(int column, const KYTUnicodeString* texts, int count, bool notify) {
  if (!IsColumn(column) || !texts || count < 1) return 0;
  const Column& cells = _columns[static_cast<size_t>(column)];
  const int lines = std::min(static_cast<int>(cells.size()), GetLineCount());
  if (!IsMultiple()) {
    int found = -1;
    for (int line = 0; line < lines && found < 0; ++line) {
      if (cells[line].GetText() == texts[0]) found = line;
    }
    SelectOnly(found);
    return SelectionChanged(notify);
  }
  // One pass over the lines, whatever the number of texts.
  std::unordered_set<std::wstring_view> wanted;
  wanted.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) wanted.emplace(texts[k].c_str(), static_cast<size_t>(texts[k].GetLengthInChar()));
  for (int line = 0; line < lines && !_readOnly; ++line) {
    if (wanted.contains(cells[line].GetText().View())) SelectLine(line, true);
  }
  updateNumberOfSelectedItems();
  return SelectionChanged(notify);
}

// Synchronised lists

void l_KYTDlgMultiList::Synchronize(l_KYTDialog* other) {
  if (!other || other == this || !other->IsAKindOf(Kind::MultiList)) return;
  auto* partner = static_cast<l_KYTDlgMultiList*>(other);
  if (std::find(_partners.begin(), _partners.end(), partner) != _partners.end()) return;
  _partners.push_back(partner);
  partner->Synchronize(this);
}

void l_KYTDlgMultiList::updateSynchronizedLists() {
  // A partner's update can reach the host, which may end the link meanwhile.
  const std::vector<l_KYTDlgMultiList*> partners = _partners;
  for (l_KYTDlgMultiList* partner : partners) {
    if (std::find(_partners.begin(), _partners.end(), partner) == _partners.end()) continue;
    if (partner->GetLineCount() != GetLineCount()) continue;
    partner->_order = _order;
    partner->OrderChanged();
    if (_sortColumn != -1) partner->updateWithoutSort();
  }
}

void l_KYTDlgMultiList::updateWithoutSort() {
  _sortColumn = 0;
  const std::uint64_t saved = GetUpdateState();
  ResetUpdateState();
  SetUpdateStateFlag(Change::Contents | Change::Selection);
  _sortEnabled = false;
  update(0);
  ResetUpdateState();
  SetUpdateStateFlag(saved);
  _sortEnabled = true;
}
