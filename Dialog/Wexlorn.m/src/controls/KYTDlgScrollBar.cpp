/*
 * Sends range, position, box size and style to the l_KYTDlgScrollBar letter and reads the numbers
 * back from it. The setters of ScrollBoxSize, Style and SYPScrollRange announce their property
 * after the letter has changed, while SetScrollRange and SetScrollPos announce nothing here.
 * Separate notifications stand for a modification and a drag.
 */
#include "wexlorn/controls/KYTDlgScrollBar.h"

#include "wexlorn/controls/l_KYTDlgScrollBar.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"

WEXLORN_DEFINE_WIDGET(KYTDlgScrollBar, KYTDlgControl)

KYTDlgScrollBar::KYTDlgScrollBar(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgScrollBar>(father, name, style);
}

KYTDlgScrollBar::KYTDlgScrollBar() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgScrollBar>();
}

void KYTDlgScrollBar::SetScrollRange(int minimum, int maximum) {
  if (_letter) Letter()->SetScrollRange(minimum, maximum);
}

// Without a letter the two references keep the caller's values, so they must be initialised before
// the call.
void KYTDlgScrollBar::GetScrollRange(int& minimum, int& maximum) const {
  if (_letter) Letter()->GetScrollRange(minimum, maximum);
}

// Returns the letter's own answer, or 0 without a letter, so a 0 can also mean that nothing was
// set. A nonzero notify counts as true.
int KYTDlgScrollBar::SetScrollPos(int position, int notify) {
  return _letter ? Letter()->SetScrollPos(position, notify != 0) : 0;
}

int KYTDlgScrollBar::GetScrollPos() const {
  return _letter ? Letter()->GetScrollPos() : 0;
}

void KYTDlgScrollBar::SetScrollBoxSize(int size) {
  if (!_letter) return;
  Letter()->SetScrollBoxSize(size);
  AnnounceProperty("ScrollBoxSize");
}

int KYTDlgScrollBar::GetScrollBoxSize() const {
  return _letter ? Letter()->GetScrollBoxSize() : 0;
}

void KYTDlgScrollBar::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

void KYTDlgScrollBar::SetSYPScrollRange(KYTDlgSYPInterval* range) {
  if (!_letter) return;
  Letter()->SetSYPScrollRange(range);
  AnnounceProperty("SYPScrollRange");
}

KYTDlgSYPInterval* KYTDlgScrollBar::GetSYPScrollRange() const {
  return _letter ? Letter()->GetSYPScrollRange() : nullptr;
}

KYTDlgScrollBarModifyNotification* KYTDlgScrollBar::GetScrollBarModifyNotification() const {
  return Notification<KYTDlgScrollBarModifyNotification>();
}

KYTDlgScrollBarDragNotification* KYTDlgScrollBar::GetScrollBarDragNotification() const {
  return Notification<KYTDlgScrollBarDragNotification>();
}
