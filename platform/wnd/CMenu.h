#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CObject.h"

/// A native menu, attached or created. The object destroys the menu that it holds when it goes, unless the menu was
/// detached first; a menu bar that a window shows is destroyed with the window, so detach it before.
class WEXLORN_PLATFORM_API CMenu : public CObject {
 public:
  WEXLORN_RUNTIME_CLASS(CMenu, CObject)

  CMenu() = default;
  ~CMenu() override;

  HMENU GetSafeHmenu() const { return _menu; }
  static HMENU HandleOf(const CMenu* menu) { return menu ? menu->_menu : nullptr; }

  /// Takes a menu, after destroying the one held. False for a null handle.
  BOOL Attach(HMENU menu);
  /// Lets go of the menu, which lives on, and returns it.
  HMENU Detach();
  BOOL CreateMenu() { return Attach(::CreateMenu()); }
  BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
  BOOL DestroyMenu();

  int GetMenuItemCount() const { return _menu ? ::GetMenuItemCount(_menu) : 0; }

  /// An owner-drawn entry asks its menu for its size, and has it drawn.
  virtual void MeasureItem(MEASUREITEMSTRUCT* item);
  virtual void DrawItem(DRAWITEMSTRUCT* item);

 private:
  HMENU _menu = nullptr;
};
