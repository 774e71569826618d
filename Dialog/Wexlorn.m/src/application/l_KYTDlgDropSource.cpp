/*
 * Passes the callbacks of a drag to the application in `_application`; without one no drag begins,
 * and the other callbacks answer S_OK.
 */
#include "wexlorn/application/l_KYTDlgDropSource.h"

#include "wexlorn/application/l_KYTInteractiveApplication.h"

HRESULT l_KYTDlgDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keys) {
  return _application ? _application->QueryContinueDrag(escapePressed, keys) : S_OK;
}

HRESULT l_KYTDlgDropSource::GiveFeedback(DWORD effect) {
  return _application ? _application->GiveFeedback(effect) : S_OK;
}

BOOL l_KYTDlgDropSource::OnBeginDrag(CWnd*) {
  return _application != nullptr;
}
