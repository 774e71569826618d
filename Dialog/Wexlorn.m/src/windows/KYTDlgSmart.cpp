#include "wexlorn/windows/KYTDlgSmart.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgSmart.h"

using namespace wexlorn;

WEXLORN_DEFINE_WIDGET(KYTDlgSmart, KYTDlgControl)

KYTDlgSmart::KYTDlgSmart(KYTDialog* father, const KYTString& name, KYTULONG64 style, unsigned short port)
    : KYTDlgControl(father, name, 0) {
  MakeLetter<l_KYTDlgSmart>(father, name, style, port);
}

unsigned short KYTDlgSmart::GetPort() const {
  return 0;
}

int KYTDlgSmart::GetWindowId() const {
  return 0;
}

bool KYTDlgSmart::IsRunning() {
  return _letter && Letter()->IsRunning();
}

HRESULT KYTDlgSmart::Run(const KYTUnicodeString& url, const KYTString&) {
  return _letter ? Letter()->Run(url) : E_FAIL;
}

HRESULT KYTDlgSmart::SetUrl(const KYTUnicodeString& url, const KYTString&) {
  return _letter ? Letter()->SetUrl(url) : E_FAIL;
}

HRESULT KYTDlgSmart::SetCallback(RequestCallback callback, void* data) {
  return _letter ? Letter()->SetCallback(callback, data) : E_FAIL;
}

HRESULT KYTDlgSmart::ResetCallback(RequestCallback callback, void*) {
  return _letter ? Letter()->ResetCallback(callback) : E_FAIL;
}

HRESULT KYTDlgSmart::Show(const KYTUnicodeString&, const KYTUnicodeString&) {
  return Show(false, -1, -1);
}

HRESULT KYTDlgSmart::Show(bool flag) {
  return Show(flag, -1, -1);
}

HRESULT KYTDlgSmart::Show(bool flag, int x, int y) {
  return _letter ? Letter()->Show(flag, x, y) : E_FAIL;
}

HRESULT KYTDlgSmart::ShowModal(const KYTUnicodeString& text, const KYTUnicodeString& title,
                               const KYTUnicodeString& buttonTitle, bool flag) {
  return ShowModal(text, title, buttonTitle, flag, -1, -1);
}

HRESULT KYTDlgSmart::ShowModal(const KYTUnicodeString& text, const KYTUnicodeString& title,
                               const KYTUnicodeString& buttonTitle, bool flag, int x, int y) {
  return _letter ? Letter()->ShowModal(text, title, buttonTitle, flag, x, y) : E_FAIL;
}

HRESULT KYTDlgSmart::ShowModal(const KYTUnicodeString& text, const KYTUnicodeString& title) {
  return ShowModal(text, title, "Interrupt", false, -1, -1);
}

HRESULT KYTDlgSmart::StopModal() {
  return _letter ? Letter()->StopModal() : E_FAIL;
}

HRESULT KYTDlgSmart::Kill() {
  return _letter ? Letter()->Kill() : E_FAIL;
}

KYTDlgWindCloseNotification* KYTDlgSmart::GetSmartBrowserIsDeadNotification() const {
  return Notification<KYTDlgWindCloseNotification>();
}
