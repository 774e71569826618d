#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class KYTSockets;
class KYTSysSHRequest;
class l_KYTDlgSmart;

/// Stands for a web page that an external browser would show. This library starts no browser: every operation that
/// needs one answers E_FAIL, `IsRunning` answers false and sends the browser-is-dead notification each time, and
/// `StopModal` answers 0 (E_FAIL with RI449101 set).
class WEXLORN_API KYTDlgSmart : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgSmart);

  /// What the browser would call for each request it gets.
  using RequestCallback = int (*)(KYTSockets*, KYTSysSHRequest*, void* clientData);

  /// The style chooses the browser kind: 0x20000 "netscape", 0x40000 "mozilla", otherwise "ie".
  KYTDlgSmart(KYTDialog* father, const KYTString& name, KYTULONG64 style, unsigned short port);

  unsigned short GetPort() const;
  int GetWindowId() const;
  bool IsRunning();
  HRESULT Run(const KYTUnicodeString& url, const KYTString& unused);
  HRESULT SetUrl(const KYTUnicodeString& url, const KYTString& unused);
  HRESULT SetCallback(RequestCallback callback, void* data);
  HRESULT ResetCallback(RequestCallback callback, void* data);
  HRESULT Show(const KYTUnicodeString& unused1, const KYTUnicodeString& unused2);
  HRESULT Show(bool flag);
  HRESULT Show(bool flag, int x, int y);
  HRESULT ShowModal(const KYTUnicodeString& text, const KYTUnicodeString& title, const KYTUnicodeString& buttonTitle,
                    bool flag);
  HRESULT ShowModal(const KYTUnicodeString& text, const KYTUnicodeString& title, const KYTUnicodeString& buttonTitle,
                    bool flag, int x, int y);
  HRESULT ShowModal(const KYTUnicodeString& text, const KYTUnicodeString& title);
  HRESULT StopModal();
  HRESULT Kill();

  KYTDlgWindCloseNotification* GetSmartBrowserIsDeadNotification() const;
};
