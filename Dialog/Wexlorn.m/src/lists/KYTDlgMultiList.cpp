/*
 * Offers the public interface of a list with several columns and leaves the work to its letter, an
 * l_KYTDlgMultiList made by the constructors. Members test the letter before using it and fall
 * back on a neutral answer, while outputs passed by reference keep their values. Setters of
 * list-wide properties such as the visible line count also announce the change by name; those for
 * one column or line do not. The functions at the end serve privileged callers, take the list as
 * an argument and check the kind of its letter first.
 */
#include "wexlorn/lists/KYTDlgMultiList.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"

WEXLORN_DEFINE_WIDGET(KYTDlgMultiList, KYTDlgControl)

KYTDlgMultiList::KYTDlgMultiList(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgMultiList>(father, name, style);
}

// There is no father here, so the letter is made under a hidden root.
KYTDlgMultiList::KYTDlgMultiList() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgMultiList>();
}

KYTDlgMultiList::~KYTDlgMultiList() = default;

int KYTDlgMultiList::SetColumnItem(int column, const KYTUnicodeString& text, const KYTString& icon, int line,
                                   unsigned long mode) {
  // One cell is passed as arrays of length 1, using the addresses of the arguments, so single
  // cells and whole runs share one path in the letter.
  return _letter ? Letter()->SetColumnItems(column, &text, &icon, 1, line, mode) : 0;
}

int KYTDlgMultiList::SetColumnItem(int column, const KYTUnicodeString& text, int line, unsigned long mode) {
  // A null icon array tells the letter that no icon is given, which differs from passing an empty
  // icon name.
  return _letter ? Letter()->SetColumnItems(column, &text, nullptr, 1, line, mode) : 0;
}

int KYTDlgMultiList::SetColumnItems(int column, const KYTUnicodeString* texts, int count, int line,
                                    unsigned long mode) {
  // `texts` must hold at least `count` entries, since only the pointer and the count go on to the
  // letter.
  return _letter ? Letter()->SetColumnItems(column, texts, nullptr, count, line, mode) : 0;
}

void KYTDlgMultiList::GetColumnItem(int column, KYTUnicodeString& text, int line) const {
  // Without a letter `text` is left as the caller set it.
  if (_letter) Letter()->GetColumnItem(column, text, line);
}

int KYTDlgMultiList::GetLineCount() const {
  return _letter ? Letter()->GetLineCount() : 0;
}

int KYTDlgMultiList::GetColumnCount() const {
  return _letter ? Letter()->GetColumnCount() : 0;
}

void KYTDlgMultiList::ClearLine(int line) {
  // One line is removed by its index; the overloads below take an array of indices or, with no
  // argument, empty the list.
  if (_letter) Letter()->DelLine(line);
}

void KYTDlgMultiList::ClearLine(int* lines, int count) {
  if (_letter) Letter()->DelLine(lines, count);
}

void KYTDlgMultiList::ClearLine() {
  if (_letter) Letter()->Clear();
}

void KYTDlgMultiList::SetColumnTitles(int count, KYTUnicodeString* titles) {
  if (_letter) Letter()->SetColumnTitles(count, titles);
}

void KYTDlgMultiList::GetColumnTitle(int column, KYTUnicodeString& title) const {
  if (_letter) Letter()->GetColumnTitle(column, title);
}

void KYTDlgMultiList::SetTitlesVisibility(unsigned long visibility) {
  if (!_letter) return;
  Letter()->SetTitlesVisibility(visibility);
  // Follows the change in the letter, so a reader reacting to the announcement sees the new
  // visibility.
  AnnounceProperty("TitlesVisibility");
}

unsigned long KYTDlgMultiList::GetTitlesVisibility() const {
  // With no letter there are no titles to show, hence the answer is KYTDlgHide.
  return _letter ? Letter()->GetTitlesVisibility() : KYTDlgHide;
}

void KYTDlgMultiList::SetColumnVisibility(int column, unsigned long visibility) {
  if (_letter) Letter()->SetColumnVisibility(column, visibility);
}

unsigned long KYTDlgMultiList::GetColumnVisibility(int column) const {
  return _letter ? Letter()->GetColumnVisibility(column) : 0;
}

void KYTDlgMultiList::SetColumnTextWidth(int column, int characters) {
  if (_letter) Letter()->SetColumnTextWidth(column, characters);
}

int KYTDlgMultiList::GetColumnTextWidth(int column) const {
  return _letter ? Letter()->GetColumnTextWidth(column) : 0;
}

void KYTDlgMultiList::SetColumnPixelWidth(int column, int pixels) {
  if (_letter) Letter()->SetColumnPixelWidth(column, pixels);
}

int KYTDlgMultiList::GetColumnPixelWidth(int column) const {
  return _letter ? Letter()->GetColumnPixelWidth(column) : 0;
}

void KYTDlgMultiList::SetColumnEditable(int column, int editable) {
  if (_letter) Letter()->SetColumnEditable(column, editable);
}

void KYTDlgMultiList::SetRowEditable(int line, int editable) {
  if (_letter) Letter()->SetRowEditable(line, editable);
}

void KYTDlgMultiList::ReorderColumns(int* order, int count, int start) {
  if (_letter) Letter()->ReorderColumns(order, count, start);
}

void KYTDlgMultiList::SetColumnSortMethod(int column, KYTDlgLstSortOrder method, CompareFunction compare) {
  if (_letter) Letter()->SetColumnSortMethod(column, method, compare);
}

void KYTDlgMultiList::SortColumn(int column) {
  if (_letter) Letter()->SortColumn(column);
}

void KYTDlgMultiList::ClearSelect() {
  if (_letter) Letter()->ClearSelect();
}

int KYTDlgMultiList::SetSelect(int* lines, int count, int notify) {
  // A nonzero `notify` of any value, such as 2 or -1, counts as true.
  return _letter ? Letter()->SetSelect(lines, count, notify != 0) : 0;
}

int KYTDlgMultiList::SetSelect(int column, KYTUnicodeString* texts, int count, int notify) {
  // Selects by the texts of one column instead of by line index; `notify` is reduced to true or
  // false in the same way.
  return _letter ? Letter()->SetSelect(column, texts, count, notify != 0) : 0;
}

int KYTDlgMultiList::GetSelect(int* lines, int max) const {
  // `max` is the room in the caller's array. GetSelectCount gives a number from which to size it
  // beforehand.
  return _letter ? Letter()->GetSelect(lines, max) : 0;
}

int KYTDlgMultiList::GetSelect(int column, KYTUnicodeString* texts, int max) const {
  // The texts are written into objects the caller has already constructed, up to `max` of them.
  return _letter ? Letter()->GetSelect(column, texts, max) : 0;
}

int KYTDlgMultiList::GetSelectCount() const {
  return _letter ? Letter()->GetSelectCount() : 0;
}

short KYTDlgMultiList::IsSelect(int line) const {
  return _letter ? Letter()->IsSelect(line) : 0;
}

short KYTDlgMultiList::IsSelect(int column, const KYTUnicodeString& text) const {
  return _letter ? Letter()->IsSelect(column, text) : 0;
}

int KYTDlgMultiList::GetSelectedColumn() const {
  return _letter ? Letter()->GetSelectedColumn() : 0;
}

void KYTDlgMultiList::EditCell(int line, int column, int start) {
  if (_letter) Letter()->EditCell(line, column, start);
}

int KYTDlgMultiList::GetModifiedCell(int& line, int& column) const {
  // The return value is the thing to test first: without a letter it is 0 and neither `line` nor
  // `column` is written.
  return _letter ? Letter()->GetModifiedCell(line, column) : 0;
}

void KYTDlgMultiList::SetReadOnlyMode(int on) {
  if (_letter) Letter()->SetReadOnlyMode(on);
}

int KYTDlgMultiList::GetContextualLine() const {
  // Without a letter this gives 0, which can also be read as a line index, so the answer alone
  // does not tell the two apart.
  return _letter ? Letter()->GetContextualLine() : 0;
}

int KYTDlgMultiList::GetContextualColumn() const {
  return _letter ? Letter()->GetContextualColumn() : 0;
}

int KYTDlgMultiList::SetFirstLine(int row) {
  if (!_letter) return 0;
  AnnounceProperty("FirstLine");
  return Letter()->SetFirstLine(row);
}

int KYTDlgMultiList::GetFirstLine() const {
  return _letter ? Letter()->GetFirstLine() : 0;
}

void KYTDlgMultiList::SetVisibleLineCount(int count) {
  if (!_letter) return;
  Letter()->SetVisibleLineCount(count);
  AnnounceProperty("VisibleLineCount");
}

int KYTDlgMultiList::GetVisibleLineCount() const {
  return _letter ? Letter()->GetVisibleLineCount() : 0;
}

void KYTDlgMultiList::SetVisibleTextWidth(int characters) {
  if (!_letter) return;
  Letter()->SetVisibleTextWidth(characters);
  AnnounceProperty("VisibleTextWidth");
}

int KYTDlgMultiList::GetVisibleTextWidth() const {
  return _letter ? Letter()->GetVisibleTextWidth() : 0;
}

void KYTDlgMultiList::SetVisibleColumnCount(int count) {
  if (!_letter) return;
  Letter()->SetVisibleColumnCount(count);
  AnnounceProperty("VisibleColumnCount");
}

int KYTDlgMultiList::GetVisibleColumnCount() const {
  return _letter ? Letter()->GetVisibleColumnCount() : 0;
}

void KYTDlgMultiList::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

void KYTDlgMultiList::Synchronize(KYTDlgMultiList* other) {
  // Both lists need a letter, and a null `other` is accepted and ignored. The call is made on this
  // list's letter only, with the other letter as its argument.
  if (_letter && other && other->_letter) Letter()->Synchronize(other->_letter);
}

KYTDlgListSelectNotification* KYTDlgMultiList::GetListSelectNotification() const {
  return Notification<KYTDlgListSelectNotification>();
}

KYTDlgListSingleClickNotification* KYTDlgMultiList::GetListSingleClickNotification() const {
  return Notification<KYTDlgListSingleClickNotification>();
}

KYTDlgListActivateNotification* KYTDlgMultiList::GetListActivateNotification() const {
  return Notification<KYTDlgListActivateNotification>();
}

KYTDlgListColumnActivateNotification* KYTDlgMultiList::GetListColumnActivateNotification() const {
  return Notification<KYTDlgListColumnActivateNotification>();
}

KYTDlgListCellModifyNotification* KYTDlgMultiList::GetListCellModifyNotification() const {
  return Notification<KYTDlgListCellModifyNotification>();
}

// For privileged callers

namespace {

// The cast is not checked at run time, so the kind is tested first; a letter of another kind gives
// null, as does a missing one. The functions below rely on this single test.
l_KYTDlgMultiList* MultiListLetter(KYTDlgMultiList* list) {
  l_KYTDialog* letter = wexlorn::LetterOf(list);
  return letter && letter->IsAKindOf(wexlorn::Kind::MultiList) ? static_cast<l_KYTDlgMultiList*>(letter) : nullptr;
}

}  // namespace

int KYTDlgMultiListProtected::GetOriginalRowIndex(KYTDlgMultiList* list, int row) {
  const l_KYTDlgMultiList* letter = MultiListLetter(list);
  return letter ? letter->GetModelRowFromView(row) : -1;
}

int KYTDlgMultiListProtected::GetSortedRowIndex(KYTDlgMultiList* list, int line) {
  const l_KYTDlgMultiList* letter = MultiListLetter(list);
  return letter ? letter->GetViewRowFromModel(line) : -1;
}

int KYTDlgMultiListProtected::IsCellEditable(KYTDlgMultiList* list, int line, int column) {
  const l_KYTDlgMultiList* letter = MultiListLetter(list);
  // A list without a suitable letter counts as not editable.
  return letter && letter->IsCellEditable(line, column) ? 1 : 0;
}

void KYTDlgMultiListProtected::SetSelectedColumn(KYTDlgMultiList* list, int column) {
  // Does nothing when the letter is missing or of another kind, and the caller is not told.
  if (l_KYTDlgMultiList* letter = MultiListLetter(list)) letter->SetSelectedColumn(column);
}

// A free function, not a member, yet it passes the same kind test before the letter sees the
// cell's row and column.
void SetTooltipOnMultiListCell(KYTDlgMultiList* list, int row, int column, const KYTUnicodeString& text) {
  if (l_KYTDlgMultiList* letter = MultiListLetter(list)) letter->SetItemTooltip(row, column, text);
}
