// The deferred update of the main window, and the layout of its frame.
#include <algorithm>

#include "core/RecordLevels.h"
#include "wexlorn/application/SplashScreen.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/l_KYTDlgMfcDocument.h"

using namespace wexlorn;

namespace {

constexpr int kMargin = 4;
constexpr int kLeastNeed = 5;
/// What an old record of an MDI document reserves for an empty bottom bar.
constexpr int kOldBottomBarHeight = 36;
constexpr int kBottomBarRecordLevel = 24;
constexpr UINT kQuietMove = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS;
using Change = l_KYTDlgDocument::Change;
constexpr std::uint64_t kOwnChanges =
    Change::Position | Change::Size | Change::Children | Change::MenuBar | Change::Title | Change::Accelerators |
    Change::ToolBarLayout | Change::Visibility | Change::BorderRepaint | Change::MDIChildren | Change::FrameLayout;

/// Raised while a size change is laid out, and while a replay places the frame: the size messages that come
/// meanwhile are not laid out again.
bool resizing = false;

CSize SizeOf(const l_KYTDlgLayoutManager& layout) {
  int width = 0;
  int height = 0;
  layout.getSize(width, height);
  return CSize(width, height);
}

/// The thickness of the frame's borders, caption and menu bar.
CSize NonClientSize(const CWnd& frame) {
  CRect rect;
  AdjustWindowRectEx(&rect, frame.GetStyle(), GetMenu(frame.GetSafeHwnd()) != nullptr, frame.GetExStyle());
  return rect.Size();
}

/// Moves a window of the frame, when it is not there already.
void Place(CWnd& window, const CRect& rect) {
  if (!window.GetSafeHwnd()) return;
  const CRect present = window.GetParent()->ScreenToClient(window.GetWindowRect());
  if (present != rect) window.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), kQuietMove);
}

/// In the signature look the Vindrel bar and the task bar make the top row of the frame.
bool IsSignatureLook() {
  return l_KYTInteractiveApplication::KYTAfrQ7Signature() ||
         l_KYTInteractiveApplication::KYTAfrQ7SignatureOnlyTopSignature();
}

}  // namespace

/// The sizes that the dock bars ask for.
struct l_KYTDlgDocument::BarSizes {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  CSize task;
  CSize vindrel;
  CSize action;
  int status = 0;
};

void l_KYTDlgDocument::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  const WatcherUpdateScope scope(*this);
  CFrameWnd* frame = GetFrameWnd();
  if (!frame || !frame->GetSafeHwnd() || (!IsMDI() && !_clientArea)) return;
  const ScopedValue updating(_updating, true);

  if (frame->GetExStyle() & WS_EX_TOPMOST)
    frame->SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (l_KYTDlgStatusBar* statusBar = GetStatusBar(); statusBar && !statusBar->IsBuilt()) statusBar->Build();
  const bool moved = TakeChange(Change::Position, forced);
  if (TakeChange(Change::Size) || moved) PlaceFrame();
  if (TakeChange(Change::Children, forced)) BuildChildren();
  if (TakeChange(Change::MenuBar)) {
    const auto changing = ChangingNativeWindow();
    l_KYTDlgBarMenu* bar = GetMenuBar();
    if (bar) bar->Build();
    SetMenu(frame->GetSafeHwnd(), bar ? bar->GetHmenu() : nullptr);
  }
  if (TakeChange(Change::Title)) frame->SetWindowText(GetTitle().c_str());
  if (TakeChange(Change::Accelerators)) RebuildAcceleratorTable();
  if (TakeChange(Change::ToolBarLayout)) updateToolBarList();
  if (TakeChange(Change::Visibility)) ShowFrame();
  if (TakeChange(Change::BorderRepaint)) _borderRepaintWindow.reset();
  if (TakeChange(Change::MDIChildren)) UpdateMDIChildren();
  if (TakeChange(Change::FrameLayout)) PositionFrame();

  // What the host's callbacks asked for meanwhile is for the next update, which the base would otherwise drop.
  const std::uint64_t askedSince = GetUpdateState() & kOwnChanges;
  ClearUpdateStateFlag(askedSince);
  l_KYTDlgWindow::update(forced & ~kOwnChanges);
  if (askedSince != 0) RequestChange(askedSince);
}

void l_KYTDlgDocument::PlaceFrame() {
  CFrameWnd& frame = *GetFrameWnd();
  if (std::exchange(_firstPlacementPending, false)) MakeRectVisible(IsMDI() && !IsReplay());
  if (frame.GetStyle() & (WS_MAXIMIZE | WS_MINIMIZE)) return;
  const auto changing = ChangingNativeWindow();
  if (IsMDI()) {
    // Replaying a record made without the size of the main window leaves the size as the replay found it.
    const bool keepsSize = IsReplay() && RecordLevel("KYTDlgDocumentResizeCapture") == 0;
    const ScopedValue guard(resizing, keepsSize || resizing);
    frame.SetWindowPos(nullptr, GetRectX(), GetRectY(), GetRectWidth(), GetRectHeight(),
                       SWP_NOZORDER | SWP_NOACTIVATE | (keepsSize ? SWP_NOSIZE : 0));
    return;
  }
  frame.SetWindowPos(nullptr, GetRectX(), GetRectY(), GetRectWidth(), GetRectHeight(),
                     SWP_NOZORDER | SWP_NOACTIVATE | (_freeResize ? 0 : SWP_NOSIZE));
}

void l_KYTDlgDocument::BuildChildren() {
  bool builtAny = false;
  ForEachChild([this, &builtAny](l_KYTDialog& child) {
    if (child.IsBuilt()) return;
    if (IsMDI() && !child.IsAnyOf(Kind::Bar, Kind::Window, Kind::Menu)) return;
    child.Build();
    builtAny = true;
  });
  if (!IsMDI()) {
    const l_KYTDlgLayoutManager& layout = *GetLayoutManager();
    if (layout.getNbTabs(Horizontal) == 0 && layout.getNbTabs(Vertical) == 0) SetDefaultAttachments();
    // Children built since the last layout are laid out anew, and the frame grows to hold them; a frame whose
    // children are all in place keeps the size that the user gave it.
    if (builtAny) _layoutPending = true;
    SetUpdateStateFlag(Change::FrameLayout);
  }
  if (IsMDI() && !IsActiveChildMaximized()) ChildIsNotMaximized();
  registerDifferUpdate();
}

void l_KYTDlgDocument::ShowFrame() {
  CFrameWnd& frame = *GetFrameWnd();
  {
    const auto changing = ChangingNativeWindow();
    frame.ShowWindow(IsShown() ? SW_SHOW : SW_HIDE);
  }
  if (IsShown() && DestroySplashScreenWindow()) SetForegroundWindow(frame.GetSafeHwnd());
  // The floating tool bars come and go with their main window.
  ShowFloatingFrames(IsShown() && !_toolBarsHidden);
  if (IsShown() && (l_KYTInteractiveApplication::IsTabbedMDI() || IsDocumentMaximizedWithoutBorders()))
    RequestChange(Change::FrameLayout);
}

l_KYTDlgDocument::BarSizes l_KYTDlgDocument::MeasureBars() const {
  const auto across = [this](DockBarIndex index) { return _dockBars[index]->CalcFixedLayout(true, true); };
  const auto along = [this](DockBarIndex index) { return _dockBars[index]->CalcFixedLayout(true, false); };
  BarSizes bars;
  if (!_toolBarsHidden) {
    bars.top = across(TopBar).cy;
    bars.bottom = across(BottomBar).cy;
    bars.left = along(LeftBar).cx;
    bars.right = along(RightBar).cx;
  }
  bars.task = across(TaskBar);
  bars.vindrel = across(VindrelBar);
  bars.action = across(ActionBar);
  if (IsMDI() && IsReplay() && GetIADRecordLevel() < kBottomBarRecordLevel && bars.bottom == 0)
    bars.bottom = kOldBottomBarHeight;
  const bool immersiveMDI = IsMDI() && l_KYTInteractiveApplication::sImmersiveUI;
  const bool topHidden = !_dockBars[TopBar]->GetSafeHwnd() || !_dockBars[TopBar]->IsWindowVisible();
  if (immersiveMDI && topHidden) bars = BarSizes();
  // Immersive mode hides the status bar's window at times, which then leaves its room to the MDI client.
  bars.status = StatusBarHeight();
  if (immersiveMDI && bars.status > 0 && !GetStatusBar()->GetCWnd()->IsWindowVisible()) bars.status = 0;
  return bars;
}

/// How the frame's outer size divides: the client window gets `inner`.
struct l_KYTDlgDocument::FrameSizes {
  CSize inner;
  CSize outer;
  CSize nonClient;
};

void l_KYTDlgDocument::PositionFrame() {
  CFrameWnd* frame = GetFrameWnd();
  if (IsBuildingAnyDocument() || !frame || !frame->GetSafeHwnd() || IsMinimized()) return;
  CWnd* client = IsMDI() ? CWnd::FromHandle(_mdiFrame->GetMDIClient()) : _clientArea.get();
  if (!client || !client->GetSafeHwnd()) return;
  const Hold hold(this);
  const bool embedded = frame->GetSafeHwnd() == GetStaticHandleInCaseOfExternalWindowParenting();
  const BarSizes bars = MeasureBars();
  const FrameSizes sizes = IsMDI() ? SizeMDIFrame(*frame, bars) : SizeSingleDocumentFrame(*frame, bars, embedded);
  SetRectWidth(sizes.outer.cx);
  SetRectHeight(sizes.outer.cy);

  // In the signature look the task bar lies above the top bar, and everything below moves down by its height.
  const int taskTop = IsSignatureLook() ? bars.task.cy : 0;
  PlaceClientWindow(*client, CPoint(bars.left, bars.top + taskTop), sizes.inner);

  // The frame's own size message lays it out again and tells the host, unless a resize is under way already.
  if (frame->GetClientRect().Size() != sizes.outer - sizes.nonClient)
    frame->SetWindowPos(nullptr, 0, 0, sizes.outer.cx, sizes.outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!embedded && _layoutPending && HasStyle(kSavedGeometryStyle)) {
    const auto changing = ChangingNativeWindow();
    frame->SetWindowPos(nullptr, GetRectX(), GetRectY(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The rows were measured against the bars' former lengths; a bar whose length changed lays them out again.
  std::array<CSize, kDockBarCount> before;
  for (std::size_t index = 0; index < before.size(); ++index) {
    const CWnd& bar = *_dockBars[index];
    before[index] = bar.GetSafeHwnd() ? bar.GetClientRect().Size() : CSize();
  }
  PlaceBars(bars, sizes, taskTop);
  FitBars(before);

  if (AdvancedToolBarPositioning() && ToolBarViewEnhancement())
    DispatchCallbacks(KYTDlgDocumentProtected::ToolbarConfigurationChanged());
  _layoutPending = false;
}

void l_KYTDlgDocument::PlaceClientWindow(CWnd& client, CPoint origin, CSize size) {
  // The client of the tab groups lays them out again over its new size, and tells the host of it itself.
  if (IsMDI() && l_KYTInteractiveApplication::IsTabbedMDI()) {
    Place(client, CRect(CPoint(origin.x, std::max<int>(origin.y, 0)), size));
    client.Invalidate();
    return;
  }
  // The client goes where the bars leave room even when its size stays, as when a bar moves to the opposite side.
  const bool resized = client.GetClientRect().Size() != size;
  Place(client, CRect(origin, resized ? size : client.GetWindowRect().Size()));
  if (IsMDI() && resized) {
    _mdiFrame->MDIIconArrange();
    Advise<KYTDlgDocClientAreaSizeNotification>();
  }
}

l_KYTDlgDocument::FrameSizes l_KYTDlgDocument::SizeMDIFrame(const CFrameWnd& frame, const BarSizes& bars) const {
  const CSize nonClient = NonClientSize(frame);
  const CSize outer = frame.GetClientRect().Size() + nonClient;
  const CSize inner(outer.cx - bars.right - bars.left - nonClient.cx,
                    outer.cy - bars.action.cy - bars.task.cy - bars.top - bars.bottom - bars.status - nonClient.cy);
  SetWorkAreaDimensions(inner.cy, inner.cx);
  return {inner, outer, nonClient};
}

l_KYTDlgDocument::FrameSizes l_KYTDlgDocument::SizeSingleDocumentFrame(const CFrameWnd& frame, const BarSizes& bars,
                                                                       bool embedded) {
  const bool withMargin = !HasStyle(kNoMarginStyle);
  const int margin = withMargin ? kMargin : 0;
  l_KYTDlgLayoutManager& layout = *GetLayoutManager();
  if (_layoutPending) {
    layout.initX(withMargin ? 1 : 0);
    layout.initY(withMargin ? 1 : 0);
    layout.Layout();
  }
  const CSize nonClient = NonClientSize(frame);
  const CSize aroundClient(bars.right + bars.left + nonClient.cx, bars.top + bars.bottom + bars.status + nonClient.cy);

  // Once laid out, or inside a foreign window, the frame keeps its size and the content follows it.
  if (!_layoutPending || embedded) {
    const CSize outer = frame.GetClientRect().Size() + nonClient;
    const CSize inner = outer - aroundClient;
    // The content ends up over the whole client. The pass with the margin comes first all the same: a stretched
    // extent that it brings to nothing stays so, as the hosts' windows were drawn against.
    layout.updateSize(inner.cx - margin, inner.cy - margin, false);
    layout.updateSize(inner.cx, inner.cy, false);
    return {inner, outer, nonClient};
  }

  // The first time, the frame grows to fit its content, and onto the screen as far as that allows.
  CSize inner = SizeOf(layout);
  const CSize need(std::max<int>(aroundClient.cx + inner.cx, kLeastNeed),
                   std::max<int>(aroundClient.cy + inner.cy, kLeastNeed));
  CSize outer(GetRectWidth(), GetRectHeight());
  const auto raise = [&] { outer = CSize(std::max(outer.cx, need.cx), std::max(outer.cy, need.cy)); };
  if (!IsFrameProjectModeActive() || outer.cx <= 0 || outer.cy <= 0) raise();
  SetRectWidth(outer.cx);
  SetRectHeight(outer.cy);
  MakeRectVisible(true);
  outer = CSize(GetRectWidth(), GetRectHeight());
  raise();
  inner = inner + (outer - need);
  layout.updateSize(inner.cx - margin, inner.cy - margin, false);
  int leastWidth = 0;
  int leastHeight = 0;
  layout.getSize(leastWidth, leastHeight);
  layout.computeMinSize(leastWidth, leastHeight);
  _minClientSize = CSize(leastWidth, leastHeight);
  return {inner, outer, nonClient};
}

void l_KYTDlgDocument::PlaceBars(const BarSizes& bars, const FrameSizes& sizes, int taskTop) {
  const int barWidth = sizes.outer.cx - sizes.nonClient.cx;
  const int clientTop = bars.top + taskTop;
  const int actionTop = taskTop + bars.top + sizes.inner.cy;
  const int vindrelTop = IsSignatureLook() ? 0 : bars.top + bars.bottom + sizes.inner.cy;
  const auto place = [this](DockBarIndex index, int x, int y, int width, int height) {
    Place(*_dockBars[index], CRect(x, y, x + width, y + height));
  };
  place(TopBar, 0, taskTop, barWidth, bars.top);
  place(ActionBar, 0, actionTop, barWidth, bars.action.cy);
  place(BottomBar, 0, actionTop + bars.action.cy, barWidth, bars.bottom);
  // An empty bar stretches without end; the Vindrel bar takes no more than the frame's width.
  const int vindrelWidth = std::min<int>(bars.vindrel.cx, barWidth);
  place(VindrelBar, 0, vindrelTop, vindrelWidth, bars.vindrel.cy);
  place(TaskBar, vindrelWidth, vindrelTop, std::max(barWidth - vindrelWidth, 0), bars.task.cy);
  place(LeftBar, 0, clientTop, bars.left, sizes.inner.cy);
  place(RightBar, bars.left + sizes.inner.cx, clientTop, bars.right, sizes.inner.cy);
  if (CWnd* statusBar = GetStatusBar() ? GetStatusBar()->GetCWnd() : nullptr) {
    const int height = bars.status;
    const int top = sizes.outer.cy - sizes.nonClient.cy - height;
    if (height > 0) Place(*statusBar, CRect(0, top, barWidth, top + height));
  }
}

int l_KYTDlgDocument::StatusBarHeight() const {
  const l_KYTDlgStatusBar* statusBar = GetStatusBar();
  const CWnd* window = statusBar ? statusBar->GetCWnd() : nullptr;
  if (!window || !window->GetSafeHwnd() || !statusBar->IsShown()) return 0;
  return statusBar->GetBarHeight();
}

void l_KYTDlgDocument::Resize(int width, int height) {
  if (IsBuildingAnyDocument() || resizing || l_KYTDlgDialog::IsClosingMDIChild()) return;
  const Hold hold(this);
  {
    const ScopedValue guard(resizing, true);
    if (CFrameWnd* frame = GetFrameWnd();
        frame && frame->GetSafeHwnd() == GetStaticHandleInCaseOfExternalWindowParenting()) {
      frame->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | kQuietMove);
    }
    const ScopedCount depth(_resizeDepth);
    PositionFrame();
  }
  // The guard is down before the host hears of the size: a host that sizes the frame again at once has that size
  // laid out too, where its frame would otherwise keep a client of the size before.
  Advise<KYTDlgWindSizeNotification>();
}

void l_KYTDlgDocument::OnMove(int, int) {
  if (const CFrameWnd* frame = GetFrameWnd(); frame && frame->GetSafeHwnd()) {
    const CRect rect = frame->GetWindowRect();
    SetRectX(rect.left);
    SetRectY(rect.top);
  }
  Advise<KYTDlgWindMoveNotification>();
}

bool l_KYTDlgDocument::GetRealWorkArea(int& width, int& height) const {
  const HWND client = _mdiFrame ? _mdiFrame->GetMDIClient() : CWnd::HandleOf(_clientArea.get());
  CRect rect;
  const bool known = client && GetClientRect(client, &rect);
  width = known ? rect.Width() : 0;
  height = known ? rect.Height() : 0;
  return known;
}

void l_KYTDlgDocument::RestoreRealWorkArea(int width, int height) {
  CFrameWnd* frame = GetFrameWnd();
  if (!frame || !frame->GetSafeHwnd()) return;
  const auto windowSize = [](const CWnd& window) {
    return window.GetSafeHwnd() ? window.GetWindowRect().Size() : CSize();
  };
  CRect wanted(0, 0, width, height + StatusBarHeight());
  for (const DockBarIndex index : {TopBar, BottomBar, TaskBar, ActionBar})
    wanted.bottom += windowSize(*_dockBars[index]).cy;
  for (const DockBarIndex index : {LeftBar, RightBar}) wanted.right += windowSize(*_dockBars[index]).cx;
  AdjustWindowRectEx(&wanted, frame->GetStyle(), GetMenu(frame->GetSafeHwnd()) != nullptr, frame->GetExStyle());
  if (frame->GetWindowRect().Size() == wanted.Size()) return;
  const auto changing = ChangingNativeWindow();
  frame->SetWindowPos(nullptr, 0, 0, wanted.Width(), wanted.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
