#include "wexlorn/windows/KYTDlgNotify.h"

#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgNotify.h"

using namespace wexlorn;

namespace {

l_KYTDlgNotify* NotifyLetterOf(const KYTDlgNotify* notify) {
  return LetterOfKind<l_KYTDlgNotify>(notify, Kind::Notify);
}

}  // namespace

WEXLORN_DEFINE_WIDGET(KYTDlgNotify, KYTDlgWindow)

KYTDlgNotify::KYTDlgNotify(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(father, name, style) {
  MakeLetter<l_KYTDlgNotify>(father, name, style);
}

KYTDlgNotify::KYTDlgNotify(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(nullptr, application, name, style) {
  l_KYTInteractiveApplication* letter = application && !KYTDlgBouchon ? application->GetLetterObject() : nullptr;
  if (letter) _letter = new l_KYTDlgNotify(letter, name, this, style);
}

int KYTDlgNotify::DisplayBlocked(const KYTUnicodeString& text, const KYTUnicodeString& title) {
  return _letter ? Letter()->DisplayBlocked(text, title, false) : 0;
}

void KYTDlgNotify::SetText(const KYTUnicodeString& text) {
  if (_letter) Letter()->SetText(text);
}

KYTUnicodeString& KYTDlgNotify::GetText() {
  return _letter ? Letter()->GetText() : Empty<KYTUnicodeString>();
}

void KYTDlgNotify::SetOKTitle(const KYTUnicodeString& title) {
  if (_letter) Letter()->SetOKTitle(title);
}

KYTUnicodeString& KYTDlgNotify::GetOKTitle() {
  return _letter ? Letter()->GetOKTitle() : Empty<KYTUnicodeString>();
}

void KYTDlgNotify::SetCANCELTitle(const KYTUnicodeString& title) {
  if (_letter) Letter()->SetCANCELTitle(title);
}

KYTUnicodeString& KYTDlgNotify::GetCANCELTitle() {
  return _letter ? Letter()->GetCANCELTitle() : Empty<KYTUnicodeString>();
}

void KYTDlgNotify::SetHELPTitle(const KYTUnicodeString& title) {
  if (_letter) Letter()->SetHELPTitle(title);
}

KYTUnicodeString& KYTDlgNotify::GetHELPTitle() {
  return _letter ? Letter()->GetHELPTitle() : Empty<KYTUnicodeString>();
}

KYTDlgNfyAbortNotification* KYTDlgNotify::GetNfyAbortNotification() const {
  return Notification<KYTDlgNfyAbortNotification>();
}

KYTDlgNfyRetryNotification* KYTDlgNotify::GetNfyRetryNotification() const {
  return Notification<KYTDlgNfyRetryNotification>();
}

KYTDlgNfyIgnoreNotification* KYTDlgNotify::GetNfyIgnoreNotification() const {
  return Notification<KYTDlgNfyIgnoreNotification>();
}

KYTDlgNfyOKNotification* KYTDlgNotify::GetNfyOKNotification() const {
  return Notification<KYTDlgNfyOKNotification>();
}

KYTDlgNfyCancelNotification* KYTDlgNotify::GetNfyCancelNotification() const {
  return Notification<KYTDlgNfyCancelNotification>();
}

KYTDlgNfyYesNotification* KYTDlgNotify::GetNfyYesNotification() const {
  return Notification<KYTDlgNfyYesNotification>();
}

KYTDlgNfyNoNotification* KYTDlgNotify::GetNfyNoNotification() const {
  return Notification<KYTDlgNfyNoNotification>();
}

KYTDlgDiaOKNotification* KYTDlgNotify::GetDiaOKNotification() const {
  return Notification<KYTDlgDiaOKNotification>();
}

KYTDlgDiaCANCELNotification* KYTDlgNotify::GetDiaCANCELNotification() const {
  return Notification<KYTDlgDiaCANCELNotification>();
}

KYTDlgDiaHELPNotification* KYTDlgNotify::GetDiaHELPNotification() const {
  return Notification<KYTDlgDiaHELPNotification>();
}

void KYTDlgNotify_SetDefaultButton(KYTDlgNotify* notify, int button) {
  if (l_KYTDlgNotify* letter = NotifyLetterOf(notify)) letter->SetDefaultButton(button);
}

int KYTDlgNotifyProtected::DisplayBlockedSimplified(KYTDlgNotify* notify, const KYTUnicodeString& text,
                                                    const KYTUnicodeString& title) {
  l_KYTDlgNotify* letter = NotifyLetterOf(notify);
  return letter ? letter->DisplayBlocked(text, title, true) : 0;
}

void KYTDlgNotifyProtected::HideCurrentEasyWarningMessage() {
  l_KYTDlgNotify::HideCurrentEasyWarningMessage();
}
