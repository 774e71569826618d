#include "Pages.h"

namespace gallery {
namespace {

template <class Item>
Item* AddItem(KYTDialog* menu, const char* title, const char* accelerator = nullptr) {
  auto* item = new Item(menu, title);
  item->SetTitle(title);
  if (accelerator) item->SetAcceleratorString(accelerator);
  return item;
}

KYTDlgSubMenu* AddMenu(KYTDialog* father, const char* title, KYTULONG64 style = 0) {
  auto* menu = new KYTDlgSubMenu(father, title, style);
  menu->SetTitle(title);
  return menu;
}

void FillMenuBar(KYTDlgDialog& page, KYTDlgLabel* said) {
  auto* bar = new KYTDlgBarMenu(&page, "Bar");
  KYTDlgSubMenu* file = AddMenu(bar, "File");
  for (const char* title : {"New", "Open...", "Save"}) {
    KYTDlgPushItem* item = AddItem<KYTDlgPushItem>(file, title);
    page.AddCallback(item, item->GetMenuIActivateNotification(),
                     [said, item] { said->SetTitle(KYTUnicodeString("Chose ") + item->GetTitle()); });
  }
  file->GetChildFromChildNumber(0)->SetAcceleratorString("Ctrl+N");
  file->GetChildFromChildNumber(2)->SetAcceleratorString("Ctrl+S");
  new KYTDlgSeparatorItem(file, "Line");
  AddItem<KYTDlgPushItem>(file, "Print...", "Ctrl+P")->SetSensitivity(KYTDlgDisable);
  KYTDlgSubMenu* recent = AddMenu(file, "Recent files");
  for (const char* title : {"Bracket & hinge.part", "Gearbox.assembly", "Housing.drawing"}) {
    AddItem<KYTDlgPushItem>(recent, title);
  }

  KYTDlgSubMenu* edit = AddMenu(bar, "Edit");
  AddItem<KYTDlgPushItem>(edit, "Undo", "Ctrl+Z");
  AddItem<KYTDlgPushItem>(edit, "Redo", "Ctrl+Shift+Z");
  new KYTDlgSeparatorItem(edit, "Line");
  AddItem<KYTDlgPushItem>(edit, "Cut", "Ctrl+X");
  AddItem<KYTDlgPushItem>(edit, "Copy", "Ctrl+C");
  AddItem<KYTDlgPushItem>(edit, "Paste", "Ctrl+V");

  AddMenu(bar, "Help", KYTDlgMnuHelp)->SetTitle("Help");
  KYTDlgSubMenu* view = AddMenu(bar, "View");
  AddItem<KYTDlgCheckItem>(view, "Grid", "Ctrl+G")->SetState(KYTDlgCheck);
  AddItem<KYTDlgCheckItem>(view, "Rulers");
  new KYTDlgSeparatorItem(view, "Line");
  AddItem<KYTDlgRadioItem>(view, "Wireframe")->SetState(KYTDlgCheck);
  AddItem<KYTDlgRadioItem>(view, "Shaded");
  AddItem<KYTDlgRadioItem>(view, "Shaded with edges");
}

void FillContextualMenu(KYTDlgDialog& page) {
  auto* frame = new KYTDlgFrame(&page, "Frame", KYTDlgGridLayout);
  frame->SetTitle("Right-click in here");
  frame->SetGridConstraints(1, 0, 1, 1, KYTDlgGrid4Sides);
  AddButton(*frame, 0, 0, "A button with a menu of its own");
  auto* label = new KYTDlgLabel(frame, "Label");
  label->SetTitle("The frame's menu, then the button's, open together.");
  label->SetGridConstraints(1, 0, 1, 1, KYTDlgGrid4Sides);

  auto* frameMenu = new KYTDlgContextualMenu(frame, "FrameMenu");
  AddItem<KYTDlgPushItem>(frameMenu, "Properties", "Alt+Enter");
  AddItem<KYTDlgCheckItem>(frameMenu, "Lock")->SetState(KYTDlgCheck);
  new KYTDlgSeparatorItem(frameMenu, "Line");
  auto* buttonMenu = new KYTDlgContextualMenu(frame->GetChildFromChildNumber(0), "ButtonMenu");
  AddItem<KYTDlgPushItem>(buttonMenu, "Rename");
  AddItem<KYTDlgPushItem>(buttonMenu, "Remove", "Delete");
}

}  // namespace

void FillMenus(KYTDlgDialog& page) {
  auto* said = new KYTDlgLabel(&page, "Said");
  said->SetTitle("Choose from the menus, or press their keys.");
  said->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  FillMenuBar(page, said);
  FillContextualMenu(page);
  page.SetGridColumnResizable(0, 1);
}

}  // namespace gallery
