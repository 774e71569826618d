#include "platform/objects/Subscription.h"

#include <atomic>
#include <utility>

#include "platform/objects/KYTEventSubscriber.h"
#include "platform/objects/Transaction.h"

namespace wexlorn {
namespace {

constinit std::atomic<KYTCallback> lastHandle{0};

}  // namespace

Subscription::Subscription(KYTEventSubscriber& subscriber, KYTEventSubscriber& publisher, Callback callback)
    : _handle(++lastHandle), _subscriber(&subscriber), _publisher(&publisher), _callback(std::move(callback)) {}

void Subscription::Begin(SubscriptionList& list) {
  _list = &list;
  _place = list.insert(list.end(), shared_from_this());
  _subscriber->Remember(*this);
  _publisher->Remember(*this);
}

void Subscription::End() {
  if (!_list) return;
  // What the callback captured may do anything when it goes, so it goes once all three holders have let go.
  const auto self = shared_from_this();
  std::exchange(_list, nullptr)->erase(_place);
  std::exchange(_subscriber, nullptr)->Forget(*this);
  std::exchange(_publisher, nullptr)->Forget(*this);
}

void Subscription::Deliver(Transaction& transaction, const char* name, KYTNotification* notification,
                           void* data) const {
  if (!_list) return;
  transaction.SetParties(_publisher, _subscriber);
  _callback.Run({name, _publisher, notification, data});
}

}  // namespace wexlorn
