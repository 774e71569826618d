#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/objects/KYTCallbackManager.h"
#include "platform/objects/KYTEventSubscriber.h"
#include "platform/objects/KYTNotification.h"

namespace wexlorn::test {
namespace {

constexpr const char* kChanged = "ChangedEvt";

class CallbackTest : public testing::Test {
 protected:
  auto Note(const char* text) {
    return [this, text] { heard += text; };
  }
  void Publish() { publisher->GetCallbackManager()->DispatchCallbacks(kChanged, nullptr, nullptr); }

  std::unique_ptr<KYTEventSubscriber> publisher = std::make_unique<KYTEventSubscriber>();
  std::unique_ptr<KYTEventSubscriber> subscriber = std::make_unique<KYTEventSubscriber>();
  std::string heard;
};

TEST_F(CallbackTest, EveryFormOfCallableRunsInTheOrderAdded) {
  KYTNotification sent;
  EXPECT_EQ(subscriber->AddCallback(publisher.get(), static_cast<KYTNotification*>(nullptr), Note("null")), 0U);
  EXPECT_EQ(subscriber->AddCallback(nullptr, kChanged, Note("null")), 0U);
  EXPECT_EQ(publisher->GetCallbackManager(), nullptr);

  subscriber->AddCallback(publisher.get(), "OtherEvt", Note("other"));
  subscriber->AddCallback(publisher.get(), kChanged, [this, owned = std::make_unique<char>('a')] { heard += *owned; });
  subscriber->AddCallback(publisher.get(), kChanged, [&](KYTNotification* got) { heard += got == &sent ? "b" : "?"; });
  subscriber->AddCallback(publisher.get(), kChanged, [&](const KYTCallbackEvent& event) {
    heard += event.name;
    EXPECT_EQ(event.publisher, publisher.get());
    EXPECT_EQ(event.data, this);
  });
  publisher->GetCallbackManager()->DispatchCallbacks(kChanged, &sent, this);
  EXPECT_EQ(heard, "abChangedEvt");
}

TEST_F(CallbackTest, CallbackMayAddAndRemoveCallbacks) {
  KYTCallback self = 0;
  KYTCallback later = 0;
  self = subscriber->AddCallback(publisher.get(), kChanged, [&, text = std::string(40, 'a')] {
    subscriber->RemoveCallback(self);
    subscriber->RemoveCallback(later);
    subscriber->AddCallback(publisher.get(), kChanged, Note("d"));
    heard += text.back();
  });
  later = subscriber->AddCallback(publisher.get(), kChanged, Note("b"));
  subscriber->AddCallback(publisher.get(), kChanged, Note("c"));

  Publish();
  EXPECT_EQ(heard, "ac");
  subscriber->RemoveCallback(self);
  Publish();
  EXPECT_EQ(heard, "accd");
  subscriber->RemoveCallbacksOn(publisher.get());
  Publish();
  EXPECT_EQ(heard, "accd");
}

TEST_F(CallbackTest, EitherSideMayDieInsideACallback) {
  KYTEventSubscriber survivor;
  const auto captured = std::make_shared<int>();
  subscriber->AddCallback(publisher.get(), kChanged, [this, captured] { subscriber.reset(); });
  subscriber->AddCallback(publisher.get(), kChanged, Note("dead subscriber"));
  survivor.AddCallback(publisher.get(), kChanged, Note("survivor"));
  survivor.AddCallback(publisher.get(), kChanged, [this, captured] { publisher.reset(); });
  survivor.AddCallback(publisher.get(), kChanged, Note("dead publisher"));

  Publish();
  EXPECT_EQ(heard, "survivor");
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(CallbackTest, ManagerKeptElsewhereMayEndBeforeOrAfterItsPublisher) {
  struct Front : KYTEventSubscriber {
    explicit Front(KYTCallbackManager* kept) : manager(kept) {}
    KYTCallbackManager* GetCallbackManager() override { return manager; }
    KYTCallbackManager* manager;
  };
  auto manager = std::make_unique<KYTCallbackManager>();
  Front lasting(manager.get());
  subscriber->AddCallback(&lasting, kChanged, Note("lasting"));
  {
    Front brief(manager.get());
    subscriber->AddCallback(&brief, kChanged, Note("brief"));
  }
  manager->DispatchCallbacks(kChanged, nullptr, nullptr);
  EXPECT_EQ(heard, "lasting");

  manager.reset();
  subscriber.reset();
}

}  // namespace
}  // namespace wexlorn::test
