// What the native list reports, and the editing of cells.

#include <algorithm>

#include "platform/commands/KYTCommand.h"
#include "wexlorn/lists/l_KYTDlgMfcMultiList.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"

using namespace wexlorn;

bool l_KYTDlgMultiList::DispatchNotify(NMHDR* header, LRESULT* result) {
  if (!header || !IsBuilt() || !List() || !List()->GetSafeHwnd()) return false;
  // The virtual list asks for texts at any time, also while the update changes it.
  if (header->code == LVN_GETDISPINFOW) {
    AnswerDisplayInfo(*reinterpret_cast<NMLVDISPINFOW*>(header));
    return true;
  }
  if (_updating) return false;
  const Hold hold(this);
  switch (header->code) {
    case LVN_ITEMCHANGED:
      if (!_readOnly) OnItemChanged(*reinterpret_cast<NMLISTVIEW*>(header));
      _recomputeFirstLine = true;
      RequestChange(Change::FirstLine);
      return false;
    case LVN_ODSTATECHANGED: {
      const auto& range = *reinterpret_cast<NMLVODSTATECHANGE*>(header);
      if (!_readOnly) OnRangeChanged(range.iFrom, range.iTo);
      _recomputeFirstLine = true;
      RequestChange(Change::FirstLine);
      return false;
    }
    case LVN_COLUMNCLICK: OnColumnClick(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem); return false;
    case NM_DBLCLK:
    case NM_RETURN:
      if (!_readOnly) Advise(GetListActivateNotification());
      return false;
    case NM_CLICK:
    case LVN_BEGINDRAG:
      if (!_selectNotified && !_readOnly) {
        Advise(GetListSelectNotification());
        _selectNotified = true;
      }
      return false;
    case HDN_ENDTRACKA:
    case HDN_ENDTRACKW: {
      const auto& track = *reinterpret_cast<NMHEADERW*>(header);
      if (IsColumn(track.iItem) && track.pitem && track.iItem < static_cast<int>(_appliedWidths.size())) {
        _appliedWidths[static_cast<size_t>(track.iItem)] = track.pitem->cxy;
      }
      return false;
    }
    case HDN_ITEMCHANGEDW: {
      const auto& change = *reinterpret_cast<NMHEADERW*>(header);
      if (IsColumn(change.iItem) && change.pitem && (change.pitem->mask & HDI_WIDTH) &&
          change.iItem < static_cast<int>(_appliedWidths.size())) {
        _appliedWidths[static_cast<size_t>(change.iItem)] = change.pitem->cxy;
        if (change.iItem < static_cast<int>(_pixelWidths.size())) {
          _pixelWidths[static_cast<size_t>(change.iItem)] = change.pitem->cxy;
        }
      }
      return false;
    }
    case HDN_DIVIDERDBLCLICKW:
      if (FitIconColumn(reinterpret_cast<NMHEADERW*>(header)->iItem)) {
        *result = 1;
        return true;
      }
      return false;
    case LVN_BEGINLABELEDITW:
      *result = OnBeginLabelEdit(reinterpret_cast<NMLVDISPINFOW*>(header)->item.iItem) ? TRUE : FALSE;
      return true;
    case LVN_ENDLABELEDITW:
      OnEndLabelEdit(reinterpret_cast<NMLVDISPINFOW*>(header)->item.pszText);
      *result = 0;
      return true;
    default: return false;
  }
}

// A cell with an icon in a column of icons carries image 0, which tells the row drawing to draw it; others carry -1.
void l_KYTDlgMultiList::AnswerDisplayInfo(NMLVDISPINFOW& info) const {
  const ListItem* cell = GetShownItem(info.item.iItem, info.item.iSubItem);
  if (info.item.mask & LVIF_IMAGE) {
    const bool icon =
        cell && cell->IsIconic() && IsColumn(info.item.iSubItem) && _hasIcons[static_cast<size_t>(info.item.iSubItem)];
    info.item.iImage = icon ? 0 : -1;
  }
  if (!(info.item.mask & LVIF_TEXT) || !info.item.pszText || info.item.cchTextMax < 1) return;
  const wchar_t* text = cell ? cell->GetText().c_str() : L"";
  const int length = cell ? cell->GetLengthInChar() : 0;
  const int copied = std::min(length, info.item.cchTextMax - 1);
  std::copy_n(text, copied, info.item.pszText);
  info.item.pszText[copied] = L'\0';
}

bool l_KYTDlgMultiList::OnColumnClick(int column) {
  if (!IsColumn(column)) return false;
  _selectedColumn = column;
  if (HasStyle(KYTDlgLstAutoSort) && GetLineCount() > 0) {
    _sortColumn = column;
    int& direction = _directions[static_cast<size_t>(column)];
    direction = direction == 1 ? 2 : 1;
    RequestChange(Change::Selection | Change::Contents | Change::Header);
  }
  Advise(GetListColumnActivateNotification());
  return true;
}

// The row's line follows the display order; rows that show no line are passed over.
void l_KYTDlgMultiList::OnItemChanged(const NMLISTVIEW& change) {
  if (change.iItem == -1) {
    SelectAllLines((change.uNewState & LVIS_SELECTED) != 0);
    _resynchronize = false;
    return;
  }
  if (change.iItem < 0 || change.iItem >= GetLineCount()) return;
  if (_editMode) {
    _resynchronize = true;
    return;
  }
  if (std::exchange(_resynchronize, false)) return OnRangeChanged(0, GetLineCount() - 1);
  OnRangeChanged(change.iItem, change.iItem);
}

void l_KYTDlgMultiList::OnRangeChanged(int from, int to) {
  from = std::max(from, 0);
  to = std::min(to, GetLineCount() - 1);
  for (int row = from; row <= to; ++row) {
    const int line = LineOfRow(row);
    if (!IsLine(line)) continue;
    const bool selected = (List()->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    if (selected == _columns[0][line].IsSelected()) continue;
    _selectedCount += selected ? 1 : -1;
    SelectLine(line, selected);
  }
}

bool l_KYTDlgMultiList::FitIconColumn(int column) {
  if (!IsColumn(column) || column >= static_cast<int>(_appliedWidths.size())) return false;
  const Column& cells = _columns[static_cast<size_t>(column)];
  int widest = 0;
  bool icons = false;
  for (size_t line = 0; line < _columns[0].size() && line < cells.size(); ++line) {
    const ListItem& cell = cells[line];
    icons = icons || cell.IsIconic();
    widest = std::max(widest, StringWidth(cell.GetText()) + cell.GetIconWidth());
  }
  if (!icons) return false;
  constexpr int kMargin = 12;
  constexpr int kFirstColumnIndent = 8;
  const int width = widest + kMargin + (column == 0 ? kFirstColumnIndent : 0);
  _appliedWidths[static_cast<size_t>(column)] = width;
  if (column < static_cast<int>(_pixelWidths.size())) _pixelWidths[static_cast<size_t>(column)] = width;
  List()->SetColumnWidth(column, width);
  return true;
}

// Editing

void l_KYTDlgMultiList::EditCell(int line, int column, int start) {
  if (_readOnly || _editMode || !IsColumn(column)) return;
  const Column& cells = _columns[static_cast<size_t>(column)];
  if (line < 0 || line >= static_cast<int>(cells.size()) || _order.size() != cells.size()) return;
  if (_visibility[static_cast<size_t>(column)] == kHidden) return;
  if (start == 0) {
    _editedColumn = _editedRow = _selectedColumn = -1;
    _editMode = false;
    return;
  }
  if (GetAPIObject() && GetAPIObject()->IsReplay()) return;
  if (!List() || GetLineCount() == 0) return;
  const int row = RowOfLine(line);
  if (row < 0) return;
  _editedRow = line;
  _editedColumn = column;
  _editMode = true;
  _programmaticEdit = true;
  List()->SetFocus();
  const HWND editor = List()->EditLabel(row);
  if (editor) {
    SendMessageW(editor, EM_SETSEL, 0, -1);
    SendMessageW(editor, EM_SCROLLCARET, 0, 0);
  } else {
    _editMode = false;
  }
  _programmaticEdit = false;
}

// A refused edit is the native list's to end: it keeps the editor's handle and its own hold on the editor's messages,
// which an editor destroyed under it leaves pointing at a window that is gone.
bool l_KYTDlgMultiList::OnBeginLabelEdit(int row) {
  const HWND editor = List()->GetEditControl();
  if (!editor || row < 0 || row >= GetLineCount()) return false;
  if (!_programmaticEdit) {
    if (!IsColumn(_selectedColumn)) return false;
    const int line = LineOfRow(row);
    if (IsColumnEditable(_selectedColumn) && IsRowEditable(line)) {
      _editMode = true;
      _editedRow = line;
      _editedColumn = _selectedColumn;
    }
  } else {
    _editMode = true;
  }
  if (!_editMode) return true;
  PlaceEditor(row);
  return false;
}

void l_KYTDlgMultiList::PlaceEditor(int row) {
  l_KYTDlgMfcMultiList& list = *List();
  const HWND editor = list.GetEditControl();
  CRect cell;
  list.GetItemRect(row, cell, LVIR_BOUNDS);
  for (int column = 0; column < _editedColumn; ++column) cell.left += list.GetColumnWidth(column);
  cell.right = cell.left + list.GetColumnWidth(_editedColumn);
  // The model hears of it: no line is selected while a cell is edited.
  list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  KYTUnicodeString text;
  GetColumnItem(_editedColumn, text, _editedRow);
  SetWindowTextW(editor, text.c_str());
  _editCancelled = false;
  SetWindowPos(editor, nullptr, cell.left, cell.top, cell.Width(), cell.Height(), SWP_NOZORDER);
  auto* takeover = new l_KYTDlgMfcMultiListEdit(this);
  if (!takeover->SubclassWindow(editor)) delete takeover;
}

// A list view may hand over no text for an edit that kept column 0's text, as it does for a cancelled one. The editor
// still exists then, and knows whether Escape closed it.
void l_KYTDlgMultiList::OnEndLabelEdit(const wchar_t* text) {
  const HWND editor = List()->GetEditControl();
  const bool committed = text || (editor && !_editCancelled);
  KYTUnicodeString typed;
  if (text) {
    typed = KYTUnicodeString(text);
  } else if (committed) {
    std::wstring own(static_cast<size_t>(GetWindowTextLengthW(editor)) + 1, L'\0');
    own.resize(static_cast<size_t>(GetWindowTextW(editor, own.data(), static_cast<int>(own.size()))));
    typed = KYTUnicodeString(own);
  }
  _editCancelled = false;
  if (!committed && _editMode) {
    _editMode = false;
    return;
  }
  if (!IsColumn(_editedColumn) || _editedRow < 0 ||
      _editedRow >= static_cast<int>(_columns[static_cast<size_t>(_editedColumn)].size())) {
    _editMode = false;
    return;
  }
  if (!committed || !_editMode) return;
  WritableCell(_editedColumn, _editedRow).SetText(typed);
  _editMode = false;
  const int row = RowOfLine(_editedRow);
  if (row >= 0) ShowEditedCell(row);
  Advise(GetListCellModifyNotification());
}

// The edited cell shows its text at once, and its line becomes the selected one, which the model hears of as well.
void l_KYTDlgMultiList::ShowEditedCell(int row) {
  const auto column = static_cast<size_t>(_editedColumn);
  if (static_cast<size_t>(row) < _shownLines.size() && column < _shownColumns.size()) {
    const auto line = static_cast<size_t>(_shownLines[static_cast<size_t>(row)]);
    ListColumn::Cells& shown = _shownColumns[column].Edit();
    if (line < shown.size()) shown[line] = _columns[column][static_cast<size_t>(_editedRow)];
  }
  List()->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  List()->RedrawItems(row, row);
}

// Mouse and keys

int l_KYTDlgMultiList::GetColumnIndex(CPoint point) const {
  if (!List() || !List()->GetSafeHwnd()) return -1;
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof scroll;
  scroll.fMask = SIF_POS;
  GetScrollInfo(List()->GetSafeHwnd(), SB_HORZ, &scroll);
  int edge = -scroll.nPos;
  for (int column = 0; column < GetColumnCount(); ++column) {
    edge += List()->GetColumnWidth(column);
    if (edge > point.x) return column + 1;
  }
  return 0;
}

void l_KYTDlgMultiList::OnLeftButtonDown(CPoint point) {
  _selectNotified = false;
  _selectedColumn = GetColumnIndex(point) - 1;
}

void l_KYTDlgMultiList::SetSingleClickSent() {
  Advise(GetListSingleClickNotification());
}

void l_KYTDlgMultiList::OnKeyUp() {
  if (_selectNotified || _readOnly) return;
  Advise(GetListSelectNotification());
  _selectNotified = true;
}
