#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/Win32.h"
#include "platform/wnd/CWinThread.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"
// After windows.h.
#include <imm.h>

namespace {

/// The top-level windows of the UI thread, as of the last `ModalManagement`.
std::vector<HWND> threadWindows;

KYTUnicodeString ClassNameOf(HWND window) {
  constexpr int kLongestClassName = 256;
  std::wstring name(kLongestClassName + 1, L'\0');
  name.resize(GetClassNameW(window, name.data(), static_cast<int>(name.size())));
  return name;
}

BOOL CALLBACK CollectThreadWindow(HWND window, LPARAM) {
  // The hidden main window of the scripting run time must keep taking messages.
  if (ClassNameOf(window).Compare("ThunderMain") == 0) threadWindows.push_back(window);
  return TRUE;
}

void ListThreadWindows() {
  threadWindows.clear();
  EnumThreadWindows(GetCurrentThreadId(), CollectThreadWindow, 0);
  const CWnd* mainWindow = AfxGetMainWnd();
  if (!CWnd::HandleOf(mainWindow)) return;
  std::erase(threadWindows, ImmGetDefaultIMEWnd(mainWindow->GetSafeHwnd()));
  // The main window is embedded in a foreign one.
  if (mainWindow->GetStyle() & WS_CHILD) threadWindows.push_back(CWnd::HandleOf(mainWindow->GetParentOwner()));
}

bool IsThreadWindow(HWND window) {
  return std::ranges::find(threadWindows, window) != threadWindows.end();
}

/// The top-level window in which the user sees a modal window, or null.
HWND FindOnScreen(const l_KYTDlgWindow& modalWindow) {
  if (modalWindow.IsAKindOf(wexlorn::Kind::File)) {
    // The system's file dialog is the thread window that holds its view.
    for (const HWND window : threadWindows) {
      if (FindWindowExW(window, nullptr, L"DUIViewWndClassName", nullptr)) return window;
    }
  }
  HWND window = modalWindow.GetHwnd();
  while (window && !IsThreadWindow(window)) window = GetParent(window);
  return window;
}

}  // namespace

void l_KYTDlgWindow::ModalManagement(bool on) {
  constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE;
  const Hold hold(this);
  ListThreadWindows();
  if (!on) {
    if (GetHwnd()) GetCWnd()->SetWindowPos(nullptr, 0, 0, 0, 0, kInPlace | SWP_NOZORDER | SWP_HIDEWINDOW);
    ModalReactivation();
    return;
  }

  sModalWindows -= this;
  sModalWindows.insertTail(this);
  _managesModality = true;
  // Disabling a window can reach the host, which may open another modal window. Windows that the host or a plug-in
  // made without this library are theirs to manage.
  for (const HWND window : std::vector(threadWindows)) {
    const bool ours = CWnd::FromHandlePermanent(window) != nullptr;
    const bool isDropDownList = ClassNameOf(window) == L"ComboLBox";
    if (window != GetHwnd() && ours && IsWindowVisible(window) && !isDropDownList) EnableWindow(window, FALSE);
  }
  if (!GetHwnd()) return;
  GetCWnd()->EnableWindow();
  GetCWnd()->SetWindowPos(HWND_TOP, 0, 0, 0, 0, kInPlace | SWP_SHOWWINDOW);
}

void l_KYTDlgWindow::ModalReactivation() {
  if (!std::exchange(_managesModality, false)) return;
  sModalWindows -= this;
  const Hold hold(this);
  for (const l_KYTDlgWindow* modalWindow : sModalWindows.Snapshot<l_KYTDlgWindow>() | std::views::reverse) {
    if (IsWindowVisible(FindOnScreen(*modalWindow))) return ReturnInputTo(*modalWindow);
  }
  ReturnInputToAll();
}

void l_KYTDlgWindow::ReturnInputTo(const l_KYTDlgWindow& modalWindow) const {
  const Hold hold(&modalWindow);
  l_KYTDlgList descendants;
  modalWindow.GetDescendantWindows(descendants);
  std::vector<HWND> windows = {modalWindow.GetHwnd()};
  for (const l_KYTDialog* descendant : descendants.As<l_KYTDialog>()) windows.push_back(descendant->GetHwnd());
  for (const HWND window : windows) {
    if (window) EnableWindow(window, TRUE);
  }

  // A window that was opened from inside the modal one goes back to where it came from.
  const l_KYTDlgWindow* next = IsWithin(modalWindow) ? GetOuterWindow() : &modalWindow;
  while (next && !next->GetHwnd()) next = next->GetOuterWindow();
  if (next) SetActiveWindow(GetAncestor(next->GetHwnd(), GA_ROOT));
}

void l_KYTDlgWindow::ReturnInputToAll() const {
  for (const HWND window : std::vector(threadWindows)) {
    if (window != GetHwnd()) EnableWindow(window, TRUE);
  }
  for (const l_KYTDlgWindow* outer = GetOuterWindow(); outer && outer->GetHwnd(); outer = outer->GetOuterWindow()) {
    if (outer->GetCWnd()->IsWindowVisible() && outer->GetCWnd()->IsWindowEnabled()) {
      SetActiveWindow(GetAncestor(outer->GetHwnd(), GA_ROOT));
      return;
    }
  }
}
