/*
 * Checks how a notification climbs a tree of commands, how commands outlive or replace one
 * another, and how paths name them. The fixture builds app > dialog > frame > button, with
 * stranger beside dialog; Listen subscribes a command to a sender, and Send fires begin and
 * returns the names of the listeners in the order in which they were called. The later tests build
 * their own commands, since they look at father links and paths instead of delivery.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/commands/KYTBeginNotification.h"
#include "platform/commands/KYTCommand.h"
#include "platform/system/Checks.h"
#include "tests/support/NotificationLog.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

class SendTest : public testing::Test {
 protected:
  /// Subscribes with another instance than the one sent.
  void Listen(KYTCommand& listener, KYTCommand& sender, bool passOn = false) {
    // Gone when Listen returns, while the callback fires later: what ties it to begin is the class
    // of the notification, not this object.
    const KYTBeginNotification sample;
    listener.AddCallback(&sender, &sample, [this, &listener, passOn](KYTNotification* notification) {
      heard.emplace_back(listener.GetName().View());
      if (passOn) listener.SendNotification(listener.GetFather(), notification);
    });
  }

  std::vector<std::string> Send(KYTCommand& sender) {
    sender.SendNotification(&sender, &begin);
    // Emptying heard lets a test call Send again and see just the new delivery.
    return std::exchange(heard, {});
  }

  KYTBeginNotification begin;
  // Fathers come before their children, so the members are destroyed children first.
  KYTCommand app{nullptr, "app"};
  KYTCommand dialog{&app, "dialog"};
  KYTCommand frame{&dialog, "frame"};
  KYTCommand button{&frame, "button"};
  KYTCommand stranger{&app, "stranger"};
  std::vector<std::string> heard;
};

// The walk from button skips frame and ends at dialog, so app hears nothing until dialog has
// unsubscribed. stranger is no ancestor of button and hears in any case, in the order of
// subscription.
TEST_F(SendTest, FirstSubscriberUpTheTreeEndsTheWalk) {
  Listen(app, button);
  Listen(dialog, button);
  Listen(stranger, button);
  Listen(dialog, button);
  Listen(frame, stranger);
  // frame is nearer than dialog: if a subscription to the base class matched, the walk would end
  // here.
  frame.AddCallback(&button, KYTNotification::ClassName(), [] { FAIL() << "another class"; });
  EXPECT_THAT(Send(button), ElementsAre("dialog", "stranger", "dialog"));

  dialog.RemoveCallbacksOn(&button);
  EXPECT_THAT(Send(button), ElementsAre("app", "stranger"));
}

// button passes to frame, frame to app by way of the unsubscribed dialog, and app to a null
// father. stranger and the log still get one delivery, not one for each pass.
TEST_F(SendTest, PassingOnReachesTheNextSubscriberAndNobodyTwice) {
  NotificationLog log(button);
  for (KYTCommand* passer : {&button, &frame, &app}) Listen(*passer, button, true);
  Listen(stranger, button);

  EXPECT_THAT(Send(button), ElementsAre("button", "frame", "app", "stranger"));
  EXPECT_THAT(log.Take(), ElementsAre("KYTBeginNotification"));
}

TEST_F(SendTest, PassingOnAlsoReachesThoseSubscribedToThePasser) {
  Listen(frame, button, true);
  Listen(app, frame);
  Listen(stranger, frame);
  EXPECT_THAT(Send(button), ElementsAre("frame", "app", "stranger"));
}

// begin is still on its way from button when dialog's callback sends it for stranger. app
// subscribes to both senders yet hears once, through the nested send, because the walk from button
// has ended at dialog.
TEST_F(SendTest, SharedInstanceSentByAnotherCommandInsideACallbackIsANewEvent) {
  Listen(app, button);
  Listen(app, stranger);
  dialog.AddCallback(&button, &begin, [&] { stranger.SendNotification(&app, &begin); });
  EXPECT_THAT(Send(button), ElementsAre("app"));
}

TEST_F(SendTest, CallbackMayDeleteTheSenderAndItsFather) {
  auto* panel = new KYTCommand(&app, "panel");
  auto* close = new KYTCommand(panel, "close");
  NotificationLog log(*close);
  panel->AddCallback(close, &begin, [=] {
    delete panel;
    // close is read from the lambda's own copy after panel is gone, so the callback object must
    // outlive the command that it was added to.
    delete close;
  });
  Listen(*panel, *close);
  Listen(stranger, *close);

  EXPECT_THAT(Send(*close), ElementsAre());
  EXPECT_THAT(log.Take(), ElementsAre("KYTBeginNotification"));
}

TEST_F(SendTest, LogicallyDeadCommandNeitherHearsNorSends) {
  Listen(frame, button);
  Listen(app, button);
  frame.LogicalDeath();
  Listen(app, frame);
  EXPECT_THAT(Send(button), ElementsAre("app"));
  EXPECT_THAT(Send(frame), ElementsAre());
}

TEST(CommandTreeTest, ChildrenOutliveTheirFatherAndLoopsAreRefused) {
  int reports = 0;
  const CheckObserver observer([&](const CheckReport&) { ++reports; });
  auto father = std::make_unique<KYTCommand>(nullptr, "father");
  KYTCommand child(father.get(), "child");
  KYTCommand grandchild(&child, "grandchild");

  // Would close the loop father > child > grandchild > father; the father stays null and one check
  // reports it.
  father->SetFather(&grandchild);
  EXPECT_EQ(father->GetFather(), nullptr);
  EXPECT_EQ(reports, 1);

  father.reset();
  EXPECT_EQ(child.GetFather(), nullptr);
  EXPECT_EQ(KYTCommand::FromPath("/child/grandchild"), &grandchild);
}

TEST(CommandPathTest, EveryCommandHasItsOwnPathWhateverItsName) {
  const std::vector<const char*> names{"", "", "a", "a", "a#2", "a~1", "a/a", "%2F", "/", "a|b;c", "two\nlines", "é ü"};
  // A deque keeps its elements in place as it grows at the end, so the father references stay
  // valid for all 12 * 13 commands.
  std::deque<KYTCommand> commands;
  for (const char* outer : names) {
    KYTCommand& father = commands.emplace_back(nullptr, outer);
    for (const char* inner : names) commands.emplace_back(&father, inner);
  }
  for (KYTCommand& command : commands) {
    const KYTString path = command.GetPath();
    EXPECT_EQ(KYTCommand::FromPath(path), &command) << path;
    EXPECT_EQ(path.View().find_first_of("|;\n"), std::string::npos) << path;
  }
  // Some are malformed, such as a missing slash or a cut escape; others name nothing: two roots
  // are called a, so /a#3 is one too far, and /a/a/a is deeper than the tree.
  for (const char* path : {"", "a", "/b", "/a#3", "/a#0", "/a#", "/a#2x", "/a%", "/a%2", "/%zz", "/a/a/a"}) {
    EXPECT_EQ(KYTCommand::FromPath(path), nullptr) << path;
  }
}

TEST(CommandPathTest, SuccessorTakesOverThePathOfACommandOnItsWayOut) {
  KYTCommand app(nullptr, "App");
  KYTCommand old(&app, "Options");
  const KYTCommand successor(&app, "Options");
  EXPECT_EQ(successor.GetPath(), "/App/Options#2");

  old.RequestDelayedDestruction();
  EXPECT_EQ(successor.GetPath(), "/App/Options");
  EXPECT_EQ(KYTCommand::FromPath("/App/Options"), &successor);
  // No idle time runs here, so old still exists and keeps some path that finds it.
  EXPECT_EQ(KYTCommand::FromPath(old.GetPath()), &old);
}

}  // namespace
}  // namespace wexlorn::test
