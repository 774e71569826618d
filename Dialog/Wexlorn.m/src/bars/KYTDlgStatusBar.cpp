/*
 * Public status bar widget whose power input calls go to its letter, the l_KYTDlgStatusBar object
 * that the constructors make. Without a letter, getters return an empty or zero value and setters
 * do nothing. The functions of KYTDlgStatusBarProtected start from a bar pointer instead and look
 * the letter up by its kind.
 */
#include "wexlorn/bars/KYTDlgStatusBar.h"

#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/core/Pairing.h"

using namespace wexlorn;

WEXLORN_DEFINE_WIDGET(KYTDlgStatusBar, KYTDlgBar)

KYTDlgStatusBar::KYTDlgStatusBar(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBar(father, name, style) {
  MakeLetter<l_KYTDlgStatusBar>(father, name, style);
}

// With no father to hang from, the letter is made under a hidden root.
KYTDlgStatusBar::KYTDlgStatusBar() : KYTDlgBar(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgStatusBar>();
}

KYTUnicodeChar KYTDlgStatusBar::GetFieldSeparator() const {
  return _letter ? Letter()->GetFieldSeparator() : KYTUnicodeChar();
}

// The result is a reference, so without a letter it must still refer to an object that outlives
// the call, which Empty supplies.
KYTUnicodeString& KYTDlgStatusBar::GetPowerInputLabel() const {
  return _letter ? Letter()->GetPowerInputLabel() : Empty<KYTUnicodeString>();
}

KYTUnicodeString& KYTDlgStatusBar::GetPowerInputText() const {
  return _letter ? Letter()->GetPowerInputText() : Empty<KYTUnicodeString>();
}

void KYTDlgStatusBar::SetPowerInputMode(unsigned long mode) {
  if (_letter) Letter()->SetPowerInputMode(mode);
}

unsigned long KYTDlgStatusBar::GetPowerInputMode() const {
  return _letter ? Letter()->GetPowerInputMode() : 0;
}

void KYTDlgStatusBar::SetPowerInputState(unsigned long state) {
  if (_letter) Letter()->SetPowerInputState(state);
}

void KYTDlgStatusBar::SetDefaultPowerInputLabel(const KYTUnicodeString& label) {
  if (_letter) Letter()->SetDefaultPowerInputLabel(label);
}

void KYTDlgStatusBar::SetPowerInputLabel(const KYTUnicodeString& label) {
  if (_letter) Letter()->SetPowerInputLabel(label);
}

void KYTDlgStatusBar::SetPowerInputText(const KYTUnicodeString& text) {
  if (_letter) Letter()->SetPowerInputText(text);
}

KYTDlgEditModifyNotification* KYTDlgStatusBar::GetEditModifyNotification() const {
  return Notification<KYTDlgEditModifyNotification>();
}

namespace {

// Gives null where no status bar letter is found, so both callers below test the result first.
l_KYTDlgStatusBar* StatusBarLetterOf(const KYTDlgStatusBar* bar) {
  return LetterOfKind<l_KYTDlgStatusBar>(bar, Kind::StatusBar);
}

}  // namespace

int KYTDlgStatusBarProtected::SetPowerInputBoxLink(KYTDlgStatusBar* bar, const KYTUnicodeString& label,
                                                   const KYTUnicodeString& text, TextCallback textCallback,
                                                   NumberCallback numberCallback, void* data) {
  // A result of 0 also covers the case without a letter, in which no callback has been set.
  l_KYTDlgStatusBar* letter = StatusBarLetterOf(bar);
  return letter ? letter->SetPowerInputCallbacks(label, text, textCallback, numberCallback, data) : 0;
}

void KYTDlgStatusBarProtected::ResetPowerInputBoxLink(KYTDlgStatusBar* bar, int link) {
  if (l_KYTDlgStatusBar* letter = StatusBarLetterOf(bar)) letter->ResetPowerInputCallbacks(link);
}
