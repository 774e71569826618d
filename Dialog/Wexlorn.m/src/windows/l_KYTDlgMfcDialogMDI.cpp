#include "wexlorn/windows/l_KYTDlgMfcDialogMDI.h"

#include <algorithm>

#include "platform/GdiPlus.h"
#include "platform/wnd/CWinThread.h"
#include "platform/wnd/CWindowDC.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "windows/KeyboardFocus.h"
#include "windows/l_KYTDlgMfcDocument.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

using namespace wexlorn;

namespace {

constexpr UINT kFirstSystemCommand = 0xF000;
/// The least time between two thumbnail actions that are taken, in milliseconds.
constexpr ULONGLONG kTaskbarActionInterval = 1000;
/// A tabbed child whose window is this much taller than its client area still has a frame to paint.
constexpr int kLeastFrameHeight = 6;

std::vector<l_KYTDlgMfcDialogMDI*>& ActivationList() {
  static std::vector<l_KYTDlgMfcDialogMDI*> list;
  return list;
}

/// Raised while the library destroys an MDI child.
bool destroyingChild = false;
bool libraryActs = false;

void Forget(l_KYTDlgMfcDialogMDI* child) {
  std::vector<l_KYTDlgMfcDialogMDI*>& list = ActivationList();
  std::erase(list, child);
  if (list.empty()) list.shrink_to_fit();
}

}  // namespace

l_KYTDlgMfcDialogMDI::LibraryAction::LibraryAction() : _former(std::exchange(libraryActs, true)) {}

l_KYTDlgMfcDialogMDI::LibraryAction::~LibraryAction() {
  libraryActs = _former;
}

l_KYTDlgMfcDialogMDI::l_KYTDlgMfcDialogMDI(l_KYTDlgDialog* letter) : l_KYTDlgMfcCommonClass(letter) {}

l_KYTDlgMfcDialogMDI::~l_KYTDlgMfcDialogMDI() {
  Forget(this);
  if (GetDialog()) GetDialog()->ResetCWnd();
  // The tab that went may have left the filler alone in its group.
  const CWnd* main = AfxGetMainWnd();
  auto* frame = main ? CWnd::FromHandleAs<l_KYTDlgMfcDocumentMDI>(main->GetSafeHwnd()) : nullptr;
  const l_KYTDlgDocument* document = frame ? frame->GetDocument() : nullptr;
  if (document && document->IsOneEyedMDI() && !document->GetKeepQuiet()) frame->OnMoveToTabGroup();
}

l_KYTDlgDialog* l_KYTDlgMfcDialogMDI::GetDialog() const {
  return static_cast<l_KYTDlgDialog*>(GetLetter());
}

const std::vector<l_KYTDlgMfcDialogMDI*>& l_KYTDlgMfcDialogMDI::GetActivationList() {
  return ActivationList();
}

l_KYTDlgMfcDialogMDI* l_KYTDlgMfcDialogMDI::GetLastActivatedMDIChild() {
  return destroyingChild && !ActivationList().empty() ? ActivationList().back() : nullptr;
}

BOOL l_KYTDlgMfcDialogMDI::PreCreateWindow(CREATESTRUCTW& creation) {
  return CMDIChildWnd::PreCreateWindow(creation) &&
         l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcDialogMDI", GetDialog());
}

LRESULT l_KYTDlgMfcDialogMDI::DestroyMDIChild() {
  const ScopedValue destroying(destroyingChild, true);
  _closing = true;
  Forget(this);
  return MDIDestroy();
}

bool l_KYTDlgMfcDialogMDI::ShortenTabTitle(const std::wstring& text, std::wstring& shown) {
  shown = text;
  if (text.size() < kLongTitleLength) return false;
  shown = text.substr(0, kShortTitleLength) + L"...";
  return true;
}

void l_KYTDlgMfcDialogMDI::RenameFromTab(const std::wstring& text) {
  SetTaskbarText(text);
  l_KYTDlgDialog* dialog = GetDialog();
  if (!dialog || dialog->GetTitle() == KYTUnicodeString(text.c_str())) return;
  dialog->SetTitle(KYTUnicodeString(text.c_str()));
  dialog->Advise<KYTDlgTitleChangedNotification>();
}

bool l_KYTDlgMfcDialogMDI::CanShowOnTaskBarTabs() {
  return GetDialog() && !GetDialog()->IsMDIFake();
}

CWnd* l_KYTDlgMfcDialogMDI::GetTaskbarPreviewWnd() {
  CWnd* preview = CMDIChildWnd::GetTaskbarPreviewWnd();
  return preview ? preview : this;
}

bool l_KYTDlgMfcDialogMDI::TakesTaskbarAction() {
  const ULONGLONG now = ::GetTickCount64();
  if (now - _lastTaskbarAction < kTaskbarActionInterval) return false;
  _lastTaskbarAction = now;
  return true;
}

void l_KYTDlgMfcDialogMDI::OnTaskbarTabThumbnailClose() {
  if (TakesTaskbarAction()) CMDIChildWnd::OnTaskbarTabThumbnailClose();
}

void l_KYTDlgMfcDialogMDI::OnTaskbarTabThumbnailActivate(UINT state, HWND other, BOOL minimized) {
  if (TakesTaskbarAction()) CMDIChildWnd::OnTaskbarTabThumbnailActivate(state, other, minimized);
}

int l_KYTDlgMfcDialogMDI::OnTaskbarTabThumbnailMouseActivate(HWND topLevel, UINT hitTest, UINT message) {
  return TakesTaskbarAction() ? CMDIChildWnd::OnTaskbarTabThumbnailMouseActivate(topLevel, hitTest, message) : 0;
}

BOOL l_KYTDlgMfcDialogMDI::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_MDIACTIVATE: {
      const auto activated = reinterpret_cast<HWND>(lParam);
      OnMDIActivate(activated == GetSafeHwnd(), activated, reinterpret_cast<HWND>(wParam));
      return TRUE;
    }
    case WM_ENTERMENULOOP:
      if (CWinApp* application = AfxGetApp()) application->DoWaitCursor(-1);
      *result = Default();
      return TRUE;
    case WM_STYLECHANGING:
      if (static_cast<int>(wParam) == GWL_EXSTYLE && l_KYTInteractiveApplication::IsTabbedMDI() &&
          l_KYTInteractiveApplication::NoMDIChildBorder()) {
        reinterpret_cast<STYLESTRUCT*>(lParam)->styleNew &= ~WS_EX_CLIENTEDGE;
      }
      *result = Default();
      return TRUE;
    default: return l_KYTDlgMfcCommonClass::OnWndMsg(message, wParam, lParam, result);
  }
}

void l_KYTDlgMfcDialogMDI::OnMDIActivate(bool active, HWND activated, HWND deactivated) {
  _mdiActive = active;
  if (active) {
    Forget(this);
    ActivationList().push_back(this);
  }
  l_KYTDlgDialog* dialog = GetDialog();
  if (dialog) {
    dialog->OnMDIActivate(active, CWnd::FromHandle(activated), CWnd::FromHandle(deactivated));
    if (active && (GetStyle() & WS_MAXIMIZE) && GetDialog()) GetDialog()->OnMDIActivateMaximized();
  }
  Default();
  if (!active || !GetDialog() || FocusViewer()) return;
  std::vector<HWND> viewers;
  CollectViewerWindows(GetSafeHwnd(), viewers);
  if (viewers.size() < 2) return;
  SortWindowsByPosition(viewers);
  ::SetFocus(viewers.back());
}

bool l_KYTDlgMfcDialogMDI::FocusViewer() const {
  const l_KYTDialog* viewer = GetDialog() ? GetDialog()->GetViewerAuxiliaryWindow() : nullptr;
  if (!viewer || !viewer->GetHwnd()) return false;
  ::SetFocus(viewer->GetHwnd());
  return true;
}

void l_KYTDlgMfcDialogMDI::OnSetFocus(HWND previous) {
  // The click on the tab of another child is not over yet: that child keeps the keyboard.
  if (const l_KYTDlgMfcDocumentMDI* frame = MDIFrameAround(GetSafeHwnd());
      frame && l_KYTInteractiveApplication::IsTabbedMDI() && frame->IsTabReleaseInProgress()) {
    if (const HWND active = frame->MDIGetActive(); active && active != GetSafeHwnd()) {
      ::SetFocus(active);
      return;
    }
  }
  CMDIChildWnd::OnSetFocus(previous);
  FocusViewer();
  LastFocusedWindow() = ::GetFocus();
}

void l_KYTDlgMfcDialogMDI::PostNcDestroy() {
  Forget(this);
  if (GetDialog()) GetDialog()->ResetCWnd();
}

void l_KYTDlgMfcDialogMDI::OnClose() {
  if (_closing || !GetDialog()) return CMDIChildWnd::OnClose();
  GetDialog()->OnClose();
}

void l_KYTDlgMfcDialogMDI::OnMove(int x, int y) {
  if (GetDialog()) GetDialog()->OnMove(x, y);
  Default();
}

void l_KYTDlgMfcDialogMDI::OnSize(UINT type, int width, int height) {
  CMDIChildWnd::OnSize(type, width, height);
  if (GetDialog()) GetDialog()->OnSize(width, height);
}

void l_KYTDlgMfcDialogMDI::OnSysCommand(UINT command, LPARAM lParam) {
  if (libraryActs || !GetDialog() || !GetDialog()->OnSysCommand(command, lParam))
    CMDIChildWnd::OnSysCommand(command, lParam);
}

void l_KYTDlgMfcDialogMDI::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
  if (item < kFirstSystemCommand) return l_KYTDlgMfcCommonClass::OnMenuSelect(item, flags, menu);
  if (!GetDialog()) return;
  const KYTUnicodeString* help = SystemCommandHelp(item);
  GetDialog()->SetStatusBarTemporaryText(help ? *help : KYTUnicodeString());
}

bool l_KYTDlgMfcDialogMDI::ShowsHelpBubble() const {
  return !l_KYTInteractiveApplication::IsTabbedMDI();
}

bool l_KYTDlgMfcDialogMDI::LeavesBackgroundToTabs() const {
  if (!l_KYTInteractiveApplication::IsTabbedMDI()) return false;
  const CRect window = GetWindowRect();
  return window.Height() - GetClientRect().Height() >= kLeastFrameHeight;
}

void l_KYTDlgMfcDialogMDI::OnNcPaint() {
  if (!l_KYTInteractiveApplication::IsTabbedMDI()) return CMDIChildWnd::OnNcPaint();
  const CRect window = GetWindowRect();
  const CRect client = ClientToScreen(GetClientRect());
  if (client.top - window.top >= GetSystemMetrics(SM_CYCAPTION)) return;
  const CWindowDC dc(this);
  CRect inner = client;
  inner.OffsetRect(-window.left, -window.top);
  ExcludeClipRect(dc.GetSafeHdc(), inner.left, inner.top, inner.right, inner.bottom);
  const UniqueBrush brush(CreateSolidBrush(l_KYTDlgRsc::GetRGBRsc("MDITabBackground.color", 0, 0, 0)));
  const CRect whole(CPoint(), window.Size());
  FillRect(dc.GetSafeHdc(), &whole, brush);
}

COLORREF l_KYTDlgMfcDialogMDI::BackgroundColour() const {
  if (l_KYTInteractiveApplication::LookY2 && !LeavesBackgroundToTabs()) {
    if (const COLORREF look = l_KYTDlgRsc::GetRGBRsc("MDIChildWindowDefaultBackground.color", 0, 0, 0); look != 0)
      return look;
  }
  return GetSysColor(COLOR_BTNFACE);
}

BOOL l_KYTDlgMfcDialogMDI::OnEraseBkgnd(CDC* dc) {
  if (!GetDialog() || IsDoubleBuffered()) return TRUE;
  if (!dc) return FALSE;
  ExcludeChildrenFromClip(GetSafeHwnd(), GetSafeHwnd(), nullptr, dc->GetSafeHdc());
  if (LeavesBackgroundToTabs()) return TRUE;
  dc->FillSolidRect(GetClientRect(), BackgroundColour());
  return TRUE;
}

bool l_KYTDlgMfcDialogMDI::PrintHook(HDC dc) {
  if (!GetDialog()) return false;
  Gdiplus::Graphics graphics(dc);
  const COLORREF colour = BackgroundColour();
  graphics.Clear(Gdiplus::Color(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
  return true;
}
