/*
 * Checks that a tab container, its pages and the native strip of tabs agree on what is selected
 * and shown while pages are clicked, switched, moved or deleted. The fixture makes three pages but
 * does not show the dialog box, so a test can also act before the first update. A click changes
 * the selection at once, while the page windows follow with the pending work, so tests run Idle
 * before they look at Shown. The replay test runs one scene in child processes, first to record a
 * click and then to repeat it.
 */
#include "tests/layout/LayoutTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/layout/KYTDlgTabContainer.h"
#include "wexlorn/layout/l_KYTDlgMfcTabContainer.h"
#include "wexlorn/layout/l_KYTDlgMfcTabControl.h"
#include "wexlorn/layout/l_KYTDlgTabContainer.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSelect = "KYTDlgTabSelectNotification";

class TabContainerTest : public DialogBoxTest {
 protected:
  void SetUp() override {
    DialogBoxTest::SetUp();
    tabs = new KYTDlgTabContainer(dialog, "Tabs");
    for (const char* name : {"First", "Second", "Third"}) {
      auto* page = new KYTDlgTabPage(tabs, name);
      page->SetTitle(name);
      new Block(page, "Content", 200, 80);
      pages.push_back(page);
    }
  }

  l_KYTDlgTabContainer& Letter() const { return static_cast<l_KYTDlgTabContainer&>(*tabs->GetLetterObject()); }
  // Goes through the container's native window, so it can be used only once the dialog box is
  // shown.
  l_KYTDlgMfcTabControl& Strip() const { return *Letter().GetContainerWindow()->GetTabControl(); }

  void ClickTab(int index) const {
    const CRect rect = Strip().GetItem(index)->rect;
    mouse.Click(Place(Strip().GetSafeHwnd(), rect.CenterPoint()));
  }

  /// The pages whose windows show.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    // The numbers follow the container's present order, so a page's number drops when one before
    // it is deleted.
    for (int index = 0; index < tabs->GetPageCount(); ++index) {
      if (IsWindowVisible(HandleOf(*tabs->GetPagePtr(index)))) shown.push_back(index);
    }
    return shown;
  }

  KYTDlgTabContainer* tabs = nullptr;
  // In order of creation, and left alone when pages are switched or deleted. After a delete the
  // entry still holds the old address, so it must not be used again.
  std::vector<KYTDlgTabPage*> pages;
};

TEST_F(TabContainerTest, TheFirstUpdateSelectsTheFirstPage) {
  // Until the first update nothing is selected, which reads as -1 and a null page, although three
  // pages exist.
  EXPECT_EQ(tabs->GetSelectedPage(), -1);
  EXPECT_EQ(tabs->GetSelectedPagePtr(), nullptr);
  Show(*dialog);
  EXPECT_EQ(tabs->GetSelectedPage(), 0);
  EXPECT_EQ(tabs->GetSelectedPagePtr(), pages[0]);
  EXPECT_THAT(Shown(), ElementsAre(0));
  EXPECT_EQ(Strip().GetItemCount(), 3);
  EXPECT_EQ(Letter().GetID(), 0u) << "the container answers to no control id of its own";
  EXPECT_NE(pages[0]->GetLetterObject()->GetID(), 0u);
}

// A page whose window the system refused has no tab until it is shown again, and a deleted one leaves none behind.
TEST_F(TabContainerTest, APageWhoseWindowTheSystemRefusedGetsItsTabWhenShownAgain) {
  Show(*dialog);
  KYTDlgTabPage* refused = nullptr;
  {
    const faults::Refusing pageWindow = faults::Refusing::Only("CreateWindowExW");
    refused = new KYTDlgTabPage(tabs, "Fourth");
    // Has to run inside the block, so that the update meets the refusal; after the block windows
    // can be made again.
    Idle();
  }
  EXPECT_EQ(HandleOf(*refused), nullptr);
  EXPECT_EQ(Strip().GetItemCount(), 3);

  // The page is hidden first so that showing it is a change, which leads to a new attempt at its
  // window. The tab comes with the window: 3 tabs become 4.
  refused->SetVisibility(KYTDlgHide);
  refused->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([&] { return HandleOf(*refused) != nullptr; }));
  EXPECT_EQ(Strip().GetItemCount(), 4);
  EXPECT_EQ(Letter().GetContainerWindow()->GetPageCount(), 4);

  delete refused;
  pages[0]->SetTitle("Renamed");
  Idle();
  EXPECT_EQ(Strip().GetItemCount(), 3);
}

TEST_F(TabContainerTest, AClickOnATabShowsItsPageAndNotifiesOnce) {
  pages[2]->SetSensitivity(KYTDlgDisable);
  Show(*dialog);
  NotificationLog log(*tabs);

  ClickTab(1);
  // Selection and notification are there as soon as the click returns; the windows change places
  // in the Idle below.
  EXPECT_EQ(tabs->GetSelectedPage(), 1);
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  Idle();
  EXPECT_THAT(Shown(), ElementsAre(1));

  // The third page is disabled, so this click changes neither the selection nor the windows and
  // sends nothing.
  ClickTab(2);
  Idle();
  EXPECT_EQ(tabs->GetSelectedPage(), 1);
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_THAT(Shown(), ElementsAre(1));
}

TEST_F(TabContainerTest, TheArrowKeysGoRoundAndPassOverDisabledPages) {
  pages[1]->SetSensitivity(KYTDlgDisable);
  Show(*dialog);
  SetFocus(Strip().GetSafeHwnd());
  // From page 0 the first step right passes over the disabled page 1 to 2 and the next goes round
  // to 0. The step left goes round the other way, back to 2.
  keyboard.Press(VK_RIGHT);
  EXPECT_EQ(tabs->GetSelectedPage(), 2);
  keyboard.Press(VK_RIGHT);
  EXPECT_EQ(tabs->GetSelectedPage(), 0);
  keyboard.Press(VK_LEFT);
  EXPECT_EQ(tabs->GetSelectedPage(), 2);
}

TEST_F(TabContainerTest, TheHostSelectsWithOrWithoutNotification) {
  NotificationLog log(*tabs);
  // The pages are 0 to 2, so 5 is ignored and sends nothing; the single entry in the log comes
  // from page 1. That choice survives the first update, which picks page 0 only when none is
  // selected.
  tabs->SetSelectedPage(5, 1);
  tabs->SetSelectedPage(1, 1);
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  Show(*dialog);
  EXPECT_EQ(tabs->GetSelectedPage(), 1);
  tabs->SetSelectedPage(pages[2], 0);
  Idle();
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_THAT(Shown(), ElementsAre(2));
}

TEST_F(TabContainerTest, DestroyingTheSelectedPageShowsItsNeighbourAndNotifies) {
  Show(*dialog);
  tabs->SetSelectedPage(1, 0);
  Idle();
  NotificationLog log(*tabs);
  delete pages[1];
  Idle();
  EXPECT_EQ(tabs->GetPageCount(), 2);
  // The page after the deleted one takes over the selection and moves up to index 1, which is why
  // Shown still gives 1. The container notifies although the deletion came from the host.
  EXPECT_EQ(tabs->GetSelectedPagePtr(), pages[2]);
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  EXPECT_THAT(Shown(), ElementsAre(1));
  EXPECT_EQ(Strip().GetItemCount(), 2);

  delete pages[0];
  Idle();
  EXPECT_EQ(tabs->GetSelectedPagePtr(), pages[2]);
  // Deleting a page in front changes the index of the selected page from 1 to 0, but not which
  // page it is.
  EXPECT_EQ(tabs->GetSelectedPage(), 0);
  delete pages[2];
  Idle();
  EXPECT_EQ(tabs->GetSelectedPage(), -1);
}

TEST_F(TabContainerTest, DestroyingTheLastPageBeforeTheFirstUpdateSelectsTheOneBeforeIt) {
  tabs->SetSelectedPage(2, 0);
  delete pages[2];
  // The last page has no successor, so the selection falls back from 2 to 1, without waiting for
  // an update.
  EXPECT_EQ(tabs->GetSelectedPage(), 1);
  EXPECT_EQ(tabs->GetSelectedPagePtr(), pages[1]);
  Show(*dialog);
  EXPECT_THAT(Shown(), ElementsAre(1));
}

TEST_F(TabContainerTest, SwitchingPagesKeepsTheSelectedPageAndRefusesWhatIsNoRearrangement) {
  Show(*dialog);
  tabs->SetSelectedPage(2, 0);
  Idle();
  // No rearrangement: 0 stands twice and 2 is missing, so the call leaves the pages where they
  // are.
  int repeated[] = {0, 0, 1};
  tabs->SwitchPages(repeated, 3);
  EXPECT_EQ(tabs->GetPagePtr(2), pages[2]);

  // Entry i names the old index of the page that goes to place i: page 2 comes to the front,
  // followed by 0 and 1. The selected page stays selected while its index goes from 2 to 0.
  int order[] = {2, 0, 1};
  tabs->SwitchPages(order, 3);
  Idle();
  EXPECT_EQ(tabs->GetPagePtr(0), pages[2]);
  EXPECT_EQ(tabs->GetPagePtr(1), pages[0]);
  EXPECT_EQ(tabs->GetSelectedPagePtr(), pages[2]);
  EXPECT_EQ(tabs->GetSelectedPage(), 0);
  EXPECT_TRUE(Strip().GetItem(0)->text == "Third");
  EXPECT_THAT(Shown(), ElementsAre(0));
}

// The container applies what is due before it rearranges its pages, and a callback there may take a page away: the
// order given no longer fits, and nothing moves.
TEST_F(TabContainerTest, SwitchingPagesThatACallbackOfTheUpdateTookAwayLeavesThemAsTheyAre) {
  Show(*dialog);
  int calls = 0;
  dialog->AddCallback(tabs, tabs->GetResizeNotification(), [&] {
    ++calls;
    delete pages[0];
  });
  // The new size is told at the container's next update, which the switch runs first.
  Letter().SetRectDimensions(1, 1, 200, 300, true, true);
  int order[] = {2, 0, 1};
  tabs->SwitchPages(order, 3);
  Idle();
  // The callback deletes pages[0], so it must not run a second time. The order names three pages
  // and only two are left, which is why they keep their places.
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(tabs->GetPageCount(), 2);
  EXPECT_EQ(tabs->GetPagePtr(0), pages[1]);
  EXPECT_EQ(tabs->GetPagePtr(1), pages[2]);
}

TEST_F(TabContainerTest, APageThatMovesTakesItsTabAlong) {
  auto* other = new KYTDlgTabContainer(dialog, "Other");
  Show(*dialog);
  pages[1]->GetLetterObject()->Reparent(other->GetLetterObject());
  // The counts change with the move itself, before any update. The other container started empty
  // and selects the newcomer by the end of the Idle below.
  EXPECT_EQ(tabs->GetPageCount(), 2);
  EXPECT_EQ(other->GetPageCount(), 1);
  EXPECT_EQ(Strip().GetItemCount(), 2);
  Idle();
  EXPECT_EQ(other->GetSelectedPagePtr(), pages[1]);
}

TEST_F(TabContainerTest, RemovingAllPagesLeavesNothingSelected) {
  Show(*dialog);
  tabs->RemoveAllPages();
  Idle();
  EXPECT_EQ(tabs->GetPageCount(), 0);
  EXPECT_EQ(tabs->GetSelectedPage(), -1);
  EXPECT_EQ(Strip().GetItemCount(), 0);
  SetFocus(Strip().GetSafeHwnd());
  // With no tab left the key has nowhere to go, and the selection must stay at -1.
  keyboard.Press(VK_RIGHT);
  EXPECT_EQ(tabs->GetSelectedPage(), -1);
}

TEST(TabContainerSize, AnEmptyContainerIsOfItsDefaultSize) {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* tabs = new KYTDlgTabContainer(dialog, "Tabs");
  int height = 0;
  int width = 0;
  // The height is passed before the width. The minimum of 68 by 18 is smaller than the 200 by 200
  // that the empty container gets when shown.
  tabs->GetLetterObject()->GetMinRectDimensions(&height, &width);
  EXPECT_EQ(height, 68);
  EXPECT_EQ(width, 18);
  Show(*dialog);
  EXPECT_EQ(tabs->GetLetterObject()->GetRect().dx, 200);
  EXPECT_EQ(tabs->GetLetterObject()->GetRect().dy, 200);
}

}  // namespace
}  // namespace wexlorn::test

namespace wexlorn::test {
namespace {

/// Three pages; with `renamed` the second is called otherwise than when the record was made.
void ChooseTheSecondTab(const std::string& renamed) {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* tabs = new KYTDlgTabContainer(dialog, "Tabs");
  for (const char* name : {"First", renamed.empty() ? "Second" : renamed.c_str(), "Third"}) {
    auto* page = new KYTDlgTabPage(tabs, name);
    page->SetTitle(name);
    new Block(page, "Content", 200, 80);
  }
  int selections = 0;
  // Registered before the box is shown, so that a selection made early by the replay is counted as
  // well.
  dialog->AddCallback(tabs, tabs->GetTabSelectNotification(), [&] { ++selections; });
  dialog->SetVisibility(KYTDlgShow);
  // Only the capturing process clicks. In a replay the record makes the selection, and the wait
  // below ends when its notification arrives.
  if (l_KYTDialog::IsCapture()) {
    Show(*dialog);
    const auto& letter = static_cast<const l_KYTDlgTabContainer&>(*tabs->GetLetterObject());
    const l_KYTDlgMfcTabControl& strip = *letter.GetContainerWindow()->GetTabControl();
    mouse.Click(Place(strip.GetSafeHwnd(), strip.GetItem(1)->rect.CenterPoint()));
  }
  ASSERT_TRUE(WaitUntil([&] { return selections > 0; }));
  if (renamed.empty()) EXPECT_EQ(tabs->GetSelectedPage(), 1);
}

TEST(TabContainerReplay, ASelectionIsReplayedByThePagesName) {
  // The three child processes share this path: the first writes the record, the other two read it.
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, ChooseTheSecondTab, "");
  const Variables replay = {{"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "2"}, {"KYTRECORDREPLAYTIMER", "1"}};
  EXPECT_THAT(RunInChild({.variables = replay}, ChooseTheSecondTab, "").output,
              testing::AllOf(testing::HasSubstr("KYTDlgTabContainer   /Command Name/ Tabs"),
                             testing::HasSubstr("_currentTabSelected= 1, Second"),
                             testing::Not(testing::HasSubstr("RECORD ERROR"))));
  // Index 1 exists here too, but the record asks for Second and the page there is called Renamed.
  // The replay reports the missing name rather than choose by position.
  EXPECT_THAT(
      RunInChild({.variables = replay}, ChooseTheSecondTab, "Renamed").output,
      testing::AllOf(testing::HasSubstr("The TabPage selected in the recording step:Second:"),
                     testing::HasSubstr("My path : Tabs->Dialog\n"), testing::Not(testing::HasSubstr("Object path is")),
                     testing::HasSubstr("RECORD ERROR RC = 10")));
}

}  // namespace
}  // namespace wexlorn::test
