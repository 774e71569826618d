#include "Pages.h"

#include <array>
#include <memory>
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

void FillLabels(KYTDlgDialog& page) {
  const auto add = [&page](short row, short column, const char* title, KYTULONG64 style = 0) {
    auto* label = new KYTDlgLabel(&page, "Label", style);
    label->SetTitle(title);
    label->SetGridConstraints(row, column, 1, 1, KYTDlgGrid4Sides);
    return label;
  };
  const auto line = [&page](short row, short column, KYTULONG64 style, unsigned sides) {
    (new KYTDlgSeparator(&page, "Line", style))->SetGridConstraints(row, column, 1, 1, sides);
  };
  add(0, 0, "At the left");
  add(0, 2, "Centred", KYTDlgLabCenter);
  add(0, 4, "At the right", KYTDlgLabRight);
  line(1, 0, KYTDlgCtrHorizontal, KYTDlgGridLeft | KYTDlgGridRight);
  line(1, 2, KYTDlgCtrHorizontal, KYTDlgGridLeft | KYTDlgGridRight);
  line(1, 4, KYTDlgCtrHorizontal, KYTDlgGridLeft | KYTDlgGridRight);
  add(2, 0, "Framed", KYTDlgLabFramed);
  add(2, 2, "Disabled", KYTDlgLabCenter)->SetSensitivity(KYTDlgDisable);
  add(2, 4, "An icon")->SetIconName("I_LookCheckItem");
  // A cell that spans columns widens only the last of them, so two long texts give the centred and the right column
  // room in which their alignments show.
  add(3, 0, "A long label across the first three columns", KYTDlgLabCenter)
      ->SetGridConstraints(3, 0, 3, 1, KYTDlgGrid4Sides);
  add(4, 2, "and one across the last three, which give them room", KYTDlgLabCenter)
      ->SetGridConstraints(4, 2, 3, 1, KYTDlgGrid4Sides);
  for (short column : {1, 3}) {
    auto* line = new KYTDlgSeparator(&page, "Line", KYTDlgCtrVertical);
    line->SetGridConstraints(0, column, 1, 3, KYTDlgGridTop | KYTDlgGridBottom);
  }
  for (short column : {0, 2, 4}) page.SetGridColumnResizable(column, 1);
}

void FillChoices(KYTDlgDialog& page) {
  const auto place = [](KYTDialog* widget, short row, short column, const char* title) {
    widget->SetTitle(title);
    widget->SetGridConstraints(row, column, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  };
  const auto check = [&](short row, const char* title, unsigned state, KYTULONG64 style = 0) {
    auto* button = new KYTDlgCheckButton(&page, "Check", style);
    button->SetState(state);
    place(button, row, 0, title);
    return button;
  };
  check(0, "Unchecked", KYTDlgUncheck);
  check(1, "Checked", KYTDlgCheck);
  check(2, "Undefined", KYTDlgCheck)->SetSensitivity(KYTDlgUndefined);
  check(3, "Disabled", KYTDlgCheck)->SetSensitivity(KYTDlgDisable);
  check(4, "Without mark", KYTDlgCheck, KYTDlgBtnNoIndicator);

  // Two groups of radio buttons, which the separator keeps apart.
  for (short row = 0; const char* title : {"Small", "Medium", "Large"}) {
    auto* radio = new KYTDlgRadioButton(&page, "Size");
    radio->SetState(row == 1 ? KYTDlgCheck : KYTDlgUncheck);
    place(radio, row++, 1, title);
  }
  (new KYTDlgSeparator(&page, "Between"))->SetGridConstraints(3, 1, 1, 1, KYTDlgGridLeft | KYTDlgGridRight);
  for (short column = 1; const char* title : {"Left", "Right"}) {
    auto* radio = new KYTDlgRadioButton(&page, "Side", KYTDlgBtnNoIndicator);
    radio->SetState(column == 1 ? KYTDlgCheck : KYTDlgUncheck);
    place(radio, 4, column++, title);
  }

  // Settings locks: unlocked, locked here, and locked at a level above, which nobody here can undo.
  for (short column = 0; const char state : {'V', 'O', 'R'}) {
    auto* lock = new KYTDlgLock(&page, "Lock");
    lock->ViewLock(state);
    lock->SetGridConstraints(5, column++, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  }
}

void FillValues(KYTDlgDialog& page) {
  const auto slider = [&page](short row, short column, KYTULONG64 style, float value) {
    auto* slider = new KYTDlgSlider(&page, "Slider", style);
    slider->SetCurrentValue(value);
    slider->SetGridConstraints(row, column, 1, 1, KYTDlgGrid4Sides);
    return slider;
  };
  slider(0, 0, 0, 30);
  KYTDlgSlider* fine = slider(1, 0, 0, 0.25F);
  fine->SetRange(0, 1, 20);
  fine->SetDecimalPoint(2);
  fine->SetCurrentValue(0.25F);
  slider(2, 0, KYTDlgSldNoValue, 70)->SetSensitivity(KYTDlgDisable);
  KYTDlgSlider* vertical = slider(0, 1, KYTDlgCtrVertical, 40);
  vertical->SetGridConstraints(0, 1, 1, 3, KYTDlgGridTop | KYTDlgGridBottom);

  // The horizontal scroll bar drives the progress bar; the vertical one only scrolls.
  auto* progress = new KYTDlgProgress(&page, "Progress");
  progress->SetGridConstraints(3, 0, 1, 1, KYTDlgGrid4Sides);
  progress->SetPos(60);
  auto* across = new KYTDlgScrollBar(&page, "Across");
  across->SetGridConstraints(4, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridRight);
  across->SetScrollRange(0, 110);
  across->SetScrollPos(60);
  const auto follow = [across, progress] { progress->SetPos(across->GetScrollPos()); };
  page.AddCallback(across, across->GetScrollBarModifyNotification(), follow);
  page.AddCallback(across, across->GetScrollBarDragNotification(), follow);
  auto* down = new KYTDlgScrollBar(&page, "Down", KYTDlgCtrVertical);
  down->SetGridConstraints(0, 2, 1, 5, KYTDlgGridTop | KYTDlgGridBottom);
  down->SetScrollBoxSize(30);

  KYTDlgPushButton* hint = AddButton(page, 5, 0, "Rest the pointer here after a click");
  hint->SetGridConstraints(5, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  page.AddCallback(hint, hint->GetPushBActivateNotification(),
                   [hint] { KYTDlgTooltip::Show(hint, "A tooltip of the host's own, until the next click"); });
  page.SetGridColumnResizable(0, 1);
}

void FillSpinners(KYTDlgDialog& page) {
  const auto row = [&page](short at, const char* title, KYTULONG64 style) {
    auto* label = new KYTDlgLabel(&page, "Label");
    label->SetTitle(title);
    label->SetGridConstraints(at, 0, 1, 1, kBesideField);
    auto* spinner = new KYTDlgSpinner(&page, "Spinner", style);
    spinner->SetGridConstraints(at, 1, 1, 1, KYTDlgGridLeft);
    return spinner;
  };
  KYTDlgSpinner* steps = row(0, "A range in tenths", 0);
  steps->SetRange(0, 1, 10);
  steps->SetFormat("%.1f");
  steps->SetCurrentValue(0.3F);
  KYTDlgSpinner* typed = row(1, "A range to type in", KYTDlgSpnEntry);
  typed->SetRange(0, 100, 100);
  typed->SetFormat("%.0f %%");
  typed->SetCurrentValue(25);

  KYTDlgSpinner* length = row(2, "A length in millimetres", KYTDlgSpnEntry | KYTDlgSpnDoublePrecision);
  length->SetUnit(KYTDlgControl::Millimeter);
  length->SetVisibleTextWidth(8);
  length->SetMinMaxStep(0, 0.1, 0.0005);
  length->SetValue(0.0254);
  KYTDlgSpinner* angle = row(3, "A disabled angle", KYTDlgSpnEntry | KYTDlgSpnDoublePrecision);
  angle->SetUnit(KYTDlgControl::Degree);
  angle->SetVisibleTextWidth(11);
  angle->SetMinMaxStep(0, 3.14159, 0.1);
  angle->SetValue(0.5);
  angle->SetSensitivity(KYTDlgDisable);

  // The host owns the text, and the arrows walk through its sizes.
  static constexpr std::array kSizes = {"Small", "Medium", "Large", "Huge"};
  KYTDlgSpinner* size = row(4, "Words that the host chooses", KYTDlgSpnUserIncrement);
  size->SetVisibleTextWidth(8);
  size->SetCurrentText(kSizes[1]);
  const auto show = [size](std::size_t index) {
    size->SetCurrentText(kSizes[index]);
    size->SetButtonDownSensitivity(index > 0 ? KYTDlgEnable : KYTDlgDisable);
    size->SetButtonUpSensitivity(index + 1 < kSizes.size() ? KYTDlgEnable : KYTDlgDisable);
  };
  const auto index = std::make_shared<std::size_t>(1);
  page.AddCallback(size, size->GetSpinnerBtnUpNotification(), [=] { show(++*index); });
  page.AddCallback(size, size->GetSpinnerBtnDownNotification(), [=] { show(--*index); });
  page.SetGridColumnResizable(1, 1);
}

void FillEditors(KYTDlgDialog& page) {
  short row = 0;
  const auto editor = [&page, &row](const char* title, KYTULONG64 style) {
    auto* label = new KYTDlgLabel(&page, "Label");
    label->SetTitle(title);
    label->SetGridConstraints(row, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
    auto* field = new KYTDlgEditor(&page, title, style);
    field->SetGridConstraints(row, 1, 1, 1, KYTDlgGrid4Sides);
    field->SetVisibleTextWidth(24);
    ++row;
    return field;
  };
  editor("Name", 0)->SetText("Bracket, left");
  editor("Password", KYTDlgEdtPassword)->SetText("secret");
  KYTDlgEditor* length = editor("Length", KYTDlgEdtDouble);
  length->SetMagnitude(KYTDlgControl::Length);
  length->SetValue(0.0254);
  KYTDlgEditor* angle = editor("Angle", KYTDlgEdtDouble);
  angle->SetMagnitude(KYTDlgControl::Angle);
  angle->SetValue(0.5);
  editor("Count", KYTDlgEdtInteger)->SetIntegerValue(12);
  editor("Ratio", KYTDlgEdtFloat)->SetFloatValue(0.75F);
  editor("Part number", KYTDlgEdtReadOnly)->SetText("KX-2041-B");
  KYTDlgEditor* notes = editor("Notes", KYTDlgEdtMultiline | KYTDlgEdtWrap);
  notes->SetVisibleTextHeight(3);
  notes->SetText(
      "Cut from 6 mm plate.\nDeburr every edge before welding, and check the hole spacing against the "
      "drawing.");
  KYTDlgEditor* rich = editor("Rich text", KYTDlgEdtMultiline | KYTDlgEdtWrap | KYTDlgEdtRichText);
  rich->SetVisibleTextHeight(3);
  rich->SetText("Warning: the weld is load-bearing.\nInspect after cooling.");
  KYTDlgEditorProtected::SetTextColor(rich, 200, 40, 40, 0, 8);
  page.SetGridColumnResizable(1, 1);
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

void AddPageButtons(KYTDlgDocument& main, const std::function<void(const Page&)>& open) {
  for (int index = 0; const Page& page : kPages) {
    auto* button = new KYTDlgPushButton(&main, page.name);
    button->SetTitle(page.name);
    button->SetGridConstraints(static_cast<short>(index / kPagesInARow), static_cast<short>(index % kPagesInARow), 1, 1,
                               KYTDlgGrid4Sides);
    button->SetAcceleratorString(KYTUnicodeString("Ctrl+") + KYTUnicodeString(std::to_string(++index)));
    main.AddCallback(button, button->GetPushBActivateNotification(), [open, &page] { open(page); });
  }
}

}  // namespace gallery
