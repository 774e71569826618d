// Menus and their items, tool bars and the status bar with its power input.

#include "tests/random/Tables.h"

namespace wexlorn::test::random {
namespace {

unsigned AnyState(Driver& d) {
  return d.random().Pick(std::array<unsigned, 3>{KYTDlgCheck, KYTDlgUncheck, 0xffff});
}

Class MenuBar() {
  return {"KYTDlgBarMenu", Role::MenuBar, Maker<KYTDlgBarMenu>({}), {}};
}

Class SubMenu() {
  return {
      "KYTDlgSubMenu", Role::Menu, Maker<KYTDlgSubMenu>({KYTDlgMnuHelp, KYTDlgMnuPinnable, KYTDlgMnuWorkBench}), {}};
}

Class ContextualMenu() {
  return {"KYTDlgContextualMenu", Role::Menu, Maker<KYTDlgContextualMenu>({}), {}};
}

Class PushItem() {
  using T = KYTDlgPushItem;
  return {"KYTDlgPushItem", Role::MenuItem, Maker<T>({}), {}, Reacting<T>(&T::GetMenuIActivateNotification)};
}

Class CheckItem() {
  using T = KYTDlgCheckItem;
  return {"KYTDlgCheckItem",
          Role::MenuItem,
          Maker<T>({}),
          {Do<T>("SetState", [](Driver& d, T& w) { w.SetState(AnyState(d), Notify(d)); })},
          Reacting<T>(&T::GetChkIModifyNotification)};
}

Class RadioItem() {
  using T = KYTDlgRadioItem;
  return {"KYTDlgRadioItem",
          Role::MenuItem,
          Maker<T>({}),
          {Do<T>("SetState", [](Driver& d, T& w) { w.SetState(AnyState(d), Notify(d)); })},
          Reacting<T>(&T::GetRadIModifyNotification)};
}

Class SeparatorItem() {
  return {"KYTDlgSeparatorItem", Role::MenuItem, Maker<KYTDlgSeparatorItem>({}), {}};
}

Class ToolBar() {
  using T = KYTDlgToolBar;
  return {"KYTDlgToolBar",
          Role::ToolBar,
          Maker<T>({KYTDlgTlbDockOnTop, KYTDlgTlbDockOnBottom, KYTDlgTlbDockOnLeft, KYTDlgTlbDockOnRight,
                    KYTDlgTlbUnDock, KYTDlgTlbIconBox, KYTDlgTlbDockableFrame}),
          {
              Do<T>("SetDockState",
                    [](Driver& d, T& w) { w.SetDockState(static_cast<unsigned long>(d.random().Index(40))); }),
              Do<T>("Dock", [](Driver& d, T& w) { w.Dock(static_cast<short>(d.random().Index(6))); }),
              Do<T>("SetDockMode", [](Driver& d, T& w) { w.SetDockMode(static_cast<short>(d.random().Index(4))); }),
              Do<T>("SetFloatingPosition",
                    [](Driver& d, T& w) { w.SetFloatingPosition(d.random().Size(), d.random().Size()); }),
              Do<T>("SetNumIconPerRow", [](Driver& d, T& w) { w.SetNumIconPerRow(d.random().Size()); }),
              Do<T>("CleanSettings", [](Driver&, T& w) { w.CleanSettings(); }),
              Do<T>("Highlight", [](Driver&, T& w) { w.Highlight(); }),
              Do<T>("LockToolBars",
                    [](Driver& d, T&) { KYTDlgToolBar::LockToolBars(static_cast<short>(d.random().Between(0, 1))); }),
          },
          Reacting<T>(&T::GetWindDockNotification)};
}

Class StatusBar() {
  using T = KYTDlgStatusBar;
  return {
      "KYTDlgStatusBar",
      Role::StatusBar,
      Maker<T>({}),
      {
          Do<T>("SetPowerInputMode",
                [](Driver& d, T& w) { w.SetPowerInputMode(static_cast<unsigned long>(d.random().Index(4))); }),
          Do<T>("SetPowerInputState",
                [](Driver& d, T& w) { w.SetPowerInputState(static_cast<unsigned long>(d.random().Index(4))); }),
          Do<T>("SetDefaultPowerInputLabel", [](Driver& d, T& w) { w.SetDefaultPowerInputLabel(d.random().Text()); }),
          Do<T>("SetPowerInputLabel", [](Driver& d, T& w) { w.SetPowerInputLabel(d.random().Text()); }),
          Do<T>("SetPowerInputText", [](Driver& d, T& w) { w.SetPowerInputText(d.random().Text()); }),
      }};
}

}  // namespace

void AddBarClasses(std::vector<Class>& classes) {
  for (Class (*make)() :
       {MenuBar, SubMenu, ContextualMenu, PushItem, CheckItem, RadioItem, SeparatorItem, ToolBar, StatusBar}) {
    classes.push_back(make());
  }
}

}  // namespace wexlorn::test::random
