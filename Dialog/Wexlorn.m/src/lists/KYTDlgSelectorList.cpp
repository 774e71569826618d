/*
 * Passes calls on a selector list to its letter, the l_KYTDlgSelectorList that the constructors
 * make, and keeps no lines or selection here. When _letter is null, setters do nothing and queries
 * return 0, so the result alone does not tell a missing letter from an empty list. Setters of the
 * visible size and the style also announce the property once the letter has taken the value. The
 * notification getters take another path, through the Notification template, which picks the
 * object by its type.
 */
#include "wexlorn/lists/KYTDlgSelectorList.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/lists/l_KYTDlgSelectorList.h"

WEXLORN_DEFINE_WIDGET(KYTDlgSelectorList, KYTDlgControl)

KYTDlgSelectorList::KYTDlgSelectorList(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgSelectorList>(father, name, style);
}

// Without a father there is no dialog to hold the letter, so it goes under a hidden root, and the
// control starts with an empty name and style 0.
KYTDlgSelectorList::KYTDlgSelectorList() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgSelectorList>();
}

// A single text goes through the array form as an array of one, so both share its handling of line
// and mode.
int KYTDlgSelectorList::SetLine(const KYTUnicodeString& text, int line, unsigned long mode) {
  return SetLine(&text, 1, line, mode);
}

int KYTDlgSelectorList::SetLine(const KYTUnicodeString* texts, int count, int line, unsigned long mode) {
  return _letter ? Letter()->SetLine(texts, count, line, mode) : 0;
}

// Without a letter, text keeps whatever the caller had in it.
void KYTDlgSelectorList::GetLine(KYTUnicodeString& text, int line) const {
  if (_letter) Letter()->GetLine(text, line);
}

int KYTDlgSelectorList::GetLineCount() const {
  return _letter ? Letter()->GetLineCount() : 0;
}

void KYTDlgSelectorList::ClearLine(int line) {
  ClearLine(&line, 1);
}

void KYTDlgSelectorList::ClearLine(int* lines, int count) {
  if (_letter) Letter()->DelLine(lines, count);
}

void KYTDlgSelectorList::ClearLine() {
  if (_letter) Letter()->Clear();
}

// The int flag becomes a bool here: 1, 2 and -1 all ask for notification.
int KYTDlgSelectorList::SetSelect(int* lines, int count, int notify) {
  return _letter ? Letter()->SetSelect(lines, count, notify != 0) : 0;
}

int KYTDlgSelectorList::SetSelect(KYTUnicodeString* texts, int count, int notify) {
  return _letter ? Letter()->SetSelect(texts, count, notify != 0) : 0;
}

void KYTDlgSelectorList::ClearSelect() {
  if (_letter) Letter()->ClearSelect();
}

int KYTDlgSelectorList::GetSelect(int* lines, int max) const {
  return _letter ? Letter()->GetSelect(lines, max) : 0;
}

int KYTDlgSelectorList::GetSelect(KYTUnicodeString* texts, int max) const {
  return _letter ? Letter()->GetSelect(texts, max) : 0;
}

int KYTDlgSelectorList::GetSelectCount() const {
  return _letter ? Letter()->GetSelectCount() : 0;
}

short KYTDlgSelectorList::IsSelect(int line) const {
  return _letter ? Letter()->IsSelect(line) : 0;
}

short KYTDlgSelectorList::IsSelect(const KYTUnicodeString& text) const {
  return _letter ? Letter()->IsSelect(text) : 0;
}

int KYTDlgSelectorList::SetFirstLine(int line) {
  return _letter ? Letter()->SetFirstLine(line) : 0;
}

int KYTDlgSelectorList::GetFirstLine() const {
  return _letter ? Letter()->GetFirstLine() : 0;
}

int KYTDlgSelectorList::SetFirstColumn(int column) {
  return _letter ? Letter()->SetFirstColumn(column) : 0;
}

int KYTDlgSelectorList::GetFirstColumn() const {
  return _letter ? Letter()->GetFirstColumn() : 0;
}

void KYTDlgSelectorList::SetVisibleTextHeight(int lines) {
  if (!_letter) return;
  Letter()->SetVisibleTextHeight(lines);
  // Announced after the letter has the new height, so that whoever reads the property in response
  // gets the new one.
  AnnounceProperty("VisibleTextHeight");
}

int KYTDlgSelectorList::GetVisibleTextHeight() const {
  return _letter ? Letter()->GetVisibleTextHeight() : 0;
}

void KYTDlgSelectorList::SetVisibleTextWidth(int characters) {
  if (!_letter) return;
  Letter()->SetVisibleTextWidth(characters);
  AnnounceProperty("VisibleTextWidth");
}

int KYTDlgSelectorList::GetVisibleTextWidth() const {
  return _letter ? Letter()->GetVisibleTextWidth() : 0;
}

int KYTDlgSelectorList::GetContextualLine() const {
  return _letter ? Letter()->GetContextualLine() : 0;
}

int KYTDlgSelectorList::GetItemRect(int line, DRECT& rect) const {
  // The && turns the answer into 0 or 1, and rect stays untouched without a letter.
  return _letter && Letter()->GetItemRect(line, rect);
}

void KYTDlgSelectorList::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

KYTDlgListSelectNotification* KYTDlgSelectorList::GetListSelectNotification() const {
  return Notification<KYTDlgListSelectNotification>();
}

KYTDlgListSingleClickNotification* KYTDlgSelectorList::GetListSingleClickNotification() const {
  return Notification<KYTDlgListSingleClickNotification>();
}

KYTDlgListActivateNotification* KYTDlgSelectorList::GetListActivateNotification() const {
  return Notification<KYTDlgListActivateNotification>();
}
