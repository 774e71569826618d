// Icon boxes: each shows one of its buttons, and opens a palette of all of them from its corner.

#include "Pages.h"

#include <initializer_list>
#include <utility>

namespace gallery {
namespace {

using Buttons = std::initializer_list<std::pair<const char*, const char*>>;

/// The icon boxes stand side by side, each in a titled frame of its own, so that none touches another.
KYTDlgFrame* AddGroup(KYTDlgDialog& page, short column, const char* title) {
  auto* group = new KYTDlgFrame(&page, "Group", KYTDlgGridLayout);
  group->SetTitle(title);
  group->SetGridConstraints(1, column, 1, 1, KYTDlgGrid4Sides);
  group->SetGridColumnResizable(0, 1);
  page.SetGridColumnResizable(column, 1);
  return group;
}

template <class Button>
KYTDlgIconBox* AddIconBox(KYTDlgDialog& page, KYTDlgLabel* said, short column, const char* title, Buttons buttons,
                          KYTULONG64 style = 0) {
  auto* box = new KYTDlgIconBox(AddGroup(page, column, title), title, style);
  for (const auto& [name, icon] : buttons) {
    auto* button = new Button(box, name);
    button->SetTitle(name);
    button->SetIconName(icon);
    button->SetShortHelp(name);
  }
  box->SetGridConstraints(0, 0, 1, 1, KYTDlgGridCenter);
  page.AddCallback(box, box->GetIBoxSelectNotification(), [said, box] {
    const KYTDialog* shown = box->GetChildFromChildNumber(box->GetSelect());
    said->SetTitle(KYTUnicodeString("Chose ") + (shown ? shown->GetName().c_str() : ""));
  });
  return box;
}

}  // namespace

void FillIconBoxes(KYTDlgDialog& page) {
  auto* said = new KYTDlgLabel(&page, "Said");
  said->SetTitle("Press the lower right corner of an icon box, or anywhere on Run mode, and choose in the palette.");
  said->SetGridConstraints(0, 0, 4, 1, KYTDlgGridLeft | KYTDlgGridRight);

  AddIconBox<KYTDlgPushButton>(page, said, 0, "Order",
                               {{"Bring forward", "I_LookOrderUp"}, {"Send backward", "I_LookOrderDown"}});
  KYTDlgIconBox* lock = AddIconBox<KYTDlgCheckButton>(
      page, said, 1, "Lock state",
      {{"Locked", "CheckLock"}, {"Unlocked", "CheckUnlock"}, {"Locked above you", "CheckHighLock"}});
  lock->SetNumIconPerRow(2);
  AddIconBox<KYTDlgRadioButton>(
      page, said, 2, "Run mode",
      {{"Run", "I_LookPowerInputButton"}, {"Warn", "I_LookEasyWarning"}, {"Check", "I_LookCheckItem"}},
      KYTDlgIboxFullPopup | KYTDlgCtrVertical)
      ->SetSelect(2);
  auto* empty = new KYTDlgIconBox(AddGroup(page, 3, "Nothing yet"), "Empty");
  empty->SetGridConstraints(0, 0, 1, 1, KYTDlgGridCenter);
}

}  // namespace gallery
