#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/objects/Callback.h"

namespace wexlorn {

class Subscription;
class Transaction;

using SubscriptionList = std::list<std::shared_ptr<Subscription>>;
/// A copy to deliver from, which callbacks cannot disturb.
using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

/// The name under which a publisher keeps those who listen to all its notifications.
inline constexpr const char* kAnyNotification = "";

/// One callback of one subscriber for one event of one publisher; internal to the platform. Both sides and the
/// publisher's manager hold it, and whichever goes first ends it.
class Subscription : public std::enable_shared_from_this<Subscription> {
 public:
  Subscription(KYTEventSubscriber& subscriber, KYTEventSubscriber& publisher, Callback callback);

  /// Joins the end of a manager's list.
  void Begin(SubscriptionList& list);
  void End();
  /// Runs the callback, unless the subscription has ended.
  void Deliver(Transaction& transaction, const char* name, KYTNotification* notification, void* data) const;

  KYTCallback Handle() const { return _handle; }
  /// Both are null once it has ended.
  KYTEventSubscriber* Subscriber() const { return _subscriber; }
  KYTEventSubscriber* Publisher() const { return _publisher; }

 private:
  KYTCallback _handle;
  KYTEventSubscriber* _subscriber;
  KYTEventSubscriber* _publisher;
  Callback _callback;
  SubscriptionList* _list = nullptr;
  SubscriptionList::iterator _place;
};

}  // namespace wexlorn
