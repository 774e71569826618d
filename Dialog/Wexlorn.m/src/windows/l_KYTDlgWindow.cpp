#include "wexlorn/windows/l_KYTDlgWindow.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"

#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

l_KYTDlgList l_KYTDlgWindow::sWindowsList;
l_KYTDlgList l_KYTDlgWindow::sModalWindows;
l_KYTDlgWindow* l_KYTDlgWindow::sFullScreenWindowRoot = nullptr;

bool KYTDlgAModalWindowIsDisplayed() {
  return l_KYTDlgWindow::GetModalWindowsCount() != 0;
}

l_KYTDlgWindow::l_KYTDlgWindow(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                               Kind kind)
    : l_KYTDialog(father, name, object, style, kind) {
  MakeLayoutManager(style);
  SetUpdateStateFlag(Change::Size);
  sWindowsList.insertTail(this);
  // A father on its way out takes no more children: the window that it would have owned stands alone.
  if (father && !GetParent()) BecomeTopLevel();
}

l_KYTDlgWindow::l_KYTDlgWindow(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object,
                               KYTULONG64 style, Kind kind)
    : l_KYTDlgWindow(static_cast<l_KYTDialog*>(nullptr), name, object, style, kind) {
  _isMainWindow = true;
  application->AddWindow(this);
}

l_KYTDlgWindow::~l_KYTDlgWindow() {
  if (_isMainWindow && GetApplication()) GetApplication()->RemoveWindow(this);
  sWindowsList -= this;
  sModalWindows -= this;
  if (sFullScreenWindowRoot == this) sFullScreenWindowRoot = nullptr;
}

void l_KYTDlgWindow::BecomeTopLevel() {
  if (_isMainWindow || !GetApplication()) return;
  _isMainWindow = true;
  GetApplication()->AddWindow(this);
}

void l_KYTDlgWindow::Destroy(bool deleteIt) {
  // The main frame is hidden on behalf of a window in full screen, and nothing else would show it again.
  const Hold hold(this);
  _wantsFullScreen = false;
  LeaveFullScreen();
  l_KYTDialog::Destroy(deleteIt);
}

void l_KYTDlgWindow::DeleteCWnd() {
  // Windows destroys what a window owns along with it. A window that came up while this one filled the screen is
  // owned by it without lying in it, and must outlive it: it goes back to the owner that it would have had.
  if (const HWND self = GetFrameHwnd()) {
    for (l_KYTDlgWindow* window : sWindowsList.As<l_KYTDlgWindow>()) {
      const HWND owned = window->GetHwnd();
      if (!owned || window->IsWithin(*this) || GetWindow(owned, GW_OWNER) != self) continue;
      const HWND owner = window->ChooseOwner();
      SetWindowLongPtrW(owned, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner == self ? nullptr : owner));
    }
  }
  l_KYTDialog::DeleteCWnd();
  // They went down with it.
  _goingWithIt.clear();
}

bool l_KYTDlgWindow::KeepUntilGone(std::unique_ptr<CWnd>& window) {
  // Only the native window of the base goes in DeleteCWnd; a main window's frame goes later.
  const HWND own = CWnd::HandleOf(l_KYTDialog::GetCWnd());
  if (!IsDestroyed() || !own || !window) return false;
  // Most lie straight in it, which spares a walk through all the fathers of each.
  const HWND inner = window->GetSafeHwnd();
  if (GetAncestor(inner, GA_PARENT) != own && !::IsChild(own, inner)) return false;
  _goingWithIt.push_back(std::move(window));
  return true;
}

HWND l_KYTDlgWindow::ChooseOwner() const {
  return GetParent() ? GetParent()->GetHwnd() : nullptr;
}

void l_KYTDlgWindow::SetVisibility(unsigned long visibility) {
  if (IsBuilt() && visibility == KYTDlgShow && IsShown()) {
    if (GetFrameHwnd()) GetFrameWnd()->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    return;
  }
  const Hold hold(this);
  l_KYTDialog::SetVisibility(visibility);
  RequestChange(Change::BuildWindow);
  if (!IsShown()) return;
  ++_showRequested;
  if (GetApplication()) GetApplication()->SetGlobalUpdateToStop();
}

void l_KYTDlgWindow::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  const auto updateChildren = [this] { ForEachChild([](l_KYTDialog& child) { child.globalUpdate(0); }); };
  if (TakeChange(Change::Sensitivity)) {
    PropagateSensitivity();
    updateChildren();
  }
  // Each kind of window sizes its native window itself.
  ClearUpdateStateFlag(Change::Size);
  if (TakeChange(Change::FullScreen)) {
    updateChildren();
    _wantsFullScreen ? EnterFullScreen() : LeaveFullScreen();
  }
  l_KYTDialog::update(forced);
}

void l_KYTDlgWindow::QueryHelpOnContext() {
  if (GetApplication()) GetApplication()->QueryHelpOnContext(this);
}

l_KYTDlgBarMenu* l_KYTDlgWindow::SetMenuBar(l_KYTDlgBarMenu* menuBar) {
  _previousMenuBar = _menuBar.Get();
  _menuBar = menuBar;
  RequestChange(Change::MenuBar);
  return _previousMenuBar.Get();
}

// A fugitive window's popup is shown only while the cursor rests on its father, and never sized by its user.
bool l_KYTDlgWindow::IsSizedByUser() const {
  return !IsAKindOf(Kind::FugitiveWindow);
}

void l_KYTDlgWindow::Maximize() {
  if (!IsSizedByUser()) return;
  _maximizePending = !GetFrameHwnd();
  if (_maximizePending || IsMaximized()) return;
  const Hold hold(this);
  const auto changing = ChangingNativeWindow();
  GetFrameWnd()->ShowWindow(SW_SHOWMAXIMIZED);
}

void l_KYTDlgWindow::Minimize() {
  if (IsSizedByUser() && GetFrameHwnd() && !IsMinimized()) GetFrameWnd()->ShowWindow(SW_SHOWMINIMIZED);
}

void l_KYTDlgWindow::Restore() {
  if (!IsSizedByUser() || (!IsMaximized() && !IsMinimized())) return;
  const Hold hold(this);
  const auto changing = ChangingNativeWindow();
  GetFrameWnd()->ShowWindow(SW_SHOWNORMAL);
}

void l_KYTDlgWindow::GetMaximumSize(int* height, int* width) {
  if (!height || !width) return;
  *height = GetSystemMetrics(SM_CYSCREEN);
  *width = GetSystemMetrics(SM_CXSCREEN);
}

void l_KYTDlgWindow::SetFullScreen(int fullScreen) {
  if (std::exchange(_wantsFullScreen, fullScreen == 1) != (fullScreen == 1)) RequestChange(Change::FullScreen);
}

HWND l_KYTDlgWindow::GetMainFrame() const {
  const l_KYTDlgWindow* mainWindow = GetMainWindow();
  return mainWindow && mainWindow->GetHwnd() ? GetAncestor(mainWindow->GetHwnd(), GA_ROOT) : nullptr;
}

void l_KYTDlgWindow::EnterFullScreen() {
  if (!GetHwnd() || _rectBeforeFullScreen) return;
  CWnd& window = *GetCWnd()->GetParentOwner();
  _rectBeforeFullScreen = window.GetWindowRect();
  sFullScreenWindowRoot = this;
  window.ModifyStyleEx(WS_EX_TOOLWINDOW, WS_EX_APPWINDOW);

  const HWND mainFrame = GetMainFrame();
  if (!mainFrame) return;
  CRect workArea;
  if (int monitors = 0; KYTGetNearestMonitorRect(CWnd::FromHandle(mainFrame)->GetWindowRect(), workArea, monitors, 0)) {
    // The border lies outside the work area.
    const CRect outer = window.GetWindowRect();
    const CRect client = window.ClientToScreen(window.GetClientRect());
    const CPoint origin = workArea.TopLeft() - (client.TopLeft() - outer.TopLeft());
    const auto changing = ChangingNativeWindow();
    window.SetWindowPos(nullptr, origin.x, origin.y, workArea.Width() + outer.Width() - client.Width(),
                        workArea.Height() + outer.Height() - client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (mainFrame != window.GetSafeHwnd()) ShowWindow(mainFrame, SW_HIDE);
}

void l_KYTDlgWindow::LeaveFullScreen() {
  const std::optional<CRect> rect = std::exchange(_rectBeforeFullScreen, std::nullopt);
  if (!rect) return;
  if (sFullScreenWindowRoot == this) sFullScreenWindowRoot = nullptr;
  if (GetHwnd()) {
    const auto changing = ChangingNativeWindow();
    GetCWnd()->GetParentOwner()->SetWindowPos(nullptr, rect->left, rect->top, rect->Width(), rect->Height(),
                                              SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (const HWND mainFrame = GetMainFrame()) {
    SetWindowPos(mainFrame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  }
}

bool l_KYTDlgWindow::LiesInFatherAt(CPoint screenPoint) const {
  if (IsAnyOf(Kind::Document, Kind::File, Kind::Notify)) return false;
  if (IsAKindOf(Kind::Dialog) && !HasStyle(kEmbeddedDialogStyle)) return false;
  return l_KYTDialog::LiesInFatherAt(screenPoint);
}
