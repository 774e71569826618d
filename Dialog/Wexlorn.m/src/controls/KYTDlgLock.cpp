/*
 * Shows the lock state of one or more settings as a check button and writes clicks back to those
 * settings. Constructors fill _descriptions and _count before Init reduces the separate states to
 * one, which ViewLock turns into icons, a check mark, a visibility and two sensitivities. Later
 * clicks arrive in OnLockCB, which locks or unlocks each stored setting and passes the
 * notification on to the father. The descriptions must be in place before Init runs, since it
 * builds the contextual menu only when there are some.
 */
#include "wexlorn/controls/KYTDlgLock.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/Trace.h"
#include "platform/system/Checks.h"
#include "platform/system/Environment.h"
#include "platform/system/KYTMsgCatalog.h"
#include "platform/system/KYTSettingRepository.h"
#include "platform/system/Process.h"
#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/bars/KYTDlgMenuItem.h"
#include "wexlorn/controls/KYTDlgEditor.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/KYTDlgGridConstraints.h"
#include "wexlorn/windows/KYTDlgDialog.h"

using namespace wexlorn;

WEXLORN_DEFINE_CLASS(KYTDlgLock, KYTDlgCheckButton)

bool KYTDlgLock::_administrationAlreadyTested = false;
// Holds a result only once ViewLock has set _administrationAlreadyTested; all locks of the process
// share it.
bool KYTDlgLock::_administration = false;
// Filled by the first Init that has an origin to show, then reused by later locks.
KYTUnicodeString KYTDlgLock::_ShortHelp;

namespace {

/// How the button shows one lock state taken together.
struct Look {
  char state;
  unsigned buttonState;
  bool onlyForAdministrators;
  // Applies to the lock button itself, while guardedSensitivity is for the widgets given to
  // AddAssociatedDialog, so a disabled button can stand beside a field that stays enabled.
  unsigned buttonSensitivity;
  unsigned guardedSensitivity;
  const char* administratorIcon;  ///< The only icon that an administrator sees, or null for the usual ones.
};

constexpr unsigned kEnabled = KYTDlgEnable;
constexpr unsigned kDisabled = KYTDlgDisable;

// The two states locked above look the same but keep separate rows, because Outweighs ranks them
// differently.
constexpr std::array kLooks = {
    Look{KYTSettingInfo::kLockedHere, KYTDlgCheck, false, kEnabled, kEnabled, nullptr},
    Look{KYTSettingInfo::kLockedAbove, KYTDlgCheck, false, kDisabled, kDisabled, nullptr},
    Look{KYTSettingInfo::kLockedAboveForUser, KYTDlgCheck, false, kDisabled, kDisabled, nullptr},
    Look{KYTSettingInfo::kUnlocked, KYTDlgUncheck, false, kEnabled, kEnabled, nullptr},
    Look{KYTSettingInfo::kLockedHereForUser, KYTDlgCheck, true, kDisabled, kEnabled, "CheckLock"},
    Look{KYTSettingInfo::kUnlockedForUser, KYTDlgUncheck, true, kDisabled, kEnabled, "CheckUnlock"},
};
/// A state that none of the settings' libraries gives.
constexpr Look kUnknownLook{'\0', KYTDlgCheck, false, kEnabled, kDisabled, nullptr};

// Either result refers to a constant of this namespace, so the reference stays valid after the
// call. An unmatched state gives a checked, enabled button with the guarded widgets disabled.
const Look& LookOf(char state) {
  const auto* found = std::ranges::find(kLooks, state, &Look::state);
  return found == kLooks.end() ? kUnknownLook : *found;
}

/// Whether a setting's state speaks louder for the group than the states met so far: a lock from above outweighs one
/// made here, which outweighs what users may change.
bool Outweighs(char state, char aggregate) {
  // A hit means that the state gathered so far is listed as one that the new state does not
  // replace.
  const auto isAnyOf = [aggregate](std::string_view states) {
    return states.find(aggregate) != std::string_view::npos;
  };
  switch (state) {
    // Wins even over an equal state, so among several settings locked above, the last one becomes
    // the deciding one in Init.
    case KYTSettingInfo::kLockedAbove: return true;
    case KYTSettingInfo::kLockedHere: return !isAnyOf("R");
    case KYTSettingInfo::kUnlocked:
    case KYTSettingInfo::kLockedAboveForUser: return !isAnyOf("RO");
    case KYTSettingInfo::kLockedHereForUser: return !isAnyOf("ORr");
    case KYTSettingInfo::kUnlockedForUser: return !isAnyOf("ORor");
    default: return false;
  }
}

KYTUnicodeString CatalogText(const char* key, const char* english) {
  return KYTMsgCatalog::BuildMessage("Dialog", key, nullptr, 0, english);
}

// Titles both the menu item and the panel that it opens, which keeps the two alike.
KYTUnicodeString CopyPathTitle() {
  return CatalogText("KYTDlgLock.MenuItem1.Title", "Copy Path");
}

/// The folder of the file that a reset would take the setting from, or nothing.
std::optional<KYTString> OriginOf(const KYTSettingInfo& info) {
  KYTString* origin = nullptr;
  if (info.GetOrigineValue(origin) < 0) return std::nullopt;
  // On success the string belongs to this function, which copies it and deletes the original on
  // return. A success that yields null counts as no origin.
  const std::unique_ptr<KYTString> owned(origin);
  return owned ? std::optional(*owned) : std::nullopt;
}

}  // namespace

KYTDlgLock::KYTDlgLock(KYTDialog* father, const KYTString& name, const KYTSettingInfo& info, KYTULONG64 style)
    : KYTDlgCheckButton(father, name, style), _associatedSensitivity(kDisabled) {
  CopyDescriptions({&info, 1});
  Init();
}

KYTDlgLock::KYTDlgLock(KYTDialog* father, const KYTString& name, const KYTSettingInfo* infos, int count,
                       KYTULONG64 style)
    : KYTDlgCheckButton(father, name, style), _associatedSensitivity(kDisabled) {
  // The count is tested before the cast, since a negative one would turn into a huge size. With no
  // settings Init still runs, and registers the click callback without building a menu.
  if (infos && count > 0) CopyDescriptions({infos, static_cast<std::size_t>(count)});
  Init();
}

// Does not call Init, so no callback is registered here, and the sensitivity for guarded widgets
// stays disabled.
KYTDlgLock::KYTDlgLock(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgCheckButton(father, name, style), _associatedSensitivity(kDisabled) {}

KYTDlgLock::KYTDlgLock(KYTDialog* father, const KYTString& name, KYTULONG64 style, KYTSettingRepository* repository,
                       char* attributeName)
    : KYTDlgCheckButton(father, name, style), _associatedSensitivity(kDisabled) {
  // The single name is treated as an array of one. If it cannot be fetched, Init is skipped and
  // the lock stays without descriptions, callback and menu.
  if (FetchDescriptions(repository, {&attributeName, 1})) Init();
}

KYTDlgLock::KYTDlgLock(KYTDialog* father, const KYTString& name, KYTULONG64 style, KYTSettingRepository* repository,
                       char** attributeNames, int count)
    : KYTDlgCheckButton(father, name, style), _associatedSensitivity(kDisabled) {
  if (attributeNames && count > 0 && FetchDescriptions(repository, {attributeNames, static_cast<std::size_t>(count)})) {
    Init();
  }
}

// The menu and the panel are children of the lock, which the widget tree deletes with it.
KYTDlgLock::~KYTDlgLock() = default;

void KYTDlgLock::CopyDescriptions(std::span<const KYTSettingInfo> infos) {
  _descriptions = std::make_unique<KYTSettingInfo[]>(infos.size());
  std::ranges::copy(infos, _descriptions.get());
  _count = static_cast<int>(infos.size());
}

bool KYTDlgLock::FetchDescriptions(KYTSettingRepository* repository, std::span<char* const> attributeNames) {
  if (!repository) return false;
  // Filled aside and moved into the members only after every name has succeeded, so one null or
  // failing name leaves _descriptions and _count as they were.
  auto descriptions = std::make_unique<KYTSettingInfo[]>(attributeNames.size());
  for (std::size_t index = 0; index < attributeNames.size(); ++index) {
    if (!attributeNames[index] || repository->GetInfo(attributeNames[index], &descriptions[index]) < 0) return false;
  }
  _descriptions = std::move(descriptions);
  _count = static_cast<int>(attributeNames.size());
  return true;
}

// Finds the strongest state among the settings, shows it, brings differing settings into line with
// it, and then adds the short help, the callback and the menu.
void KYTDlgLock::Init() {
  const std::span descriptions(_descriptions.get(), _descriptions ? static_cast<std::size_t>(_count) : 0);
  if (!descriptions.empty()) {
    char aggregate = KYTSettingInfo::kUnlockedForUser;
    // Stays null until Outweighs accepts a setting, which tells a real result from the mere
    // starting value of aggregate.
    const KYTSettingInfo* deciding = nullptr;
    bool differ = false;
    for (std::size_t index = 0; index < descriptions.size(); ++index) {
      char state = 0;
      if (descriptions[index].GetLock(state) < 0) {
        if (KYTDevelopmentStage()) {
          Print("\nKYTDlgLock %s : Problem with attribute number %d.", GetName().c_str(), static_cast<int>(index));
          Print(" It does not existe in the iRepository.");
          Print("\n  Please CREATE it by calling : iRepository->ReadSetting(iAttributeName).\n");
        }
        // One unreadable setting disables the button and the guarded widgets, and the return comes
        // before the callback and the menu are made.
        SetSensitivity(kDisabled);
        _associatedSensitivity = kDisabled;
        return;
      }
      // The first setting is left out because aggregate then holds only the starting value. The
      // test must come before aggregate is updated below, or a stronger state would be compared
      // with itself.
      if (index > 0 && state != aggregate) differ = true;
      if (Outweighs(state, aggregate)) {
        aggregate = state;
        deciding = &descriptions[index];
      }
    }
    // Settings in none of the known states show as the last row of the table, not as the state the search began with.
    _associatedSensitivity = ViewLock(deciding ? aggregate : kUnknownLook.state);
    // Must follow ViewLock, because OnLockCB reads the button's state. With one setting unlocked
    // and the next locked here, the button is checked and both settings get Lock(). The null
    // notification keeps the father from hearing of it.
    if (differ) OnLockCB(nullptr);
    if (!deciding) return;
    if (const std::optional<KYTString> origin = OriginOf(*deciding)) {
      if (_ShortHelp.IsEmpty()) {
        _ShortHelp = CatalogText("KYTDlgLock.ShortHelp",
                                 "The directory of the .KYTSettings file that would be used during a Reset is: \n");
      }
      SetShortHelp(_ShortHelp + KYTUnicodeString(*origin));
    }
  }
  AddCallback(this, GetChkBModifyNotification(), [this](KYTNotification* notification) { OnLockCB(notification); });
  if (descriptions.empty()) return;
  _contextualMenu = new KYTDlgContextualMenu(this, "ContextualMenu", 0);
  auto* copyPath = new KYTDlgPushItem(_contextualMenu, "MenuItem1");
  copyPath->SetTitle(CopyPathTitle());
  AddCallback(copyPath, copyPath->GetMenuIActivateNotification(), [this] { MenuItem1CB(); });
}

unsigned KYTDlgLock::ViewLock(char state) {
  if (!_administrationAlreadyTested) {
    // The environment is read once per process, so later changes go unnoticed; an empty variable
    // counts the same as a missing one.
    const std::optional<KYTUnicodeString> path = ReadEnvironment("KYTReferenceSettingPath");
    _administration = path && !path->IsEmpty();
    _administrationAlreadyTested = true;
  }
  // For kLockedHereForUser an administrator sees a checked, disabled button with the CheckLock
  // icon, while for other users it is hidden. In both cases the guarded widgets get kEnabled.
  const Look& look = LookOf(state);
  if (_administration && look.administratorIcon) {
    SetIconName(look.administratorIcon, "", "", "");
  } else {
    SetIconName("CheckUnlock", "CheckLock", "CheckLock", "CheckHighLock");
  }
  // The 0 asks for no notification, since this only displays a state that the settings already
  // have.
  SetState(look.buttonState, 0);
  const WeakRef<KYTDialog> alive(this);
  SetVisibility(look.onlyForAdministrators && !_administration ? KYTDlgHide : KYTDlgShow);
  // A callback of the visibility notification may have deleted the lock.
  if (alive) SetSensitivity(look.buttonSensitivity);
  return look.guardedSensitivity;
}

int KYTDlgLock::GetAssociatedDialogSensitivity(unsigned& sensitivity) const {
  sensitivity = _associatedSensitivity;
  return 0;
}

void KYTDlgLock::AddAssociatedDialog(KYTDialog* widget) {
  if (!widget) return WEXLORN_POINTER_FAILED("AssociatedDialog");
  // Applied once; the widget is not remembered, so it has to be added after Init has worked out
  // the sensitivity.
  widget->SetSensitivity(_associatedSensitivity);
}

void KYTDlgLock::OnLockCB(KYTNotification* notification) {
  const bool locks = GetState() == KYTDlgCheck;
  if (_descriptions) {
    // Iterates by reference so that Lock and Unlock act on the stored descriptions, not on copies.
    for (KYTSettingInfo& description : std::span(_descriptions.get(), static_cast<std::size_t>(_count))) {
      if (locks) {
        description.Lock();
      } else {
        description.Unlock();
      }
    }
  }
  // The lock heard its own change first; the application's callbacks on the father still hear of it, whether the
  // lock guards settings or not.
  if (notification) SendNotification(GetFather(), notification);
}

void KYTDlgLock::MenuItem1CB() {
  // Choosing the item again while a panel is open replaces that panel instead of adding a second
  // one.
  if (_informationPanel) _informationPanel->RequestDelayedDestruction();
  constexpr KYTULONG64 kPanelStyle =
      KYTDlgWndBtnClose | KYTDlgWndAutoResize | KYTDlgWndPointerLocation | KYTDlgWndModal | KYTDlgGridLayout;
  _informationPanel = new KYTDlgDialog(this, "InformationPanel", kPanelStyle);
  // Without a letter the pointer is cleared, so that later calls do not take the panel for an open
  // one.
  if (!_informationPanel->GetLetterObject()) {
    _informationPanel = nullptr;
    return WEXLORN_POINTER_FAILED("_InformationPanel");
  }
  _informationPanel->SetVisibility(KYTDlgShow);
  _informationPanel->SetTitle(CopyPathTitle());

  auto* editor = new KYTDlgEditor(_informationPanel, "Editor", KYTDlgEdtReadOnly);
  editor->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  _informationPanel->SetGridColumnResizable(0, 1);
  _informationPanel->SetGridRowResizable(0, 1);
  // The panel shows the origin of the first setting; without settings or an origin the editor
  // stays empty.
  if (_count > 0) {
    if (const std::optional<KYTString> origin = OriginOf(_descriptions[0])) {
      const KYTUnicodeString text(*origin);
      editor->SetText(text, 0);
      // Sizes the editor to the whole path: "/cfg/site" asks for a width of 9 characters.
      editor->SetVisibleTextWidth(text.GetLengthInChar());
    }
  }
  const auto close = [this] { CloseInformationPanelCB(); };
  AddCallback(_informationPanel, _informationPanel->GetDiaCLOSENotification(), close);
  AddCallback(_informationPanel, _informationPanel->GetWindCloseNotification(), close);
}

void KYTDlgLock::CloseInformationPanelCB() {
  if (!_informationPanel) return WEXLORN_POINTER_FAILED("_InformationPanel");
  // The panel's own notification leads here, so its destruction is delayed until the dispatch is
  // over. The member is cleared at once, which lets MenuItem1CB start afresh.
  std::exchange(_informationPanel, nullptr)->RequestDelayedDestruction();
}
