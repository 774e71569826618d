#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/bars/KYTDlgMenu.h"

class l_KYTDlgContextualMenu;

/// The menu that a right click on its father opens. The menus of all widgets under the cursor open together, the
/// outermost first. With `KYTDlgCtxEmpty` its entries are deleted each time it closes, to be made again before the
/// next opening, which its visibility notification announces.
class WEXLORN_API KYTDlgContextualMenu : public KYTDlgMenu {
  WEXLORN_DECLARE_WIDGET(KYTDlgContextualMenu);
  using Style = KYTDlgContextualMenuStyle;

  KYTDlgContextualMenu(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  void SetStyle(const Style& style);
  /// The widget for which the menu last opened: the innermost one under the cursor without a menu of its own.
  KYTDialog* GetDialog() const;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgContextualMenu();
};

namespace wexlorn {
/// The public object of a letter's contextual menu, or null.
WEXLORN_API KYTDlgContextualMenu* PublicContextualMenuOf(const l_KYTDialog* letter);
}  // namespace wexlorn

/// Opens the contextual menus under a point of the object's window, in its client coordinates, at the next update.
/// Nothing while the middle button is down.
WEXLORN_API void KYTDlgOpenContextualMenu(KYTDialog* object, const POINTL& clientPoint);

/// Operations on contextual menus for privileged callers.
class WEXLORN_API KYTDlgContextualMenuProtected {
 public:
  /// The named event that is published just before a menu shows.
  static const char* UltimateShowEvent();
};
