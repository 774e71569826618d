// Tabbed MDI in the MDI frame: the hook on the MDI client, the frame's tab messages, and the sharing of the client
// between the groups.
#include <imm.h>

#include <algorithm>
#include <vector>

#include "core/Switches.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcClientMDI.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"
#include "wexlorn/windows/l_KYTDlgMfcDialogMDI.h"
#include "windows/l_KYTDlgMfcDocument.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

using namespace wexlorn;

namespace {

/// The gap between two groups, which belongs to the group before it: its resize bar.
constexpr int kGroupGap = CMFCTabCtrl::kResizeBarExtent;

WNDPROC& PreviousClientProcedure() {
  static WNDPROC procedure = nullptr;
  return procedure;
}

bool RestoresLastActivatedTab() {
  static const bool restores = IsSwitchSet<"KYTDlgRestoreLastActivatedTab">();
  return restores;
}

/// A group's place along the groups' direction, and across it.
struct Span {
  LONG& nearEdge;
  LONG& farEdge;
};
Span Along(CRect& rect, bool horizontal) {
  return horizontal ? Span{rect.top, rect.bottom} : Span{rect.left, rect.right};
}

CRect PlaceInClient(const CWnd& window, const CWnd& client) {
  return client.ScreenToClient(window.GetWindowRect());
}

void Place(CMDIClientAreaWnd& client, CMFCTabCtrl& group, const CRect& rect) {
  group.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  client.AdjustMDIChildren(&group);
  ::RedrawWindow(group.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT DragBounds(CMDIClientAreaWnd& client, CMFCTabCtrl* tabs, CRect* bounds, const l_KYTDlgDocument* document) {
  const auto& groups = client.GetMDITabGroups();
  const auto found = std::ranges::find(groups, tabs);
  if (!client.IsMDITabbedGroup() || groups.empty() || !tabs || !bounds || found == groups.end()) return 0;
  CRect united = tabs->GetWindowRect();
  for (const CMFCTabCtrl* group : groups) united = united | group->GetWindowRect();
  const auto preceding = static_cast<int>(found - groups.begin());
  const auto following = static_cast<int>(groups.end() - found) - 1;
  const int m = client.GetGroupMinExtent();
  if (client.IsHorizontalAlignment()) {
    united.top += (preceding + 1) * m;
    united.bottom -= following * m;
  } else {
    // The room of the Vindrel bar, which lies over the front of the first strip when there is one, always stays.
    united.left += (preceding + 1) * m + (document ? document->GetVindrelBarWidth() : 0);
    united.right -= following * m;
  }
  *bounds = united;
  l_KYTDlgMfcMDITabCtrl::ResizeDrag().bounds = united;
  return 1;
}

LRESULT DragComplete(CMDIClientAreaWnd& client, CMFCTabCtrl* tabs, const CRect& tracked) {
  const auto& groups = client.GetMDITabGroups();
  const auto found = std::ranges::find(groups, tabs);
  if (!client.IsMDITabbedGroup() || groups.empty() || found == groups.end()) return 0;
  const bool horizontal = client.IsHorizontalAlignment();
  const int m = client.GetGroupMinExtent();
  CRect final = client.ScreenToClient(tracked);
  const int splitter = Along(final, horizontal).farEdge;
  auto& drag = l_KYTDlgMfcMDITabCtrl::ResizeDrag();
  const bool mirrored = drag.ctrlMode && !drag.previousSecond.IsRectEmpty();
  CRect second = client.ScreenToClient(drag.previousSecond);
  const int mirror = mirrored ? Along(second, horizontal).farEdge : 0;
  const auto index = static_cast<std::size_t>(found - groups.begin());
  const std::vector<CMFCTabCtrl*> order(groups.begin(), groups.end());

  // Backwards: the control and the groups before it give way to the splitter, each keeping its smallest extent.
  int limit = splitter;
  for (std::size_t position = index + 1; position-- > 0;) {
    CRect place = PlaceInClient(*order[position], client);
    const CRect before = place;
    Span span = Along(place, horizontal);
    const bool isControl = position == index;
    if (isControl || limit < span.farEdge) span.farEdge = limit;
    if (mirrored && isControl && mirror < span.nearEdge) span.nearEdge = mirror;
    if (span.farEdge - span.nearEdge < m) span.nearEdge = span.farEdge - m;
    if (!isControl && place == before) break;
    Place(client, *order[position], place);
    limit = span.nearEdge;
  }
  // Forwards: the groups after it, the same way.
  limit = splitter;
  for (std::size_t position = index + 1; position < order.size(); ++position) {
    CRect place = PlaceInClient(*order[position], client);
    const CRect before = place;
    Span span = Along(place, horizontal);
    const bool first = position == index + 1;
    if (first || limit > span.nearEdge) span.nearEdge = limit;
    if (mirrored && first && mirror > span.farEdge) span.farEdge = mirror;
    if (span.farEdge - span.nearEdge < m) span.farEdge = span.nearEdge + m;
    if (!first && place == before) break;
    Place(client, *order[position], place);
    limit = span.farEdge;
  }
  return 1;
}

/// The next or previous tab of all groups, passing over the filler once.
LRESULT NextTab(CMDIClientAreaWnd& client, HWND given, bool previous, HWND filler) {
  const auto& groups = client.GetMDITabGroups();
  CMFCTabCtrl* current = client.FindActiveTabWnd();
  const auto found = std::ranges::find(groups, current);
  if (found == groups.end()) return 0;
  auto position = static_cast<std::size_t>(found - groups.begin());
  int tab = current->GetActiveTab();
  bool fillerSkipped = false;
  for (;;) {
    tab += previous ? -1 : 1;
    if (tab < 0) {
      position = (position + groups.size() - 1) % groups.size();
      tab = groups[position]->GetTabsNum() - 1;
    } else if (tab >= groups[position]->GetTabsNum()) {
      position = (position + 1) % groups.size();
      tab = 0;
    }
    const HWND window = groups[position]->GetTabWnd(tab);
    if (window && window == filler && !std::exchange(fillerSkipped, true)) continue;
    if (window && window != given) client.SetActiveTab(window);
    return 0;
  }
}

bool HasVisibleMDIChild(HWND client) {
  for (HWND child = ::GetWindow(client, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if ((::GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_MDICHILD) && ::IsWindowVisible(child)) return true;
  }
  return false;
}

LRESULT CALLBACK TabbedMDIClientProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto previous = [&] {
    const WNDPROC procedure = PreviousClientProcedure();
    return procedure ? ::CallWindowProcW(procedure, window, message, wParam, lParam) : 0;
  };
  auto* client = CWnd::FromHandleAs<CMDIClientAreaWnd>(window);
  auto* frame = CWnd::FromHandleAs<l_KYTDlgMfcDocumentMDI>(::GetParent(window));
  if (!client || !frame) return previous();
  l_KYTDlgDocument* document = frame->GetDocument();
  // The client's size reaches the host, which may end the main window meanwhile.
  const l_KYTDialog::Hold hold(document);

  switch (message) {
    case WM_ERASEBKGND: {
      if (HasVisibleMDIChild(window)) return TRUE;
      CDC dc(reinterpret_cast<HDC>(wParam));
      if (l_KYTDlgMfcClientMDI::DrawBackground(client, &dc, document && document->IsOneEyedMDI())) return TRUE;
      return previous();
    }
    case WM_SIZE:
      if (document) document->Advise(l_KYTDlgDocument::GetDocClientAreaSizeNotification());
      return previous();
    case WM_MDINEXT:
      if (!client->IsMDITabbedGroup()) return previous();
      return NextTab(*client, reinterpret_cast<HWND>(wParam), lParam != 0, frame->GetFillerWindow());
    case WM_MDIACTIVATE:
      if (frame->IsTabReleaseInProgress()) return TRUE;
      return previous();
    default: break;
  }
  if (message == AFX_WM_ON_TABGROUPMOUSEMOVE) {
    if (document && document->IsOneEyedMDI() && !document->IsTabMoveAuthorized(LOWORD(lParam), HIWORD(lParam))) {
      return TRUE;
    }
    return previous();
  }
  if (message == AFX_WM_GETDRAGBOUNDS) {
    return DragBounds(*client, reinterpret_cast<CMFCTabCtrl*>(wParam), reinterpret_cast<CRect*>(lParam), document);
  }
  if (message == AFX_WM_ON_DRAGCOMPLETE) {
    return lParam ? DragComplete(*client, reinterpret_cast<CMFCTabCtrl*>(wParam), *reinterpret_cast<CRect*>(lParam))
                  : 0;
  }
  return previous();
}

}  // namespace

namespace wexlorn {

void InstallTabbedMDIHook(HWND client) {
  const auto replaced = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TabbedMDIClientProcedure)));
  if (replaced != &TabbedMDIClientProcedure) PreviousClientProcedure() = replaced;
}

std::vector<std::pair<int, int>> EqualShares(int extent, int groups) {
  std::vector<std::pair<int, int>> shares;
  if (groups < 1) return shares;
  const int available = extent - kGroupGap * (groups - 1);
  int start = 0;
  for (int group = 0; group < groups; ++group) {
    int size = available / groups + (group < available % groups ? 1 : 0);
    if (group + 1 < groups) size += kGroupGap;
    shares.emplace_back(start, size);
    start += size;
  }
  return shares;
}

l_KYTDlgMfcDocumentMDI* MDIFrameAround(HWND window) {
  for (HWND ancestor = window; ancestor; ancestor = ::GetParent(ancestor)) {
    if (auto* frame = CWnd::FromHandleAs<l_KYTDlgMfcDocumentMDI>(ancestor)) return frame;
  }
  return nullptr;
}

}  // namespace wexlorn

// The frame

BOOL l_KYTDlgMfcDocumentMDI::OnCreateClient(CREATESTRUCTW* creation) {
  if (!l_KYTInteractiveApplication::IsTabbedMDI()) {
    if (!CreateClient(creation, nullptr)) return FALSE;
    // The client draws the library's background and border.
    auto* client = new l_KYTDlgMfcClientMDI(GetDocument());
    if (!client->SubclassWindow(GetMDIClient())) delete client;
    return TRUE;
  }
  if (!CMDIFrameWndEx::OnCreateClient(creation)) return FALSE;
  EnableMDITabbedGroups(true);
  InstallTabbedMDIHook(GetMDIClient());
  return TRUE;
}

CMFCTabCtrl* l_KYTDlgMfcDocumentMDI::NewTabGroupControl() {
  return new l_KYTDlgMfcMDITabCtrl;
}

HWND l_KYTDlgMfcDocumentMDI::GetFillerWindow() const {
  const l_KYTDlgDocument* document = GetDocument();
  const KYTDlgDialog* filler = document ? document->GetFillerTab() : nullptr;
  const l_KYTDialog* letter = filler ? wexlorn::LetterOf(filler) : nullptr;
  return letter ? CWnd::HandleOf(letter->GetCWnd()) : nullptr;
}

bool l_KYTDlgMfcDocumentMDI::IsNewTabGroupAllowedWithFiller(const CMDIClientAreaWnd& client, HWND child) const {
  const HWND active = MDIGetActive();
  const CMFCTabCtrl* group = client.FindTabGroup(child);
  if (!group || group != client.FindTabGroup(active)) return false;
  return (child == active && group->GetTabsNum() == 1) || group->GetTabsNum() == 2;
}

void l_KYTDlgMfcDocumentMDI::ShareExtentEqually(CMDIClientAreaWnd& client) {
  const auto& groups = client.GetMDITabGroups();
  if (groups.size() < 2) return;
  const bool horizontal = client.IsHorizontalAlignment();
  const CRect area = client.GetClientRect();
  const std::vector<CMFCTabCtrl*> order(groups.begin(), groups.end());
  const auto shares = EqualShares(horizontal ? area.Height() : area.Width(), static_cast<int>(order.size()));
  for (std::size_t index = 0; index < order.size(); ++index) {
    CRect place = PlaceInClient(*order[index], client);
    Span span = Along(place, horizontal);
    span.nearEdge = shares[index].first;
    span.farEdge = shares[index].first + shares[index].second;
    Place(client, *order[index], place);
  }
}

BOOL l_KYTDlgMfcDocumentMDI::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == AFX_WM_ON_GET_TAB_TOOLTIP) {
    if (lParam) OnGetTabToolTip(*reinterpret_cast<CMFCTabToolTipInfo*>(lParam));
    *result = 0;
    return TRUE;
  }
  if (message == AFX_WM_CHANGING_ACTIVE_TAB) {
    *result = OnChangingActiveTab(static_cast<int>(wParam), reinterpret_cast<CMFCTabCtrl*>(lParam));
    return TRUE;
  }
  if (message == AFX_WM_ON_MOVETOTABGROUP) {
    OnMoveToTabGroup();
    *result = 0;
    return TRUE;
  }
  if (message == AFX_WM_AFTER_TASKBAR_ACTIVATE) {
    OnAfterTaskbarActivate(reinterpret_cast<HWND>(lParam));
    *result = 0;
    return TRUE;
  }
  return DocumentFrame::OnWndMsg(message, wParam, lParam, result);
}

void l_KYTDlgMfcDocumentMDI::OnGetTabToolTip(CMFCTabToolTipInfo& info) const {
  if (!info.m_pTabWnd || !info.m_pTabWnd->IsMDITabGroup()) return;
  l_KYTDlgDialog* dialog = MDIChildDialog(info.m_pTabWnd->GetTabWnd(info.m_nTabIndex));
  if (!dialog || dialog->IsMDIFake()) return;
  const KYTUnicodeString& help = dialog->GetShortHelp();
  info.m_strText = (help.IsEmpty() ? dialog->GetTitle() : help).c_str();
}

LRESULT l_KYTDlgMfcDocumentMDI::OnChangingActiveTab(int index, CMFCTabCtrl* tabs) {
  if (!tabs) return 0;
  CMDIClientAreaWnd& client = GetClientArea();
  const l_KYTDlgDocument* document = GetDocument();
  // The children's own list: a click inside a child activates it without a word to the client.
  const l_KYTDlgMfcDialogMDI* lastActivated = l_KYTDlgMfcDialogMDI::GetLastActivatedMDIChild();
  if (RestoresLastActivatedTab() && !_activatingTab && document && !document->IsMDIActivatePending() && lastActivated) {
    const HWND last = lastActivated->GetSafeHwnd();
    if (client.FindTabGroup(last)) {
      // The child may be the active tab of another group already, and is then made the active child all the same.
      _activatingTab = true;
      client.SetActiveTab(last);
      _activatingTab = false;
      return 1;
    }
  }
  const HWND filler = GetFillerWindow();
  if (filler && tabs->GetTabWnd(index) == filler && tabs->GetTabsNum() >= 2) {
    const int next = index + 1 < tabs->GetTabsNum() ? index + 1 : 0;
    if (next != index) {
      ::PostMessageW(GetMDIClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(tabs->GetTabWnd(next)), 0);
    }
  }
  return 0;
}

void l_KYTDlgMfcDocumentMDI::OnMoveToTabGroup() {
  RegroupFiller();
  l_KYTDlgDocument* document = GetDocument();
  if (!document) return;
  if (const l_KYTDlgDockBar* vindrel = document->GetDockBar(l_KYTDlgDocument::VindrelBar);
      vindrel && vindrel->GetSafeHwnd()) {
    ::InvalidateRect(vindrel->GetSafeHwnd(), nullptr, TRUE);
  }
  document->Advise(l_KYTDlgDocument::GetCreateNewTabGroupCapabilityChangedNotification());
}

void l_KYTDlgMfcDocumentMDI::RegroupFiller() {
  const HWND filler = GetFillerWindow();
  CMDIClientAreaWnd& client = GetClientArea();
  CMFCTabCtrl* group = filler ? client.FindTabGroup(filler) : nullptr;
  if (!group || group->GetTabsNum() != 1) return;
  const HWND active = MDIGetActive();
  CMFCTabCtrl* following = client.GetNextTabWnd(group);
  if (!following) return;
  // The filler keeps the front of the group that follows, and its own group goes.
  const std::wstring label = CWnd::FromHandle(filler)->GetWindowText();
  group->RemoveAllTabs();
  following->InsertTab(filler, label, 0, -1, true);
  client.RemoveTabGroup(group);
  client.UpdateMDITabbedGroups(false);
  following->RecalcLayout();
  client.AdjustMDIChildren(following);
  SendMessage(AFX_WM_ON_MOVETOTABGROUP, 0, reinterpret_cast<LPARAM>(following));
  if (active && active != filler) client.SetActiveTab(active);
}

void l_KYTDlgMfcDocumentMDI::OnAfterTaskbarActivate(HWND child) {
  if (!::IsWindow(child)) return;
  ::SetFocus(child);
  // A child whose dialog box is gone is not counted: it would keep the next child chosen on the taskbar from showing
  // the dialog boxes again.
  l_KYTDlgDialog* dialog = MDIChildDialog(child);
  if (!dialog) return;
  if (dialog->GetAPIObject() && _taskbarActivations == 0) {
    // The dialog boxes that the application hid when it was left show again with the child.
    std::vector<HWND> windows;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM list) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::erase(windows, ::ImmGetDefaultIMEWnd(GetSafeHwnd()));
    if (GetStyle() & WS_CHILD) windows.push_back(::GetAncestor(GetSafeHwnd(), GA_ROOT));
    for (HWND window : windows) {
      l_KYTDialog* letter = LetterOf(window);
      if (CWnd::FromHandleAs<l_KYTDlgMfcDialog>(window) && letter && letter->HasStyle(KYTDlgShow) &&
          letter->GetAPIObject()) {
        letter->GetAPIObject()->SetVisibility(KYTDlgShow);
      }
    }
  }
  if (!_taskbarChild) {
    _taskbarChild = dialog;
  } else if (_taskbarChild.Get() != dialog) {
    _taskbarActivations = 0;
    _taskbarChild = dialog;
  }
  ++_taskbarActivations;
}
