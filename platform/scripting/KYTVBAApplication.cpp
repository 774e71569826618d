#include "platform/scripting/KYTVBAApplication.h"

#include "platform/wnd/Ole.h"

BOOL KYTVBAApplication::InitInstance(IDispatch* object, const KYTUnicodeString&, const KYTUnicodeString&) {
  _object = wexlorn::ComPtr<IDispatch>(object);
  return AfxOleInit();
}

int KYTVBAApplication::ExitInstance() {
  _object = {};
  return CWinApp::ExitInstance();
}
