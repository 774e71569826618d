/*
 * Checks when and in what order widgets go away if they are deleted at awkward moments: from their
 * own callbacks, during a blocked display, or in the middle of a move. Deleting a widget may only
 * ask for its end; the rest is done by a later UpdateDisplay or Idle, once nothing is using it.
 * Three kinds of evidence are compared: the labels that Mortal leaves in the shared list of
 * deaths, weak references to the inner letters, and whether the native windows still exist.
 */
#include <string>
#include <vector>

#include "tests/core/ProbeTest.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Labels in the order in which the destructors ran. Tests compare the whole list, so each counts
// on an empty one at its start.
std::vector<std::string> deaths;

class Mortal : public ProbeWidget {
 public:
  Mortal(KYTDialog* father, const char* name, Kind kind = Kind::Control)
      : ProbeWidget(father, name, kind), _label(name) {}
  ~Mortal() override { deaths.push_back(_label); }

 private:
  // A copy of the name, so that the destructor does not have to ask a widget that is being taken
  // apart.
  std::string _label;
};

using DestructionTest = ProbeTest;

TEST_F(DestructionTest, AClickMayDeleteItsAncestorsAndUpdateTheDisplay) {
  delete control;
  auto* inner = new Mortal(box, "Inner", Kind::Box);
  auto* brother = new Mortal(inner, "Brother");
  auto* button = new Mortal(inner, "Button");
  brother->SetRectPosition(100, 100);
  Idle();
  // Handles and letter are fetched before the click, because afterwards there is no widget left to
  // ask.
  const HWND native = HandleOf(*window);
  const HWND brotherNative = HandleOf(*brother);
  const WeakLetter<> windowLetter = window->GetLetterObject();
  bool clicked = false;
  On(button, button->GetActivateNotification(), [&] {
    clicked = true;
    delete window;
    application->UpdateDisplay();
    // Brother can go at once. Button is running this callback, so it and its ancestors must wait
    // until the callback returns.
    EXPECT_THAT(deaths, ElementsAre("Brother"));
    EXPECT_TRUE(windowLetter && windowLetter->IsBusy());
  });

  mouse.Click(*button);
  Idle();
  EXPECT_TRUE(clicked);
  EXPECT_THAT(deaths, ElementsAre("Brother", "Button", "Inner"));
  EXPECT_FALSE(windowLetter);
  EXPECT_FALSE(IsWindow(native));
  EXPECT_FALSE(IsWindow(brotherNative));
}

TEST_F(DestructionTest, AWidgetLosesItsWindowAtOnceAndTheRestGoDownWithTheirWindow) {
  auto* other = new Mortal(box, "Other");
  Idle();
  const HWND alone = HandleOf(*other);
  delete other;
  Idle();
  EXPECT_FALSE(IsWindow(alone));
  EXPECT_TRUE(IsWindowVisible(HandleOf(*control)));

  const std::vector<HWND> natives{HandleOf(*window), HandleOf(*box), HandleOf(*control)};
  // Taken down by its window's, the control's window is not hidden and destroyed on its own first.
  std::vector<UINT> heard;
  NativeWindowOf(*control).onMessage = [&](UINT message) { heard.push_back(message); };
  delete window;
  Idle();
  for (const HWND native : natives) EXPECT_FALSE(IsWindow(native));
  // A hide of its own would have added messages such as WM_SHOWWINDOW before these two.
  EXPECT_THAT(heard, ElementsAre(WM_DESTROY, WM_NCDESTROY));
}

TEST_F(DestructionTest, ACreationCallbackMayDeleteAndAddBrothers) {
  auto* first = new Mortal(box, "First");
  auto* second = new Mortal(box, "Second");
  auto* third = new Mortal(box, "Third");
  ProbeWidget* added = nullptr;
  // First is deleted inside its own creation callback, together with a brother. Third and the
  // newly added widget must still get visible windows.
  On(first, first->GetCreateNotification(), [&] {
    delete second;
    delete first;
    application->UpdateDisplay();
    added = new ProbeWidget(box, "Added");
  });
  Idle();
  EXPECT_THAT(deaths, ElementsAre("Second", "First"));
  ASSERT_TRUE(added);
  EXPECT_TRUE(IsWindowVisible(HandleOf(*third)));
  EXPECT_TRUE(IsWindowVisible(HandleOf(*added)));
}

TEST_F(DestructionTest, AChildMadeWhileItsFatherIsDestroyedGoesWithIt) {
  auto* owned = new ProbeWindow(*application, "Owned");
  Show(*owned);
  box->GetLetterObject()->addChild(owned->GetLetterObject());
  // Destroying the box hides the window it owns, and that message adds a child to the box while
  // its destruction is under way.
  OnNextMessage(*owned, WM_SHOWWINDOW, [&] { new Mortal(box, "Late"); });
  const WeakLetter<> boxLetter = box->GetLetterObject();

  delete window;
  application->UpdateDisplay();
  EXPECT_THAT(deaths, ElementsAre("Late"));
  EXPECT_FALSE(boxLetter);
}

TEST_F(DestructionTest, OnlyTheEndOfABlockingDisplayCompletesItsDestruction) {
  auto* blocking = new Mortal(box, "Blocking");
  Idle();
  const WeakLetter<> letter = blocking->GetLetterObject();
  const WeakLetter<> father = box->GetLetterObject();
  {
    // Holds the letter for this scope. Neither a repeated request nor the deletion of the father
    // may finish the destruction before the scope ends.
    const l_KYTDialog::BlockingDisplay display(*letter);
    letter->Destroy(true);
    letter->Destroy(true);
    delete box;
    Idle();
    ASSERT_TRUE(letter && father);
    EXPECT_TRUE(display.IsDestructionRequested());
    EXPECT_TRUE(letter->IsBuilt());
    EXPECT_THAT(deaths, IsEmpty());
  }
  application->UpdateDisplay();
  EXPECT_THAT(deaths, ElementsAre("Blocking"));
  EXPECT_FALSE(letter || father);
}

TEST_F(DestructionTest, AMessageBoxThatWaitsForItsAnswerOutlivesItsFather) {
  auto* message = new ProbeWindow(*application, "Message", Kind::Notify);
  // Tells whether the message box survived without touching it if it did not.
  const WeakRef<KYTDialog> alive(message);
  box->GetLetterObject()->addChild(message->GetLetterObject());
  message->SetVisibility(KYTDlgShow);
  // Marks the box as still waiting for its answer. It is then cut loose from its father and hidden
  // instead of being deleted.
  message->GetLetterObject()->SetDisplayBlocked(true);
  delete window;
  Idle();
  ASSERT_NE(alive.Get(), nullptr);
  EXPECT_EQ(message->GetLetterObject()->GetParent(), nullptr);
  EXPECT_EQ(message->GetVisibility(), KYTDlgHide);
  // With no father left to do so, the test has to delete it.
  delete message;
}

TEST_F(DestructionTest, AZombieLosesItsWindowsAndStaysSilentInTheTree) {
  const HWND native = HandleOf(*control);
  NotificationLog log(*control);
  box->GetLetterObject()->RequestDelayedDestruction();
  // The request alone changes nothing; the windows go when the messages are handled.
  EXPECT_TRUE(IsWindow(native));
  Idle();
  EXPECT_FALSE(IsWindow(native));
  EXPECT_EQ(window->GetChildFromChildNumber(0), box);

  control->SetVisibility(KYTDlgHide);
  Idle();
  // The log has been open since before the request, so this covers the loss of the windows as well
  // as the later hide.
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_EQ(box->GetWindowHandle(), nullptr);
}

TEST_F(DestructionTest, WithoutZombiesADelayedDestructionLeavesTheWindowsUp) {
  RUN_WITH_VARIABLES({"KYTDlgNoZombifying", "1"});
  const HWND native = HandleOf(*control);
  box->GetLetterObject()->RequestDelayedDestruction();
  Idle();
  EXPECT_TRUE(IsWindow(native));
  EXPECT_NE(box->GetWindowHandle(), nullptr);
}

TEST_F(DestructionTest, ADelayedDestructionFromACallbackDeletesTheSubtreeOnce) {
  auto* inner = new Mortal(window, "Inner", Kind::Box);
  inner->SetRectPositionEx(0, 220, true);
  auto* button = new Mortal(inner, "Button");
  Idle();
  On(button, button->GetActivateNotification(), [&] {
    inner->RequestDelayedDestruction();
    application->UpdateDisplay();
    EXPECT_THAT(deaths, IsEmpty());
  });
  mouse.Click(*button);
  // Nothing died inside the callback, so the deletion is awaited here. The exact match that
  // follows also rules out a second death of either widget.
  EXPECT_TRUE(WaitUntil([] { return deaths.size() >= 2; }));
  EXPECT_THAT(deaths, UnorderedElementsAre("Inner", "Button"));
}

TEST_F(DestructionTest, AMoveEndsWhenItsCallbacksDeleteTheWidgetOrItsNewFather) {
  auto* target = new Mortal(window, "Target", Kind::Box);
  Idle();
  OnNextMessage(*control, WM_WINDOWPOSCHANGING, [&] {
    delete target;
    application->UpdateDisplay();
  });
  // The new father dies during the move, so the move reports failure and leaves the control
  // without any father, though still usable, as the next move shows.
  EXPECT_EQ(control->Reparent(target), 0);
  Idle();
  EXPECT_EQ(control->GetFatherWindow(), nullptr);

  EXPECT_EQ(control->Reparent(box), 1);
  Idle();
  // This time the moved widget itself is deleted on the way.
  OnNextMessage(*control, WM_WINDOWPOSCHANGING, [&] { delete control; });
  EXPECT_EQ(control->Reparent(window), 0);
  Idle();
  // Only the box is left: both the target and the control are gone.
  EXPECT_EQ(window->GetChildCount(), 1);
}

}  // namespace
}  // namespace wexlorn::test
