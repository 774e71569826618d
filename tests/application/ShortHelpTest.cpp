/*
 * Moves the cursor over buttons and widgets and checks the bubble of short help that comes up. The
 * tests find the bubble as a top-level window of its class and wait for it, since it appears only
 * after the cursor has rested. ShortHelpTest gives them a dialog with two neighbouring buttons,
 * and the tests in a plain window also follow the status text that the same hovering sends.
 */
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/layout/KYTDlgBlackBox.h"

namespace wexlorn::test {
namespace {

constexpr wchar_t kBubbleClass[] = L"N/A [ l_KYTDlgMfcShortHelp ]";

HWND Bubble() {
  const HWND bubble = FindWindowW(kBubbleClass, nullptr);
  // The window can exist while it is hidden, and that counts as no bubble.
  return bubble && IsWindowVisible(bubble) ? bubble : nullptr;
}

std::wstring BubbleText() {
  const HWND bubble = Bubble();
  if (!bubble) return {};
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(bubble)), L'\0');
  // The size passed includes the terminating null, which lands on the one that the string keeps
  // behind its text.
  GetWindowTextW(bubble, text.data(), static_cast<int>(text.size() + 1));
  return text;
}

class ShortHelpTest : public DialogBoxTest {
 protected:
  ShortHelpTest() : DialogBoxTest(KYTDlgGridLayout) {}

  void SetUp() override {
    DialogBoxTest::SetUp();
    // The buttons are made but the dialog is not shown yet, so a test can still change them before
    // it calls Show().
    save = AddButton(0, "Save", "Saves the model");
    close = AddButton(1, "Close", "Closes the model");
  }

  KYTDlgPushButton* AddButton(short column, const char* title, const char* help) {
    auto* button = new KYTDlgPushButton(dialog, title);
    button->SetTitle(title);
    button->SetShortHelp(help);
    button->SetGridConstraints(0, column, 1, 1, KYTDlgGrid4Sides);
    return button;
  }

  KYTDlgPushButton* save = nullptr;
  KYTDlgPushButton* close = nullptr;
};

TEST_F(ShortHelpTest, ABubbleComesUnderARestingCursorWithTheAccelerator) {
  save->SetAcceleratorString("ctrl + s");
  Show(*dialog);
  // Away from the edges of the screen, which would push the bubble aside.
  SetWindowPos(HandleOf(*dialog), nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT button{};
  GetWindowRect(HandleOf(*save), &button);

  // The option is a static member and the dialog stays up, so one run checks both placings, first
  // without the long help and then with it.
  for (const bool longHelpToo : {false, true}) {
    l_KYTInteractiveApplication::LongHelpIsDisplayedAutomatically = longHelpToo;
    // Close comes in between so that Save is entered afresh in each pass. Otherwise the bubble of
    // the first pass, placed under the other setting, could satisfy the second wait.
    mouse.MoveTo(Place(*close));
    mouse.MoveTo(Place(*save));
    ASSERT_TRUE(WaitUntil([] { return BubbleText() == L"Saves the model (Ctrl+S)"; }));
    RECT bubble{};
    GetWindowRect(Bubble(), &bubble);
    POINT cursor{};
    GetCursorPos(&cursor);
    if (longHelpToo) {
      // The bubble keeps clear of the button, as the long help will.
      RECT common{};
      EXPECT_FALSE(IntersectRect(&common, &bubble, &button));
    } else {
      const LONG bubbleCentre = (bubble.left + bubble.right) / 2;
      const LONG buttonCentre = (button.left + button.right) / 2;
      // The division rounds each centre down to a whole pixel, so aligned windows may differ by 1:
      // a button from 100 to 200 has its centre at 150, a bubble from 99 to 200 at 149.
      EXPECT_LE(std::abs(bubbleCentre - buttonCentre), 1);
      // The bubble starts two thirds of a cursor's height below the cursor's point. For a height
      // of 32 that is 64 / 3 = 21 pixels, so a cursor at 420 gives a top of 441; dividing first
      // would give 20.
      EXPECT_EQ(bubble.top, cursor.y + 2 * GetSystemMetrics(SM_CYCURSOR) / 3);
    }
  }
}

TEST_F(ShortHelpTest, AClickTakesTheBubbleDownAndTheNeighbourHasItsOwn) {
  Show(*dialog);
  mouse.MoveTo(Place(*save));
  ASSERT_TRUE(WaitUntil([] { return Bubble() != nullptr; }));
  mouse.Click(Place(*save));
  // There is no wait here: the bubble must be gone by the time the click returns.
  EXPECT_FALSE(Bubble());

  mouse.MoveTo(Place(*close));
  ASSERT_TRUE(WaitUntil([] { return BubbleText() == L"Closes the model"; }));
}

TEST_F(ShortHelpTest, ANewTextShowsAtOnceUnderTheCursor) {
  Show(*dialog);
  mouse.MoveTo(Place(*save));
  ASSERT_TRUE(WaitUntil([] { return Bubble() != nullptr; }));
  // The cursor does not move again, so the new text has to reach the bubble without any help from
  // the mouse.
  save->SetShortHelp("Saves the model under its name");
  EXPECT_TRUE(WaitUntil([] { return BubbleText() == L"Saves the model under its name"; }));
}

TEST_F(ShortHelpTest, ADisabledButtonStillHasItsBubble) {
  close->SetSensitivity(KYTDlgDisable);
  Show(*dialog);
  // Windows sends no mouse messages to a disabled window, so the bubble cannot depend on the
  // button hearing the mouse itself.
  mouse.MoveTo(Place(*close));
  EXPECT_TRUE(WaitUntil([] { return BubbleText() == L"Closes the model"; }));
}

TEST_F(ShortHelpTest, ABubbleThatEndsWithTheWindowItShowsOverGivesWayToTheNextOne) {
  auto* other = new KYTDlgDialog(application.get(), "Other", KYTDlgWndNoButton);
  auto* open = new KYTDlgPushButton(other, "Open");
  open->SetShortHelp("Opens a model");
  Show(*other);
  SetWindowPos(HandleOf(*other), nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Show(*dialog);
  mouse.MoveTo(Place(*save));
  ASSERT_TRUE(WaitUntil([] { return Bubble() != nullptr; }));
  // The window goes while its widget stays, as a main window's frame does when it is made anew.
  DestroyWindow(HandleOf(*dialog));
  SetForegroundWindow(HandleOf(*other));

  // The first bubble went with the dialog's window and not because the cursor left Save. Whatever
  // was remembered of it must not keep Open from getting a bubble.
  mouse.MoveTo(Place(*open));
  EXPECT_TRUE(WaitUntil([] { return BubbleText() == L"Opens a model"; }));
  delete other;
}

using ShortHelpInWindowTest = ApplicationTest;

TEST_F(ShortHelpInWindowTest, HoveringShowsTheStatusTextAtOnceAndTheBubbleLaterUntilAKey) {
  auto* window = new ProbeWindow(*application, "Window");
  auto* widget = new ProbeWidget(window, "Widget");
  widget->SetHelp("Writes the model to its file");
  widget->SetShortHelp("Saves the model");
  std::vector<std::pair<std::wstring, bool>> statusTexts;
  // Each status text is kept with whether a bubble was up at that moment. The pair with false,
  // looked for below, proves that the status text came before the bubble.
  window->onStatusText = [&](const KYTUnicodeString& text) { statusTexts.emplace_back(text.c_str(), Bubble()); };
  Show(*window);

  mouse.MoveTo(HandleOf(*widget));
  ASSERT_TRUE(WaitUntil([] { return BubbleText() == L"Saves the model"; }));
  EXPECT_THAT(statusTexts, testing::Contains(std::pair<std::wstring, bool>(L"Writes the model to its file", false)));
  // Shift types nothing by itself, and still it takes the bubble down.
  keyboard.Press(VK_SHIFT);
  EXPECT_FALSE(Bubble());
}

// The black box does not speak for a window of another toolkit inside it: over that window the bubble goes, and the
// status bar hears nothing of the black box.
TEST_F(ShortHelpInWindowTest, OverTheForeignChildOfABlackBoxTheBubbleGoesAndTheBoxTellsNothing) {
  auto* window = new ProbeWindow(*application, "Window");
  auto* widget = new ProbeWidget(window, "Widget");
  widget->SetShortHelp("Saves the model");
  auto* box = new KYTDlgBlackBox(window, "Viewer");
  box->SetRectDimensions(0, 120, 100, 200);
  box->SetHelp("Shows the model");
  box->SetShortHelp("The viewer");
  std::vector<std::wstring> statusTexts;
  window->onStatusText = [&](const KYTUnicodeString& text) { statusTexts.emplace_back(text.c_str()); };
  Show(*window);
  RECT inside{};
  GetClientRect(HandleOf(*box), &inside);
  // The foreign window fills the whole client area, so a cursor inside the box is over this child
  // and not over the box itself. EDIT is a plain Windows control, with no widget behind it.
  const HWND foreign = CreateWindowExW(0, L"EDIT", L"foreign", WS_CHILD | WS_VISIBLE, 0, 0, inside.right, inside.bottom,
                                       HandleOf(*box), nullptr, nullptr, nullptr);

  mouse.MoveTo(HandleOf(*widget));
  ASSERT_TRUE(WaitUntil([] { return BubbleText() == L"Saves the model"; }));
  mouse.MoveTo(foreign);
  EXPECT_TRUE(WaitUntil([] { return !Bubble(); }));
  EXPECT_THAT(statusTexts, testing::Not(testing::Contains(L"Shows the model")));
}

TEST_F(ShortHelpTest, IconNamesStandInForTheHelpWhenAsked) {
  RUN_WITH_VARIABLES({"KYTDisplayIconName", "1"});
  // Save has an icon name and Close has none, so one bubble shows the name and the other a fixed
  // text. The help that SetUp() gave to both must not appear.
  save->SetIconName("I_LookCheckItem");
  Show(*dialog);
  mouse.MoveTo(Place(*save));
  EXPECT_TRUE(WaitUntil([] { return BubbleText() == L"I_LookCheckItem"; }));
  mouse.MoveTo(Place(*close));
  EXPECT_TRUE(WaitUntil([] { return BubbleText() == L"No Icon name defined"; }));
}

}  // namespace
}  // namespace wexlorn::test
