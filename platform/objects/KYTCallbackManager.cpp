#include "platform/objects/KYTCallbackManager.h"

#include <string>

#include "platform/objects/KYTEventSubscriber.h"
#include "platform/objects/KYTNotification.h"
#include "platform/objects/Transaction.h"

using wexlorn::Subscriptions;

namespace {

void DeliverAll(const Subscriptions& subscriptions, const char* name, KYTNotification* notification, void* data) {
  wexlorn::Transaction transaction(notification);
  for (const auto& subscription : subscriptions) subscription->Deliver(transaction, name, notification, data);
}

}  // namespace

KYTCallbackManager::KYTCallbackManager() = default;

KYTCallbackManager::~KYTCallbackManager() {
  Subscriptions all;
  for (const auto& [name, list] : _lists) all.insert(all.end(), list.begin(), list.end());
  for (const auto& subscription : all) subscription->End();
}

void KYTCallbackManager::DispatchCallbacks(const char* eventName, KYTNotification* notification, void* data) {
  if (!eventName || !*eventName) return;
  Subscriptions subscriptions;
  Collect(eventName, subscriptions);
  DeliverAll(subscriptions, eventName, notification, data);
}

void KYTCallbackManager::DispatchCallbacks(KYTNotification* notification, void* data) {
  if (!notification) return;
  Subscriptions subscriptions;
  Collect(wexlorn::kAnyNotification, subscriptions);
  Collect(notification->IsA(), subscriptions);
  DeliverAll(subscriptions, notification->IsA(), notification, data);
}

wexlorn::SubscriptionList& KYTCallbackManager::ListOf(std::string_view eventName) {
  return _lists[std::string(eventName)];
}

void KYTCallbackManager::Collect(std::string_view eventName, Subscriptions& into) const {
  const auto found = _lists.find(eventName);
  if (found != _lists.end()) into.insert(into.end(), found->second.begin(), found->second.end());
}

void DispatchCallbacks(KYTEventSubscriber* publisher, KYTNotification* notification) {
  KYTCallbackManager* manager = publisher ? publisher->GetCallbackManager() : nullptr;
  if (manager) manager->DispatchCallbacks(notification, publisher);
}
