#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/windows/KYTDlgSmart.h"

/// The letter of the external-browser control. It never has a browser runner, so it shows nothing, and the port
/// that it was given is not kept.
class WEXLORN_API l_KYTDlgSmart : public l_KYTDlgControl {
 public:
  l_KYTDlgSmart(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  void Build() override;
  /// False, after the browser-is-dead notification.
  bool IsRunning();
  HRESULT Run(const KYTUnicodeString& url);
  HRESULT SetUrl(const KYTUnicodeString&) { return E_FAIL; }
  HRESULT SetCallback(KYTDlgSmart::RequestCallback, void*) { return E_FAIL; }
  HRESULT ResetCallback(KYTDlgSmart::RequestCallback) { return E_FAIL; }
  HRESULT Show(bool, int, int) { return E_FAIL; }
  HRESULT ShowModal(const KYTUnicodeString&, const KYTUnicodeString&, const KYTUnicodeString&, bool, int, int) {
    return E_FAIL;
  }
  HRESULT StopModal();
  HRESULT Kill() { return E_FAIL; }
  const KYTString& GetBrowserKind() const { return _browserKind; }

 protected:
  void update(std::uint64_t forced) override;

 private:
  int displayBlocked();

  KYTString _browserKind;
  /// What `Run` noted of the control's size; no browser is ever started to take it.
  int _requestedWidth = 0;
  int _requestedHeight = 0;
  int _killed = 0;
};
