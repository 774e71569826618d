#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"

/// The letter of a contextual menu. It has no native menu of its own: while it is open, its entries lie in the one
/// popup that all the menus under the cursor share, after those of the menus outside it.
class WEXLORN_API l_KYTDlgContextualMenu : public l_KYTDlgMenu {
 public:
  l_KYTDlgContextualMenu(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  /// The popup being built or tracked, which the opening makes and the closing destroys; null otherwise.
  static std::unique_ptr<l_KYTDlgMfcMenu> sMfcContextualMenu;
  /// Menus shown at every opening, after those of the objects under the cursor. The closing empties the list, and a
  /// menu that is destroyed leaves it.
  static std::vector<l_KYTDlgContextualMenu*> sAdditionalList;
  /// Whether a contextual menu shows.
  static bool IsOpen() { return sOpen; }

  /// Builds the entries into the shared popup.
  void BuildMfcMenu();
  void popup();
  void popdown();
  void ResetMfcMenu() { BorrowMenu(nullptr); }
  /// The object for which the menu was last opened: the innermost one under the cursor that has no menu of its own.
  l_KYTDialog* GetDialog() const { return _openedFor.Get(); }
  void SetDialog(l_KYTDialog* object) { _openedFor = object; }

  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

  void Build() override {}
  void Destroy(bool deleteIt) override;
  void DeleteCWnd() override {}

 protected:
  void update(std::uint64_t forced) override;

 private:
  static bool sOpen;

  bool _opened = false;
  wexlorn::WeakLetter<> _openedFor;
  /// The object that shows the menu, until the menu goes, wherever the menu moves meanwhile.
  wexlorn::WeakLetter<> _owner;
};
