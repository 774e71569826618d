/*
 * Tests KYTDlgDecorator, which groups dialog boxes and hides, shows and deletes them together. The
 * children's inner objects hang under the decorator's father, while the decorator remembers which
 * of them were up when it was hidden. Host callbacks run in the middle of that hiding, so the set
 * of children can change while the decorator goes through it.
 */
#include <gmock/gmock.h>

#include <utility>

#include "tests/support/ApplicationTest.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/layout/KYTDlgBlackBox.h"

namespace wexlorn::test {
namespace {

class DecoratorTest : public MainWindowTest {
 protected:
  static bool IsUp(const KYTDialog& dialog) { return IsWindowVisible(HandleOf(dialog)) != FALSE; }
};

TEST_F(DecoratorTest, ItsChildrenLiveUnderItsFatherAndShowingAgainRestoresOnlyTheShownDialogs) {
  auto* decorator = new KYTDlgDecorator(main, "Group");
  auto* host = new KYTDlgDialog(decorator, "Host", KYTDlgWndNoButton);
  auto* shown = new KYTDlgDialog(host, "Shown", KYTDlgWndNoButton);
  auto* hidden = new KYTDlgDialog(host, "Hidden", KYTDlgWndNoButton);
  // The inner object has two fathers: the parent it really lives under, here the main window, and
  // the original one given to the constructor, here the decorator.
  EXPECT_EQ(host->GetLetterObject()->GetParent(), main->GetLetterObject());
  EXPECT_EQ(host->GetLetterObject()->GetOriginalFather(), decorator->GetLetterObject());
  Show(*host);
  Show(*shown);
  Show(*hidden);
  // This dialog is taken down on its own before the decorator hides the group, so showing the
  // group again must leave it down.
  hidden->SetVisibility(KYTDlgHide);
  Idle();

  decorator->SetVisibility(KYTDlgHide);
  Idle();
  EXPECT_FALSE(IsUp(*host));
  EXPECT_FALSE(IsUp(*shown));

  decorator->SetVisibility(KYTDlgShow);
  Idle();
  EXPECT_TRUE(IsUp(*host));
  EXPECT_TRUE(IsUp(*shown));
  EXPECT_FALSE(IsUp(*hidden));

  // The same visibility twice does nothing.
  hidden->SetVisibility(KYTDlgShow);
  decorator->SetVisibility(KYTDlgShow);
  Idle();
  // It was shown after the group came back. A second Show that went by the state remembered from
  // the hiding would take it down again.
  EXPECT_TRUE(IsUp(*hidden));
}

TEST_F(DecoratorTest, DeletingTheDecoratorTakesItsChildrenAndLeavesTheirObjectsToTheApplication) {
  auto* decorator = new KYTDlgDecorator(main, "Group");
  auto* other = new KYTDlgDialog(decorator, "Other", KYTDlgWndNoButton);

  // The weak reference becomes null when the inner object is destroyed, which need not have
  // happened when `delete` returns; hence the wait.
  const WeakLetter<> letter = other->GetLetterObject();
  delete decorator;
  EXPECT_TRUE(WaitUntil([&] { return !letter; }));
  EXPECT_EQ(other->GetLetterObject(), nullptr);
  // The outer object outlives its inner one, and the test holds the last reference to it. A count
  // of 0 shows that nobody else kept one.
  EXPECT_EQ(other->Release(), 0u);
}

// Hiding a dialog box tells the host at once, and its callback may delete another child of the decorator or give the
// decorator new ones: the rest are hidden all the same, and shown again with the decorator.
TEST_F(DecoratorTest, HidingGoesOnWhenAHostCallbackDeletesOrAddsChildrenAsOneIsHidden) {
  for (const bool deletes : {true, false}) {
    SCOPED_TRACE(deletes ? "deletes the next child" : "adds children");
    auto* decorator = new KYTDlgDecorator(main, "Group");
    auto* first = new KYTDlgDialog(decorator, "First", KYTDlgWndNoButton);
    // In the first round the callback deletes this dialog. A weak reference tells the checks below
    // whether it is still there.
    const WeakRef<KYTDialog> second(new KYTDlgDialog(decorator, "Second", KYTDlgWndNoButton));
    Show(*first);
    Show(*second.Get());
    bool called = false;
    main->AddCallback(first, first->GetVisibilityNotification(), [&] {
      // Showing the group again changes the visibility of `first` once more. The exchange lets
      // only the first call act, so nothing is deleted or added twice.
      if (std::exchange(called, true)) return;
      if (deletes) return delete second.Get();
      // So many children at once are likely to make a list of children move in memory while it is
      // being gone through.
      for (int added = 0; added < 16; ++added) new KYTDlgDialog(decorator, "Added", KYTDlgWndNoButton);
    });

    decorator->SetVisibility(KYTDlgHide);
    Idle();
    ASSERT_TRUE(called);
    EXPECT_FALSE(IsUp(*first));
    EXPECT_EQ(deletes, !second);
    // When children were added, the second dialog still has to be reached and hidden after the
    // interruption.
    if (second) EXPECT_FALSE(IsUp(*second.Get()));
    decorator->SetVisibility(KYTDlgShow);
    Idle();
    EXPECT_TRUE(IsUp(*first));
    if (second) EXPECT_TRUE(IsUp(*second.Get()));
    // The next round makes a group of the same names under the same father, so this one goes
    // first.
    delete decorator;
    Idle();
  }
}

}  // namespace
}  // namespace wexlorn::test
