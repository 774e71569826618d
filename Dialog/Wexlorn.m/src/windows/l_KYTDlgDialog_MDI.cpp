// The dialog box as a child of an MDI main window.
#include <algorithm>

#include "platform/wnd/CFrameWnd.h"
#include "platform/wnd/CWinThread.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcDialogMDI.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

using namespace wexlorn;

namespace {

/// The styles of an MDI child window: a child with the frame, caption and boxes of an overlapped window.
constexpr DWORD kChildStyle = WS_CHILD | WS_OVERLAPPEDWINDOW;
constexpr DWORD kChildExStyle = WS_EX_MDICHILD | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE;
/// The system may refuse a child while it is busy with another; the build tries this often.
constexpr int kCreationAttempts = 5;

bool closingChild = false;

}  // namespace

l_KYTDlgMfcDialogMDI* l_KYTDlgDialog::GetMDIChild() const {
  return IsMDIChild() && GetHwnd() ? static_cast<l_KYTDlgMfcDialogMDI*>(GetCWnd()) : nullptr;
}

bool l_KYTDlgDialog::IsClosingMDIChild() {
  return closingChild;
}

bool l_KYTDlgDialog::LiesInFatherAt(CPoint screenPoint) const {
  if (!IsMDIChild()) return l_KYTDlgWindow::LiesInFatherAt(screenPoint);
  const l_KYTDlgDocument* document = GetDocumentWindow();
  return document && document->ActiveMDIChild() == this && IsBuilt() && GetHwnd() &&
         GetCWnd()->GetWindowRect().PtInRect(screenPoint);
}

void l_KYTDlgDialog::CountAsMDIChild(bool counted) {
  l_KYTDlgDocument* document = GetDocumentWindow();
  if (!document || std::exchange(_countedAsMDIChild, counted) == counted) return;
  document->SetMDIClientWindowCount(document->GetMDIClientWindowCount() + (counted ? 1 : -1));
}

void l_KYTDlgDialog::BuildMDIChild() {
  l_KYTDlgDocument* document = GetDocumentWindow();
  const HWND client = document ? document->GetMDIClientHwnd() : nullptr;
  if (!client) return;
  // The child is activated as it is made, and is to find the main window's menus as the host left them.
  if (l_KYTDlgBarMenu* bar = document->GetMenuBar()) bar->globalUpdate(0);
  SetBuilt(true);
  idServer(this);
  if (!CreateMDIChild(client)) return;
  MakeDropTarget();

  SetUpdateStateFlag(Change::Visibility);
  if (l_KYTInteractiveApplication::IsTabbedMDI() && _mdiState == MDIState::Maximized &&
      !document->HasRestoredGeometry()) {
    // A maximized tab in a maximized frame gives the whole frame to its work.
    if (const HWND frame = document->GetFrameHwnd(); frame && ::IsZoomed(frame)) ::SetMenu(frame, nullptr);
  }
  {
    // The state that the host asked for before the build is no system command of the user's.
    const l_KYTDlgMfcDialogMDI::LibraryAction acting;
    if (_mdiState == MDIState::Maximized) SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(GetHwnd()), 0);
    if (_mdiState == MDIState::Minimized) ShowWindow(GetHwnd(), SW_MINIMIZE);
  }
  Advise<KYTDlgCreateNotification>();
  if (GetKeepQuiet() || !GetHwnd()) return;
  const CRect inner = GetCWnd()->GetClientRect();
  SetRectWidth(inner.Width());
  SetRectHeight(inner.Height());
  update(0);
}

bool l_KYTDlgDialog::CreateMDIChild(HWND client) {
  CRect rect = CFrameWnd::rectDefault;
  if (_rect.dx > 0 && _rect.dy > 0) {
    CRect frame(0, 0, _rect.dx, _rect.dy);
    AdjustWindowRectEx(&frame, kChildStyle, FALSE, kChildExStyle);
    rect.right = rect.left + frame.Width();
    rect.bottom = rect.top + frame.Height();
  }
  const DWORD style = l_KYTInteractiveApplication::IsTabbedMDI() ? WS_CHILD : kChildStyle;
  const KYTUnicodeString name(GetName());
  for (int attempt = 0; attempt < kCreationAttempts; ++attempt) {
    auto& window = MakeWindow<l_KYTDlgMfcDialogMDI>(this);
    const wchar_t* className =
        window.GetWindowClassName(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW), nullptr, LoadWindowIcon());
    if (!className) return false;
    if (window.CreateChild(className, name.c_str(), style, kChildExStyle, rect, client) && GetHwnd()) return true;
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT;)
      AfxPumpMessage();
  }
  return false;
}

void l_KYTDlgDialog::DeleteMDIChild() {
  l_KYTDlgMfcDialogMDI* child = GetMDIChild();
  if (!child) return;
  // The child tells its letter nothing more: the children that the client activates instead tell of themselves.
  child->ForgetLetter();
  const ScopedValue closing(closingChild, true);
  if (l_KYTInteractiveApplication::IsTabbedMDI()) child->ShowWindow(SW_HIDE);
  child->DestroyMDIChild();
}

void l_KYTDlgDialog::ShowTab(bool shown) {
  const l_KYTDlgDocument* document = IsMDIChild() ? GetDocumentWindow() : nullptr;
  CMDIClientAreaWnd* client = document ? document->GetMDIClientArea() : nullptr;
  if (!client || !GetHwnd()) return;
  if (shown) {
    client->AddChild(GetHwnd());
  } else {
    client->RemoveChild(GetHwnd());
  }
}

void l_KYTDlgDialog::SetMDIState(int state) {
  const auto wanted = static_cast<MDIState>(state);
  if (wanted >= MDIState::Maximized && wanted <= MDIState::Normal) _mdiState = wanted;
}

void l_KYTDlgDialog::updateSize() {
  if (!std::exchange(_sizeToUpdate, false) || !GetHwnd()) return;
  const CRect client = GetCWnd()->GetClientRect();
  resize(client.Width(), client.Height());
}

void l_KYTDlgDialog::OnMDIActivate(int active, CWnd* activated, CWnd*) {
  const Hold hold(this);
  l_KYTDlgDocument* document = GetDocumentWindow();
  if (document && document->MDIActivateNotificationsInhibated()) return;
  if (active && !_mdiFake) {
    // A click on a tab is still being handled: the child tells of its activation at its next update.
    if (l_KYTDlgMfcMDITabCtrl::IsTabPressInProgress()) {
      RequestChange(Change::MDIActivation);
    } else {
      Advise<KYTDlgMDIActivateNotification>();
    }
  }
  if (!document) return;
  if (!active) {
    // The child that takes over tells the main window itself.
    if (activated && activated->IsKindOf(RUNTIME_CLASS(l_KYTDlgMfcDialogMDI))) return;
    document->SetHybridActiveWindow(nullptr);
  } else if (::GetActiveWindow() == document->GetFrameHwnd()) {
    document->SetHybridActiveWindow(this);
  }
  document->ActiveMDIChildChanged();
}

void l_KYTDlgDialog::OnMDIActivateMaximized() {
  l_KYTDlgDocument* main = GetDocumentWindow();
  if (!main) return;
  if (!_viewerColor) return main->UnSetSpecialBackgroundColor();
  main->SetSpecialBackgroundColor(GetRValue(*_viewerColor), GetGValue(*_viewerColor), GetBValue(*_viewerColor));
}

void l_KYTDlgDialog::SetViewer(KYTDialog* viewer) {
  _viewer = viewer;
}

l_KYTDialog* l_KYTDlgDialog::GetViewerAuxiliaryWindow() const {
  const l_KYTDialog* viewer = IsMDIChild() ? LetterOf(_viewer.Get()) : nullptr;
  if (!viewer) return nullptr;
  for (l_KYTDialog* child : viewer->GetChildren()) {
    if (child->IsAKindOf(Kind::ForeignHost)) return child;
  }
  return nullptr;
}

void l_KYTDlgDialog::SetViewerBackgroundColor(unsigned char red, unsigned char green, unsigned char blue) {
  _viewerColor = RGB(red, green, blue);
  if (IsMaximized()) OnMDIActivateMaximized();
}

bool l_KYTDlgDialog::GetViewerBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const {
  const COLORREF colour = _viewerColor.value_or(0);
  red = GetRValue(colour);
  green = GetGValue(colour);
  blue = GetBValue(colour);
  return _viewerColor.has_value();
}
