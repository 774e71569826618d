#include "platform/scripting/KYTVBAApplication.h"

#include "platform/system/Environment.h"
#include "platform/wnd/Ole.h"

bool KYTVBAApplication::IsOutOfProcess() {
  return wexlorn::ReadEnvironment("KYTScriptingOutOfProcess") == KYTUnicodeString("1");
}

BOOL KYTVBAApplication::InitInstance(IDispatch* object, const KYTUnicodeString&, const KYTUnicodeString&) {
  _object = wexlorn::ComPtr<IDispatch>(object);
  return AfxOleInit();
}

int KYTVBAApplication::ExitInstance() {
  _object = {};
  return CWinApp::ExitInstance();
}
