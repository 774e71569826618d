// The contextual menus of the objects under a right click: one popup, built, tracked and closed in an update.
#include <algorithm>
#include <utility>
#include <vector>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgMfcMenu.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

bool l_KYTDialog::sCtxShow = true;
CPoint l_KYTDialog::sCtxPoint;
CWnd* l_KYTDialog::sCtxCWnd = nullptr;

namespace {

using ContextualMenus = std::vector<WeakLetter<l_KYTDlgContextualMenu>>;

/// The objects under the cursor at the last opening, outermost first.
std::vector<WeakLetter<>>& ContextList() {
  static std::vector<WeakLetter<>> list;
  return list;
}

/// The menus whose items were built into the shared popup: each borrows its native menu until the popup goes.
ContextualMenus& PopupBorrowers() {
  static ContextualMenus borrowers;
  return borrowers;
}

/// Takes the sub-menus out of the shared popup before it goes: their native menus are theirs. No menu keeps pointing
/// at it, also one of an opening that was never closed.
void DestroySharedPopup() {
  for (const WeakLetter<l_KYTDlgContextualMenu>& menu : std::exchange(PopupBorrowers(), {})) {
    if (menu) menu->ResetMfcMenu();
  }
  std::unique_ptr<l_KYTDlgMfcMenu>& popup = l_KYTDlgContextualMenu::sMfcContextualMenu;
  if (!popup) return;
  if (const HMENU menu = popup->GetSafeHmenu()) {
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
      if (GetSubMenu(menu, position)) RemoveMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
    }
  }
  popup.reset();
}

/// A pending edit is committed before the menu shows, as leaving the field would.
void CommitEditWithFocus() {
  const HWND focus = GetFocus();
  const HWND parent = focus ? GetParent(focus) : nullptr;
  if (!parent) return;
  std::wstring className(16, L'\0');
  className.resize(
      static_cast<std::size_t>(GetClassNameW(focus, className.data(), static_cast<int>(className.size()))));
  if (_wcsicmp(className.c_str(), L"Edit") != 0 && _wcsnicmp(className.c_str(), L"RichEdit", 8) != 0) return;
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), EN_KILLFOCUS), reinterpret_cast<LPARAM>(focus));
}

/// The menus of the objects under the last right click, outermost first, each told which object it serves: an object
/// without a menu of its own is served by the nearest menu outside it. Also remembers those objects for the closing.
ContextualMenus MenusUnderCursor(l_KYTDialog& origin) {
  const CPoint point = l_KYTDialog::GetCtxPoint();
  l_KYTDlgList found;
  origin.FindDlgUnderCursor(point, found);
  std::vector<WeakLetter<>>& list = ContextList();
  list.clear();
  ContextualMenus menus;
  l_KYTDlgContextualMenu* last = nullptr;
  for (l_KYTDialog* object : found.Snapshot<l_KYTDialog>()) {
    list.emplace_back(object);
    if (l_KYTDialog::GetCtxWindow() && object->IsAKindOf(Kind::MultiList)) {
      auto* multiList = static_cast<l_KYTDlgMultiList*>(object);
      if (CWnd* listWindow = multiList->GetCWnd(); listWindow && listWindow->GetSafeHwnd()) {
        multiList->SetContextualColumnIndex(multiList->GetColumnIndex(listWindow->ScreenToClient(point)));
      }
    }
    if (l_KYTDlgContextualMenu* menu = object->GetContextualMenuByPosition(point)) {
      menu->SetDialog(object);
      menus.emplace_back(menu);
      last = menu;
    } else if (last) {
      last->SetDialog(object);
    }
  }
  return menus;
}

/// Over an empty part of the dock bar of a side, the nearest tool bar of that bar gives its own, last; none while tool
/// bars are hidden. The task, Vindrel and action bars give none.
void AddNearestToolBarMenu(const l_KYTDlgDocument& document, ContextualMenus& menus) {
  if (document.GetHideToolBars()) return;
  const CPoint point = l_KYTDialog::GetCtxPoint();
  for (int index = l_KYTDlgDocument::TopBar; index <= l_KYTDlgDocument::RightBar; ++index) {
    const l_KYTDlgDockBar* bar = document.GetDockBar(static_cast<l_KYTDlgDocument::DockBarIndex>(index));
    if (!bar->GetSafeHwnd() || !bar->GetWindowRect().PtInRect(point)) continue;
    l_KYTDlgToolBar* nearest = bar->FindNearestToolBar(bar->ScreenToClient(point));
    l_KYTDlgContextualMenu* menu = nearest ? nearest->GetContextualMenuByPosition(point) : nullptr;
    if (!menu) return;
    ContextList().emplace_back(nearest);
    menu->SetDialog(nearest);
    if (std::ranges::none_of(menus, [menu](const auto& other) { return other.Get() == menu; })) {
      menus.emplace_back(menu);
    }
    return;
  }
}

/// The menus that the host added for this opening follow those under the cursor, each once.
void AddAdditionalMenus(ContextualMenus& menus) {
  for (l_KYTDlgContextualMenu* additional : l_KYTDlgContextualMenu::sAdditionalList) {
    if (std::ranges::none_of(menus, [additional](const auto& menu) { return menu.Get() == additional; })) {
      menus.emplace_back(additional);
    }
  }
}

/// Makes the shared popup anew and lets each menu put its items in it. Where a menu belongs to an object of a foreign
/// host, the document makes that object the menu's owner and tells its callbacks that the menu is about to show.
void BuildSharedPopup(const ContextualMenus& menus, l_KYTDlgDocument* document) {
  // An opening that was built and never shown is closed now, so that its menus do not stay shown in a popup that goes.
  for (const WeakLetter<l_KYTDlgContextualMenu>& menu : PopupBorrowers()) {
    if (menu) menu->popdown();
  }
  DestroySharedPopup();
  l_KYTDlgContextualMenu::sMfcContextualMenu = std::make_unique<l_KYTDlgMfcMenu>(nullptr);
  l_KYTDlgContextualMenu::sMfcContextualMenu->CreatePopupMenu();
  for (const WeakLetter<l_KYTDlgContextualMenu>& menu : menus) {
    if (!menu) continue;
    menu->UnBuild();
    PopupBorrowers().push_back(menu);
    menu->BuildMfcMenu();
    if (menu) menu->popup();
    // The popup's callbacks may have destroyed the menu.
    l_KYTDialog* object = menu ? menu->GetParent() : nullptr;
    if (document && object && object->IsAKindOf(Kind::ForeignHost)) {
      document->SetCurrentContextualMenuOwner(object);
      document->DispatchCallbacks(KYTDlgContextualMenuProtected::UltimateShowEvent());
    }
  }
}

}  // namespace

void l_KYTDialog::OpenContextualMenu(CWnd* window, UINT keys, CPoint clientPoint) {
  if (!window || (keys & (MK_LBUTTON | MK_MBUTTON))) return;
  sCtxCWnd = window;
  sCtxPoint = window->ClientToScreen(clientPoint);
  RequestChange(Change::OpenContextualMenu);
}

void KYTDlgOpenContextualMenu(KYTDialog* object, const POINTL& clientPoint) {
  l_KYTDialog* letter = LetterOf(object);
  CWnd* window = letter ? letter->GetCWnd() : nullptr;
  if (!window || !window->GetSafeHwnd() || (GetKeyState(VK_MBUTTON) & 0x8000)) return;
  letter->OpenContextualMenu(window, 0, CPoint(clientPoint.x, clientPoint.y));
}

bool l_KYTDialog::ShowContextualMenus() {
  const Hold hold(this);
  l_KYTDlgDocument* document = IsAKindOf(Kind::Document) ? static_cast<l_KYTDlgDocument*>(this) : nullptr;
  ContextualMenus menus = MenusUnderCursor(*this);
  const bool noneUnderCursor = menus.empty();
  // Added menus and the tool bar's come after it.
  const WeakLetter<l_KYTDlgContextualMenu> lastUnderCursor = noneUnderCursor ? nullptr : menus.back();
  AddAdditionalMenus(menus);
  if (noneUnderCursor && document) AddNearestToolBarMenu(*document, menus);
  bool shown = false;
  if (!menus.empty()) {
    BuildSharedPopup(menus, document);
    shown = TrackSharedPopup(lastUnderCursor);
  }
  sCtxShow = true;
  if (document) document->SetCurrentContextualMenuOwner(nullptr);
  return shown;
}

bool l_KYTDialog::TrackSharedPopup(const WeakLetter<l_KYTDlgContextualMenu>& watched) {
  const l_KYTDlgMfcMenu* popup = l_KYTDlgContextualMenu::sMfcContextualMenu.get();
  if (!popup || popup->GetMenuItemCount() < 1) {
    if (sCtxShow) CloseContextualMenu();
    return false;
  }
  if (!sCtxShow) return false;
  CommitEditWithFocus();
  l_KYTInteractiveApplication* application = GetApplication();
  if (application) application->GetMfcApplication().DoWaitCursor(-1);
  l_KYTInteractiveApplication::AContextualMenuIsDisplayed(true);
  l_KYTDlgWindow* mainWindow = GetMainWindow();
  const HWND owner = mainWindow ? mainWindow->GetFrameHwnd() : nullptr;
  // As for a menu of the menu bar, the document hears of the menu and the display catches up before it shows.
  if (mainWindow && mainWindow->IsAKindOf(Kind::Document)) {
    mainWindow->DispatchCallbacks(KYTDlgDocumentProtected::MenuSelected());
    if (application) {
      application->UpdateDisplay();
      application->GetMfcApplication().DoWaitCursor(-1);
    }
  }
  const CPoint at = sCtxPoint + _contextualMenuOffset;
  // The watcher of a replay may answer the menu in the user's place.
  if (KYTDlgR5MWatcherObject::DisplayBlocked(watched.Get()) == -1) {
    // The host's test tool finds the popup only where it expects it: with the cursor out of the way.
    static const bool testToolLoaded = GetModuleHandleW(L"Verdasque.dll") != nullptr;
    if (testToolLoaded) SetCursorPos(0, 0);
    TrackPopupMenu(popup->GetSafeHmenu(), TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
  }
  l_KYTInteractiveApplication::AContextualMenuIsDisplayed(false);
  _contextualMenuOffset = CSize();
  CloseContextualMenu();
  return true;
}

void l_KYTDialog::CloseContextualMenu() {
  std::vector<WeakLetter<>>& list = ContextList();
  bool anyMenu = false;
  for (const WeakLetter<>& object : list) {
    l_KYTDlgContextualMenu* menu = object ? object->GetContextualMenuByPosition(sCtxPoint) : nullptr;
    if (!menu) continue;
    anyMenu = true;
    menu->popdown();
    menu->ResetMfcMenu();
  }
  for (l_KYTDlgContextualMenu* menu : std::exchange(l_KYTDlgContextualMenu::sAdditionalList, {})) {
    anyMenu = true;
    menu->popdown();
    menu->ResetMfcMenu();
  }
  if (!anyMenu) return;
  DestroySharedPopup();
  list.clear();
}
