// Building the window, and carrying the model's changes to it.

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string_view>

#include "platform/wnd/CClientDC.h"
#include "platform/wnd/SelectedObject.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/lists/l_KYTDlgMfcMultiList.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

constexpr DWORD kListStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOLABELWRAP |
                             LVS_EDITLABELS | LVS_OWNERDRAWFIXED | LVS_OWNERDATA;
constexpr DWORD kExtendedStyle = LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
constexpr int kCellMargin = 12;
constexpr int kBorder = 4;
constexpr int kLargestTotalWidth = 32763;
constexpr int kDefaultVisibleCharacters = 10;
constexpr int kMostVisibleCharacters = 255;

/// The dialog boxes of the host applications whose one-line lists grow to show a horizontal scroll bar.
constexpr std::array<std::string_view, 2> kGrowingHostDialogs = {"PropertyDialog", "FilterDialog"};

/// Set by the first list that follows its first line, and from then on every list passes it to its partners.
bool topSynchronization = false;

/// The arrows of the sorted column on the older image path, made once.
struct SortArrows {
  UniqueBitmap up;
  UniqueBitmap down;
};

/// A look image against the window's colour, as a bitmap of the screen's format.
HBITMAP ArrowFrom(const char* key) {
  const KYTString name = l_KYTDlgRsc::GetString(key, "");
  if (name.IsEmpty()) return nullptr;
  const UniqueScreenDC screen(GetDC(nullptr));
  const DlgRGB window = DlgRGB::From(GetSysColor(COLOR_WINDOW));
  KBITMAP* image = nullptr;
  int width = 0;
  int height = 0;
  l_KYTDlgBmp::ReadBmp(name, screen, &image, nullptr, nullptr, nullptr, nullptr, &window, nullptr, width, height);
  const BITMAPINFO* info = image ? image->GetInfo() : nullptr;
  if (!info) return nullptr;
  return CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, image->GetPixels().data(), info, DIB_RGB_COLORS);
}

const SortArrows& Arrows() {
  static const SortArrows arrows{UniqueBitmap(ArrowFrom("OrderUp.icon")), UniqueBitmap(ArrowFrom("OrderDown.icon"))};
  return arrows;
}

}  // namespace

// A column made at its width spares the list view a width set afterwards, which lays its header out again and reports
// the change through the list to its parent.
void l_KYTDlgMultiList::InsertNativeColumns(int from, int to) {
  for (int column = from; column < to; ++column) {
    const auto index = static_cast<size_t>(column);
    if (_appliedWidths.size() <= index) _appliedWidths.resize(index + 1, -1);
    const int width = _appliedWidths[index];
    const bool shown = _visibility[index] == kShown;
    List()->InsertColumn(column, width == -1 ? std::nullopt : std::optional<int>(shown ? width & 0xFFFF : 0));
  }
  List()->SubclassHeader();
}

void l_KYTDlgMultiList::Build() {
  if (!BeginBuild()) {
    SetUpdateStateFlag(Change::Widths);
    update(0);
    return;
  }
  const int columns = std::max(GetColumnTitleCount(), GetColumnCount());
  buildNewColumnsIfNecessary(columns - 1, false);
  _recomputeFirstLine = false;

  auto& list = MakeWindow<l_KYTDlgMfcMultiList>(this);
  DWORD style = kListStyle;
  if (!IsMultiple()) style |= LVS_SINGLESEL;
  if (!HasHeader()) style |= LVS_NOCOLUMNHEADER;
  if (GetName() == "Editor" && _visibleLineCount == 1 && _visibleColumnCount <= 0 && !HasHeader()) {
    style |= LVS_NOSCROLL;
  }
  if (!list.Create(style, CRect(0, 0, 10, 10), GetParent()->GetCWnd(), GetID())) return;
  MakeDropTarget();
  list.SetFont(hFont);
  // The widths that the first update would give the columns are known before they exist. Only a change of contents
  // measures them there: a list built without one keeps the columns its host sized, however wide.
  keepEqualColumnSizes();
  _appliedWidths.assign(static_cast<size_t>(GetColumnCount()), -1);
  if (CheckUpdateStateFlag(Change::Contents)) ApplyAutomaticWidths();
  InsertNativeColumns(0, GetColumnCount());

  // The window takes its size once, when it is known.
  SetUpdateStateFlag(Change::Visibility);
  update(0);
  // The list view takes its extended style some twenty times faster once it is shown than while it is hidden.
  list.SetExtendedStyle(kExtendedStyle);
  for (int column = 0; column < GetColumnCount(); ++column) {
    const int width = ComputeColumnWidth(column, true);
    list.SetColumnWidth(column, width & 0xFFFF);
    _appliedWidths[static_cast<size_t>(column)] = width;
  }
  ComputePreferredSize();
  RequestChange(Change::Size);
  SetUpdateStateFlag(Change::Widths);
  update(0);
}

int l_KYTDlgMultiList::StringWidth(const KYTUnicodeString& text) const {
  return List() ? List()->GetStringWidth(text.c_str()) : 0;
}

// The widest text is sought among the longest ones first: a text cannot be wider than its length in the font's widest
// character, so the search stops as soon as no remaining text could beat the widest so far. Every other text is
// measured, in one context with the font selected once, which keeps a fill of 100,000 lines as quick as without it.
int l_KYTDlgMultiList::ComputeColumnWidth(int column, bool withIcons) const {
  const size_t index = static_cast<size_t>(column);
  if (index < _textWidths.size() && _textWidths[index] > 0) {
    // Each character takes a pixel at least, so more than the widest total would only be longer to measure.
    const int characters = std::min(_textWidths[index], kLargestTotalWidth + 1);
    return StringWidth(KYTUnicodeString(std::wstring(static_cast<size_t>(characters), L'W'))) + kCellMargin;
  }
  if (index < _pixelWidths.size() && _pixelWidths[index] >= 1) return _pixelWidths[index];

  int widest = 0;
  if (HasHeader() && index < _titles.size()) widest = StringWidth(_titles[index]) + kCellMargin;
  const Column& cells = _columns[index];
  if (cells.empty() || !List()) return widest;

  const CClientDC dc(List());
  const SelectedObject font(dc.GetSafeHdc(), List()->GetFont());
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc.GetSafeHdc(), &metrics);
  const int widestCharacter = std::max<int>(1, metrics.tmMaxCharWidth);
  const auto iconOf = [&](const ListItem& cell) { return withIcons ? cell.GetIconWidth() : 0; };
  int icons = 0;
  std::vector<std::vector<const ListItem*>> byLength;
  for (const ListItem& cell : cells) {
    icons = std::max(icons, iconOf(cell));
    const size_t length = static_cast<size_t>(cell.GetLengthInChar());
    if (byLength.size() <= length) byLength.resize(length + 1);
    byLength[length].push_back(&cell);
  }
  for (size_t length = byLength.size(); length-- > 0;) {
    if (static_cast<int>(length) * widestCharacter + kCellMargin <= widest - icons) break;
    for (const ListItem* cell : byLength[length]) {
      SIZE size{};
      const KYTUnicodeString& text = cell->GetText();
      GetTextExtentPoint32W(dc.GetSafeHdc(), text.c_str(), text.GetLengthInChar(), &size);
      widest = std::max(widest, static_cast<int>(size.cx) + kCellMargin + iconOf(*cell));
    }
  }
  return std::max(widest, icons ? icons + kCellMargin : 0);
}

void l_KYTDlgMultiList::ComputePreferredSize() {
  const int characters = _visibleTextWidth >= 1 && _visibleTextWidth <= kMostVisibleCharacters
                             ? _visibleTextWidth
                             : kDefaultVisibleCharacters;
  const int textWidth = StringWidth(KYTUnicodeString(std::wstring(static_cast<size_t>(characters), L'W')));
  int width = textWidth;
  if (_visibleColumnCount >= 1) {
    width = kBorder;
    int counted = 0;
    for (int column = 0; column < GetColumnCount() && counted <= _visibleColumnCount; ++column) {
      if (_visibility[static_cast<size_t>(column)] != kShown) continue;
      width += _appliedWidths[static_cast<size_t>(column)];
      ++counted;
    }
    if (width == kBorder && ShownColumnCount() > 0) width = textWidth;
  }
  _preferredWidth = width;

  const HWND header = List()->GetHeaderCtrl();
  CRect headerRect;
  if (HasHeader() && header) GetWindowRect(header, &headerRect);
  const int headerHeight = HasHeader() && header ? headerRect.Height() : 0;
  CRect row;
  const int rowHeight =
      List()->GetItemRect(0, row, LVIR_LABEL) ? row.Height() : SizeOfText(KYTUnicodeString("Mg")).cy + 2;
  int height = PixelsOf(_visibleLineCount, rowHeight) + kBorder + headerHeight;
  if (_visibleColumnCount >= 1 && _visibleColumnCount < GetColumnCount()) {
    height += GetSystemMetrics(SM_CYHSCROLL);
  } else {
    _noHorizontalScrollBar = true;
  }
  if (_visibleLineCount >= 1 && _visibleLineCount < GetLineCount()) width += GetSystemMetrics(SM_CXVSCROLL);
  SetRectWidth(width);
  SetRectHeight(height);
}

void l_KYTDlgMultiList::update(std::uint64_t forced) {
  if (!IsBuilt() || !List() || !List()->GetSafeHwnd()) return;
  const WatcherUpdateScope scope(*this);
  const ScopedValue updating(_updating, true);

  GrowForScrollBar();
  const int lines = keepEqualColumnSizes();
  if (std::exchange(_recomputeFirstLine, false)) {
    _firstLine = FirstLineFromWindow();
    SetUpdateStateFlag(Change::FirstLine);
  }
  if (TakeChange(Change::Header, forced)) ShowHeader();
  TakeChange(Change::Cleared, forced);
  if (TakeChange(Change::Contents, forced)) ShowContents(lines);
  if (TakeChange(Change::Widths, forced)) ShowWidths();
  if (TakeChange(Change::Selection, forced)) ShowSelection(lines);
  if (TakeChange(Change::FirstLine, forced)) topSynchronization = true;
  l_KYTDlgControl::update(forced);
  if (topSynchronization && List()) ScrollToFirstLine();
}

bool l_KYTDlgMultiList::GrowsForScrollBar(const KYTString& dialog, int visibleLines, bool withoutBar, DWORD barState) {
  const std::string_view name(dialog.c_str());
  return withoutBar && visibleLines == 1 && barState == STATE_SYSTEM_OFFSCREEN &&
         std::find(kGrowingHostDialogs.begin(), kGrowingHostDialogs.end(), name) != kGrowingHostDialogs.end();
}

void l_KYTDlgMultiList::GrowForScrollBar() {
  if (!_noHorizontalScrollBar) return;
  const l_KYTDlgWindow* window = GetWindowFather();
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  if (!window || !GetScrollBarInfo(List()->GetSafeHwnd(), OBJID_HSCROLL, &bar) ||
      !GrowsForScrollBar(window->GetName(), _visibleLineCount, _noHorizontalScrollBar, bar.rgstate[0])) {
    return;
  }
  SetRectHeight(GetRectHeight() + GetSystemMetrics(SM_CYHSCROLL));
  _noHorizontalScrollBar = false;
  SetUpdateStateFlag(Change::Size);
}

void l_KYTDlgMultiList::ShowHeader() {
  l_KYTDlgMfcMultiList& list = *List();
  list.ModifyStyle(HasHeader() ? LVS_NOCOLUMNHEADER : 0, HasHeader() ? 0 : LVS_NOCOLUMNHEADER);
  const HWND header = list.GetHeaderCtrl();
  if (!header) return;
  const bool newer = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
  for (int column = 0; column < GetColumnCount(); ++column) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    item.fmt = HDF_STRING;
    if (column < GetColumnTitleCount()) {
      item.mask |= HDI_TEXT;
      item.pszText = const_cast<wchar_t*>(_titles[static_cast<size_t>(column)].c_str());
    }
    const bool sorted = column == _sortColumn;
    const bool ascending = GetSortDirection(column) == 1;
    if (newer) {
      if (sorted) item.fmt |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
    } else if (sorted && Arrows().up && Arrows().down) {
      item.mask |= HDI_BITMAP;
      item.fmt |= HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
      item.hbm = ascending ? Arrows().up.Get() : Arrows().down.Get();
    }
    SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
  }
}

// The native list is virtual: it holds only the row count, and shows the rows that the update copies here.
void l_KYTDlgMultiList::ShowContents(int lines) {
  l_KYTDlgMfcMultiList& list = *List();
  // A count set again costs the list view as much as a new one, and changes nothing.
  if (list.GetItemCount() != lines) list.SetItemCountEx(lines);
  sort();
  TakeShownRows(lines);
  ApplyAutomaticWidths();
  list.Invalidate(FALSE);
  list.StartRepaintTimer();
}

void l_KYTDlgMultiList::ApplyAutomaticWidths() {
  // A column's width may be as large as its host asked for, so the sum goes beyond int.
  std::int64_t total = 0;
  for (int column = 0; column < GetColumnCount() && column < static_cast<int>(_appliedWidths.size()); ++column) {
    if (_appliedWidths[static_cast<size_t>(column)] != -1) continue;
    const int width = ComputeColumnWidth(column, false);
    total += width;
    if (total > kLargestTotalWidth) _visibility[static_cast<size_t>(column)] = kHidden;
    _appliedWidths[static_cast<size_t>(column)] = width;
    SetUpdateStateFlag(Change::Widths);
  }
}

void l_KYTDlgMultiList::ShowWidths() {
  for (int column = 0; column < GetColumnCount() && column < static_cast<int>(_appliedWidths.size()); ++column) {
    const bool shown = _visibility[static_cast<size_t>(column)] == kShown;
    List()->SetColumnWidth(column, shown ? _appliedWidths[static_cast<size_t>(column)] & 0xFFFF : 0);
  }
}

// Only the rows that were selected natively, and those that are to be, are touched. The focus ends on the row of the
// last selected line, as when each selected row takes it in turn.
void l_KYTDlgMultiList::ShowSelection(int lines) {
  l_KYTDlgMfcMultiList& list = *List();
  constexpr UINT kStates = LVIS_SELECTED | LVIS_FOCUSED;
  const auto rowOf = [&](int line) { return _sortColumn != -1 ? RowOfLine(line) : line; };
  int last = -1;
  if (std::min(_selectedCount, lines) == lines && lines > 0) {
    list.SetItemState(-1, LVIS_SELECTED, kStates);
    last = rowOf(lines - 1);
  } else {
    if (list.GetSelectedCount() > 0) list.SetItemState(-1, 0, kStates);
    for (int line = 0; line < lines; ++line) {
      const int row = _columns[0][line].IsSelected() ? rowOf(line) : -1;
      if (row < 0) continue;
      list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
      last = row;
    }
  }
  if (last >= 0) list.SetItemState(last, LVIS_FOCUSED, LVIS_FOCUSED);
}

// The first line

int l_KYTDlgMultiList::findFirstIndexWithPositiveRectTop_BinarySearch() {
  const int lines = keepEqualColumnSizes();
  if (!List()) return -1;
  const auto topOf = [&](int row, int& top) {
    CRect bounds;
    if (!List()->GetItemRect(row, bounds, LVIR_BOUNDS)) return false;
    top = bounds.top;
    return true;
  };
  int top = 0;
  if (!topOf(0, top)) return -1;
  if (top > 0) return 0;
  if (lines == 1) return -1;
  int low = 0;
  int high = lines - 1;
  for (int steps = 1;; ++steps) {
    int lowTop = 0;
    int highTop = 0;
    if (!topOf(low, lowTop) || !topOf(high, highTop) || lowTop > 0 || highTop < 1) return -1;
    int nextTop = 0;
    if (low + 1 < lines && topOf(low + 1, nextTop) && nextTop > 0) return low + 1;
    if (high == low + 1) return -1;
    const int middle = (high + low) / 2;
    int middleTop = 0;
    if (!topOf(middle, middleTop)) return -1;
    (middleTop > 0 ? high : low) = middle;
    if (steps > 30 || low == high) return -1;
  }
}

// A row that the header covers does not count as shown. Covered means starting above the header's bottom: a row
// starting within its own height of the top may lie wholly below a header lower than a row, and passing over it would
// scroll the list by a row at the next update.
int l_KYTDlgMultiList::FirstLineFromWindow() {
  const int lines = keepEqualColumnSizes();
  const int found = findFirstIndexWithPositiveRectTop_BinarySearch();
  const int header = HasHeader() ? List()->HeaderHeight() : 0;
  for (int row = std::max(found, 0), covered = 0; row < lines; ++row) {
    CRect bounds;
    if (!List()->GetItemRect(row, bounds, LVIR_BOUNDS)) break;
    if (bounds.top <= 0) continue;
    if (bounds.top < header && covered++ == 0) continue;
    return row;
  }
  return _firstLine;
}

void l_KYTDlgMultiList::ScrollToFirstLine() {
  CRect first;
  if (!List()->GetItemRect(_firstLine, first, LVIR_BOUNDS)) return;
  const int top = FirstLineFromWindow();
  CRect shown;
  if (top != _firstLine && List()->GetItemRect(top, shown, LVIR_BOUNDS) && shown.top != first.top) {
    List()->Scroll(0, first.top - shown.top);
  }
  const std::vector<l_KYTDlgMultiList*> partners = _partners;
  for (l_KYTDlgMultiList* partner : partners) {
    if (std::find(_partners.begin(), _partners.end(), partner) != _partners.end()) partner->SetFirstLine(_firstLine);
  }
}

int l_KYTDlgMultiList::SetFirstLine(int row) {
  if (row == _firstLine) return _firstLine;
  _firstLine = row;
  const std::uint64_t saved = GetUpdateState();
  const bool performance = HasStyle(KYTDlgLstPerformance);
  ResetUpdateState();
  SetUpdateStateFlag(performance ? Change::Contents : Change::FirstLine);
  update(0);
  ResetUpdateState();
  SetUpdateStateFlag(performance ? saved : saved & ~Change::FirstLine);
  return _firstLine;
}

void l_KYTDlgMultiList::OnVScroll() {
  if (!List()) return;
  _firstLine = FirstLineFromWindow();
  SetUpdateStateFlag(Change::FirstLine);
  update(0);
}
