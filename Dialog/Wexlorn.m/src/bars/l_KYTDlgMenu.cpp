/*
 * Builds the native Windows menus of a menu bar and its sub-menus and keeps them in step with a
 * tree of dialog objects. Build creates a native menu, and update then carries out the noted
 * changes and builds the children, where each sub-menu enters itself in its father's menu. A
 * sub-menu's entry is drawn from a record inside the sub-menu object, so the entry must let go of
 * the record before the object ends. Sub-menus own their native menus, so they are detached before
 * a father's menu is destroyed.
 */
#include "wexlorn/bars/l_KYTDlgMenu.h"

#include <cwctype>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgMenuItem.h"
#include "wexlorn/bars/l_KYTDlgMfcMenu.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace {

constexpr int kNormalIconSize = 24;
constexpr int kSmallIconSize = 16;

// The scale is worked out on the first call and kept, while the icon size setting is read on each
// call. At a scale of 1.5, normal icons come to 36 pixels and small ones to 24.
int IconSizeOfMenus() {
  static const double scale =
      l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? l_KYTInteractiveApplication::GetDPIScaleRatio() : 1.0;
  const int size = l_KYTInteractiveApplication::IconSize == "normal" ? kNormalIconSize : kSmallIconSize;
  return static_cast<int>(size * scale);
}

/// The record through which an entry of a menu is drawn; null for what makes no entry with a mnemonic.
KYTDlgMenuItemData* MnemonicRecordOf(l_KYTDialog& child) {
  // Tested first, so that a separator yields no record even if it also counts as a menu item.
  if (child.IsAKindOf(wexlorn::Kind::SeparatorItem)) return nullptr;
  if (child.IsAKindOf(wexlorn::Kind::MenuItem)) return &static_cast<l_KYTDlgMenuItem&>(child).GetRecord();
  if (child.IsAKindOf(wexlorn::Kind::SubMenu)) return &static_cast<l_KYTDlgSubMenu&>(child).GetRecord();
  return nullptr;
}

/// Whether the active child of an MDI frame is maximized, which puts its system menu first in the frame's menu bar.
bool ActiveChildIsMaximized(HWND frame) {
  // WM_MDIGETACTIVE returns the active child and writes its maximized state through the last
  // parameter. Without a frame, an MDI client or an active child the answer is false.
  const HWND client = frame ? FindWindowExW(frame, nullptr, L"MDICLIENT", nullptr) : nullptr;
  BOOL maximized = FALSE;
  return client && SendMessageW(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)) && maximized;
}

wchar_t Upper(wchar_t character) {
  return static_cast<wchar_t>(std::towupper(character));
}

/// Gives the menu bar its own background, which DeleteCWnd frees with it.
void GiveBackground(HMENU menu) {
  // The system may have refused the menu or the brush: only a brush that the menu holds is freed again.
  if (!menu) return;
  wexlorn::UniqueBrush brush(CreateSolidBrush(l_KYTDlgRsc::MenuBarBackgroundColor));
  MENUINFO info{};
  info.cbSize = sizeof(MENUINFO);
  info.fMask = MIM_BACKGROUND;
  info.hbrBack = brush;
  if (brush && SetMenuInfo(menu, &info)) static_cast<void>(brush.Release());
}

}  // namespace

l_KYTDlgMenu::l_KYTDlgMenu(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind)
    : l_KYTDialog(father, name, object, style, kind),
      _iconWidth(IconSizeOfMenus()),
      _iconHeight(IconSizeOfMenus()),
      _ownMenu(std::make_unique<l_KYTDlgMfcMenu>(this)),
      _nativeMenu(_ownMenu.get()) {}

l_KYTDlgMenu::~l_KYTDlgMenu() = default;

l_KYTDlgMfcMenu* l_KYTDlgMenu::GetMenu(bool create) {
  if (_nativeMenu && create) _nativeMenu->CreateMenu();
  return _nativeMenu;
}

HMENU l_KYTDlgMenu::GetHmenu() const {
  return CMenu::HandleOf(_nativeMenu);
}

void l_KYTDlgMenu::DeleteCWnd() {
  if (_ownMenu) {
    // The sub-menus own their native menus, which must not go down with this one.
    if (const HMENU menu = _ownMenu->GetSafeHmenu()) {
      // Runs from the last position to the first, because each removal moves the later entries
      // down by one. Plain entries are left in place and go with the menu, but DestroyMenu would
      // also destroy attached sub-menus.
      for (int position = ::GetMenuItemCount(menu) - 1; position >= 0; --position) {
        if (GetSubMenu(menu, position)) RemoveMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
      }
    }
    _ownMenu->DestroyMenu();
  }
  l_KYTDialog::DeleteCWnd();
}

void l_KYTDlgMenu::RequestUpdateContents() {
  RequestChange(Change::MenuContents);
}

void l_KYTDlgMenu::EnableNativeItem(unsigned id, bool enabled) {
  if (const HMENU menu = GetHmenu()) EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool l_KYTDlgMenu::BrumoUIInFarEastLanguage() {
  static const bool farEast = l_KYTInteractiveApplication::IsJapanese || l_KYTInteractiveApplication::IsChinese ||
                              l_KYTInteractiveApplication::IsKorean;
  return farEast;
}

void l_KYTDlgMenu::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  // Has to come first: the rebuild sets the Children flag, which the next test reads to decide
  // whether the entries are built again.
  if (TakeChange(Change::MenuContents)) RebuildContents();
  if (!CheckUpdateStateFlag(Change::Children) && !(forced & Change::Children)) {
    ResetUpdateState();
    return;
  }
  ClearUpdateStateFlag(Change::Children);
  BuildChildren();
  if (IsAKindOf(Kind::BarMenu)) {
    if (const l_KYTDlgWindow* window = GetWindowFather(); window && window->GetFrameHwnd()) {
      // Windows does not repaint a menu bar when its entries change, so the frame is told to,
      // provided that it is showing this menu.
      if (::GetMenu(window->GetFrameHwnd()) == GetHmenu()) DrawMenuBar(window->GetFrameHwnd());
    }
  }
  ResetUpdateState();
}

void l_KYTDlgMenu::BuildChildren() {
  // Finds the help menu once for the whole pass, so that each new entry need not search the
  // children for it. The optional has three states: empty outside a build, null when there is no
  // help menu, or the menu itself. The outer value is put back afterwards, which keeps a nested
  // call from ending the outer pass's state.
  const std::optional<l_KYTDlgSubMenu*> outer = std::exchange(_helpWhileBuilding, FindHelpSubMenu());
  ForEachChild([](l_KYTDialog& child) {
    if (!child.GetKeepQuiet()) child.Build();
  });
  _helpWhileBuilding = outer;
  ForEachChild([](l_KYTDialog& child) {
    if (!child.GetKeepQuiet()) child.globalUpdate(Change::Children);
  });
}

l_KYTDlgSubMenu* l_KYTDlgMenu::GetHelpSubMenu() const {
  // An entry's build may reach the host, which may have taken the help menu away or changed its style since.
  if (_helpWhileBuilding) {
    l_KYTDlgSubMenu* help = *_helpWhileBuilding;
    // A remembered null is returned as it is. A remembered menu counts just while it is still a
    // child of this menu and still the help menu; otherwise the children are searched again.
    if (!help || (help->GetParent() == this && help->IsHelpMenu())) return help;
  }
  return FindHelpSubMenu();
}

l_KYTDlgSubMenu* l_KYTDlgMenu::FindHelpSubMenu() const {
  for (l_KYTDialog* child : GetChildren()) {
    if (child->IsAKindOf(Kind::SubMenu) && child->HasStyle(KYTDlgMnuHelp)) return static_cast<l_KYTDlgSubMenu*>(child);
  }
  return nullptr;
}

void l_KYTDlgMenu::RebuildContents() {
  // The entries are unbuilt while they are still in the native menu, because a sub-menu's UnBuild
  // looks up its position there to change its entry.
  ForEachChild(&l_KYTDialog::UnBuild);
  if (const HMENU menu = GetHmenu()) {
    const int offset = GetPositionOffset();
    // With an offset of 1 and five entries, positions 5 down to 1 are removed and position 0, the
    // system menu of a maximized MDI child, stays. Going backwards keeps the remaining positions
    // valid.
    for (int position = offset + static_cast<int>(_itemCount) - 1; position >= offset; --position) {
      // Removed, and not deleted: a sub-menu's native menu belongs to the sub-menu.
      RemoveMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
    }
  }
  SetUpdateStateFlag(Change::Children);
  _itemCount = 0;
}

// Works in two passes, so that a mnemonic already set takes its letter before free letters are
// given out. With File set to F and Format without a mnemonic, the second pass finds the F of
// Format taken and gives it the o.
void l_KYTDlgMenu::SetDefaultMnemonics() {
  struct Candidate {
    l_KYTDialog* letter;
    KYTDlgMenuItemData* record;
    bool assigned = false;
  };
  std::vector<Candidate> candidates;
  const auto children = GetChildren();
  for (size_t index = 0; index < children.size(); ++index) {
    FetchAhead(children, index);
    if (KYTDlgMenuItemData* record = MnemonicRecordOf(*children[index]))
      candidates.push_back({children[index], record});
  }
  if (candidates.empty()) return;

  // The upper case of every mnemonic in use. A set, since a menu may hold thousands of entries whose titles share
  // their letters.
  std::unordered_set<wchar_t> taken;
  const bool farEast = BrumoUIInFarEastLanguage();
  for (Candidate& candidate : candidates) {
    // In these languages a letter chosen automatically before is dropped and not treated as a set
    // one, so the second pass chooses afresh.
    if (farEast && candidate.record->automaticMnemonic) {
      candidate.record->automaticMnemonic = false;
      candidate.letter->SetMnemonic(KYTUnicodeChar());
      continue;
    }
    candidate.record->automaticMnemonic = false;
    const wchar_t mnemonic = candidate.letter->GetMnemonic().ConvertToWChar();
    if (mnemonic == 0) continue;
    const std::wstring_view title = candidate.letter->GetTitle().View();
    const bool exact = title.find(mnemonic) != std::wstring_view::npos;
    const bool upper = title.find(Upper(mnemonic)) != std::wstring_view::npos;
    // A mnemonic that its title lacks stays, but takes no letter from the others.
    if (!exact && !upper) continue;
    taken.insert(Upper(mnemonic));
    candidate.assigned = true;
    // The mnemonic takes the case in which the title has it: f for the title File becomes F.
    candidate.letter->SetMnemonic(exact ? mnemonic : Upper(mnemonic));
  }

  for (Candidate& candidate : candidates) {
    if (candidate.assigned) continue;
    for (const wchar_t character : candidate.letter->GetTitle().View()) {
      // The insertion is both the test and the claim: it fails for a letter in use and otherwise
      // reserves it at once. Spaces and full stops are ruled out before it and so never enter the
      // set. If each letter of the title is taken, the entry gets no automatic mnemonic.
      if (character == L' ' || character == L'.' || !taken.insert(Upper(character)).second) continue;
      candidate.letter->SetMnemonic(character);
      candidate.record->automaticMnemonic = true;
      break;
    }
  }
}

// The menu bar

l_KYTDlgBarMenu::l_KYTDlgBarMenu(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgMenu(father, name, object, style, Kind::BarMenu) {
  if (father && father->IsAKindOf(Kind::Window)) static_cast<l_KYTDlgWindow*>(father)->SetMenuBar(this);
}

void l_KYTDlgBarMenu::Build() {
  if (!IsBuilt() && !GetKeepQuiet()) {
    EnsureResources();
    SetBuilt(true);
    if (l_KYTDlgMfcMenu* menu = GetMenu(true); menu && l_KYTInteractiveApplication::LookY2) {
      GiveBackground(menu->GetSafeHmenu());
    }
    ClearUpdateStateFlag(Change::Title | Change::MenuContents);
    SetUpdateStateFlag(Change::Visibility | Change::Children);
    // Comes before update, which builds the entries, because a sub-menu composes its displayed
    // text from its mnemonic when it is built.
    SetDefaultMnemonics();
  }
  update(0);
}

void l_KYTDlgBarMenu::Destroy(bool deleteIt) {
  // A window must not go on showing, or handing its menu to, a bar that is gone.
  if (auto* window = static_cast<l_KYTDlgWindow*>(GetParent()); window && window->IsAKindOf(Kind::Window)) {
    if (window->GetMenuBar() == this) window->SetMenuBar(nullptr);
  }
  l_KYTDlgMenu::Destroy(deleteIt);
}

void l_KYTDlgBarMenu::DeleteCWnd() {
  if (const l_KYTDlgWindow* window = GetWindowFather(); window && window->GetFrameHwnd() && GetHmenu()) {
    if (::GetMenu(window->GetFrameHwnd()) == GetHmenu()) SetMenu(window->GetFrameHwnd(), nullptr);
  }
  // A menu does not delete its background brush, which Build made for it.
  MENUINFO info{};
  info.cbSize = sizeof(MENUINFO);
  info.fMask = MIM_BACKGROUND;
  const HMENU menu = GetHmenu();
  // The brush is read while the menu still exists and freed when this method returns, after the
  // base class has destroyed the menu that was using it.
  const wexlorn::UniqueBrush background(menu && GetMenuInfo(menu, &info) ? info.hbrBack : nullptr);
  l_KYTDlgMenu::DeleteCWnd();
}

int l_KYTDlgBarMenu::GetPositionOffset() const {
  const l_KYTDlgDocument* document = GetParent() && GetParent()->IsAKindOf(Kind::Document)
                                         ? static_cast<const l_KYTDlgDocument*>(GetParent())
                                         : nullptr;
  return document && document->IsMDI() && ActiveChildIsMaximized(document->GetFrameHwnd()) ? 1 : 0;
}

void l_KYTDlgBarMenu::update(std::uint64_t forced) {
  // Done before the base update, which resets the update state at its end.
  if (IsBuilt() && TakeChange(Change::Sensitivity)) PropagateSensitivity();
  l_KYTDlgMenu::update(forced);
}

// The sub-menu

l_KYTDlgSubMenu::l_KYTDlgSubMenu(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgMenu(father, name, object, style, Kind::SubMenu) {
  constexpr KYTULONG64 kOwnBits = KYTDlgMnuHelp | KYTDlgMnuPinnable | KYTDlgMnuWorkBench;
  ReplaceStyle(kOwnBits, style & kOwnBits);
  if (father && father->IsAKindOf(Kind::SubMenu) && father->HasStyle(KYTDlgMnuWorkBench)) {
    ReplaceStyle(KYTDlgMnuWorkBench, KYTDlgMnuWorkBench);
  }
  _record.menuBar = father && father->IsAKindOf(Kind::BarMenu);
  _record.workBench = HasStyle(KYTDlgMnuWorkBench);
  if (l_KYTDlgMenu* menu = FatherMenu()) {
    _record.iconWidth = menu->IconWidth();
    _record.iconHeight = menu->IconHeight();
  }
}

l_KYTDlgMenu* l_KYTDlgSubMenu::FatherMenu() const {
  l_KYTDialog* father = GetParent();
  return father && father->IsAKindOf(Kind::Menu) ? static_cast<l_KYTDlgMenu*>(father) : nullptr;
}

void l_KYTDlgSubMenu::Build() {
  const bool hiddenInContextualMenu = BelongsToAContextualMenu() && !IsShown();
  if (IsBuilt() || GetKeepQuiet() || hiddenInContextualMenu) {
    ClearUpdateStateFlag(Change::Mnemonic | Change::Accelerator | Change::Title);
    update(0);
    return;
  }
  EnsureResources();
  SetBuilt(true);
  ClearUpdateStateFlag(Change::MenuContents);
  ResetMenuItemCount();
  ComposeDisplayText();
  SetUpdateStateFlag(Change::Icon);
  if (l_KYTDlgMfcMenu* menu = GetMenu()) {
    if (IsPopup()) {
      menu->CreatePopupMenu();
    } else {
      menu->CreateMenu();
    }
  }
  // Needs the native menu made just above, since the entry in the father's menu is attached by its
  // handle.
  AddEntryToFather();
  SetDefaultMnemonics();
  ClearUpdateStateFlag(Change::Mnemonic | Change::Accelerator | Change::Title);
  update(0);
}

l_KYTDlgSubMenu* l_KYTDlgSubMenu::GetHelpBrother() const {
  const l_KYTDlgMenu* father = FatherMenu();
  return father && !IsHelpMenu() ? father->GetHelpSubMenu() : nullptr;
}

void l_KYTDlgSubMenu::AddEntryToFather() {
  l_KYTDlgMenu* father = FatherMenu();
  if (!father) return;
  const HMENU fatherMenu = father->GetHmenu();
  const HMENU ownMenu = GetHmenu();
  // For an owner-drawn entry Windows keeps this pointer and hands it back when the entry is
  // measured or drawn. The record must therefore stay at its address until UnBuild replaces the
  // entry.
  const auto item = reinterpret_cast<const wchar_t*>(&_record);
  const UINT flags = MF_POPUP | MF_OWNERDRAW;
  l_KYTDlgSubMenu* help = GetHelpBrother();
  const int helpPosition = help && help->IsBuilt() ? help->GetMenuPosition() : -1;
  if (helpPosition < 0) {
    if (fatherMenu && ownMenu) AppendMenuW(fatherMenu, flags, reinterpret_cast<UINT_PTR>(ownMenu), item);
    _position = static_cast<int>(father->GetMenuItemCount());
  } else {
    // The help menu stays the last entry of the bar.
    if (fatherMenu && ownMenu) {
      InsertMenuW(fatherMenu, static_cast<UINT>(helpPosition), MF_BYPOSITION | flags,
                  reinterpret_cast<UINT_PTR>(ownMenu), item);
    }
    // The new entry takes the help menu's place and the help menu moves to the end. With File at 0
    // and Help at 1, a new Tools entry gets 1, Help becomes 2 and the count goes from 2 to 3.
    // These stored positions leave out the MDI offset, which helpPosition includes.
    _position = help->_position;
    help->_position = static_cast<int>(father->GetMenuItemCount());
  }
  father->IncMenuItemCount();
}

int l_KYTDlgSubMenu::GetMenuPosition() const {
  const l_KYTDlgMenu* father = FatherMenu();
  const HMENU fatherMenu = father ? father->GetHmenu() : nullptr;
  // The stored position goes wrong once entries are inserted before it or the menu is shared with others, so the
  // native menu, which knows, is asked.
  if (fatherMenu && GetHmenu()) {
    // The stored position is tried first and accepted if the entry there has this menu's handle,
    // which spares the search in the usual case. If the handle is nowhere in the father's menu,
    // the answer is -1 and callers leave the entry alone.
    if (const int stored = _position + father->GetPositionOffset(); GetSubMenu(fatherMenu, stored) == GetHmenu()) {
      return stored;
    }
    const int count = ::GetMenuItemCount(fatherMenu);
    for (int position = 0; position < count; ++position) {
      if (GetSubMenu(fatherMenu, position) == GetHmenu()) return position;
    }
    return -1;
  }
  return _position + (father ? father->GetPositionOffset() : 0);
}

void l_KYTDlgSubMenu::UnBuild() {
  if (IsBuilt()) {
    const l_KYTDlgMenu* father = FatherMenu();
    const int position = GetMenuPosition();
    if (father && father->GetHmenu() && GetHmenu() && position >= 0) {
      // Turns the entry into an empty string entry, so that Windows no longer holds the address of
      // _record. The entry itself stays until the father's RebuildContents removes it.
      ModifyMenuW(father->GetHmenu(), static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_STRING,
                  reinterpret_cast<UINT_PTR>(GetHmenu()), L"");
    }
  }
  l_KYTDlgMenu::UnBuild();
}

void l_KYTDlgSubMenu::ComposeDisplayText() {
  _record.ShowTitle(GetTitle(), GetMnemonic());
}

void l_KYTDlgSubMenu::update(std::uint64_t forced) {
  l_KYTDlgMenu* father = FatherMenu();
  if (IsBuilt() && GetParent()) {
    const Hold hold(this);
    if (TakeChange(Change::Icon)) _record.LoadIcons(_iconNames.normal, _iconNames.disabled);
    // Taken on a line of its own, because || would skip the title's flag whenever the mnemonic's
    // is set and leave it for the next update.
    const bool retitled = TakeChange(Change::Title);
    if (TakeChange(Change::Mnemonic) || retitled) {
      ComposeDisplayText();
      const int position = GetMenuPosition();
      if (father && father->GetHmenu() && GetHmenu() && position >= 0) {
        // ModifyMenuW sets the state of the entry anew from its flags, so a grayed entry has to be
        // grayed again here.
        const UINT grayed = IsGloballySensitive() ? 0 : MF_GRAYED;
        ModifyMenuW(father->GetHmenu(), static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW | grayed,
                    reinterpret_cast<UINT_PTR>(GetHmenu()), reinterpret_cast<const wchar_t*>(&_record));
      }
    }
    if (TakeChange(Change::Sensitivity)) {
      const int position = GetMenuPosition();
      if (father && father->GetHmenu() && position >= 0) {
        EnableMenuItem(father->GetHmenu(), static_cast<UINT>(position),
                       MF_BYPOSITION | (IsGloballySensitive() ? MF_ENABLED : MF_GRAYED));
      }
      PropagateSensitivity();
    }
  }
  // Runs last because it resets the update state, after the changes that concern the entry in the
  // father's menu have been taken.
  l_KYTDlgMenu::update(forced);
}
