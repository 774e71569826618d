/*
 * Passes the icon palette's public calls to its letter, an l_KYTDlgIconBox made by the
 * constructors. Without a letter, the getters and SetSelect answer 0 and the other setters do
 * nothing. Property setters update the letter first and then announce the change.
 */
#include "wexlorn/lists/KYTDlgIconBox.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/lists/l_KYTDlgIconBox.h"

WEXLORN_DEFINE_WIDGET(KYTDlgIconBox, KYTDlgBox)

KYTDlgIconBox::KYTDlgIconBox(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBox(father, name, style) {
  MakeLetter<l_KYTDlgIconBox>(father, name, style);
}

// Built without a father or a name, so its letter goes under a hidden root.
KYTDlgIconBox::KYTDlgIconBox() : KYTDlgBox(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgIconBox>();
}

KYTDlgIconBox::~KYTDlgIconBox() = default;

int KYTDlgIconBox::SetSelect(int index, int notify) {
  // `notify` goes through as the integer it is, not reduced to true or false as in the combo.
  return _letter ? Letter()->SetSelect(index, notify) : 0;
}

int KYTDlgIconBox::SetSelect(const KYTString& name, int notify) {
  return _letter ? Letter()->SetSelect(name, notify) : 0;
}

int KYTDlgIconBox::GetSelect() const {
  return _letter ? Letter()->GetSelect() : 0;
}

/// Takes effect when the palette next builds its buttons.
void KYTDlgIconBox::SetNumIconPerRow(int count) {
  if (!_letter) return;
  Letter()->SetNumIconPerRow(count);
  AnnounceProperty("NumIconPerRow");
}

int KYTDlgIconBox::GetNumIconPerRow() const {
  return _letter ? Letter()->GetNumIconPerRow() : 0;
}

void KYTDlgIconBox::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

KYTDlgIconBoxSelectNotification* KYTDlgIconBox::GetIBoxSelectNotification() const {
  return Notification<KYTDlgIconBoxSelectNotification>();
}

KYTDlgIconBoxModifyNotification* KYTDlgIconBox::GetIBoxModifyNotification() const {
  return Notification<KYTDlgIconBoxModifyNotification>();
}
