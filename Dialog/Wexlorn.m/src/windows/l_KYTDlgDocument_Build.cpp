// The making of the main window's native windows, and its attachment to a window of another program.
#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Switches.h"
#include "platform/commands/ApplicationState.h"
#include "platform/system/KYTSysPreferenceRepository.h"
#include "platform/wnd/CWinThread.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/l_KYTDlgMfcDocument.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

using namespace wexlorn;

namespace {

constexpr DWORD kBorderlessMaximized = WS_POPUP | WS_MAXIMIZE;
constexpr const char* kUnannouncedName = "laFenetre";

/// What an attachment to a foreign window keeps for the process.
struct ExternalParenting {
  HWND parent = nullptr;         ///< Given before the frame exists; the next build uses it.
  HWND host = nullptr;           ///< The hidden window "Save Viewer" that holds the frame while it is detached.
  HWND embeddedFrame = nullptr;  ///< The frame, once it was built inside the foreign window.
  std::vector<HWND> hidden;      ///< The windows of the host's thread that an attachment or a detachment hid.
};

ExternalParenting& External() {
  static ExternalParenting parenting;
  return parenting;
}

bool building = false;

void CreateHost(DWORD style, HICON icon, bool withBrush) {
  const HBRUSH face = withBrush ? reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1) : nullptr;
  const wchar_t* className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW), face, icon);
  if (IsSwitchSet<"DEBUGEXTERNALVIEWER">()) style |= WS_VISIBLE;
  External().host = CreateWindowExW(0, className, L"Save Viewer", style & ~WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, AfxGetInstanceHandle(), nullptr);
}

/// Sizes the embedded frame to the foreign window, at its origin.
void FitIntoParent(CWnd& frame, bool toClientArea) {
  CRect area;
  toClientArea ? GetClientRect(External().parent, &area) : GetWindowRect(External().parent, &area);
  // The frame was made at the saved or default place, which means nothing inside the foreign window.
  frame.SetWindowPos(nullptr, 0, 0, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

/// Hides the visible top-level windows of `thread` except `kept`, and notes them.
void HideThreadWindows(DWORD thread, HWND kept) {
  struct Hiding {
    HWND kept;
    std::vector<HWND>* hidden;
  } hiding{kept, &External().hidden};
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM parameter) {
        const auto& each = *reinterpret_cast<Hiding*>(parameter);
        if (window != each.kept && IsWindowVisible(window)) {
          ShowWindow(window, SW_HIDE);
          each.hidden->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&hiding));
}

}  // namespace

struct l_KYTDlgDocument::SavedGeometry {
  CRect rect;
  bool maximized = false;
};

void l_KYTDlgDocument::BuildWindow() {
  const Hold hold(this);
  if (IsBuilt() || GetKeepQuiet()) return update(0);
  EnsureResources();
  idServer(this);
  const ScopedValue raised(building, true);
  SetBuilt(true);

  const HICON icon = LoadWindowIcon();
  IsMDI() ? BuildMDIFrame(icon) : BuildSingleDocumentFrame(icon);
}

bool l_KYTDlgDocument::IsBuildingAnyDocument() {
  return building;
}

void l_KYTDlgDocument::BuildSingleDocumentFrame(HICON icon) {
  // A frame that the system refused before goes first: its end lets go of the document's pointer to it.
  _frame.reset();
  auto& frame = *(_frame = std::make_unique<l_KYTDlgMfcDocument>(this));
  DWORD style = IsDocumentMaximizedWithoutBorders() ? kBorderlessMaximized : WS_OVERLAPPEDWINDOW;
  const HWND parent = External().parent;
  if (parent) {
    CreateHost(style, icon, true);
    style = WS_CHILD;
  }
  CRect rect = CFrameWnd::rectDefault;
  if (const std::optional<SavedGeometry> saved = ReadGeometry()) {
    rect = saved->rect;
    if (saved->maximized) style |= WS_MAXIMIZE;
  }
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;

  const wchar_t* className =
      frame.GetWindowClassName(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), icon);
  if (!CreateFrame(frame, className, style, rect)) return FinishBuild(style);
  // Drops are taken over the whole frame, its bars included.
  MakeDropTarget(&frame);
  // The document's children lie in a frame window without border.
  _clientArea = std::make_unique<l_KYTDlgMfcFrame>(this, KYTDlgFraNoFrame);
  _clientArea->Create(GetTitle(), &frame, 0);
  FinishBuild(style);
}

void l_KYTDlgDocument::BuildMDIFrame(HICON icon) {
  static bool tabsDrawn = false;
  if (l_KYTInteractiveApplication::IsTabbedMDI() && !std::exchange(tabsDrawn, true)) {
    CMFCVisualManager::SetDefaultManager(std::make_unique<l_KYTDlgMfcVisualManager>());
  }
  _mdiFrame.reset();
  auto& frame = *(_mdiFrame = std::make_unique<l_KYTDlgMfcDocumentMDI>(this));
  CRect rect = CFrameWnd::rectDefault;
  if (GetRectWidth() > 0 && GetRectHeight() > 0) {
    rect.right = rect.left + GetRectWidth();
    rect.bottom = rect.top + GetRectHeight();
  } else if (GetAPIObject() && !IsReplay()) {
    rect = CRect(0, 0, mdiInitialWidth, mdiInitialHeight);
    SetRectWidth(mdiInitialWidth);
    SetRectHeight(mdiInitialHeight);
  }
  DWORD style = IsDocumentMaximizedWithoutBorders() ? kBorderlessMaximized : WS_OVERLAPPEDWINDOW;
  if (const std::optional<SavedGeometry> saved = ReadGeometry()) {
    rect = saved->rect;
    if (saved->maximized) style |= WS_MAXIMIZE;
  }
  const HWND parent = External().parent;
  if (parent) {
    CreateHost(style, icon, false);
    style = WS_CHILD;
  }
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;

  const wchar_t* className = frame.GetWindowClassName(CS_DBLCLKS, nullptr, nullptr, icon);
  if (!CreateFrame(frame, className, style, rect)) return FinishBuild(style);
  MakeDropTarget(&frame);
  CreateTabMenu();
  FinishBuild(style);
}

bool l_KYTDlgDocument::CreateFrame(CFrameWnd& frame, const wchar_t* className, DWORD style, const CRect& rect) {
  const HWND parent = External().parent;
  {
    const auto changing = ChangingNativeWindow();
    if (!frame.Create(className, KYTUnicodeString(GetName()).c_str(), style, rect, parent)) return false;
  }
  if (parent) {
    External().embeddedFrame = frame.GetSafeHwnd();
    // The single-document frame fills the foreign window's client area, the MDI frame its whole rectangle.
    FitIntoParent(frame, !IsMDI());
    SetRectX(0);
    SetRectY(0);
  }
  return true;
}

void l_KYTDlgDocument::FinishBuild(DWORD frameStyle) {
  building = false;
  CFrameWnd* frame = GetFrameWnd();
  if (frame && frame->GetSafeHwnd()) {
    CreateClearConsoleSysMenuItem();
    CreateVirtualDPISysMenuItems();
    if (frameStyle & WS_MAXIMIZE) {
      const CRect rect = frame->GetWindowRect();
      SetRectX(rect.left);
      SetRectY(rect.top);
      SetRectWidth(rect.Width());
      SetRectHeight(rect.Height());
    }
    CreateDockBars();
    if (IsMDI()) PositionFrame();
    if (CWinThread* thread = AfxGetThread()) {
      const CWnd* main = thread->GetMainWnd();
      if (!main || !main->IsKindOf(RUNTIME_CLASS(CFrameWnd))) thread->SetMainWnd(frame);
    }
  }

  SetUpdateStateFlag(Change::ToolBarLayout | Change::MenuBar | Change::Children);
  update(0);
  frame = GetFrameWnd();
  if (frame && frame->GetSafeHwnd()) {
    if (_acceptFileDrop) DragAcceptFiles(frame->GetSafeHwnd(), TRUE);
    // Lying above all for a moment brings the frame to the front.
    frame->SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    frame->SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (External().parent) PositionFrame();
  }
  if (_maximizePending) Maximize();
  if (frame && frame->GetSafeHwnd() && KYTApplicationIsLocked()) frame->EnableWindow(FALSE);

  if (std::string_view(GetName().c_str()) != kUnannouncedName) Advise<KYTDlgCreateNotification>();
  DispatchCallbacks(KYTDlgDocument::WindowCreated());
}

void l_KYTDlgDocument::CreateDockBars() {
  constexpr struct {
    DockBarIndex index;
    int id;
    DWORD alignment;
  } kBars[] = {
      {TopBar, l_KYTDlgDockBar::Top, l_KYTDlgDockBar::kAlignTop},
      {BottomBar, l_KYTDlgDockBar::Bottom, l_KYTDlgDockBar::kAlignBottom},
      {LeftBar, l_KYTDlgDockBar::Left, l_KYTDlgDockBar::kAlignLeft},
      {RightBar, l_KYTDlgDockBar::Right, l_KYTDlgDockBar::kAlignRight},
      {TaskBar, l_KYTDlgDockBar::TaskBar, l_KYTDlgDockBar::kAlignBottom},
      {VindrelBar, l_KYTDlgDockBar::Vindrel, l_KYTDlgDockBar::kAlignBottom},
      {ActionBar, l_KYTDlgDockBar::Action, l_KYTDlgDockBar::kAlignBottom},
  };
  for (const auto& bar : kBars) {
    if (bar.index == VindrelBar) _dockBars[bar.index]->SetFloating(1);
    _dockBars[bar.index]->Create(GetFrameWnd(), bar.alignment, bar.id);
  }
}

// Attachment to a window of another program

HWND l_KYTDlgDocument::GetStaticHandleInCaseOfExternalWindowParenting() {
  return External().embeddedFrame;
}

void AttachToExternalWindow(HWND window) {
  ExternalParenting& external = External();
  if (!external.embeddedFrame || !IsWindow(external.embeddedFrame) || !window) {
    external.parent = window;
    return;
  }
  const HWND outermost = GetAncestor(window, GA_ROOT);
  HideThreadWindows(GetWindowThreadProcessId(external.host, nullptr), outermost);
  SetParent(external.embeddedFrame, window);
  CRect area;
  GetWindowRect(window, &area);
  SetWindowPos(external.embeddedFrame, nullptr, 0, 0, area.Width(), area.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  for (const HWND hidden : external.hidden) ShowWindow(hidden, SW_SHOWNA);
  // Those windows are shown now; a later attachment must not show them again after the host has closed them.
  external.hidden.clear();
}

void DetachFromExternalWindow() {
  ExternalParenting& external = External();
  if (!external.embeddedFrame || !IsWindow(external.embeddedFrame)) return;
  external.hidden.clear();
  HideThreadWindows(GetWindowThreadProcessId(external.host, nullptr), external.host);
  SetParent(external.embeddedFrame, external.host);
}

// The saved geometry

namespace {

constexpr short kNotSaved = -32768;
constexpr int kGeometryItems = 5;

KYTString GeometryKey(const KYTString& name) {
  return KYTString("DialogMainWindow/PositionSizeAndMaxStatusOf") + name + ".path";
}

}  // namespace

std::optional<l_KYTDlgDocument::SavedGeometry> l_KYTDlgDocument::ReadGeometry() {
  KYTSysPreferenceRepository* repository = l_KYTInteractiveApplication::DialogBoxW;
  if (!repository || !HasStyle(kSavedGeometryStyle)) return std::nullopt;
  std::array<short, kGeometryItems> saved = {kNotSaved, kNotSaved, 0, 0, 0};
  repository->ReadPreference(GeometryKey(GetName()), saved.data(), kGeometryItems);
  const auto [x, y, width, height, maximized] = saved;
  if (x == kNotSaved) return std::nullopt;
  SetRectX(x);
  SetRectY(y);
  SetRectWidth(width);
  SetRectHeight(height);
  _geometryRestored = true;
  return SavedGeometry{CRect(x, y, x + width, y + height), maximized != 0};
}

void l_KYTDlgDocument::WriteGeometry() const {
  KYTSysPreferenceRepository* repository = l_KYTInteractiveApplication::DialogBoxW;
  const CFrameWnd* frame = GetFrameWnd();
  if (!repository || !HasStyle(kSavedGeometryStyle) || !frame || !frame->GetSafeHwnd()) return;
  CRect rect(CPoint(GetRectX(), GetRectY()), CSize(GetRectWidth(), GetRectHeight()));
  const bool maximized = frame->GetStyle() & WS_MAXIMIZE;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (maximized && GetWindowPlacement(frame->GetSafeHwnd(), &placement)) rect = placement.rcNormalPosition;
  // Each number is cut to 16 bits, as the record holds them.
  const std::array<short, kGeometryItems> saved = {static_cast<short>(rect.left), static_cast<short>(rect.top),
                                                   static_cast<short>(rect.Width()), static_cast<short>(rect.Height()),
                                                   static_cast<short>(maximized ? 1 : 0)};
  repository->WritePreference(GeometryKey(GetName()), saved.data(), kGeometryItems);
}
