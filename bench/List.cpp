// Lists of 100,000 lines: filled and painted, sorted and repainted, against a bare virtual list view; and how the work
// of a list grows with its size.

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "bench/harness/Application.h"
#include "bench/harness/Bench.h"
#include "platform/wnd/CWinApp.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::bench {
namespace {

constexpr int kLines = 100'000;
constexpr int kColumns = 3;

constexpr int kColumnWidth = 150;
constexpr int kVisibleLines = 20;
constexpr std::array<const wchar_t*, kColumns> kTitles = {L"Name", L"Key", L"Other"};

/// The text of a cell, written where it is read, so that each list builds it in its own string alone. Past column 0 it
/// sorts far from its line, so that a sort moves every line.
class CellText {
 public:
  CellText(int line, int column) {
    const unsigned scrambled = static_cast<unsigned>(line) * 2654435761U;
    const std::wstring_view prefix = column == 0 ? L"Line " : L"K";
    const unsigned number = column == 0 ? static_cast<unsigned>(line) : scrambled % 1'000'003U + column;
    std::array<char, 10> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    _size = prefix.copy(_characters.data(), prefix.size());
    for (const char* digit = digits.data(); digit != end; ++digit) _characters[_size++] = *digit;
  }

  std::wstring_view View() const { return {_characters.data(), _size}; }

 private:
  std::array<wchar_t, 16> _characters{};
  size_t _size = 0;
};

void Fail(const char* workload, const char* what) {
  std::fprintf(stderr, "%s: %s\n", workload, what);
  std::abort();
}

// The bare list view: a virtual one (LVS_OWNERDATA), which holds the same texts as ours and answers for each cell that
// it paints. It is the fastest list that Wine's list view offers: one filled item by item is some 25 times slower. It
// has our list's size, columns and titles, so that both show and paint the same cells.

/// The lines of the bare list, and the order in which its rows show them.
struct BareLines {
  std::vector<std::array<std::wstring, kColumns>> cells;
  std::vector<int> rows;
};

BareLines* bareLines = nullptr;

LRESULT CALLBACK BareParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOW && bareLines) {
    auto& info = *reinterpret_cast<NMLVDISPINFOW*>(lParam);
    const auto row = static_cast<std::size_t>(info.item.iItem);
    const auto column = static_cast<std::size_t>(info.item.iSubItem);
    if ((info.item.mask & LVIF_TEXT) && row < bareLines->rows.size() && column < kColumns) {
      const std::wstring& text = bareLines->cells[static_cast<std::size_t>(bareLines->rows[row])][column];
      lstrcpynW(info.item.pszText, text.c_str(), info.item.cchTextMax);
    }
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* BareParentClass() {
  static const wchar_t* name = [] {
    WNDCLASSW description{};
    description.lpfnWndProc = BareParent;
    description.hInstance = GetModuleHandleW(nullptr);
    description.lpszClassName = L"BenchBareListParent";
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassW(&description);
    return description.lpszClassName;
  }();
  return name;
}

/// A shown bare list of all the lines, painted, with its texts made as ours are.
class BareList {
 public:
  /// `size` is that of our list's window.
  explicit BareList(SIZE size) {
    bareLines = &_lines;
    _lines.cells.resize(kLines);
    for (int line = 0; line < kLines; ++line) {
      for (int column = 0; column < kColumns; ++column) {
        _lines.cells[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] = CellText(line, column).View();
      }
    }
    _lines.rows.resize(kLines);
    std::iota(_lines.rows.begin(), _lines.rows.end(), 0);
    _parent = CreateWindowW(BareParentClass(), L"Bare", WS_OVERLAPPEDWINDOW, 0, 0, size.cx + kMargin, size.cy + kMargin,
                            nullptr, nullptr, nullptr, nullptr);
    _list = CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDATA, 0, 0,
                          size.cx, size.cy, _parent, nullptr, nullptr, nullptr);
    for (int column = 0; column < kColumns; ++column) {
      LVCOLUMNW description{};
      description.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
      description.pszText = const_cast<wchar_t*>(kTitles[static_cast<std::size_t>(column)]);
      description.cx = kColumnWidth;
      description.iSubItem = column;
      SendMessageW(_list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&description));
    }
    SendMessageW(_list, LVM_SETITEMCOUNT, kLines, 0);
    ShowWindow(_parent, SW_SHOW);
    UpdateWindow(_parent);
    DispatchAll();
    if (SendMessageW(_list, LVM_GETITEMCOUNT, 0, 0) != kLines) Fail("list", "the bare list lost lines");
  }
  ~BareList() {
    DestroyWindow(_parent);
    DispatchAll();
    bareLines = nullptr;
  }
  BareList(const BareList&) = delete;
  BareList& operator=(const BareList&) = delete;

  /// Orders the rows by the column's texts, keeping equal ones in their order, and paints the list again.
  void SortAndRepaint(int column) {
    const auto by = static_cast<std::size_t>(column);
    std::ranges::stable_sort(_lines.rows, [&](int a, int b) {
      return _lines.cells[static_cast<std::size_t>(a)][by] < _lines.cells[static_cast<std::size_t>(b)][by];
    });
    RedrawWindow(_list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    DispatchAll();
  }

 private:
  /// Room around the list for the frame and caption of its window.
  static constexpr int kMargin = 40;

  BareLines _lines;
  HWND _parent = nullptr;
  HWND _list = nullptr;
};

void FillAndPaintBareList(Stopwatch& watch, SIZE size) {
  watch.Restart();
  const BareList list(size);
  watch.Stop();
}

void SortAndRepaintBareList(Stopwatch& watch, SIZE size) {
  BareList list(size);
  watch.Restart();
  list.SortAndRepaint(1);
  watch.Stop();
}

// Ours

struct OurList {
  KYTDlgDialog* dialog = nullptr;
  KYTDlgMultiList* list = nullptr;
};

/// A list as wide as its three columns, twenty lines high.
OurList MakeOurList(Application& application, KYTULONG64 style) {
  OurList made;
  made.dialog = new KYTDlgDialog(&application, "Lists", KYTDlgWndNoButton);
  made.list = new KYTDlgMultiList(made.dialog, "List", style);
  std::array<KYTUnicodeString, kColumns> titles;
  std::ranges::copy(kTitles, titles.begin());
  made.list->SetColumnTitles(kColumns, titles.data());
  made.list->SetVisibleLineCount(kVisibleLines);
  made.list->SetVisibleColumnCount(kColumns);
  for (int column = 0; column < kColumns; ++column) made.list->SetColumnPixelWidth(column, kColumnWidth);
  return made;
}

void FillOurs(KYTDlgMultiList& list, int lines) {
  std::vector<KYTUnicodeString> texts(static_cast<size_t>(lines));
  for (int column = 0; column < kColumns; ++column) {
    for (int line = 0; line < lines; ++line)
      texts[static_cast<size_t>(line)] = KYTUnicodeString(CellText(line, column).View());
    list.SetColumnItems(column, texts.data(), lines);
  }
}

HWND WindowOf(const KYTDialog& widget) {
  return static_cast<HWND>(widget.GetWindowHandle());
}

void PaintNow(const KYTDialog& widget) {
  UpdateWindow(GetAncestor(WindowOf(widget), GA_ROOT));
}

/// The size of our list's window once shown with more lines than it shows, which the bare list takes.
SIZE OurListSize(Application& application) {
  const OurList ours = MakeOurList(application, KYTDlgLstMultisel);
  FillOurs(*ours.list, kVisibleLines + 1);
  ours.dialog->SetVisibility(KYTDlgShow);
  application.Settle();
  RECT bounds{};
  GetWindowRect(WindowOf(*ours.list), &bounds);
  delete ours.dialog;
  application.Settle();
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void FillAndPaintOurList(Application& application, Stopwatch& watch) {
  watch.Restart();
  const OurList ours = MakeOurList(application, KYTDlgLstMultisel);
  FillOurs(*ours.list, kLines);
  ours.dialog->SetVisibility(KYTDlgShow);
  application.Settle();
  PaintNow(*ours.list);
  DispatchAll();
  watch.Stop();
  if (SendMessageW(WindowOf(*ours.list), LVM_GETITEMCOUNT, 0, 0) != kLines) {
    Fail("list-fill", "the list lost lines");
  }
  delete ours.dialog;
  application.Settle();
}

double CompareFill() {
  Application application;
  const SIZE size = OurListSize(application);
  return Ratio([&](Stopwatch& watch) { FillAndPaintOurList(application, watch); },
               [&](Stopwatch& watch) { FillAndPaintBareList(watch, size); });
}

/// A title click, as the list view reports it, sorts through the deferred update; the repaint follows.
void SortAndRepaintOurList(Application& application, Stopwatch& watch) {
  const OurList ours = MakeOurList(application, KYTDlgLstAutoSort);
  FillOurs(*ours.list, kLines);
  ours.dialog->SetVisibility(KYTDlgShow);
  application.Settle();
  PaintNow(*ours.list);
  const HWND list = WindowOf(*ours.list);
  NMLISTVIEW click{};
  click.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), LVN_COLUMNCLICK};
  click.iItem = -1;
  click.iSubItem = 1;

  watch.Restart();
  SendMessageW(GetParent(list), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  application.Settle();
  // The update invalidates the whole list and may have painted it already. What it left is painted now, and the frame
  // with it, so that the list is painted once, as the bare one is.
  SendMessageW(list, WM_NCPAINT, 1, 0);
  UpdateWindow(list);
  watch.Stop();

  const int first = KYTDlgMultiListProtected::GetOriginalRowIndex(ours.list, 0);
  const int second = KYTDlgMultiListProtected::GetOriginalRowIndex(ours.list, 1);
  KYTUnicodeString a;
  KYTUnicodeString b;
  ours.list->GetColumnItem(1, a, first);
  ours.list->GetColumnItem(1, b, second);
  if (first == 0 && second == 1) Fail("list-sort", "the lines kept their order");
  if (!(a <= b)) Fail("list-sort", "the rows are not in order");
  delete ours.dialog;
  application.Settle();
}

double CompareSort() {
  Application application;
  const SIZE size = OurListSize(application);
  return Ratio([&](Stopwatch& watch) { SortAndRepaintOurList(application, watch); },
               [&](Stopwatch& watch) { SortAndRepaintBareList(watch, size); });
}

// Growth, over the kinds of list. Each fills a shown, sorted list line by line, selects every line and deletes
// every second one.

void GrowMultiList(Application& application, Stopwatch& watch, int lines) {
  const OurList ours = MakeOurList(application, KYTDlgLstMultisel | KYTDlgLstAutoSort);
  ours.list->SetColumnItem(0, "seed");
  ours.dialog->SetVisibility(KYTDlgShow);
  application.Settle();
  ours.list->SortColumn(0);

  watch.Restart();
  for (int line = 0; line < lines; ++line) {
    for (int column = 0; column < kColumns; ++column) {
      ours.list->SetColumnItem(column, KYTUnicodeString(CellText(line, column).View()), -1);
    }
  }
  application.Settle();
  std::vector<KYTUnicodeString> all(static_cast<size_t>(ours.list->GetLineCount()));
  for (int line = 0; line < ours.list->GetLineCount(); ++line)
    ours.list->GetColumnItem(0, all[static_cast<size_t>(line)], line);
  ours.list->SetSelect(0, all.data(), static_cast<int>(all.size()));
  application.Settle();
  std::vector<int> every2nd;
  for (int line = 0; line < ours.list->GetLineCount(); line += 2) every2nd.push_back(line);
  ours.list->ClearLine(every2nd.data(), static_cast<int>(every2nd.size()));
  application.Settle();
  watch.Stop();

  if (ours.list->GetSelectCount() != ours.list->GetLineCount() || ours.list->GetLineCount() != lines / 2) {
    Fail("list-growth", "the multi-column list lost its selection or its lines");
  }
  delete ours.dialog;
  application.Settle();
}

// A selector list and a combo never make their windows, so that the time is the lists' own and none of it the native
// controls'.

KYTUnicodeString LineText(int line) {
  return KYTUnicodeString("Bolt " + std::to_string(line));
}

std::vector<int> EverySecondLine(int lines) {
  std::vector<int> doomed(static_cast<size_t>(lines / 2));
  for (size_t index = 0; index < doomed.size(); ++index) doomed[index] = static_cast<int>(2 * index + 1);
  return doomed;
}

void GrowSelectorList(Application& application, Stopwatch& watch, int lines) {
  auto* dialog = new KYTDlgDialog(&application, "Choices", KYTDlgWndNoButton);
  auto* list = new KYTDlgSelectorList(dialog, "Bolts", KYTDlgLstMultisel);
  std::vector<int> all(static_cast<size_t>(lines));
  std::iota(all.begin(), all.end(), 0);
  std::vector<int> doomed = EverySecondLine(lines);

  watch.Restart();
  for (int line = 0; line < lines; ++line) list->SetLine(LineText(line));
  list->SetSelect(all.data(), lines);
  list->ClearLine(doomed.data(), static_cast<int>(doomed.size()));
  watch.Stop();
  if (list->GetLineCount() != lines - lines / 2 || list->GetSelectCount() != list->GetLineCount()) {
    Fail("list-growth", "the selector list lost lines");
  }
  delete dialog;
  application.UpdateDisplay();
}

void GrowCombo(Application& application, Stopwatch& watch, int lines) {
  auto* dialog = new KYTDlgDialog(&application, "Choices", KYTDlgWndNoButton);
  auto* combo = new KYTDlgCombo(dialog, "Bolts", KYTDlgCmbDropDown);
  std::vector<int> doomed = EverySecondLine(lines);

  watch.Restart();
  for (int line = 0; line < lines; ++line) combo->SetLine(LineText(line));
  for (int line = 0; line < lines; ++line) combo->SetSelect(line);
  combo->ClearLine(doomed.data(), static_cast<int>(doomed.size()));
  watch.Stop();
  if (combo->GetLineCount() != lines - lines / 2) Fail("list-growth", "the combo lost lines");
  delete dialog;
  application.UpdateDisplay();
}

struct ListKind {
  const char* name;
  void (*grow)(Application& application, Stopwatch& watch, int lines);
};

constexpr ListKind kKinds[] = {
    {"multi-column list", GrowMultiList},
    {"selector list", GrowSelectorList},
    {"combo", GrowCombo},
};

/// The figure and the floor are those of the kind that grows worst.
double WorstGrowth() {
  Application application;
  double worst = 0;
  double floorOfWorst = 0;
  for (const ListKind& kind : kKinds) {
    const double growth = Growth([&](Stopwatch& watch, int lines) { kind.grow(application, watch, lines); }, kLines);
    const double floor = TakeFloor().value_or(0);
    std::fprintf(stderr, "list-growth: %s %.2f\n", kind.name, growth);
    if (growth <= worst) continue;
    worst = growth;
    floorOfWorst = floor;
  }
  ReportFloor(floorOfWorst);
  return worst;
}

const Workload kListFill("list-fill", 1.5, CompareFill);
const Workload kListSort("list-sort", 1.5, CompareSort);
const Workload kListGrowth("list-growth", 5, WorstGrowth);

}  // namespace
}  // namespace wexlorn::bench
