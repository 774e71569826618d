#include "wexlorn/application/l_KYTInteractiveApplication.h"

#include "wexlorn/core/l_KYTDialog.h"

namespace {

constexpr UINT kReparentWindowId = 0xDEADBEEF;

}  // namespace

l_KYTInteractiveApplication* The_l_KYTInteractiveApplication = nullptr;

int l_KYTInteractiveApplication::m_BusyCursor = 1;
bool l_KYTInteractiveApplication::sNoBusyCursorOnContextualMenu = false;
bool l_KYTInteractiveApplication::sNoBusyCursorOnEscape = false;
bool l_KYTInteractiveApplication::LookY2 = false;
bool l_KYTInteractiveApplication::LookY3 = false;
KYTString l_KYTInteractiveApplication::IconSize = "normal";

void l_KYTInteractiveApplication::AddWindow(l_KYTDlgWindow* window) {
  _windows.push_back(window);
}

void l_KYTInteractiveApplication::RemoveWindow(l_KYTDlgWindow* window) {
  std::erase(_windows, window);
}

CWnd* l_KYTInteractiveApplication::GetReparentCWnd() {
  if (!_reparentWindow) {
    _reparentWindow = std::make_unique<CWnd>();
    _reparentWindow->Create(nullptr, L"ReparentWindow", WS_CHILD, CRect(0, 0, 1, 1),
                            CWnd::FromHandle(GetDesktopWindow()), kReparentWindowId);
  }
  return _reparentWindow.get();
}

void l_KYTInteractiveApplication::AddDestroyObject(l_KYTDialog* letter) {
  if (letter) _queues.AddDestroyed(*letter);
}

void l_KYTInteractiveApplication::AddObjectToBeZombified(l_KYTDialog* letter) {
  if (letter) _queues.AddZombie(*letter);
}
