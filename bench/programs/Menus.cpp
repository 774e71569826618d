// One round of the workload "menu-growth". The argument is the number of menus, each of 40 items, and the exit code the
// microseconds that building and destroying them took.

#include <string>
#include <vector>

#include "bench/programs/Round.h"
#include "platform/wnd/CWinApp.h"
#include "tests/support/Probes.h"
#include "wexlorn/bars/KYTDlgMenu.h"
#include "wexlorn/bars/KYTDlgMenuItem.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace {

constexpr int kItemsPerMenu = 40;

/// Builds the menus into the native menu bar of a window that is never shown, and then ends them.
void MakeAndDestroyMenus(KYTInteractiveApplication& application, int count) {
  auto* window = new wexlorn::test::ProbeWindow(application, "Window");
  auto* bar = new KYTDlgBarMenu(window, "Bar");
  bar->GetLetterObject()->Build();
  std::vector<KYTDlgSubMenu*> menus;
  menus.reserve(count);
  for (int index = 0; index < count; ++index) {
    auto* menu = new KYTDlgSubMenu(bar, "Menu");
    menu->SetTitle("Menu");
    for (int item = 0; item < kItemsPerMenu; ++item) {
      auto* entry = new KYTDlgPushItem(menu, "Item");
      entry->SetTitle("Item");
    }
    menus.push_back(menu);
  }
  bar->GetLetterObject()->globalUpdate(l_KYTDialog::Change::Children);
  for (KYTDlgSubMenu* menu : menus) delete menu;
  AfxGetApp()->OnIdle(0);
  delete window;
  AfxGetApp()->OnIdle(0);
}

}  // namespace

int main(int argc, char** argv) {
  return wexlorn::bench::TimeRound("Menus", 5, argc, argv, MakeAndDestroyMenus);
}
