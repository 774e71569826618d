/*
 * Holds at most one native menu and destroys it through DestroyMenu, which empties the field
 * first, so a repeated call returns FALSE.
 */
#include "platform/wnd/CMenu.h"

#include <utility>

CMenu::~CMenu() {
  DestroyMenu();
}

BOOL CMenu::Attach(HMENU menu) {
  if (!menu) return FALSE;
  DestroyMenu();
  _menu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  return std::exchange(_menu, nullptr);
}

BOOL CMenu::DestroyMenu() {
  const HMENU menu = Detach();
  return menu && ::DestroyMenu(menu);
}

void CMenu::MeasureItem(MEASUREITEMSTRUCT*) {}
void CMenu::DrawItem(DRAWITEMSTRUCT*) {}
