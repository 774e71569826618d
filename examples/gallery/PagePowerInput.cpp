// The main window's status bar, and a page that it fills from the keyboard.

#include "Pages.h"

namespace gallery {

void AddStatusBar(KYTDlgDocument& main) {
  auto* bar = new KYTDlgStatusBar(&main, "Status");
  bar->SetPowerInputMode(1);
  bar->SetDefaultPowerInputLabel("Type the fields of the open page here");
  auto* snap = new KYTDlgCheckButton(bar, "Snap");
  snap->SetTitle("Snap to grid");
  main.SetStatusBarText("Ready");
}

void FillPowerInput(KYTDlgDialog& page) {
  short row = 0;
  const auto editor = [&page, &row](const char* title, const char* help) {
    auto* label = new KYTDlgLabel(&page, "Label");
    label->SetTitle(title);
    label->SetGridConstraints(row, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
    auto* field = new KYTDlgEditor(&page, title);
    field->SetTitle(title);
    field->SetHelp(help);
    field->SetGridConstraints(row, 1, 1, 1, KYTDlgGrid4Sides);
    field->SetVisibleTextWidth(16);
    ++row;
    return field;
  };
  editor("Width", "The width of the block, along x")->SetText("120 mm");
  editor("Height", "The height of the block, along y")->SetText("45 mm");
  editor("Name", "What the block is called in the tree")->SetText("Bracket, left");
  page.SetGridColumnResizable(1, 1);
}

}  // namespace gallery
