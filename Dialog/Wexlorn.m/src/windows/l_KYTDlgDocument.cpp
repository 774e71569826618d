#include "wexlorn/windows/l_KYTDlgDocument.h"

#include <algorithm>

#include "core/Switches.h"
#include "platform/commands/KYTCleaner.h"
#include "platform/wnd/CWinThread.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgFile.h"
#include "wexlorn/windows/l_KYTDlgMfcClientMDI.h"
#include "windows/l_KYTDlgFloatingFrame.h"
#include "windows/l_KYTDlgMfcDocument.h"

using namespace wexlorn;

namespace {

/// The bits that the constructor takes from its style argument.
constexpr KYTULONG64 kFormBits =
    KYTDlgWndFrameMDI | l_KYTDlgDocument::kNoMarginStyle | l_KYTDlgDocument::kSavedGeometryStyle;
constexpr UINT kSystemCommandMask = 0xFFF0;
constexpr unsigned long kF1 = VK_F1;
constexpr unsigned long kDeleteKey = VK_DELETE;
constexpr unsigned long kLow28Bits = 0x0FFFFFFF;
constexpr BYTE kVirtualKeyFlag = FVIRTKEY;

bool IsHeld(int key) {
  return GetKeyState(key) < 0;
}

constexpr int kTabHeightAboveText = 5;

/// The height of a line of the dialog font, its leading included.
int TextHeight() {
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ former = SelectObject(screen, l_KYTDlgDocument::RegularFont());
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, former);
  ReleaseDC(nullptr, screen);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

}  // namespace

HFONT l_KYTDlgDocument::RegularFont() {
  return l_KYTDialog::hFont ? l_KYTDialog::hFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int l_KYTDlgDocument::sMdiTabHeight = 0;
bool l_KYTDlgDocument::sDelAccelActive = false;
bool l_KYTDlgDocument::sFocusTheftActive = false;

l_KYTDlgDocument::l_KYTDlgDocument(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object,
                                   KYTULONG64 style)
    : l_KYTDlgWindow(application, name, object, style, Kind::Document) {
  if (!IsSwitchSet<"OLD_UNIX_MDI">()) l_KYTDialog::SetStyle(style & kFormBits);
  ReplaceStyle(kVisibilityBits, KYTDlgHide);
  SetRectX(-1);
  SetRectY(-1);
  for (std::size_t index = 0; index < _dockBars.size(); ++index) {
    _dockBars[index] = std::make_unique<l_KYTDlgDockBar>();
    _dockBars[index]->SetDialogParent(this);
  }
  // The first main window of the process decides the height of the MDI tabs, from that of the text.
  if (sMdiTabHeight == 0)
    sMdiTabHeight = TextHeight() + kTabHeightAboveText + (l_KYTInteractiveApplication::NoMDIChildBorder() ? 0 : 1);
}

l_KYTDlgDocument::~l_KYTDlgDocument() {
  l_KYTDlgDocument::DeleteCWnd();
}

void l_KYTDlgDocument::SetOleStyle(KYTULONG64 style) {
  ReplaceStyle(kOleModeStyle | kOleInPlaceStyle,
               style & kOleModeStyle ? kOleModeStyle | (style & kOleInPlaceStyle) : KYTULONG64{0});
}

// The native windows

CWnd* l_KYTDlgDocument::GetCWnd() const {
  if (_mdiFrame) return _mdiFrame.get();
  return _clientArea.get();
}

CFrameWnd* l_KYTDlgDocument::GetFrameWnd() const {
  if (_mdiFrame) return _mdiFrame.get();
  return _frame.get();
}

void l_KYTDlgDocument::DeleteCWnd() {
  if (CFrameWnd* frame = GetFrameWnd()) frame->SetAcceleratorTable(nullptr);
  _nativeAccelerators.clear();
  if (_frame) _frame->ForgetLetter();
  if (_mdiFrame) _mdiFrame->ForgetLetter();
  if (auto* client = CWnd::FromHandleAs<l_KYTDlgMfcClientMDI>(GetMDIClientHwnd())) client->ForgetDocument();
  _borderRepaintWindow.reset();
  // The base deletes the drop target, which lies on the frame.
  l_KYTDlgWindow::DeleteCWnd();
  for (auto& bar : _dockBars) bar->DestroyWindow();
  _clientArea.reset();
  if (CWinThread* thread = AfxGetThread(); thread && thread->GetMainWnd() == GetFrameWnd()) thread->SetMainWnd(nullptr);
  _frame.reset();
  _mdiFrame.reset();
  _popupFather.reset();
}

void l_KYTDlgDocument::ResetCWnd() {
  // The frame is going, and the windows inside it have gone with it.
  _clientArea.reset();
  if (CWinThread* thread = AfxGetThread(); thread && thread->GetMainWnd() == GetFrameWnd()) thread->SetMainWnd(nullptr);
  std::unique_ptr<l_KYTDlgMfcDocument> frame = std::move(_frame);
  std::unique_ptr<l_KYTDlgMfcDocumentMDI> mdiFrame = std::move(_mdiFrame);
  _popupFather.reset();
}

CWnd* l_KYTDlgDocument::GetPopupFatherCWnd() {
  CFrameWnd* frame = GetFrameWnd();
  if (!IsBuilt() || !frame || !frame->GetSafeHwnd()) return nullptr;
  if (_popupFather) return _popupFather.get();
  _popupFather = std::make_unique<l_KYTDlgMfcPopupFather>();
  if (!_popupFather->CreateEmpty(WS_POPUP, L"PopupFatherWindow", frame->GetSafeHwnd())) {
    _popupFather.reset();
    return nullptr;
  }
  constexpr CSize kSize{150, 100};
  _popupFather->SetWindowPos(nullptr, l_KYTDlgMfcPopupFather::kPlace.x, l_KYTDlgMfcPopupFather::kPlace.y, kSize.cx,
                             kSize.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  return _popupFather.get();
}

void l_KYTDlgDocument::SetActiveWindow(l_KYTDlgDialog* dialog, int activate) {
  if (!dialog || !dialog->HasStyle(l_KYTDlgDialog::kOwnedByFatherStyle)) return;
  const HWND father = CWnd::HandleOf(_popupFather.get());
  if (!father || !dialog->GetHwnd() || !GetFrameHwnd()) return;
  const HWND owner = activate ? dialog->GetHwnd() : GetFrameHwnd();
  SetWindowLongPtrW(father, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  SetWindowPos(owner, father, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

l_KYTDlgDockBar* l_KYTDlgDocument::GetControlBar(int id) const {
  switch (id) {
    case l_KYTDlgDockBar::Left: return GetDockBar(LeftBar);
    case l_KYTDlgDockBar::Right: return GetDockBar(RightBar);
    case l_KYTDlgDockBar::Bottom: return GetDockBar(BottomBar);
    case l_KYTDlgDockBar::TaskBar: return GetDockBar(TaskBar);
    case l_KYTDlgDockBar::Vindrel: return GetDockBar(VindrelBar);
    case l_KYTDlgDockBar::Action: return GetDockBar(ActionBar);
    default: return GetDockBar(TopBar);
  }
}

void l_KYTDlgDocument::HideToolBars(bool hide) {
  if (std::exchange(_toolBarsHidden, hide) == hide) return;
  // The task bar, the Vindrel bar and the action bar stay.
  for (const DockBarIndex side : {TopBar, BottomBar, LeftBar, RightBar}) {
    l_KYTDlgDockBar& bar = *_dockBars[side];
    if (bar.GetSafeHwnd()) bar.ShowWindow(hide ? SW_HIDE : SW_SHOWNA);
    if (!hide) continue;
    // The tool bars made to float in the immersive look leave the hidden bars.
    for (int index = 0; index < bar.GetEntryCount(); ++index) {
      if (l_KYTDlgToolBar* toolBar = bar.GetDockedControlBar(index);
          toolBar && toolBar->IsShown() && toolBar->IsDedockedForY3())
        toolBar->DoDedockForY3();
    }
  }
  if (!hide) {
    for (auto& bar : _dockBars) {
      if (bar->GetSafeHwnd()) bar->ShowWindow(SW_SHOWNA);
    }
  }
  ShowFloatingFrames(!hide);
  PositionFrame();
}

void l_KYTDlgDocument::ShowFloatingFrames(bool show) {
  for (l_KYTDlgDockBar* bar : l_KYTDlgDockBar::sDockBarList.Snapshot<l_KYTDlgDockBar>()) {
    auto* frame = bar->IsFloating() ? dynamic_cast<l_KYTDlgFloatingFrame*>(bar->GetFloatingFrame()) : nullptr;
    if (!frame || !frame->GetSafeHwnd()) continue;
    l_KYTDlgToolBar* toolBar = frame->GetToolBar();
    // Another main window's tool bars are its own to hide: nothing here would show them again.
    if (toolBar && toolBar->GetMainWindowLetter() != this) continue;
    // A frame shows while it holds a shown tool bar of its own; an icon box shows its palette itself.
    const bool holdsShown = toolBar && toolBar->IsShown() && toolBar->GetDockState() != l_KYTDlgToolBar::kInIconBox;
    if (!show) {
      frame->ShowWindow(SW_HIDE);
    } else if (holdsShown && IsShown()) {
      frame->ShowWindow(SW_SHOWNA);
    }
  }
}

// Life cycle

void l_KYTDlgDocument::Destroy(bool deleteIt) {
  const Hold hold(this);
  // Without a frame there is nothing new to remember, and the geometry of the last run stays.
  if (GetFrameWnd() && GetFrameWnd()->GetSafeHwnd()) WriteGeometry();
  l_KYTDlgWindow::Destroy(deleteIt);
}

// Accelerators and keys

void l_KYTDlgDocument::AddAccelerator(unsigned long key, unsigned command) {
  const auto listed = std::ranges::find(_acceleratorCommands, command);
  if (listed == _acceleratorCommands.end()) {
    _acceleratorKeys.push_back(key);
    _acceleratorCommands.push_back(command);
  } else {
    unsigned long& known = _acceleratorKeys[listed - _acceleratorCommands.begin()];
    if (known == key) return;
    known = key;
  }
  RequestChange(Change::Accelerators);
}

void l_KYTDlgDocument::RemoveAccelerator(unsigned command) {
  const auto listed = std::ranges::find(_acceleratorCommands, command);
  if (listed == _acceleratorCommands.end()) return;
  _acceleratorKeys.erase(_acceleratorKeys.begin() + (listed - _acceleratorCommands.begin()));
  _acceleratorCommands.erase(listed);
  RequestChange(Change::Accelerators);
}

void l_KYTDlgDocument::SetAccelActive(const KYTUnicodeString& accelerator, bool active) {
  const unsigned long code = StringToAccelerator(accelerator);
  unsigned long key = 0;
  if (code == 0 || AcceleratorToWindowsLikeAccelerator(code, key) < 0) return;
  const auto deactivated = std::ranges::find(_deactivatedKeys, key);
  if (active == (deactivated == _deactivatedKeys.end())) return;
  if (active) {
    _deactivatedKeys.erase(deactivated);
  } else {
    _deactivatedKeys.push_back(key);
  }
  SetUpdateStateFlag(Change::Accelerators);
}

void l_KYTDlgDocument::SetDelAccelActive(bool active) {
  if (std::exchange(sDelAccelActive, active) == active) return;
  for (l_KYTDlgWindow* window : sWindowsList.As<l_KYTDlgWindow>()) {
    if (window->IsAKindOf(Kind::Document)) window->SetUpdateStateFlag(Change::Accelerators);
  }
}

void l_KYTDlgDocument::ActivateKeyboardAccelerators(bool active) {
  if (std::exchange(_keyboardAcceleratorsActive, active) == active) return;
  CFrameWnd* frame = GetFrameWnd();
  if (!frame) return;
  if (!active) {
    frame->SetAcceleratorTable(nullptr);
  } else if (!frame->GetAcceleratorTable() && !_nativeAccelerators.empty()) {
    frame->SetAcceleratorTable(
        CreateAcceleratorTableW(_nativeAccelerators.data(), static_cast<int>(_nativeAccelerators.size())));
  }
}

bool l_KYTDlgDocument::IsFilteredKey(unsigned long key) const {
  const unsigned long plain = key & ~Key::Character;
  if (plain == kF1 || plain == (kF1 | Key::Shift) || plain == (kF1 | Key::Ctrl)) return true;
  if ((key & kLow28Bits) == kDeleteKey && !sDelAccelActive) return true;
  return std::ranges::find(_deactivatedKeys, key) != _deactivatedKeys.end();
}

void l_KYTDlgDocument::RebuildAcceleratorTable() {
  CFrameWnd* frame = GetFrameWnd();
  if (frame) frame->SetAcceleratorTable(nullptr);
  _nativeAccelerators.clear();
  for (std::size_t index = 0; index < _acceleratorKeys.size(); ++index) {
    const unsigned long key = _acceleratorKeys[index];
    if (IsFilteredKey(key)) continue;
    BYTE flags = key & Key::Character ? 0 : kVirtualKeyFlag;
    if (key & Key::Alt) flags |= FALT;
    if (key & Key::Ctrl) flags |= FCONTROL;
    if (key & Key::Shift) flags |= FSHIFT;
    _nativeAccelerators.push_back(
        ACCEL{flags, static_cast<WORD>(key & kAcceleratorKey), static_cast<WORD>(_acceleratorCommands[index])});
  }
  if (frame && _keyboardAcceleratorsActive && !_nativeAccelerators.empty()) {
    frame->SetAcceleratorTable(
        CreateAcceleratorTableW(_nativeAccelerators.data(), static_cast<int>(_nativeAccelerators.size())));
  }
}

int l_KYTDlgDocument::InternalExecuteHelp() {
  if (l_KYTInteractiveApplication::sAContextualMenuIsDisplayed || l_KYTInteractiveApplication::sInDisplayBlocked ||
      l_KYTDlgFile::IsAFolderChooserDisplayed())
    return 1;
  MSG f1{};
  f1.message = WM_KEYDOWN;
  f1.wParam = VK_F1;
  if (DispatchKeyboardEarly(f1, *this)) return 1;
  unsigned long key = kF1;
  if (IsHeld(VK_SHIFT)) key |= Key::Shift;
  if (IsHeld(VK_CONTROL)) key |= Key::Ctrl;
  if (IsHeld(VK_MENU)) key |= Key::Alt;
  const auto bound = std::ranges::find(_acceleratorKeys, key);
  if (bound != _acceleratorKeys.end()) {
    OnEvent(static_cast<int>(_acceleratorCommands[bound - _acceleratorKeys.begin()]), 0, nullptr);
  }
  return 1;
}

void l_KYTDlgDocument::InitiateSensitiveHelp() {
  if (!IsBuilt()) return;
  l_KYTInteractiveApplication::m_bHelpOnContext = 1;
  if (GetFrameHwnd()) SetCapture(GetFrameHwnd());
}

bool l_KYTDlgDocument::OnEventSensitiveHelp(int id) {
  l_KYTDialog* owner = GetObjectFromId(static_cast<unsigned>(id));
  if (!owner) return false;
  const Hold hold(owner);
  if (!IsSwitchSet<"KYTAfrHelpCustomerAssistant">()) {
    owner->KYTDlgHelp(1, 1, 1);
    return true;
  }
  if (const l_KYTDialog* father = owner->GetParent(); father && father->IsAKindOf(Kind::ToolBar)) {
    if (l_KYTInteractiveApplication* application = GetApplication()) {
      application->SetHelpRequest(KYTUnicodeString(":TITLE:") + owner->GetTitle());
    }
    InternalExecuteHelp();
  }
  return true;
}

// Events

bool l_KYTDlgDocument::OnEvent(int id, int code, HWND window) {
  if (code == kMenuSelectCode) l_KYTDlgMfcShortHelp::ForgetCurrentWindow();
  return StaticOnEvent(id, code, window);
}

bool l_KYTDlgDocument::OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) {
  return StaticOnNotify(wParam, header, result);
}

bool l_KYTDlgDocument::StaticOnEvent(int id, int code, HWND window) {
  l_KYTDialog* owner = GetObjectFromId(static_cast<unsigned>(id));
  const Hold hold(owner);
  return owner && owner->DispatchEvent(code, window);
}

bool l_KYTDlgDocument::StaticOnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) {
  l_KYTDialog* owner = GetObjectFromId(static_cast<unsigned>(wParam));
  const Hold hold(owner);
  return owner && owner->DispatchNotify(header, result);
}

bool l_KYTDlgDocument::OnSysCommand(UINT command, LPARAM parameter) {
  const Hold hold(this);
  switch (command & kSystemCommandMask) {
    case SC_MINIMIZE: Advise<KYTDlgWindMinimizeNotification>(); break;
    case SC_MAXIMIZE: Advise<KYTDlgWindMaximizeNotification>(); break;
    case SC_RESTORE: Advise<KYTDlgWindRestoreNotification>(); break;
    default: break;
  }
  return l_KYTDlgWindow::OnSysCommand(command, parameter);
}

void l_KYTDlgDocument::WindowsDroppedFile(const wchar_t* path) {
  Advise(GetDroppedFileNotification(KYTUnicodeString(path)));
}

KYTDlgDroppedFileNotification* l_KYTDlgDocument::GetDroppedFileNotification(const KYTUnicodeString& path) {
  auto* notification = new KYTDlgDroppedFileNotification(path);
  KYTCleaner::DeleteOnTransactionEnd(notification);
  return notification;
}

void l_KYTDlgDocument::ShowRegularUI(bool show) {
  if (l_KYTInteractiveApplication::sImmersiveUI) _regularUIShown = show;
}

void l_KYTDlgDocument::ConditionalShowRegularUI(bool show) {
  if (!IsSwitchSet<"KYTY3ALWAYSIMMERSIVE">()) ShowRegularUI(show);
}

void l_KYTDlgDocument::SetHybridActiveWindow(l_KYTDlgWindow* window) {
  if (_hybridActiveWindow.Get() == window) return;
  _hybridActiveWindow = window;
  DispatchCallbacks(KYTDlgDocumentProtected::HybridActiveWindowChanged());
}

void l_KYTDlgDocument::GetPanelList(l_KYTDlgList& panels) {
  for (l_KYTDialog* child : GetChildren()) {
    if (child->IsAKindOf(Kind::Dialog)) static_cast<l_KYTDlgDialog*>(child)->GetPanelList(panels);
  }
}

// The status bar

void l_KYTDlgDocument::SetStatusBarText(const KYTUnicodeString& text) {
  if (l_KYTDlgStatusBar* statusBar = GetStatusBar()) statusBar->UpdateText(text);
}

void l_KYTDlgDocument::SetStatusBarTemporaryText(const KYTUnicodeString& text) {
  if (l_KYTDlgStatusBar* statusBar = GetStatusBar()) statusBar->UpdateTemporaryText(text);
}

void l_KYTDlgDocument::ModifyPowerInput() {
  if (l_KYTDlgStatusBar* statusBar = GetStatusBar()) statusBar->RemapDialog();
}

void l_KYTDlgDocument::SetSpecialBackgroundColor(unsigned char red, unsigned char green, unsigned char blue) {
  l_KYTDlgStatusBar* statusBar = GetStatusBar();
  if (statusBar && statusBar->SetSpecialBackgroundColor(red, green, blue)) SpreadBackgroundColor();
}

void l_KYTDlgDocument::UnSetSpecialBackgroundColor() {
  l_KYTDlgStatusBar* statusBar = GetStatusBar();
  if (statusBar && statusBar->UnSetSpecialBackgroundColor()) SpreadBackgroundColor();
}

bool l_KYTDlgDocument::GetSpecialBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const {
  red = green = blue = 0;
  const l_KYTDlgStatusBar* statusBar = GetStatusBar();
  return statusBar && statusBar->GetSpecialBackgroundColor(red, green, blue);
}

void l_KYTDlgDocument::SpreadBackgroundColor() {
  TriggerMDIClientBorderPaint();
  const auto invalidate = [](CWnd* window) {
    if (window && window->GetSafeHwnd()) window->Invalidate(TRUE);
  };
  if (RefreshedLook()) {
    for (const DockBarIndex index : {TopBar, BottomBar, LeftBar, RightBar}) invalidate(_dockBars[index].get());
  }
  invalidate(_dockBars[TaskBar].get());
  if (RefreshedLook()) {
    for (const l_KYTDlgToolBar* toolBar : _toolBars.As<l_KYTDlgToolBar>()) {
      const CWnd* window = toolBar ? toolBar->GetCWnd() : nullptr;
      if (window && window->GetSafeHwnd()) invalidate(window->GetParent());
    }
    for (l_KYTDialog* window : sWindowsList.As<l_KYTDialog>()) {
      if (window && window->IsAKindOf(Kind::Dialog) && window->GetHwnd() && IsWindowVisible(window->GetHwnd())) {
        InvalidateRect(window->GetHwnd(), nullptr, TRUE);
      }
    }
  }
  DispatchCallbacks(KYTDlgDocumentProtected::BackgroundColorChanged());
}
