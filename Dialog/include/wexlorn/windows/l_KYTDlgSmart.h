#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/windows/KYTDlgSmart.h"

/// The browser run-time's driver of one browser process.
class KYTSysRunBrwsr;

/// The letter of the external-browser control. It never gets a browser runner, so every operation that needs one
/// fails and nothing is shown.
class WEXLORN_API l_KYTDlgSmart : public l_KYTDlgControl {
 public:
  l_KYTDlgSmart(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, unsigned short port);

  void Build() override;
  /// False, after the browser-is-dead notification.
  bool IsRunning();
  HRESULT Run(const KYTUnicodeString& url);
  HRESULT SetUrl(const KYTUnicodeString&) { return WithoutRunner(); }
  HRESULT SetCallback(KYTDlgSmart::RequestCallback, void*) { return WithoutRunner(); }
  HRESULT ResetCallback(KYTDlgSmart::RequestCallback) { return WithoutRunner(); }
  HRESULT Show(bool, int, int) { return WithoutRunner(); }
  HRESULT ShowModal(const KYTUnicodeString&, const KYTUnicodeString&, const KYTUnicodeString&, bool, int, int) {
    return WithoutRunner();
  }
  HRESULT StopModal();
  HRESULT Kill() { return WithoutRunner(); }
  const KYTUnicodeString& GetUrl() const { return _url; }
  /// The port given at construction, which the runner would have spoken on.
  unsigned short GetPort() const { return _port; }

 protected:
  void update(std::uint64_t forced) override;

 private:
  int displayBlocked();
  /// What an operation answers that needs the runner, which is never made.
  HRESULT WithoutRunner() const { return _runner ? S_OK : E_FAIL; }

  KYTUnicodeString _url;
  KYTString _browserKind;
  unsigned short _port = 0;
  /// What `Run` noted of the control's size; no browser is ever started to take it.
  int _requestedWidth = 0;
  int _requestedHeight = 0;
  KYTSysRunBrwsr* _runner = nullptr;
  int _killed = 0;
};
