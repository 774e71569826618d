#include "wexlorn/bars/l_KYTDlgMenuItem.h"

#include <array>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

constexpr int kNormalIconSize = 24;
constexpr int kSmallIconSize = 16;

/// The icon column of an item that lies in no menu.
int* LoneIconSize() {
  static int size = l_KYTInteractiveApplication::IconSize == "normal" ? kNormalIconSize : kSmallIconSize;
  return &size;
}

/// The prefixes of an accelerator's text, in the order in which they are always shown.
struct Modifier {
  unsigned long bit;
  const wchar_t* text;
};
constexpr std::array<Modifier, 3> kModifiers{{{KYTDlgAlt, L"Alt+"}, {KYTDlgCtrl, L"Ctrl+"}, {KYTDlgShift, L"Shift+"}}};

}  // namespace

l_KYTDlgMenuItem::l_KYTDlgMenuItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                                   Kind kind)
    : l_KYTDialog(father, name, object, style, kind) {
  l_KYTDlgMenu* menu = FatherMenu();
  _record.menuBar = menu && menu->IsAKindOf(Kind::BarMenu);
  _record.separator = kind == Kind::SeparatorItem;
  TakeFathersLook();
  _record.iconWidth = menu ? menu->IconWidth() : LoneIconSize();
  _record.iconHeight = menu ? menu->IconHeight() : LoneIconSize();
}

// The father's style may change until the entry is built, which takes its look then.
void l_KYTDlgMenuItem::TakeFathersLook() {
  const l_KYTDlgMenu* menu = FatherMenu();
  _record.workBench = menu && menu->HasStyle(KYTDlgMnuWorkBench);
}

l_KYTDlgMenu* l_KYTDlgMenuItem::FatherMenu() const {
  l_KYTDialog* father = GetParent();
  return father && father->IsAKindOf(Kind::Menu) ? static_cast<l_KYTDlgMenu*>(father) : nullptr;
}

HMENU l_KYTDlgMenuItem::FatherHmenu() const {
  const l_KYTDlgMenu* menu = FatherMenu();
  return menu ? menu->GetHmenu() : nullptr;
}

bool l_KYTDlgMenuItem::BuildEntry() {
  if (IsBuilt() || GetKeepQuiet()) return false;
  // Hidden items leave contextual menus only: elsewhere the visibility of an item is not consulted.
  if (BelongsToAContextualMenu() && !IsShown()) return false;
  if (!BeginBuild()) return false;
  TakeFathersLook();
  if (l_KYTDlgMenu* menu = FatherMenu()) {
    if (const HMENU native = menu->GetHmenu()) AppendMenuW(native, MF_STRING, GetID(), GetTitle().c_str());
    menu->IncMenuItemCount();
  }
  if (GetAccelerator() != 0) SetUpdateStateFlag(Change::Accelerator);
  if (!GetMnemonic().IsNull()) SetUpdateStateFlag(Change::Mnemonic);
  return true;
}

// The text is applied at once and the mark later, in the same update when a menu builds its entries.
void l_KYTDlgMenuItem::BuildMarkedEntry() {
  if (!BuildEntry()) {
    update(0);
    return;
  }
  SetUpdateStateFlag(Change::Title);
  update(0);
  RequestChange(Change::State | Change::Icon | Change::Sensitivity);
}

void l_KYTDlgMenuItem::ShowMark(bool checked) {
  if (const HMENU menu = FatherHmenu())
    CheckMenuItem(menu, GetID(), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void l_KYTDlgMenuItem::UnBuild() {
  if (IsBuilt()) {
    if (const HMENU menu = FatherHmenu()) DeleteMenu(menu, GetID(), MF_BYCOMMAND);
  }
  l_KYTDialog::UnBuild();
}

void l_KYTDlgMenuItem::update(std::uint64_t forced) {
  if (IsBuilt() && !_record.separator) {
    const Hold hold(this);
    if (TakeChange(Change::Icon)) _record.LoadIcons(_iconNames.normal, _iconNames.disabled);
    const bool retitled = TakeChange(Change::Title);
    const bool marked = TakeChange(Change::Mnemonic);
    if (TakeChange(Change::Accelerator) || retitled || marked) ComposeDisplayText();
    if (TakeChange(Change::Sensitivity)) ApplySensitivity();
  }
  ResetUpdateState();
  static_cast<void>(forced);
}

void l_KYTDlgMenuItem::ComposeDisplayText() {
  std::wstring shown = _record.ShowTitle(GetTitle(), GetMnemonic());

  l_KYTDlgDocument* document = GetDocumentWindow();
  const unsigned long code = GetAccelerator();
  if (std::exchange(_acceleratorRemoved, false) || code == 0) {
    if (document) document->RemoveAccelerator(GetID());
  }
  unsigned long windowsCode = 0;
  // Any key of the table is taken, from its first, BackSpace: only a key outside the table gives no accelerator.
  if (const int key = code != 0 ? AcceleratorToWindowsLikeAccelerator(code, windowsCode) : -1; key >= 0) {
    shown += L'\t';
    for (const Modifier& modifier : kModifiers) {
      if (code & modifier.bit) shown += modifier.text;
    }
    shown += KYTUnicodeString(KYTDialog::KeyName[static_cast<std::size_t>(key)]).View();
    if (document) document->AddAccelerator(windowsCode, GetID());
  }
  _record.displayText = KYTUnicodeString(shown);

  if (const HMENU menu = FatherHmenu()) {
    ModifyMenuW(menu, GetID(), MF_BYCOMMAND | MF_STRING, GetID(), L"");
    ModifyMenuW(menu, GetID(), MF_BYCOMMAND | MF_OWNERDRAW, GetID(), reinterpret_cast<const wchar_t*>(&_record));
    // A new text takes the mark off the entry, which the letter still has.
    ApplyState();
  }
  SetUpdateStateFlag(Change::Sensitivity);
}

void l_KYTDlgMenuItem::ApplySensitivity() {
  if (const HMENU menu = FatherHmenu()) {
    EnableMenuItem(menu, GetID(), MF_BYCOMMAND | (IsGloballySensitive() ? MF_ENABLED : MF_GRAYED));
  }
}

bool l_KYTDlgMenuItem::IsChoice(int code) {
  if (code == kMenuSelectCode) ShowHelp();
  return code == kChosen || code == kChosenByAccelerator;
}

void l_KYTDlgMenuItem::ShowHelp() {
  KYTUnicodeString help;
  getResourceValue("Help", help);
  if (help.IsEmpty()) help = GetHelp();
  SetStatusBarTemporaryText(help);
}

// The push item

l_KYTDlgPushItem::l_KYTDlgPushItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgMenuItem(father, name, object, style, Kind::PushItem) {}

void l_KYTDlgPushItem::Build() {
  if (BuildEntry()) SetUpdateStateFlag(Change::State | Change::Icon | Change::Sensitivity | Change::Title);
  update(0);
}

bool l_KYTDlgPushItem::DispatchEvent(int code, HWND) {
  if (!IsChoice(code)) return false;
  Advise(GetMenuIActivateNotification());
  return true;
}

// The check item

l_KYTDlgCheckItem::l_KYTDlgCheckItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgMenuItem(father, name, object, style, Kind::CheckItem) {}

void l_KYTDlgCheckItem::Build() {
  BuildMarkedEntry();
}

void l_KYTDlgCheckItem::SetState(unsigned state, bool notify) {
  // Any value but the checked one unchecks: asking for what the item already shows changes nothing.
  state = state == KYTDlgCheck ? KYTDlgCheck : KYTDlgUncheck;
  if (state == _state) return;
  _state = state;
  RequestChange(Change::State);
  if (notify) Advise(GetChkIModifyNotification());
}

void l_KYTDlgCheckItem::update(std::uint64_t forced) {
  if (IsBuilt() && TakeChange(Change::State)) ApplyState();
  l_KYTDlgMenuItem::update(forced);
}

void l_KYTDlgCheckItem::ApplyState() {
  ShowMark(_state == KYTDlgCheck);
}

bool l_KYTDlgCheckItem::DispatchEvent(int code, HWND) {
  if (!IsChoice(code)) return false;
  _state = _state == KYTDlgCheck ? KYTDlgUncheck : KYTDlgCheck;
  RequestChange(Change::State);
  Advise(GetChkIModifyNotification());
  return true;
}

// The radio item

l_KYTDlgRadioItem::l_KYTDlgRadioItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgMenuItem(father, name, object, style, Kind::RadioItem) {}

void l_KYTDlgRadioItem::Build() {
  BuildMarkedEntry();
}

void l_KYTDlgRadioItem::Check(bool notify) {
  _state = KYTDlgCheck;
  if (GetParent()) GetParent()->DeselectAllBrothers(GetNumChild(), notify);
}

void l_KYTDlgRadioItem::SetState(unsigned state, bool notify) {
  state = state == KYTDlgCheck ? KYTDlgCheck : KYTDlgUncheck;
  if (state == _state) return;
  if (state == KYTDlgCheck) {
    Check(notify);
  } else {
    _state = KYTDlgUncheck;
  }
  RequestChange(Change::State);
  if (notify) Advise(GetRadIModifyNotification());
}

void l_KYTDlgRadioItem::select() {
  if (GetParent()) GetParent()->DeselectAllBrothers(GetNumChild(), true);
  if (_state == KYTDlgCheck) return;
  Check(true);
  RequestChange(Change::State);
  Advise(GetRadIModifyNotification());
}

void l_KYTDlgRadioItem::UncheckRadio(bool notify) {
  if (_state != KYTDlgCheck) return;
  _state = KYTDlgUncheck;
  RequestChange(Change::State);
  if (notify) Advise(GetRadIModifyNotification());
}

void l_KYTDlgRadioItem::update(std::uint64_t forced) {
  if (IsBuilt() && GetParent() && TakeChange(Change::State)) ApplyState();
  l_KYTDlgMenuItem::update(forced);
}

void l_KYTDlgRadioItem::ApplyState() {
  ShowMark(_state == KYTDlgCheck);
}

bool l_KYTDlgRadioItem::DispatchEvent(int code, HWND) {
  if (!IsChoice(code)) return false;
  if (_state == KYTDlgCheck) return true;
  Check(true);
  RequestChange(Change::State);
  Advise(GetRadIModifyNotification());
  return true;
}

// The separator

l_KYTDlgSeparatorItem::l_KYTDlgSeparatorItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                             KYTULONG64 style)
    : l_KYTDlgMenuItem(father, name, object, style, Kind::SeparatorItem) {}

void l_KYTDlgSeparatorItem::Build() {
  if (IsBuilt() || GetKeepQuiet() || !GetParent() || (BelongsToAContextualMenu() && !IsShown())) return;
  EnsureResources();
  SetBuilt(true);
  TakeFathersLook();
  l_KYTDlgMenu* menu = FatherMenu();
  if (!menu) return;
  if (const HMENU native = menu->GetHmenu()) {
    if (l_KYTInteractiveApplication::LookY2) {
      // Drawn by us, and never chosen.
      AppendMenuW(native, MF_OWNERDRAW | MF_DISABLED, 0, reinterpret_cast<const wchar_t*>(&GetRecord()));
    } else {
      AppendMenuW(native, MF_SEPARATOR, 0, nullptr);
    }
  }
  menu->IncMenuItemCount();
}

void l_KYTDlgSeparatorItem::UnBuild() {
  const HMENU menu = IsBuilt() ? FatherHmenu() : nullptr;
  const int count = menu ? GetMenuItemCount(menu) : 0;
  for (int position = 0; position < count; ++position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(MENUITEMINFOW);
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) continue;
    if (info.dwItemData == reinterpret_cast<ULONG_PTR>(&GetRecord())) {
      RemoveMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
      break;
    }
  }
  l_KYTDialog::UnBuild();
}

void l_KYTDlgSeparatorItem::update(std::uint64_t) {
  ResetUpdateState();
}
