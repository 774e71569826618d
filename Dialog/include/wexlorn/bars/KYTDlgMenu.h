#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"

class l_KYTDlgBarMenu;
class l_KYTDlgMenu;
class l_KYTDlgSubMenu;

/// The base of menus: a menu bar, a sub-menu or a contextual menu. Its children are its entries, in child order.
class WEXLORN_API KYTDlgMenu : public KYTDialog {
  WEXLORN_DECLARE_WIDGET(KYTDlgMenu);

 protected:
  KYTDlgMenu(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0) : KYTDialog(father, name, style) {}
};

/// The menu bar of a window (a dialog box or the main window), which shows it once it is built. One bar per window:
/// a later one takes the place of an earlier one.
class WEXLORN_API KYTDlgBarMenu : public KYTDlgMenu {
  WEXLORN_DECLARE_WIDGET(KYTDlgBarMenu);

  KYTDlgBarMenu(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgBarMenu();
};

/// A cascading menu, under a menu bar or another sub-menu. `KYTDlgMnuHelp` keeps it last in the bar, and
/// `KYTDlgMnuWorkBench` gives its entries, and those of its own sub-menus, the workbench look.
class WEXLORN_API KYTDlgSubMenu : public KYTDlgMenu {
  WEXLORN_DECLARE_WIDGET(KYTDlgSubMenu);
  using Style = KYTDlgSubMenuStyle;

  KYTDlgSubMenu(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  /// A second handle on the same menu. It must be deleted before the original, which alone ends the menu.
  KYTDlgSubMenu(const KYTDlgSubMenu& other);
  KYTDlgSubMenu& operator=(const KYTDlgSubMenu&) = delete;
  ~KYTDlgSubMenu() override;

  void SetStyle(const Style& style);

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgSubMenu();

  bool _isCopy = false;
};
