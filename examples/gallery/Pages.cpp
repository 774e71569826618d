#include "Pages.h"

#include <string>

namespace gallery {
namespace {

constexpr int kArrowSide = 8;
constexpr unsigned char kArrow[kArrowSide] = {0x18, 0x3c, 0x7e, 0xff, 0x18, 0x18, 0x18, 0x18};

}  // namespace

void FillButtons(KYTDlgDialog& page) {
  AddButton(page, 0, 0, "Plain");
  AddButton(page, 0, 1, "Disabled", KYTDlgDisable);
  AddButton(page, 0, 2, "Coloured")->SetColor(255, 224, 160);

  AddButton(page, 1, 0, "Icon and text", KYTDlgBtnIconAndText)->SetIconName("I_LookCheckItem");
  AddButton(page, 1, 1, "Disabled icon", KYTDlgBtnIconAndText | KYTDlgDisable)->SetIconName("I_LookCheckItem");
  AddButton(page, 1, 2, "Pixel icon", KYTDlgBtnIconAndText)
      ->SetIconBitmap(kArrow, kArrowSide, kArrowSide, 255, 255, 255, 24, 104, 196);

  KYTDlgPushButton* counter = AddButton(page, 2, 0, "Hold to count", KYTDlgPusRepetitive);
  counter->SetGridConstraints(2, 0, 3, 1, KYTDlgGrid4Sides);
  page.AddCallback(counter, counter->GetPushBRepetitiveNotification(),
                   [counter, count = 0]() mutable { counter->SetTitle(std::to_string(++count)); });
}

void FillLayout(KYTDlgDialog& page) {
  AddButton(page, 0, 0, "A fixed column");
  AddButton(page, 0, 1, "This column takes the width that is left");
  AddButton(page, 1, 0, "Top right")->SetGridConstraints(1, 0, 1, 1, KYTDlgGridRight | KYTDlgGridTop);
  AddButton(page, 1, 1, "Centred")->SetGridConstraints(1, 1, 1, 1, KYTDlgGridCenter);
  AddButton(page, 2, 0, "Across both columns")->SetGridConstraints(2, 0, 2, 1, KYTDlgGrid4Sides);
  page.SetGridColumnResizable(1, 1);
  page.SetGridRowResizable(1, 1);
}

void FillCursors(KYTDlgDialog& page) {
  constexpr int kColumns = 3;
  for (int place = 0; const char* name : {"I_CursorCross", "I_CursorNorthHand", "I_CursorNoArrow", "I_CursorMoveArrow",
                                          "I_CursorTarget", "I_CursorOpenedHand"}) {
    AddButton(page, place / kColumns, place % kColumns, name)->SetCursor(KYTDialog::GetCursor(name));
    ++place;
  }
}

void FillFrames(KYTDlgDialog& page) {
  auto* titled = new KYTDlgFrame(&page, "Titled", KYTDlgGridLayout);
  titled->SetTitle("Options");
  titled->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  AddButton(*titled, 0, 0, "First");
  AddButton(*titled, 1, 0, "Second");

  auto* untitled = new KYTDlgFrame(&page, "Untitled", KYTDlgGridLayout | KYTDlgFraNoTitle);
  untitled->SetGridConstraints(0, 1, 1, 1, KYTDlgGrid4Sides);
  AddButton(*untitled, 0, 0, "Without a title");
  AddButton(*untitled, 1, 0, "Disabled", KYTDlgDisable);

  auto* bare = new KYTDlgFrame(&page, "Bare", KYTDlgGridLayout | KYTDlgFraNoFrame);
  bare->SetGridConstraints(1, 0, 2, 1, KYTDlgGrid4Sides);
  auto* nested = new KYTDlgFrame(bare, "Nested", KYTDlgGridLayout);
  nested->SetTitle("A frame in a frame without border");
  nested->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  AddButton(*nested, 0, 0, "Inner");
  page.SetGridColumnResizable(1, 1);
}

void FillTabs(KYTDlgDialog& page) {
  auto* tabs = new KYTDlgTabContainer(&page, "Tabs");
  tabs->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  const auto addPage = [tabs](const char* title, KYTULONG64 style = KYTDlgGridLayout) {
    auto* tab = new KYTDlgTabPage(tabs, title, style);
    tab->SetTitle(title);
    return tab;
  };
  KYTDlgTabPage* general = addPage("General");
  AddButton(*general, 0, 0, "Apply these settings to every new document");
  AddButton(*general, 1, 0, "Reset");
  KYTDlgTabPage* display = addPage("Display");
  display->SetIconName("I_LookCheckItem");
  AddButton(*display, 0, 0, "Brighter");
  AddButton(*display, 0, 1, "Darker");
  addPage("Locked", KYTDlgGridLayout | KYTDlgDisable);
  addPage("Advanced");
}

void FillScrolling(KYTDlgDialog& page) {
  auto* view = new KYTDlgContainer(&page, "View");
  view->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  view->SetRectDimensions(1, 1, 150, 260);
  auto* content = new KYTDlgFrame(view, "Content", KYTDlgGridLayout | KYTDlgFraNoFrame);
  constexpr int kRows = 8;
  constexpr int kColumns = 4;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      AddButton(*content, row, column, "Cell " + std::to_string(row + 1) + "." + std::to_string(column + 1));
    }
  }
}

void FillSplitter(KYTDlgDialog& page) {
  auto* splitter = new KYTDlgSplitter(&page, "Splitter", KYTDlgCtrHorizontal);
  splitter->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  for (const char* side : {"Left", "Right"}) {
    auto* pane = new KYTDlgFrame(splitter, side, KYTDlgGridLayout);
    pane->SetTitle(side);
    AddButton(*pane, 0, 0, std::string(side) + " pane");
    AddButton(*pane, 1, 0, "Drag the bar");
    pane->SetGridColumnResizable(0, 1);
  }
  page.SetGridColumnResizable(0, 1);
  page.SetGridRowResizable(0, 1);
}

void FillForeign(KYTDlgDialog& page) {
  auto* frame = new KYTDlgFrame(&page, "Host", KYTDlgGridLayout);
  frame->SetTitle("A window of another toolkit");
  frame->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  auto* host = new KYTDlgBlackBox(frame, "Host");
  host->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  host->SetRectDimensions(1, 1, 80, 240);
  // Its callbacks find the black box's window made, and put their own in it.
  page.AddCallback(host, KYTDlgBlackBox::WindowCreated(), [host] {
    const HWND parent = host->GetNativeWidget()->GetSafeHwnd();
    RECT area;
    GetClientRect(parent, &area);
    const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"A plain edit control, made by the host.",
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, 0, 0, area.right, area.bottom,
                                      parent, nullptr, nullptr, nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  });
}

}  // namespace gallery
