/*
 * Checks what is put off until idle time, until the end of a transaction or until a timer fires:
 * work procedures, deletion of commands and notifications, and time-outs. Idle runs idle time by
 * hand, inside callbacks too, while the time-out test waits with WaitUntil. A WeakRef turns false
 * once its object is deleted and does not keep it alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/commands/KYTApplication.h"
#include "platform/commands/KYTBeginNotification.h"
#include "platform/commands/KYTCleaner.h"
#include "platform/commands/KYTNotifier.h"
#include "platform/objects/Ref.h"
#include "tests/support/Wait.h"

namespace wexlorn::test {
namespace {

void Idle() {
  KYTNotifier::ExecWorkProcCB();
}

TEST(WorkProcTest, EachRunsOnceAndNewOnesWaitForTheNextIdleTime) {
  std::string ran;
  KYTNotifier::AddWorkProc([&] {
    ran += 'a';
    KYTNotifier::AddWorkProc([&] { ran += 'c'; });
  });
  KYTNotifier::RemoveWorkProc(KYTNotifier::AddWorkProc([&] { ran += 'x'; }));
  KYTNotifier::AddWorkProc([&] { ran += 'b'; });
  // Empties the message queue first, so the message found after Idle must come from Idle itself,
  // which has c still waiting.
  DispatchPendingMessages();

  Idle();
  EXPECT_EQ(ran, "ab");
  MSG wake;
  EXPECT_TRUE(PeekMessageW(&wake, nullptr, 0, 0, PM_REMOVE)) << "the loop would sleep with work waiting";
  Idle();
  EXPECT_EQ(ran, "abc");
  EXPECT_FALSE(KYTNotifier::HasWorkProcs());
}

// The first procedure queues c, then its nested idle time runs the waiting b and the new c before
// a is added: "bca".
TEST(WorkProcTest, ProcedureMayRunIdleTimeItself) {
  std::string ran;
  KYTNotifier::AddWorkProc([&] {
    KYTNotifier::AddWorkProc([&] { ran += 'c'; });
    Idle();
    ran += 'a';
  });
  KYTNotifier::AddWorkProc([&] { ran += 'b'; });
  Idle();
  EXPECT_EQ(ran, "bca");
}

// plain is asked for twice and must be deleted once, deletedMeanwhile must drop out of the queue,
// and held dies only logically because a Ref keeps it.
TEST(DelayedDestructionTest, HappensAtIdleTimeAndOnlyOnce) {
  const WeakRef<KYTCommand> plain(new KYTCommand);
  auto* deletedMeanwhile = new KYTCommand;
  const Ref<KYTCommand> held(new KYTCommand);
  for (KYTCommand* command : {plain.Get(), plain.Get(), deletedMeanwhile, held.Get()}) {
    command->RequestDelayedDestruction();
  }
  delete deletedMeanwhile;
  EXPECT_TRUE(plain);

  Idle();
  EXPECT_FALSE(plain);
  EXPECT_TRUE(held->IsLogicallyDead());
  KYTCommandDeletion(held.Get());
  KYTCommandDeletion(nullptr);
  // The copy adds a reference, Detach gives it up uncounted and Release drops it. The 1 that
  // remains is held's own, so the deletion calls took nothing from it.
  EXPECT_EQ(Ref<KYTCommand>(held).Detach()->Release(), 1U);
}

TEST(DelayedDestructionTest, IdleTimeInsideACallbackSparesWhatTheCallbackMayUse) {
  KYTBeginNotification begin;
  KYTCommand inner;
  const WeakRef<KYTCommand> dialog(new KYTCommand);
  KYTCommand button(dialog.Get());
  const WeakRef<KYTCommand> handler(new KYTCommand);
  const WeakRef<KYTCommand> askedByOuter(new KYTCommand);
  const WeakRef<KYTCommand> askedByInner(new KYTCommand);

  inner.AddCallback(&inner, &begin, [&] {
    // dialog is the father of the outer sender and handler owns the running callback, so both
    // survive the nested idle time. askedByInner goes, as the transaction that asked for it has
    // ended.
    for (const auto& command : {dialog, handler, askedByInner}) command->RequestDelayedDestruction();
  });
  handler->AddCallback(&button, &begin, [&] {
    askedByOuter->RequestDelayedDestruction();
    inner.SendNotification(&inner, &begin);
    Idle();
  });
  button.SendNotification(&button, &begin);
  EXPECT_TRUE(dialog && handler && askedByOuter);
  EXPECT_FALSE(askedByInner);

  Idle();
  EXPECT_FALSE(dialog || handler || askedByOuter);
}

TEST(CleanerTest, NotificationLastsUntilItsOwnDeliveryHasEnded) {
  KYTCommand sender;
  KYTNotification unrelated;
  const WeakRef<KYTNotification> sent(new KYTBeginNotification);
  const WeakRef<KYTNotification> neverSent(new KYTBeginNotification);
  const WeakRef<KYTNotification> handedInside(new KYTNotification);
  for (const auto& notification : {sent, neverSent}) KYTCleaner::DeleteOnTransactionEnd(notification.Get());
  sender.SendNotification(&sender, &unrelated);
  ASSERT_TRUE(sent);

  sender.AddCallback(&sender, sent.Get(), [&] {
    KYTCleaner::DeleteOnTransactionEnd(handedInside.Get());
    // Handed over a second time, which must not lead to a second deletion.
    KYTCleaner::DeleteOnTransactionEnd(sent.Get());
    sender.SendNotification(&sender, handedInside.Get());
    // Neither the end of the nested send nor idle time may delete the two while the outer callback
    // runs.
    Idle();
    EXPECT_TRUE(sent && handedInside);
    throw std::runtime_error("a transaction ends even so");
  });
  EXPECT_THROW(sender.SendNotification(&sender, sent.Get()), std::runtime_error);
  EXPECT_FALSE(sent || handedInside);

  // No transaction delivered it, so it outlasts even the idle time inside the callback and goes at
  // the first one outside.
  EXPECT_TRUE(neverSent);
  Idle();
  EXPECT_FALSE(neverSent);
}

TEST(TimeOutTest, RunsOnceUnlessRemovedOrItsApplicationIsGone) {
  KYTApplication application;
  std::string ran;
  const auto note = [&](char mark) { return [&ran, mark](KYTCommand*, int, void*) { ran += mark; }; };

  // The temporary application dies at the end of this statement and takes its time-out along.
  std::make_unique<KYTApplication>()->AddTimeOut(0, note('x'));
  EXPECT_EQ(KYTApplication::MainApplication(), &application);
  // Added with 0 but removed with 500: the id decides.
  application.RemoveTimeOut(500, application.AddTimeOut(0, note('y')));
  int id = 0;
  application.AddTimeOut(
      0,
      [&](KYTCommand* from, int firedId, void* data) {
        EXPECT_TRUE(from == &application && firedId == id && data == &ran);
        ran += 'a';
        application.AddTimeOut(60, note('b'));
        // Removing the time-out that is firing must do no harm, nor take b with it.
        application.RemoveTimeOut(0, id);
      },
      &id, &ran);

  // Waiting for b, 60 ms later, gives x and y the time to show up if they were still alive.
  ASSERT_TRUE(WaitUntil([&] { return ran.ends_with('b'); }));
  EXPECT_EQ(ran, "ab");
}

}  // namespace
}  // namespace wexlorn::test
