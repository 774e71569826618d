// Icon boxes: each shows one of its buttons, and opens a palette of all of them from its corner.

#include "Pages.h"

#include <initializer_list>
#include <utility>

namespace gallery {
namespace {

using Buttons = std::initializer_list<std::pair<const char*, const char*>>;

void AddLabel(KYTDlgDialog& page, short row, const char* title) {
  auto* label = new KYTDlgLabel(&page, "Label");
  label->SetTitle(title);
  label->SetGridConstraints(row, 0, 1, 1, KYTDlgGridLeft);
}

template <class Button>
KYTDlgIconBox* AddIconBox(KYTDlgDialog& page, KYTDlgLabel* said, short row, const char* title, Buttons buttons,
                          KYTULONG64 style = 0) {
  AddLabel(page, row, title);
  auto* box = new KYTDlgIconBox(&page, title, style);
  for (const auto& [name, icon] : buttons) {
    auto* button = new Button(box, name);
    button->SetTitle(name);
    button->SetIconName(icon);
    button->SetShortHelp(name);
  }
  box->SetGridConstraints(row, 1, 1, 1, KYTDlgGridLeft);
  page.AddCallback(box, box->GetIBoxSelectNotification(), [said, box] {
    const KYTDialog* shown = box->GetChildFromChildNumber(box->GetSelect());
    said->SetTitle(KYTUnicodeString("Chose ") + (shown ? shown->GetName().c_str() : ""));
  });
  return box;
}

}  // namespace

void FillIconBoxes(KYTDlgDialog& page) {
  auto* said = new KYTDlgLabel(&page, "Said");
  said->SetTitle("Press the triangle of an icon box, or anywhere on Run, and choose in the palette.");
  said->SetGridConstraints(0, 0, 3, 1, KYTDlgGridLeft | KYTDlgGridRight);

  AddIconBox<KYTDlgPushButton>(page, said, 1, "Order",
                               {{"Bring forward", "I_LookOrderUp"}, {"Send backward", "I_LookOrderDown"}});
  KYTDlgIconBox* lock = AddIconBox<KYTDlgCheckButton>(
      page, said, 2, "Lock",
      {{"Locked", "CheckLock"}, {"Unlocked", "CheckUnlock"}, {"Locked above you", "CheckHighLock"}});
  lock->SetNumIconPerRow(2);
  AddIconBox<KYTDlgRadioButton>(
      page, said, 3, "Run",
      {{"Run", "I_LookPowerInputButton"}, {"Warn", "I_LookEasyWarning"}, {"Check", "I_LookCheckItem"}},
      KYTDlgIboxFullPopup | KYTDlgCtrVertical)
      ->SetSelect(2);
  AddLabel(page, 4, "Nothing to show yet");
  auto* empty = new KYTDlgIconBox(&page, "Empty");
  empty->SetGridConstraints(4, 1, 1, 1, KYTDlgGridLeft);
}

}  // namespace gallery
