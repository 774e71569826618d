#pragma once

#include <string_view>

#include "platform/Api.h"
#include "platform/objects/NameMap.h"
#include "platform/objects/Subscription.h"

class KYTEventSubscriber;
class KYTNotification;

/// Keeps the subscriptions to one publisher, by event. Destroying it ends them.
class WEXLORN_PLATFORM_API KYTCallbackManager {
 public:
  KYTCallbackManager();
  ~KYTCallbackManager();
  KYTCallbackManager(const KYTCallbackManager&) = delete;
  KYTCallbackManager& operator=(const KYTCallbackManager&) = delete;

  /// Runs every callback of the named event, in the order they were added, before it returns. One that is added
  /// meanwhile waits for the next event; one that is removed meanwhile is not run. A callback may destroy the manager.
  void DispatchCallbacks(const char* eventName, KYTNotification* notification, void* data);
  /// The same for the callbacks of the notification's class.
  void DispatchCallbacks(KYTNotification* notification, void* data = nullptr);

 private:
  friend class KYTCommand;
  friend class KYTEventSubscriber;

  wexlorn::SubscriptionList& ListOf(std::string_view eventName);
  void Collect(std::string_view eventName, wexlorn::Subscriptions& into) const;

  wexlorn::NameMap<wexlorn::SubscriptionList> _lists;
};

/// Dispatches a notification from the publisher's manager, when it has one, with the publisher as data.
WEXLORN_PLATFORM_API void DispatchCallbacks(KYTEventSubscriber* publisher, KYTNotification* notification);
