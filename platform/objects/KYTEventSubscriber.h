#pragma once

#include <memory>

#include "platform/Api.h"
#include "platform/objects/Callback.h"
#include "platform/objects/KYTBaseUnknown.h"

class KYTCallbackManager;
class KYTNotification;

namespace wexlorn {
class Subscription;
}

/// An object that can subscribe to events and publish its own.
///
///     AddCallback(ok, ok->GetPushBActivateNotification(), [this] { Apply(); });
///
/// A subscription ends when either side dies. A callback may add and remove callbacks, its own included, and may
/// delete either side.
class WEXLORN_PLATFORM_API KYTEventSubscriber : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  KYTEventSubscriber();
  /// Subscriptions are not copied.
  KYTEventSubscriber(const KYTEventSubscriber& other);
  KYTEventSubscriber& operator=(const KYTEventSubscriber& other);
  ~KYTEventSubscriber() override;

  /// Subscribes to the publisher's notifications of the same class as `notification`. The callback takes nothing, a
  /// `KYTNotification*` or a `const KYTCallbackEvent&`. Answers 0, and does nothing, when either pointer is null.
  KYTCallback AddCallback(KYTEventSubscriber* publisher, const KYTNotification* notification,
                          wexlorn::Callback callback);
  /// The same for a named event, or for a notification class by its name.
  KYTCallback AddCallback(KYTEventSubscriber* publisher, const char* eventName, wexlorn::Callback callback);
  /// Hears each notification of the publisher once, before the other callbacks, and never ends a walk up the command
  /// tree. For logs and test tools.
  KYTCallback AddObserver(KYTEventSubscriber* publisher, wexlorn::Callback callback);

  /// Ends one of this object's subscriptions; nothing when it has ended already.
  void RemoveCallback(KYTCallback handle);
  /// Ends this object's subscriptions to one publisher.
  void RemoveCallbacksOn(const KYTEventSubscriber* publisher);

  /// Where the subscriptions to this object are kept; null until somebody subscribes. An override may answer a manager
  /// kept elsewhere.
  virtual KYTCallbackManager* GetCallbackManager();

 protected:
  /// Ends every subscription of which this object is either side.
  void EndSubscriptions();

 private:
  friend class wexlorn::Subscription;
  struct State;

  KYTCallback Subscribe(KYTEventSubscriber* publisher, const char* eventName, wexlorn::Callback callback);
  State& NeedState();
  void Remember(wexlorn::Subscription& subscription);
  void Forget(const wexlorn::Subscription& subscription);

  std::unique_ptr<State> _state;
};
