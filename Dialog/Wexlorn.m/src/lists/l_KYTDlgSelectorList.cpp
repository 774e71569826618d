#include "wexlorn/lists/l_KYTDlgSelectorList.h"

#include <algorithm>
#include <unordered_set>

#include "lists/ChoiceLists.h"
#include "wexlorn/application/KYTDlgSpeechControl.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/lists/l_KYTDlgMfcSelectorList.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"

using namespace wexlorn;

namespace {

constexpr DWORD kFewLinesStyle =
    WS_CHILD | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | LBS_NOTIFY;
constexpr DWORD kMultipleSelectionStyle = LBS_MULTIPLESEL | LBS_EXTENDEDSEL;
const CRect kPlaceholder(1, 1, 30, 23);
/// The list box's border, by which item rectangles are shifted into the widget's own coordinates.
constexpr int kBorder = 2;
/// On Windows 7, this one list ends with an empty item so that its last line is not hidden by its scroll bar.
constexpr const char* kPaddedListName = "ProductConfigList";

}  // namespace

l_KYTDlgSelectorList::l_KYTDlgSelectorList(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                           KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::SelectorList) {
  ReplaceStyle(KYTDlgLstMultisel, style & KYTDlgLstMultisel);
  SetUpdateStateFlag(Change::Size | Change::FirstLine);
}

l_KYTDlgSelectorList::~l_KYTDlgSelectorList() = default;

l_KYTDlgMfcSelectorList* l_KYTDlgSelectorList::ListBox() const {
  return static_cast<l_KYTDlgMfcSelectorList*>(GetCWnd());
}

// Lines

int l_KYTDlgSelectorList::SetLine(const KYTUnicodeString* texts, int count, int line, unsigned long mode) {
  if (!texts || count < 0) return 0;
  const std::span<const KYTUnicodeString> added(texts, static_cast<size_t>(count));
  int result = line;
  if (line < 0 || line >= GetLineCount()) {
    for (const KYTUnicodeString& text : added) _lines.Append(text.View());
    SetUpdateStateFlag(Change::Appended);
    result = GetLineCount();
  } else if (mode & KYTDlgDataModify) {
    const size_t kept = std::min(added.size(), _lines.Count() - static_cast<size_t>(line));
    for (size_t index = 0; index < kept; ++index) {
      const size_t replaced = static_cast<size_t>(line) + index;
      if (_lines.IsSelected(replaced)) --_selectedCount;
      _lines.Replace(replaced, added[index].View());
    }
    for (const KYTUnicodeString& text : added.subspan(kept)) _lines.Append(text.View());
    SetUpdateStateFlag(Change::Contents);
  } else {
    _lines.Insert(static_cast<size_t>(line), added);
    SetUpdateStateFlag(Change::Contents);
  }
  RequestChange(Change::Selection);
  return result;
}

void l_KYTDlgSelectorList::GetLine(KYTUnicodeString& text, int line) const {
  if (_lines.IsEmpty()) {
    text = KYTUnicodeString();
    return;
  }
  const bool isLine = line >= 0 && line < GetLineCount();
  text = TextOf(isLine ? line : GetLineCount() - 1);
}

void l_KYTDlgSelectorList::DelLine(const int* lines, int count) {
  if (!lines || count < 0) return;
  const std::vector<bool> doomed = LinesNamed(_lines.Count(), std::span(lines, static_cast<size_t>(count)));
  _selectedCount -= static_cast<int>(_lines.Remove(doomed));
  RequestChange(Change::FirstLine | Change::Selection | Change::Contents);
}

void l_KYTDlgSelectorList::Clear() {
  _lines.Clear();
  _selectedCount = 0;
  _firstLine = 0;
  RequestChange(Change::FirstLine | Change::Contents);
}

// Selection

void l_KYTDlgSelectorList::Select(int line) {
  if (!_lines.IsSelected(static_cast<size_t>(line))) ++_selectedCount;
  _lines.SetSelected(static_cast<size_t>(line), true);
}

void l_KYTDlgSelectorList::ClearFlags() {
  _lines.ClearFlags();
  _selectedCount = 0;
}

int l_KYTDlgSelectorList::SetSelect(const int* lines, int count, bool notify) {
  if (!lines) return 0;
  if (!IsMultipleSelection()) {
    if (count != 1) return 0;
    ClearFlags();
  }
  for (const int line : std::span(lines, static_cast<size_t>(std::max(count, 0)))) {
    if (line >= 0 && line < GetLineCount()) Select(line);
  }
  RequestChange(Change::Selection);
  if (notify) Advise(GetListSelectNotification());
  return _selectedCount;
}

int l_KYTDlgSelectorList::SetSelect(const KYTUnicodeString* texts, int count, bool notify) {
  if (!texts) return 0;
  if (!IsMultipleSelection()) {
    if (count != 1) return 0;
    ClearFlags();
  }
  // One pass over the lines, whatever the number of texts.
  std::unordered_set<std::wstring_view> wanted;
  for (const KYTUnicodeString& text : std::span(texts, static_cast<size_t>(std::max(count, 0)))) {
    wanted.insert(text.View());
  }
  for (int line = 0; line < GetLineCount(); ++line) {
    if (wanted.contains(_lines.Text(static_cast<size_t>(line)))) Select(line);
  }
  RequestChange(Change::Selection);
  if (notify) Advise(GetListSelectNotification());
  return _selectedCount;
}

void l_KYTDlgSelectorList::ClearSelect() {
  ClearFlags();
  RequestChange(Change::Selection);
}

int l_KYTDlgSelectorList::GetSelect(int* lines, int max) const {
  if (!lines) return 0;
  int written = 0;
  for (int line = 0; line < GetLineCount() && written < max; ++line) {
    if (_lines.IsSelected(static_cast<size_t>(line))) lines[written++] = line;
  }
  return _selectedCount;
}

int l_KYTDlgSelectorList::GetSelect(KYTUnicodeString* texts, int max) const {
  if (!texts) return 0;
  int written = 0;
  for (int line = 0; line < GetLineCount() && written < max; ++line) {
    if (_lines.IsSelected(static_cast<size_t>(line))) texts[written++] = TextOf(line);
  }
  return _selectedCount;
}

short l_KYTDlgSelectorList::IsSelect(int line) const {
  return line >= 0 && line < GetLineCount() && _lines.IsSelected(static_cast<size_t>(line));
}

short l_KYTDlgSelectorList::IsSelect(const KYTUnicodeString& text) const {
  const int line = IndexOf(text);
  return line >= 0 && _lines.IsSelected(static_cast<size_t>(line));
}

int l_KYTDlgSelectorList::IndexOf(const KYTUnicodeString& text) const {
  for (int line = 0; line < GetLineCount(); ++line) {
    if (_lines.Text(static_cast<size_t>(line)) == text.View()) return line;
  }
  return -1;
}

std::unordered_map<std::wstring_view, int> l_KYTDlgSelectorList::FirstLineOfEachText() const {
  std::unordered_map<std::wstring_view, int> firstLines;
  firstLines.reserve(_lines.Count());
  for (int line = 0; line < GetLineCount(); ++line)
    firstLines.try_emplace(_lines.Text(static_cast<size_t>(line)), line);
  return firstLines;
}

// Geometry

int l_KYTDlgSelectorList::SetFirstLine(int line) {
  if (line >= 0) {
    _firstLine = line;
    RequestChange(Change::FirstLine);
  }
  return _firstLine;
}

int l_KYTDlgSelectorList::GetFirstLine() {
  if (IsBuilt() && ListBox() && !CheckUpdateStateFlag(Change::FirstLine)) {
    _firstLine = std::max(ListBox()->GetTopIndex(), 0);
  }
  return _firstLine;
}

int l_KYTDlgSelectorList::SetFirstColumn(int column) {
  if (column >= 0) {
    _firstColumn = column;
    RequestChange(Change::FirstColumn);
  }
  return _firstColumn;
}

void l_KYTDlgSelectorList::SetVisibleTextHeight(int lines) {
  if (lines < 1 || lines == _visibleLines) return;
  _visibleLines = lines;
  RequestChange(Change::ScrollBar);
}

void l_KYTDlgSelectorList::SetVisibleTextWidth(int characters) {
  if (characters < 1 || characters == _visibleWidth) return;
  _visibleWidth = characters;
  RequestChange(Change::ScrollBar);
}

void l_KYTDlgSelectorList::SetContextualLine(int line) {
  _contextualLine = line + 1;
  Advise(GetListContextualLineNotification());
}

bool l_KYTDlgSelectorList::GetItemRect(int line, DRECT& rect) const {
  if (!IsBuilt() || !ListBox() || line < 0 || line >= GetLineCount()) return false;
  CRect item = ListBox()->GetItemRect(line);
  CRect client = ListBox()->GetClientRect();
  item.OffsetRect(kBorder, kBorder);
  client.OffsetRect(kBorder, kBorder);
  if (item.top < 0 || item.top >= client.bottom) return false;
  rect = {item.left, item.top, client.Width(), item.Height()};
  return true;
}

void l_KYTDlgSelectorList::ManageDrop(const POINTL& point) {
  auto* notification = GetListDropNotification();
  notification->SetDropIndex(-1);
  if (!IsBuilt() || !ListBox()) return;
  // Only the shown lines can be hit, so the search starts at the top one.
  for (int line = std::max(ListBox()->GetTopIndex(), 0); line < GetLineCount(); ++line) {
    DRECT rect;
    if (!GetItemRect(line, rect)) break;
    if (point.x >= rect.x && point.x < rect.x + rect.dx && point.y >= rect.y && point.y < rect.y + rect.dy) {
      notification->SetDropIndex(line);
      Advise(notification);
      return;
    }
  }
}

void l_KYTDlgSelectorList::UpdateInternalSelectionState(bool notify) {
  ClearFlags();
  l_KYTDlgMfcSelectorList* box = ListBox();
  if (box && !IsMultipleSelection()) {
    const int current = static_cast<int>(box->SendMessage(LB_GETCURSEL));
    if (current >= 0 && current < GetLineCount()) Select(current);
  } else if (box && !_lines.IsEmpty()) {
    std::vector<int> selected(_lines.Count());
    const auto found =
        static_cast<int>(box->SendMessage(LB_GETSELITEMS, selected.size(), reinterpret_cast<LPARAM>(selected.data())));
    for (const int line : std::span(selected).first(static_cast<size_t>(std::max(found, 0)))) {
      if (line >= 0 && line < GetLineCount()) Select(line);
    }
  }
  if (notify) Advise(GetListSelectNotification());
}

// Window

void l_KYTDlgSelectorList::Build() {
  if (BeginBuild()) {
    auto& box = MakeWindow<l_KYTDlgMfcSelectorList>(this);
    DWORD style = (_visibleLines <= 1 ? kFewLinesStyle : kFewLinesStyle | WS_HSCROLL) | LBS_WANTKEYBOARDINPUT;
    if (IsMultipleSelection()) style |= kMultipleSelectionStyle;
    box.Create(style, kPlaceholder, GetParent()->GetCWnd(), GetID());
    MakeDropTarget();
    box.SetFont(hFont, FALSE);
    box.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    SetRectWidth(PixelsOf(_visibleWidth, m_dwEditorCharacterWidth) + 4);
    SetRectHeight(PixelsOf(_visibleLines, static_cast<int>(box.SendMessage(LB_GETITEMHEIGHT))) + 4);
    SetUpdateStateFlag(Change::FirstLine | Change::Visibility);
  }
  update(0);
}

void l_KYTDlgSelectorList::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const WatcherUpdateScope scope(*this);
  if (ListBox()) {
    if (TakeChange(Change::Contents | Change::Appended, forced)) ShowContents();
    if (TakeChange(Change::Selection, forced)) ShowSelection();
    if (TakeChange(Change::FirstLine, forced) && _firstLine < GetLineCount()) ListBox()->SetTopIndex(_firstLine);
    if (TakeChange(Change::ScrollBar, forced)) ShowScrollBar();
  }
  ClearUpdateStateFlag(Change::FirstColumn | Change::Title);
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgSelectorList::ShowContents() {
  l_KYTDlgMfcSelectorList& box = *ListBox();
  const auto scope = ChangingNativeWindow();
  box.SendMessage(WM_SETREDRAW, FALSE);
  box.SendMessage(LB_RESETCONTENT);
  box.SendMessage(LB_INITSTORAGE, _lines.Count(), 0);
  int widest = 0;
  for (int line = 0; line < GetLineCount(); ++line) {
    box.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(_lines.CText(static_cast<size_t>(line))));
    widest = std::max(widest, static_cast<int>(SizeOfText(TextOf(line), hFont).cx));
  }
  if (!_lines.IsEmpty() && IsWindows7() && GetName() == kPaddedListName) box.SendMessage(LB_ADDSTRING, 0, LPARAM(L""));
  box.SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(std::max(widest, GetRectWidth() / 3)));
  box.SendMessage(WM_SETREDRAW, TRUE);
  box.Invalidate();
}

void l_KYTDlgSelectorList::ShowSelection() {
  l_KYTDlgMfcSelectorList& box = *ListBox();
  const auto scope = ChangingNativeWindow();
  int kept = -1;
  if (IsMultipleSelection()) {
    box.SendMessage(LB_SETSEL, FALSE, -1);
    for (int line = 0; line < GetLineCount(); ++line) {
      if (!_lines.IsSelected(static_cast<size_t>(line))) continue;
      box.SendMessage(LB_SETSEL, TRUE, line);
      kept = line;
    }
  } else {
    for (int line = 0; line < GetLineCount() && kept < 0; ++line) {
      if (_lines.IsSelected(static_cast<size_t>(line))) kept = line;
    }
    box.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(kept));
  }
  BringIntoView(kept);
}

// Scrolls the least that shows the whole line within the list's designed height. Lines have one height, so the top
// line is worked out at once; the steps that follow only settle what the arithmetic cannot know.
void l_KYTDlgSelectorList::BringIntoView(int line) {
  l_KYTDlgMfcSelectorList& box = *ListBox();
  if (line < 0 || line >= GetLineCount()) return;
  int top = box.GetTopIndex();
  CRect rect = box.GetItemRect(line);
  if (rect.top >= 0 && rect.bottom > GetRectHeight() && rect.Height() > 0) {
    const int fitting = std::max(GetRectHeight() / rect.Height(), 1);
    top = std::clamp(line + 1 - fitting, top, GetLineCount() - 1);
    box.SetTopIndex(top);
    rect = box.GetItemRect(line);
    while (rect.bottom > GetRectHeight() && top + 1 < GetLineCount()) {
      box.SetTopIndex(++top);
      rect = box.GetItemRect(line);
    }
  } else if (rect.top < 0) {
    box.SetTopIndex(line);
  }
}

void l_KYTDlgSelectorList::ShowScrollBar() {
  const auto scope = ChangingNativeWindow();
  if (_visibleLines == 1) {
    ListBox()->ModifyStyle(WS_HSCROLL, 0, SWP_FRAMECHANGED);
  } else {
    ListBox()->ModifyStyle(0, WS_HSCROLL, SWP_FRAMECHANGED);
  }
}

void l_KYTDlgSelectorList::DeleteCWnd() {
  if (ListBox()) ListBox()->ReleaseInjectedControl();
  l_KYTDlgControl::DeleteCWnd();
}

void l_KYTDlgSelectorList::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (list && GetAPIObject()) list->Append(KYTDlgSpeechControl(GetAPIObject(), "KYTDlgSelectorList"));
  l_KYTDlgControl::BuildSpeechDlgList(list);
}

bool l_KYTDlgSelectorList::DispatchEvent(int code, HWND) {
  switch (code) {
    case LBN_SELCHANGE:
      if (ListBox() && ListBox()->IsSearching()) return true;
      UpdateInternalSelectionState(false);
      if (ListBox()) ListBox()->ReleaseInjectedControl();
      Advise(GetListSelectNotification());
      return true;
    case LBN_DBLCLK:
      UpdateInternalSelectionState(false);
      Advise(GetListActivateNotification());
      return true;
    default: return false;
  }
}
