/*
 * Runs a contextual menu through its popup cycle. The constructor attaches it to its owner,
 * BuildMfcMenu borrows the one MFC menu that all share, popup fills and shows it, and popdown
 * leaves the hiding to a later update. The MenuContents flag carries that request, and _opened
 * tells update whether the menu is really closed.
 */
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgMfcMenu.h"

std::unique_ptr<l_KYTDlgMfcMenu> l_KYTDlgContextualMenu::sMfcContextualMenu;
std::vector<l_KYTDlgContextualMenu*> l_KYTDlgContextualMenu::sAdditionalList;
bool l_KYTDlgContextualMenu::sOpen = false;

l_KYTDlgContextualMenu::l_KYTDlgContextualMenu(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                               KYTULONG64 style)
    : l_KYTDlgMenu(father, name, object, style, Kind::ContextualMenu) {
  // The father the host named shows the menu, also where the menu lives under another (an icon box's palette, a
  // decorator's father). A father that is already going gets none, as it gets no child.
  if (l_KYTDialog* owner = GetOriginalFather()) {
    owner->SetContextualMenu(this);
    _owner = owner;
  }
  ReplaceStyle(KYTDlgCtxEmpty, style & KYTDlgCtxEmpty);
  // Starts hidden whatever visibility the style asks for; popup shows it.
  ReplaceStyle(kVisibilityBits, KYTDlgHide);
  BorrowMenu(nullptr);
}

void l_KYTDlgContextualMenu::BuildMfcMenu() {
  if (IsBuilt() || GetKeepQuiet() || !sMfcContextualMenu) return;
  EnsureResources();
  SetBuilt(true);
  // Left set, this flag would make the update below take the unopened menu for a closed one and,
  // with KYTDlgCtxEmpty, ask for the destruction of its entries.
  ClearUpdateStateFlag(Change::MenuContents);
  SetUpdateStateFlag(Change::Children);
  ResetMenuItemCount();
  BorrowMenu(sMfcContextualMenu.get());
  SetPopupFlag();
  update(0);
}

void l_KYTDlgContextualMenu::popup() {
  const Hold hold(this);
  _opened = true;
  ReplaceStyle(kVisibilityBits, KYTDlgShow);
  sOpen = true;
  Advise(GetVisibilityNotification());
  if (GetKeepQuiet()) return;
  SetDefaultMnemonics();
  // The entries are made now, in the popup that is about to be tracked; the next update then closes the menu.
  ClearUpdateStateFlag(Change::MenuContents);
  SetUpdateStateFlag(Change::Children);
  update(0);
  SetUpdateStateFlag(Change::MenuContents);
}

void l_KYTDlgContextualMenu::popdown() {
  _opened = false;
  // Nothing is hidden here: the next update finds this flag with _opened false and closes the
  // menu.
  SetUpdateStateFlag(Change::MenuContents);
  if (l_KYTInteractiveApplication* application = GetApplication()) application->SetGlobalUpdateToStop();
  registerDifferUpdate();
}

void l_KYTDlgContextualMenu::update(std::uint64_t forced) {
  const Hold hold(this);
  // During a blocked display a menu with the capture keeps its flag, so its closing waits for a
  // later update.
  const bool blockedCapture = l_KYTInteractiveApplication::sInDisplayBlocked && IsCapture();
  if (CheckUpdateStateFlag(Change::MenuContents) && !blockedCapture) {
    ClearUpdateStateFlag(Change::MenuContents | Change::Visibility);
    if (!_opened) {
      const bool wasShown = IsShown();
      ReplaceStyle(kVisibilityBits, KYTDlgHide);
      sOpen = false;
      if (wasShown) Advise(GetVisibilityNotification());
      if (HasStyle(KYTDlgCtxEmpty)) {
        // The entries are copied, last one first, so that a change to the child list cannot upset
        // the loop.
        const std::span<l_KYTDialog* const> children = GetChildren();
        const std::vector<l_KYTDialog*> snapshot(children.rbegin(), children.rend());
        for (l_KYTDialog* child : snapshot) {
          if (KYTDialog* object = child->GetAPIObject()) object->RequestDelayedDestruction();
        }
      }
    }
  }
  l_KYTDlgMenu::update(forced);
}

void l_KYTDlgContextualMenu::Destroy(bool deleteIt) {
  // The owner may be gone or have been given another menu since, which must stay.
  if (l_KYTDialog* owner = _owner.Get(); owner && owner->GetContextualMenu() == this) {
    owner->SetContextualMenu(nullptr);
  }
  std::erase(sAdditionalList, this);
  l_KYTDlgMenu::Destroy(deleteIt);
}
