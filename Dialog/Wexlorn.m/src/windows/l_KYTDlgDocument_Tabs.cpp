// The tab groups of the main window in tabbed MDI, its tab menu and the filler tab of one-eyed MDI.
#include <algorithm>
#include <span>
#include <vector>

#include "core/RecordLevels.h"
#include "core/Switches.h"
#include "platform/system/KYTMsgCatalog.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/bars/KYTDlgMenuItem.h"
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/core/Scoped.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/KYTDlgNotify.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/l_KYTDlgMfcDocument.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

using namespace wexlorn;

namespace {

/// The error icon and the OK button of a message box.
constexpr KYTULONG64 kErrorBoxStyle = 0x10100000;
constexpr const char* kTabMenuName = "KYTDlgContextualMenuForMDITabs";
constexpr const char* kFillerName = "FillerMDITab";

KYTUnicodeString Text(const char* key, const char* english) {
  return KYTMsgCatalog::BuildMessage("Dialog", key, nullptr, 0, english);
}

/// The items of the tab menu in their order; the last two only with KYTDlgCloseAllTabs.
struct TabMenuItem {
  const char* name;
  const char* key;
  const char* english;
};
// The names tie the menu together: GetContextualMenuByPosition shows and hides items by them and
// PushCB picks the action by them, so a name changed only here gives an item that does nothing
// when pushed. The closing items must stay last, because CreateTabMenu cuts the list from its end.
constexpr TabMenuItem kTabMenuItems[] = {
    {"Rename", "KYTDlgDocument.ContextualMenu.Rename.Title", "Rename"},
    {"New_Horizontal_Tab_Group", "KYTDlgDocument.ContextualMenu.New_Horizontal_Tab_Group.Title",
     "New Horizontal Tab Group"},
    {"New_Vertical_Tab_Group", "KYTDlgDocument.ContextualMenu.New_Vertical_Tab_Group.Title", "New Vertical Tab Group"},
    {"Gather_All_Tabs", "KYTDlgDocument.ContextualMenu.Gather_All_Tabs.Title", "Gather All Tabs"},
    {"Global_Split", "KYTDlgDocument.ContextualMenu.Global_Split.Title", "Global Split"},
    {"Close_All_Tabs", "KYTDlgDocument.ContextualMenu.Close_All_Tabs.Title", "Close All Tabs"},
    {"Close_Other_Tabs", "KYTDlgDocument.ContextualMenu.Close_Other_Tabs.Title", "Close Other Tabs"},
};
// Counts Rename to Global_Split, so it must grow with an item put in front of Close_All_Tabs.
constexpr std::size_t kItemsWithoutClosing = 5;

/// Activates tabs one after the other without each child telling of it; the remembered child is active again at the
/// end, and tells of it only when `Return::Told`.
class QuietActivation {
 public:
  enum class Return { Told, Quiet };
  // Remembers the active child on entry, so an instance has to exist before the first tab is
  // activated.
  QuietActivation(l_KYTDlgDocument& document, CMDIFrameWnd& frame, Return back = Return::Told)
      : _document(document), _frame(frame), _active(frame.MDIGetActive()), _back(back) {
    _document.InhibateMDIActivateNotifications(true);
  }
  QuietActivation(const QuietActivation&) = delete;
  QuietActivation& operator=(const QuietActivation&) = delete;
  // With `Told` the inhibition is lifted before the remembered child is activated, with `Quiet`
  // only after it. The window is tested first because the child may be gone by then.
  ~QuietActivation() {
    if (_back == Return::Told) _document.InhibateMDIActivateNotifications(false);
    if (_active && IsWindow(_active)) _frame.MDIActivate(_active);
    _document.InhibateMDIActivateNotifications(false);
  }

 private:
  l_KYTDlgDocument& _document;
  CMDIFrameWnd& _frame;
  HWND _active;
  Return _back;
};

}  // namespace

// Null means that there are no tab groups to work on, and the callers then do nothing or take the
// answer as a refusal.
CMDIClientAreaWnd* l_KYTDlgDocument::GetMDIClientArea() const {
  if (!l_KYTInteractiveApplication::IsTabbedMDI() || !_mdiFrame || !_mdiFrame->GetSafeHwnd()) return nullptr;
  CMDIClientAreaWnd& client = _mdiFrame->GetClientArea();
  return client.IsMDITabbedGroup() ? &client : nullptr;
}

void l_KYTDlgDocument::TabGroupsChanged() {
  Advise(GetCreateNewTabGroupCapabilityChangedNotification());
}

bool l_KYTDlgDocument::IsNewTabGroupAuthorized(bool vertical) const {
  const CMDIClientAreaWnd* client = GetMDIClientArea();
  if (!client) return false;
  const DWORD wanted = vertical ? CMDIClientAreaWnd::kNewVerticalGroup : CMDIClientAreaWnd::kNewHorizontalGroup;
  if (!(client->GetMDITabsContextMenuAllowedItems() & wanted)) return false;
  const HWND filler = _mdiFrame->GetFillerWindow();
  if (!filler) return true;
  // The filler may not be left alone in its group, nor go alone into a new one.
  return !_mdiFrame->IsNewTabGroupAllowedWithFiller(*client, filler);
}

// Asks again whether the group is allowed, so a caller needs no test of its own, and tells of the
// change only once the group is made.
void l_KYTDlgDocument::MDITabNewGroup(bool vertical) {
  if (!IsNewTabGroupAuthorized(vertical)) return;
  _mdiFrame->MDITabNewGroup(vertical);
  TabGroupsChanged();
}

// Gathers the tabs of all groups in the first one. With `onlyWhenHorizontal`, groups in the other
// alignment stay as they are.
void l_KYTDlgDocument::MoveChildrenInOneGroup(bool onlyWhenHorizontal) {
  CMDIClientAreaWnd* client = GetMDIClientArea();
  if (!client || (onlyWhenHorizontal && !client->IsHorizontalAlignment())) return;
  const QuietActivation quiet(*this, *_mdiFrame);
  // The windows are listed before the first move, since each move changes the groups and tab
  // indexes being walked here.
  std::vector<HWND> moved;
  for (const CMFCTabCtrl* group : client->GetMDITabGroups() | std::views::drop(1)) {
    for (int tab = 0; tab < group->GetTabsNum(); ++tab) moved.push_back(group->GetTabWnd(tab));
  }
  // Each tab steps back one group at a time, so the groups empty from the second on and go.
  for (HWND window : moved) {
    // The groups are read anew at each step because emptied ones go. With groups A, B and C, the
    // tabs of B move first; B then goes, and a tab of C needs only one step to reach A.
    while (client->GetMDITabGroupCount() > 1 && client->FindTabGroup(window) != client->GetMDITabGroups().front()) {
      client->SetActiveTab(window);
      // A refused move would leave the tab where it is and the loop without an end.
      if (!client->MoveActiveTabToGroup(false)) break;
    }
  }
}

void l_KYTDlgDocument::GlobalTile() {
  CMDIClientAreaWnd* client = GetMDIClientArea();
  if (!client) return;
  const bool horizontal = client->IsHorizontalAlignment();
  const CRect area = client->GetClientRect();
  // Horizontal groups share the height of the client area, the others its width.
  const int extent = horizontal ? area.Height() : area.Width();
  // Each child needs the minimum extent of a group: 5 children at a minimum of 100 need 500, so
  // 499 is refused and 500 is enough. A replay makes this test only if its record level for it is
  // not 0.
  if (extent < GetMDIClientWindowCount() * client->GetGroupMinExtent() &&
      (!IsReplay() || RecordLevel("KYTDLGMDITABTILINGLIMITS") != 0)) {
    auto* box = new KYTDlgNotify(GetAPIObject(), "KYTDlgNotifyGlobalTile", kErrorBoxStyle);
    box->DisplayBlocked(Text("KYTDlgDocument.Global_Split.Error1.Text",
                             "Not enough room for all the tabs. Global Tile cannot be performed"),
                        Text("KYTDlgDocument.ContextualMenu.Global_Split.Title", "Global Tile"));
    box->RequestDelayedDestruction();
    return;
  }
  {
    const QuietActivation quiet(*this, *_mdiFrame);
    std::vector<HWND> alone;
    // The first tab of each group stays and keeps that group; the tabs from index 1 on each get
    // one of their own.
    for (const CMFCTabCtrl* group : client->GetMDITabGroups()) {
      for (int tab = 1; tab < group->GetTabsNum(); ++tab) alone.push_back(group->GetTabWnd(tab));
    }
    // From the last to the first: of the tabs A, B and C in one group, C leaves first, then B, and
    // A keeps the group.
    for (HWND window : alone | std::views::reverse) {
      client->SetActiveTab(window);
      // The new groups follow the alignment the client area already has.
      client->CreateNewTabGroup(!horizontal);
    }
    // The groups are placed once, when all of them exist.
    l_KYTDlgMfcDocumentMDI::ShareExtentEqually(*client);
  }
}

void l_KYTDlgDocument::ExtendedTileInGroups(std::span<KYTDlgDialog* const> dialogs, int mode) {
  CMDIClientAreaWnd* client = GetMDIClientArea();
  if (!client) return;
  // Comes before `quiet` is made, because it uses a QuietActivation of its own, whose end would
  // lift the inhibition needed below.
  MoveChildrenInOneGroup(false);
  // The child that the host had active is back as if it had never left.
  const QuietActivation quiet(*this, *_mdiFrame, QuietActivation::Return::Quiet);
  // Either of the two low bits asks for vertical groups: modes 1, 2 and 3 do, modes 0 and 4 do
  // not.
  const bool vertical = (mode & 3) != 0;
  // The index is tested before it is decremented, so the unsigned value runs from size - 1 down to
  // 0 and an empty span is skipped.
  for (std::size_t index = dialogs.size(); index-- > 0;) {
    const l_KYTDialog* letter = LetterOf(dialogs[index]);
    CWnd* window = letter ? letter->GetCWnd() : nullptr;
    if (!window || !window->GetSafeHwnd()) continue;
    client->SetActiveTab(window->GetSafeHwnd());
    // The dialog at index 0 is activated but never split off: of three dialogs, the third and then
    // the second get new groups. The permission is asked each time, since every new group can
    // change it.
    if (index > 0 && IsNewTabGroupAuthorized(vertical)) {
      client->CreateNewTabGroup(vertical);
      TabGroupsChanged();
    }
  }
}

// Closes nothing itself: it sends each child a close notification and leaves the rest to whoever
// listens.
void l_KYTDlgDocument::CloseTabs(bool all) {
  if (!IsMDI()) return;
  const Hold hold(this);
  // Read before the first notification, as a callback may activate another child and so change
  // which tab is spared.
  const KYTDlgDialog* active = MDIGetActive();
  std::vector<WeakLetter<l_KYTDlgDialog>> children;
  for (l_KYTDlgDialog* child : MDIChildren()) children.emplace_back(child);
  // A callback may delete any child, the next ones included.
  for (const WeakLetter<l_KYTDlgDialog>& each : children) {
    l_KYTDlgDialog* child = each.Get();
    // The filler tab is marked as fake in CreateFillerTab and is therefore never asked to close.
    if (!child || child->IsMDIFake() || child->GetKeepQuiet()) continue;
    if (all || PublicDialogOf(child) != active) child->Advise<KYTDlgMDICloseNotification>();
  }
}

// Takes a point in the client coordinates of the window that has the mouse capture. A tab move is
// refused only when the point lies on the Vindrel bar; without a captured tab strip or without
// that bar it is allowed.
bool l_KYTDlgDocument::IsTabMoveAuthorized(int x, int y) const {
  const HWND capture = GetCapture();
  if (!CWnd::FromHandleAs<CMFCTabCtrl>(capture)) return true;
  POINT point{x, y};
  ClientToScreen(capture, &point);
  const l_KYTDlgDockBar* vindrel = GetDockBar(VindrelBar);
  if (!vindrel || !vindrel->GetSafeHwnd()) return true;
  return !vindrel->GetWindowRect().PtInRect(point);
}

// The tab menu

void l_KYTDlgDocument::CreateTabMenu() {
  if (_tabMenu || !GetAPIObject() || !l_KYTInteractiveApplication::IsTabbedMDI()) return;
  // The tab menu opens only over a tab: the document keeps the contextual menu it has for everywhere else.
  l_KYTDlgContextualMenu* own = GetContextualMenu();
  _tabMenu = new KYTDlgContextualMenu(GetAPIObject(), kTabMenuName, 0);
  SetContextualMenu(own);
  // Takes all seven items with the switch, the first five without it.
  const std::size_t count = IsSwitchSet<"KYTDlgCloseAllTabs">() ? std::size(kTabMenuItems) : kItemsWithoutClosing;
  for (const TabMenuItem& entry : std::span(kTabMenuItems).first(count)) {
    auto* item = new KYTDlgPushItem(_tabMenu, entry.name);
    item->SetTitle(Text(entry.key, entry.english));
    // All items share PushCB, which tells them apart by name.
    GetAPIObject()->AddCallback(item, item->GetMenuIActivateNotification(),
                                [this, item](KYTNotification* notification) { PushCB(item, notification, nullptr); });
  }
}

// Prepares the one tab menu for the tab under the point and remembers strip and index for PushCB.
// Null means no menu: beside the tabs, on the filler tab, or when the menu was never made.
l_KYTDlgContextualMenu* l_KYTDlgDocument::GetContextualMenuByPosition(CPoint point) {
  auto* strip = CWnd::FromHandleAs<CMFCTabCtrl>(CWnd::HandleOf(GetCtxWindow()));
  if (!strip) return l_KYTDlgWindow::GetContextualMenuByPosition(point);
  // Cleared first, so that a request that ends without a menu leaves no earlier strip for Rename.
  _tabMenuStrip = nullptr;
  _tabMenuIndex = strip->GetTabFromPoint(strip->ScreenToClient(point));
  auto* menu = static_cast<l_KYTDlgContextualMenu*>(LetterOf(_tabMenu));
  if (!menu || _tabMenuIndex < 0) return nullptr;
  const HWND window = strip->GetTabWnd(_tabMenuIndex);
  if (window && window == (_mdiFrame ? _mdiFrame->GetFillerWindow() : nullptr)) return nullptr;
  _tabMenuStrip = strip->GetSafeHwnd();

  const CMDIClientAreaWnd* client = GetMDIClientArea();
  // The filler counts as a child window but can't be tiled or closed: with a count of 2 in
  // one-eyed MDI there is one real child, and the last three items are hidden.
  const int children = GetMDIClientWindowCount() - (IsOneEyedMDI() ? 1 : 0);
  // A name without an item has no effect, so the closing items can be named below even when the
  // switch left them out.
  const auto show = [this](const char* name, bool shown) {
    for (l_KYTDialog* item : LetterOf(_tabMenu)->GetChildren()) {
      if (item->GetName() == name) item->GetAPIObject()->SetVisibility(shown ? KYTDlgShow : KYTDlgHide);
    }
  };
  show("Rename", true);
  show("New_Horizontal_Tab_Group", IsNewTabGroupAuthorized(false));
  show("New_Vertical_Tab_Group", IsNewTabGroupAuthorized(true));
  show("Gather_All_Tabs", client && client->GetMDITabGroupCount() > 1);
  for (const char* name : {"Global_Split", "Close_All_Tabs", "Close_Other_Tabs"}) show(name, children > 1);
  return menu;
}

void l_KYTDlgDocument::PushCB(KYTCommand* item, KYTNotification* /*notification*/, void* /*data*/) {
  // Closing tabs runs callbacks of the host, so the document is held until the action is over.
  const Hold hold(this);
  const KYTString& name = item->GetName();
  if (name == "Rename") {
    // The strip is looked up again from its handle, because it may have gone since the menu was
    // opened.
    if (auto* strip = CWnd::FromHandleAs<CMFCTabCtrl>(_tabMenuStrip); strip && _tabMenuIndex >= 0) {
      StartTabRename(strip, _tabMenuIndex);
    }
  } else if (name == "New_Horizontal_Tab_Group") {
    MDITabNewGroup(false);
  } else if (name == "New_Vertical_Tab_Group") {
    MDITabNewGroup(true);
  } else if (name == "Gather_All_Tabs") {
    MoveChildrenInOneGroup(false);
  } else if (name == "Global_Split") {
    GlobalTile();
  } else if (name == "Close_All_Tabs") {
    CloseTabs(true);
  } else if (name == "Close_Other_Tabs") {
    CloseTabs(false);
  }
}

// One-eyed MDI

KYTDlgDialog* l_KYTDlgDocument::GetFillerTab() const {
  return _fillerTab;
}

// `count` includes the filler. It is stored even while the filler is being made, so the total
// stays right when the rest is skipped.
void l_KYTDlgDocument::SetMDIClientWindowCount(int count) {
  _mdiClientWindowCount = count;
  // The filler counts itself while it is being made, and comes with the first other child and goes with the last.
  if (!IsOneEyedMDI() || _makingFiller) return;
  // Counts the children other than the filler: a count of 1 with a filler leaves 0 and lets it go,
  // a count of 1 without one leaves 1 and makes it.
  if (count - (_fillerTab ? 1 : 0) < 1) {
    if (!_useHiddenMDITab) DestroyFillerTab();
    return;
  }
  if (_fillerTab) return;
  CreateFillerTab();
  // The filler, made last, comes before the child that brought it, and so stays the first tab.
  std::vector<l_KYTDialog*> children(GetChildren().begin(), GetChildren().end());
  if (children.size() < 2) return;
  // The last two are the new child and the filler, in that order; swapping them puts the filler in
  // front.
  std::swap(children[children.size() - 2], children.back());
  ReorderChildren(children);
}

// While `use` is set, the filler stays even without other children. The result is the filler, or
// null when it is not wanted or MDI is not one-eyed.
KYTDlgDialog* l_KYTDlgDocument::UseHiddenMDITab(bool use) {
  _useHiddenMDITab = use;
  if (!IsOneEyedMDI()) return nullptr;
  if (use) {
    CreateFillerTab();
    return _fillerTab;
  }
  // A count of 1 is the filler alone; with more children it stays until SetMDIClientWindowCount
  // sees the last one go.
  if (GetMDIClientWindowCount() == 1) DestroyFillerTab();
  return nullptr;
}

void l_KYTDlgDocument::CreateFillerTab() {
  if (_fillerTab || _makingFiller || !GetAPIObject()) return;
  KYTDlgDialog* filler = nullptr;
  {
    // The constructor changes the child count; the flag keeps SetMDIClientWindowCount from making
    // a second filler meanwhile.
    const ScopedValue making(_makingFiller, true);
    filler = new KYTDlgDialog(GetAPIObject(), kFillerName, KYTDlgWndChildMDI);
  }
  auto* letter = static_cast<l_KYTDlgDialog*>(LetterOf(filler));
  if (letter) letter->SetMDIFake(true);
  // The filler's tab is as wide as the Vindrel bar, whose place in the strip it keeps.
  filler->SetTitle(FillerTitle());
  filler->SetVisibility(KYTDlgShow);
  _fillerTab = filler;
}

void l_KYTDlgDocument::DestroyFillerTab() {
  // The member is cleared at once, so a second call does nothing and no method here uses the
  // dialog while it waits for its destruction.
  if (KYTDlgDialog* filler = std::exchange(_fillerTab, nullptr)) filler->RequestDelayedDestruction();
}
