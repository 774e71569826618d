// When the system refuses a widget's window, as it does when handles or memory run out, the library says so and carries
// on; the widget gets its window when it is shown again.

#include <functional>
#include <string>
#include <vector>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/bars/KYTDlgStatusBar.h"
#include "wexlorn/bars/KYTDlgToolBar.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using RefusedWindowTest = DialogBoxTest;

TEST_F(RefusedWindowTest, ADialogBoxIsMadeWhenShownAgain) {
  auto* button = new KYTDlgPushButton(dialog, "Push");
  {
    CapturedOutput errors(stderr);
    const faults::Refusing everyCall(1);
    dialog->SetVisibility(KYTDlgShow);
    Idle();
    EXPECT_THAT(errors.Take(), HasSubstr("the system refused a window for Dialog"));
  }
  EXPECT_EQ(HandleOf(*dialog), nullptr);

  dialog->SetVisibility(KYTDlgHide);
  Show(*dialog);
  EXPECT_NE(HandleOf(*button), nullptr);
}

/// A widget made in a shown dialog box while the system refuses everything.
struct RefusedChild {
  const char* name;
  std::function<KYTDialog*(KYTDlgDialog& father)> make;
};

/// A widget of the class that needs no more than its name.
template <class Widget>
RefusedChild Plain(const char* name) {
  return {name, [name](KYTDlgDialog& father) -> KYTDialog* { return new Widget(&father, name); }};
}

class RefusedChildTest : public DialogBoxTest, public testing::WithParamInterface<RefusedChild> {};

TEST_P(RefusedChildTest, IsMadeWhenShownAgain) {
  Show(*dialog);
  KYTDialog* child = nullptr;
  {
    CapturedOutput errors(stderr);
    const faults::Refusing everyCall(1);
    child = GetParam().make(*dialog);
    Idle();
    EXPECT_THAT(errors.Take(), HasSubstr(std::string("the system refused a window for ") + GetParam().name));
  }
  EXPECT_EQ(HandleOf(*child), nullptr);

  child->SetVisibility(KYTDlgHide);
  child->SetVisibility(KYTDlgShow);
  EXPECT_TRUE(WaitUntil([&] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
}

int WindowsWithin(HWND window) {
  int count = 0;
  EnumChildWindows(
      window, [](HWND, LPARAM counted) { return ++*reinterpret_cast<int*>(counted), TRUE; },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// A widget of several windows, whose first one the system made, is made whole when shown again.
TEST_P(RefusedChildTest, IsMadeWholeWhenShownAgainAfterItsSecondWindowWasRefused) {
  Show(*dialog);
  KYTDialog* whole = GetParam().make(*dialog);
  Idle();
  KYTDialog* child = nullptr;
  {
    const faults::Refusing secondWindow = faults::Refusing::Only("CreateWindowExW", 1);
    child = GetParam().make(*dialog);
    Idle();
  }
  child->SetVisibility(KYTDlgHide);
  child->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([&] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
  EXPECT_EQ(WindowsWithin(HandleOf(*child)), WindowsWithin(HandleOf(*whole)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedChildTest,
                         testing::Values(Plain<KYTDlgPushButton>("Push"),
                                         RefusedChild{"Parts",
                                                      [](KYTDlgDialog& father) -> KYTDialog* {
                                                        auto* list = new KYTDlgMultiList(&father, "Parts");
                                                        list->SetColumnItem(0, "Bracket");
                                                        return list;
                                                      }},
                                         Plain<KYTDlgLabel>("Caption"), Plain<KYTDlgCheckButton>("Check"),
                                         Plain<KYTDlgRadioButton>("Radio"), Plain<KYTDlgEditor>("Field"),
                                         Plain<KYTDlgSpinner>("Count"), Plain<KYTDlgSlider>("Level"),
                                         Plain<KYTDlgScrollBar>("Scroll"), Plain<KYTDlgProgress>("Progress"),
                                         Plain<KYTDlgCombo>("Choice"), Plain<KYTDlgSelectorList>("Choices"),
                                         Plain<KYTDlgIconBox>("Icons"), Plain<KYTDlgFrame>("Group"),
                                         Plain<KYTDlgContainer>("Holder"), Plain<KYTDlgTabContainer>("Tabs"),
                                         Plain<KYTDlgSplitter>("Split"), Plain<KYTDlgSeparator>("Rule")),
                         [](const testing::TestParamInfo<RefusedChild>& info) { return std::string(info.param.name); });

// A tab container whose strip of tabs the system refused shows its page without it, says so, and makes the strip when
// it is laid out again.
TEST_F(RefusedWindowTest, ATabContainerWithoutItsStripIsReportedAndGetsItWhenShownAgain) {
  Show(*dialog);
  auto* tabs = new KYTDlgTabContainer(dialog, "Tabs");
  new KYTDlgTabPage(tabs, "Page");
  {
    CapturedOutput errors(stderr);
    const faults::Refusing strip = faults::Refusing::Only("CreateWindowExW", 2);
    Idle();
    EXPECT_THAT(errors.Take(), HasSubstr("the system refused a window for Tabs"));
  }
  EXPECT_EQ(WindowsWithin(HandleOf(*tabs)), 1);

  tabs->SetVisibility(KYTDlgHide);
  Idle();
  tabs->SetVisibility(KYTDlgShow);
  EXPECT_TRUE(WaitUntil([&] { return WindowsWithin(HandleOf(*tabs)) == 2; }));
}

/// Widgets that tell the host when their window is made, for it to fill the window.
class RefusedCreationTest : public DialogBoxTest, public testing::WithParamInterface<RefusedChild> {};

TEST_P(RefusedCreationTest, TellsOfItsWindowOnlyOnceTheSystemHasMadeIt) {
  Show(*dialog);
  KYTDialog* child = nullptr;
  std::vector<HWND> told;
  {
    const faults::Refusing everyCall(1);
    child = GetParam().make(*dialog);
    dialog->AddCallback(child, child->GetCreateNotification(), [&] { told.push_back(HandleOf(*child)); });
    Idle();
  }
  EXPECT_THAT(told, IsEmpty());

  child->SetVisibility(KYTDlgHide);
  child->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([&] { return HandleOf(*child) != nullptr; }));
  EXPECT_THAT(told, ElementsAre(HandleOf(*child)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedCreationTest,
                         testing::Values(RefusedChild{"Assembly",
                                                      [](KYTDlgDialog& father) -> KYTDialog* {
                                                        return new KYTDlgTree(&father, "Assembly");
                                                      }},
                                         RefusedChild{"Viewer",
                                                      [](KYTDlgDialog& father) -> KYTDialog* {
                                                        return new KYTDlgBlackBox(&father, "Viewer");
                                                      }}),
                         [](const testing::TestParamInfo<RefusedChild>& info) { return std::string(info.param.name); });

using RefusedButtonsTest = ApplicationTest;

// A dialog box makes its standard buttons itself: those that the system refused are reported, the box goes on without
// them, and they are made when it is shown again.
TEST_F(RefusedButtonsTest, AreReportedAndMadeWhenTheDialogBoxIsShownAgain) {
  const auto make = [&](const char* name) {
    return new KYTDlgDialog(application.get(), name, KYTDlgWndOK | KYTDlgWndCANCEL);
  };
  auto* whole = make("Whole");
  Show(*whole);
  const int expected = WindowsWithin(HandleOf(*whole));
  whole->SetVisibility(KYTDlgHide);

  auto* box = make("Box");
  {
    CapturedOutput errors(stderr);
    const faults::Refusing buttons = faults::Refusing::Only("CreateWindowExW");
    Show(*box);
    EXPECT_THAT(errors.Take(), HasSubstr("the system refused a window for Box"));
  }
  EXPECT_EQ(WindowsWithin(HandleOf(*box)), 0);

  box->SetVisibility(KYTDlgHide);
  Show(*box);
  EXPECT_EQ(WindowsWithin(HandleOf(*box)), expected);
}

// A button asked for while the box is on the screen leaves the box at work when it is refused.
TEST_F(RefusedButtonsTest, AskedForLaterLeaveTheDialogBoxAtWork) {
  auto* box = new KYTDlgDialog(application.get(), "Box", KYTDlgWndNoButton);
  Show(*box);
  {
    const faults::Refusing buttons = faults::Refusing::Only("CreateWindowExW");
    box->SetStyle(KYTDlgWndOK);
    Idle();
  }
  auto* label = new KYTDlgLabel(box, "Later");
  EXPECT_TRUE(WaitUntil([&] { return HandleOf(*label) != nullptr; }));
}

using RefusedMainWindowTest = ApplicationTest;

// The frame is made and what lies in it is refused: showing it again makes all anew, the old frame gone first.
TEST_F(RefusedMainWindowTest, IsMadeWhenShownAgain) {
  auto* main = new KYTDlgDocument(application.get(), "Main");
  {
    const faults::Refusing inTheFrame = faults::Refusing::Only("CreateWindowExW", 1);
    main->SetVisibility(KYTDlgShow);
    Idle();
  }
  main->SetVisibility(KYTDlgHide);
  Show(*main);
  EXPECT_TRUE(IsWindowVisible(GetAncestor(HandleOf(*main), GA_ROOT)));
}

// The frame and its client area are made and the dock bars refused, with all that lies in them: showing the window
// again makes it whole, with every dock bar.
TEST_F(RefusedMainWindowTest, IsMadeWholeWhenShownAgainAfterItsDockBarsWereRefused) {
  const auto make = [&] {
    auto* main = new KYTDlgDocument(application.get(), "Main");
    new KYTDlgStatusBar(main, "Status");
    new KYTDlgPushButton(new KYTDlgToolBar(main, "Tools"), "Go");
    return main;
  };
  auto* whole = make();
  Show(*whole);
  const int expected = WindowsWithin(GetAncestor(HandleOf(*whole), GA_ROOT));
  whole->SetVisibility(KYTDlgHide);

  auto* main = make();
  {
    const faults::Refusing beyondTheClientArea = faults::Refusing::Only("CreateWindowExW", 2);
    main->SetVisibility(KYTDlgShow);
    Idle();
  }
  main->SetVisibility(KYTDlgHide);
  Show(*main);
  EXPECT_EQ(WindowsWithin(GetAncestor(HandleOf(*main), GA_ROOT)), expected);
}

// The MDI frame ends in its own making when its client is refused: it is reported, and made when shown again.
TEST_F(RefusedMainWindowTest, AnMDIFrameWithoutItsClientIsReportedAndMadeWhenShownAgain) {
  auto* main = new KYTDlgDocument(application.get(), "Main", KYTDlgWndFrameMDI);
  {
    CapturedOutput errors(stderr);
    const faults::Refusing theClient = faults::Refusing::Only("CreateWindowExW", 1);
    main->SetVisibility(KYTDlgShow);
    Idle();
    EXPECT_THAT(errors.Take(), HasSubstr("the system refused a window for Main"));
  }
  main->SetVisibility(KYTDlgHide);
  Show(*main);
  EXPECT_TRUE(IsWindowVisible(GetAncestor(HandleOf(*main), GA_ROOT)));
}

}  // namespace
}  // namespace wexlorn::test
