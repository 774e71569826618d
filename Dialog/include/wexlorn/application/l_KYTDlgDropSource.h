#pragma once

#include "platform/wnd/COleDropSource.h"
#include "wexlorn/Api.h"

class l_KYTInteractiveApplication;

/// Steers the application's own drags: OLE asks it whether to go on and which cursor to show, and the application's
/// callbacks hear both questions.
class WEXLORN_API l_KYTDlgDropSource : public COleDropSource {
 public:
  explicit l_KYTDlgDropSource(l_KYTInteractiveApplication* application) : _application(application) {}

  HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keys) override;
  HRESULT GiveFeedback(DWORD effect) override;
  BOOL OnBeginDrag(CWnd* window) override;

 private:
  l_KYTInteractiveApplication* _application;
};
