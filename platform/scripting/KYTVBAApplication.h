#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CWinApp.h"
#include "platform/wnd/ComPtr.h"

#include <oaidl.h>

/// An application that can offer an object to scripts.
class WEXLORN_PLATFORM_API KYTVBAApplication : public CWinApp {
 public:
  using CWinApp::InitInstance;
  /// Starts OLE, and keeps a reference to `object`, which may be null, until `ExitInstance`.
  BOOL InitInstance(IDispatch* object, const KYTUnicodeString& name, const KYTUnicodeString& licence);
  int ExitInstance() override;

  /// Whether another process drives this one with its scripts, as KYTScriptingOutOfProcess=1 announces.
  static bool IsOutOfProcess();
  /// The application object, when it is one of this class; else null.
  static KYTVBAApplication* SharedInstance() { return dynamic_cast<KYTVBAApplication*>(AfxGetApp()); }
  /// Called around a top-level window's handling of WM_ACTIVATE. A failure of the first ends that handling.
  virtual HRESULT BeforeOnActivate(UINT /*state*/, HWND /*other*/, BOOL /*minimized*/) { return S_OK; }
  virtual void AfterOnActivate(UINT /*state*/, HWND /*other*/, BOOL /*minimized*/) {}
  /// Called around the closing of the main window by the user. A failure of the first keeps the window open.
  virtual HRESULT BeforeOnClose() { return S_OK; }
  virtual void AfterOnClose() {}
  /// Called around the main window's handling of WM_ENABLE. A failure of the first ends that handling.
  virtual HRESULT BeforeOnEnable(BOOL /*enable*/) { return S_OK; }
  virtual void AfterOnEnable(BOOL /*enable*/) {}

 private:
  wexlorn::ComPtr<IDispatch> _object;
};
