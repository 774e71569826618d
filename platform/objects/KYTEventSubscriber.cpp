#include "platform/objects/KYTEventSubscriber.h"

#include <unordered_map>
#include <utility>

#include "platform/objects/KYTCallbackManager.h"
#include "platform/objects/KYTNotification.h"
#include "platform/objects/Subscription.h"

using wexlorn::Callback;
using wexlorn::Subscription;

struct KYTEventSubscriber::State {
  /// Those of which this object is the subscriber or the publisher.
  std::unordered_map<KYTCallback, std::shared_ptr<Subscription>> subscriptions;
  std::unique_ptr<KYTCallbackManager> manager;

  template <class Predicate>
  void EndIf(Predicate matches) const {
    wexlorn::Subscriptions ending;
    for (const auto& [handle, subscription] : subscriptions) {
      if (matches(*subscription)) ending.push_back(subscription);
    }
    for (const auto& subscription : ending) subscription->End();
  }
};

WEXLORN_DEFINE_CLASS_IN(KYTEventSubscriber, KYTBaseUnknown, "System")

KYTEventSubscriber::KYTEventSubscriber() = default;

KYTEventSubscriber::KYTEventSubscriber(const KYTEventSubscriber& other) : KYTBaseUnknown(other) {}

KYTEventSubscriber& KYTEventSubscriber::operator=(const KYTEventSubscriber& /*other*/) {
  return *this;
}

KYTEventSubscriber::~KYTEventSubscriber() {
  ExpireWeakReferences();
  while (_state && !_state->subscriptions.empty()) EndSubscriptions();
}

KYTCallback KYTEventSubscriber::AddCallback(KYTEventSubscriber* publisher, const KYTNotification* notification,
                                            Callback callback) {
  return notification ? Subscribe(publisher, notification->IsA(), std::move(callback)) : 0;
}

KYTCallback KYTEventSubscriber::AddCallback(KYTEventSubscriber* publisher, const char* eventName, Callback callback) {
  return eventName && *eventName ? Subscribe(publisher, eventName, std::move(callback)) : 0;
}

KYTCallback KYTEventSubscriber::AddObserver(KYTEventSubscriber* publisher, Callback callback) {
  return Subscribe(publisher, wexlorn::kAnyNotification, std::move(callback));
}

void KYTEventSubscriber::RemoveCallback(KYTCallback handle) {
  if (!_state) return;
  const auto found = _state->subscriptions.find(handle);
  if (found != _state->subscriptions.end() && found->second->Subscriber() == this) found->second->End();
}

void KYTEventSubscriber::RemoveCallbacksOn(const KYTEventSubscriber* publisher) {
  if (!_state) return;
  _state->EndIf([&](const Subscription& each) { return each.Subscriber() == this && each.Publisher() == publisher; });
}

KYTCallbackManager* KYTEventSubscriber::GetCallbackManager() {
  return _state ? _state->manager.get() : nullptr;
}

void KYTEventSubscriber::EndSubscriptions() {
  if (_state) _state->EndIf([](const Subscription&) { return true; });
}

KYTCallback KYTEventSubscriber::Subscribe(KYTEventSubscriber* publisher, const char* eventName, Callback callback) {
  if (!publisher) return 0;
  KYTCallbackManager* manager = publisher->GetCallbackManager();
  if (!manager) {
    std::unique_ptr<KYTCallbackManager>& own = publisher->NeedState().manager;
    if (!own) own = std::make_unique<KYTCallbackManager>();
    manager = own.get();
  }
  const auto subscription = std::make_shared<Subscription>(*this, *publisher, std::move(callback));
  subscription->Begin(manager->ListOf(eventName));
  return subscription->Handle();
}

KYTEventSubscriber::State& KYTEventSubscriber::NeedState() {
  if (!_state) _state = std::make_unique<State>();
  return *_state;
}

void KYTEventSubscriber::Remember(Subscription& subscription) {
  NeedState().subscriptions.emplace(subscription.Handle(), subscription.shared_from_this());
}

void KYTEventSubscriber::Forget(const Subscription& subscription) {
  _state->subscriptions.erase(subscription.Handle());
}
