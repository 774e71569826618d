#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/Rig.h"
#include "wexlorn/Wexlorn.h"
#include "wexlorn/application/StubMode.h"
#include "wexlorn/layout/KYTDlgBlackBox.h"

namespace wexlorn::test {
namespace {

int CountWindowsOfThisThread() {
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) {
        auto& total = *reinterpret_cast<int*>(data);
        ++total;
        EnumChildWindows(window, [](HWND, LPARAM child) { return ++*reinterpret_cast<int*>(child), TRUE; }, data);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

/// What every widget is asked in a batch run: each setter is dropped, each getter gives its default.
void ExpectInert(KYTDialog& widget) {
  widget.SetTitle("Title");
  widget.SetShortHelp("Help");
  widget.SetIconName("I_Icon");
  widget.SetVisibility(KYTDlgShow);
  widget.SetSensitivity(KYTDlgDisable);
  widget.SetRectDimensions(1, 2, 30, 40);
  widget.SetGridConstraints(0, 0, 1, 1, 0);
  EXPECT_EQ(widget.GetLetterObject(), nullptr);
  EXPECT_EQ(widget.GetTitle(), L"");
  EXPECT_EQ(widget.GetVisibility() | widget.GetSensitivity() | widget.GetStyle(), 0U);
  EXPECT_EQ(widget.GetWindowHandle(), nullptr);
  EXPECT_EQ(widget.GetCreateNotification(), nullptr);
  KYTDialogProtected::HideCursor(&widget);
  KYTDialogProtected::RestoreCursor(&widget);
  EXPECT_EQ(KYTDialogProtected::GetTitleChangedNotification(&widget), nullptr);
  EXPECT_EQ(KYTDialogProtected::GetInputText(&widget), L"");
}

/// Makes a widget of one class under `father`, a dialog box, or under the application for the windows that may stand
/// alone, and drives what is its own.
using Maker = std::function<KYTDialog*(KYTInteractiveApplication& application, KYTDialog* father)>;

struct StubCase {
  const char* name;
  Maker make;
};

template <class Widget>
KYTDialog* Plain(KYTInteractiveApplication&, KYTDialog* father) {
  return new Widget(father, "Widget");
}

const StubCase kCases[] = {
    {"KYTDlgPushButton", Plain<KYTDlgPushButton>},
    {"KYTDlgLabel", Plain<KYTDlgLabel>},
    {"KYTDlgSeparator", Plain<KYTDlgSeparator>},
    {"KYTDlgCheckButton",
     [](auto&, KYTDialog* father) {
       auto* check = new KYTDlgCheckButton(father, "Check");
       check->SetState(KYTDlgCheck, 1);
       EXPECT_EQ(check->GetState(), 0U);
       return check;
     }},
    {"KYTDlgRadioButton",
     [](auto&, KYTDialog* father) {
       auto* radio = new KYTDlgRadioButton(father, "Radio");
       radio->SetState(KYTDlgCheck, 1);
       EXPECT_EQ(radio->GetState(), 0U);
       return radio;
     }},
    {"KYTDlgLock",
     [](auto&, KYTDialog* father) {
       auto* lock = new KYTDlgLock(father, "Lock");
       EXPECT_EQ(lock->GetState(), 0U);
       return lock;
     }},
    {"KYTDlgEditor",
     [](auto&, KYTDialog* father) {
       auto* editor = new KYTDlgEditor(father, "Editor");
       editor->SetText("12", 1);
       editor->SetValue(3.5, 1);
       EXPECT_EQ(editor->SetLine("Line"), 0);
       EXPECT_EQ(editor->GetValue(), 0.0);
       EXPECT_EQ(editor->GetLineCount(), 0);
       return editor;
     }},
    {"KYTDlgSpinner",
     [](auto&, KYTDialog* father) {
       auto* spinner = new KYTDlgSpinner(father, "Spinner");
       spinner->SetRange(0.0F, 10.0F, 1.0F);
       spinner->SetCurrentValue(3.0F, 1);
       EXPECT_EQ(spinner->GetCurrentValue(), 0.0F);
       return spinner;
     }},
    {"KYTDlgSlider",
     [](auto&, KYTDialog* father) {
       auto* slider = new KYTDlgSlider(father, "Slider");
       slider->SetRange(0.0F, 10.0F, 10);
       slider->SetCurrentValue(3.0F, 1);
       EXPECT_EQ(slider->GetCurrentValue(), 0.0F);
       return slider;
     }},
    {"KYTDlgScrollBar",
     [](auto&, KYTDialog* father) {
       auto* bar = new KYTDlgScrollBar(father, "ScrollBar");
       bar->SetScrollRange(0, 10);
       bar->SetScrollPos(3, 1);
       EXPECT_EQ(bar->GetScrollPos(), 0);
       return bar;
     }},
    {"KYTDlgProgress",
     [](auto&, KYTDialog* father) {
       auto* progress = new KYTDlgProgress(father, "Progress");
       progress->SetRange(0, 10);
       progress->SetPos(3);
       progress->StepIt();
       EXPECT_EQ(progress->GetPos(), 0);
       return progress;
     }},
    {"KYTDlgCombo",
     [](auto&, KYTDialog* father) {
       auto* combo = new KYTDlgCombo(father, "Combo");
       combo->SetLine("Line");
       EXPECT_EQ(combo->GetLineCount() + combo->GetSelect(), 0);
       return combo;
     }},
    {"KYTDlgSelectorList",
     [](auto&, KYTDialog* father) {
       auto* list = new KYTDlgSelectorList(father, "Selector");
       list->SetLine("Line");
       EXPECT_EQ(list->GetLineCount() + list->GetSelectCount(), 0);
       return list;
     }},
    {"KYTDlgMultiList",
     [](auto&, KYTDialog* father) {
       auto* list = new KYTDlgMultiList(father, "List");
       EXPECT_EQ(list->SetColumnItem(0, "Cell"), 0);
       list->SortColumn(0);
       EXPECT_EQ(list->GetLineCount() + list->GetColumnCount() + list->GetSelectCount(), 0);
       EXPECT_EQ(list->GetTitlesVisibility(), static_cast<unsigned long>(KYTDlgHide));
       return list;
     }},
    {"KYTDlgTree",
     [](auto&, KYTDialog* father) {
       auto* tree = new KYTDlgTree(father, "Tree");
       KYTUnicodeString text("Item");
       EXPECT_EQ(tree->InsertItem(text), nullptr);
       const std::unique_ptr<KYTRawCollPV> selected(tree->GetSelectedItem());
       EXPECT_EQ(selected->Size(), 0);
       return tree;
     }},
    {"KYTDlgIconBox",
     [](auto&, KYTDialog* father) {
       auto* box = new KYTDlgIconBox(father, "IconBox");
       EXPECT_EQ(box->SetSelect(2, 1) + box->GetSelect(), 0);
       return box;
     }},
    {"KYTDlgFrame", Plain<KYTDlgFrame>},
    {"KYTDlgContainer", Plain<KYTDlgContainer>},
    {"KYTDlgBlackBox", Plain<KYTDlgBlackBox>},
    {"KYTDlgDecorator", Plain<KYTDlgDecorator>},
    {"KYTDlgSplitter",
     [](auto&, KYTDialog* father) {
       auto* splitter = new KYTDlgSplitter(father, "Splitter");
       double ratio = 0.25;
       splitter->SetSashPosition(0.5);
       splitter->GetSashPosition(ratio);
       EXPECT_EQ(ratio, 0.25);
       return splitter;
     }},
    {"KYTDlgTabContainer and KYTDlgTabPage",
     [](auto&, KYTDialog* father) {
       auto* tabs = new KYTDlgTabContainer(father, "Tabs");
       ExpectInert(*new KYTDlgTabPage(tabs, "Page"));
       EXPECT_EQ(tabs->GetSelectedPage(), 0);
       EXPECT_EQ(tabs->GetSelectedPagePtr(), nullptr);
       return tabs;
     }},
    {"KYTDlgBarMenu, KYTDlgSubMenu and the items",
     [](auto&, KYTDialog* father) {
       auto* bar = new KYTDlgBarMenu(father, "Bar");
       auto* menu = new KYTDlgSubMenu(bar, "Menu");
       ExpectInert(*new KYTDlgPushItem(menu, "Push"));
       ExpectInert(*new KYTDlgSeparatorItem(menu, "Separator"));
       auto* check = new KYTDlgCheckItem(menu, "Check");
       auto* radio = new KYTDlgRadioItem(menu, "Radio");
       check->SetState(KYTDlgCheck, 1);
       radio->SetState(KYTDlgCheck, 1);
       EXPECT_EQ(check->GetState() | radio->GetState(), 0U);
       ExpectInert(*check);
       ExpectInert(*radio);
       ExpectInert(*menu);
       return bar;
     }},
    {"KYTDlgContextualMenu", Plain<KYTDlgContextualMenu>},
    {"KYTDlgToolBar",
     [](auto&, KYTDialog* father) {
       auto* bar = new KYTDlgToolBar(father, "ToolBar");
       EXPECT_EQ(bar->SetDockState(KYTDlgTlbDockOnLeft), 0UL);
       return bar;
     }},
    {"KYTDlgStatusBar",
     [](auto&, KYTDialog* father) {
       auto* bar = new KYTDlgStatusBar(father, "StatusBar");
       bar->SetPowerInputText("Text");
       EXPECT_EQ(bar->GetPowerInputText(), L"");
       return bar;
     }},
    {"KYTDlgFugitiveWindow", Plain<KYTDlgFugitiveWindow>},
    {"KYTDlgSmart", [](auto&, KYTDialog* father) { return new KYTDlgSmart(father, "Smart", 0, 0); }},
    {"KYTDlgDialog",
     [](KYTInteractiveApplication& application, KYTDialog* father) {
       ExpectInert(*new KYTDlgDialog(father, "Child", KYTDlgWndModal));
       auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndBtnOKCancel);
       dialog->Maximize();
       EXPECT_EQ(dialog->IsMaximized(), 0);
       return dialog;
     }},
    {"KYTDlgDocument",
     [](KYTInteractiveApplication& application, KYTDialog*) { return new KYTDlgDocument(&application, "Document"); }},
    {"KYTDlgNotify",
     [](KYTInteractiveApplication& application, KYTDialog* father) {
       auto* box = new KYTDlgNotify(&application, "Notify", KYTDlgNfyOK);
       EXPECT_EQ(box->DisplayBlocked("Text", "Title"), 0);
       EXPECT_EQ(KYTDlgNotify(father, "Under").DisplayBlocked("Text", "Title"), 0);
       return box;
     }},
    {"KYTDlgFile",
     [](KYTInteractiveApplication& application, KYTDialog* father) {
       auto* box = new KYTDlgFile(&application, "File");
       EXPECT_EQ(box->DisplayBlocked(), static_cast<int>(E_FAIL));
       EXPECT_EQ(KYTDlgFile(father, "Under").GetSelectionCount(), 0);
       return box;
     }},
    {"KYTDlgStdMailComposer",
     [](KYTInteractiveApplication& application, KYTDialog*) {
       auto* composer = new KYTDlgStdMailComposer(&application, "Mail");
       EXPECT_EQ(composer->DisplayBlocked(), 0);
       return composer;
     }},
};

class StubModeTest : public testing::TestWithParam<StubCase> {};

TEST_P(StubModeTest, AWidgetMakesNoWindowAndAnswersItsDefaults) {
  RUN_WITH_VARIABLES({"KYTDLGBOUCHON", "yes"});
  KYTInteractiveApplication application(nullptr, "Stub");
  ASSERT_EQ(KYTDlgBouchon, 1);
  auto* window = new KYTDlgDialog(&application, "Window");
  const int windowsBefore = CountWindowsOfThisThread();

  KYTDialog* widget = GetParam().make(application, window);
  ExpectInert(*widget);
  application.UpdateDisplay();
  PumpMessages();
  EXPECT_EQ(CountWindowsOfThisThread(), windowsBefore);

  delete widget;
  delete window;
  PumpMessages();
}

TEST(StubModeClipboardTest, RefusesEveryOperationAndLeavesTheClipboardAlone) {
  RUN_WITH_VARIABLES({"KYTDLGBOUCHON", "Oui"});
  const KYTInteractiveApplication application(nullptr, "Stub");
  KYTUnicodeString text("Kept");
  EXPECT_EQ(KYTDlgClipboard::PutStringToClipboard("Text"), E_NOTIMPL);
  EXPECT_EQ(KYTDlgClipboard::GetStringFromClipboard(text), E_NOTIMPL);
  EXPECT_EQ(KYTDlgClipboard::ClearClipboard(), E_NOTIMPL);
  EXPECT_EQ(text, L"Kept");
}

INSTANTIATE_TEST_SUITE_P(EveryClass, StubModeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StubCase>& info) {
                           std::string name = info.param.name;
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

}  // namespace
}  // namespace wexlorn::test
