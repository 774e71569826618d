#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/commands/KYTCommand.h"
#include "platform/objects/KYTCallbackManager.h"
#include "platform/objects/Subscription.h"
#include "platform/objects/Transaction.h"
#include "platform/record/KYTRecord.h"

using wexlorn::Subscription;
using wexlorn::Subscriptions;
using wexlorn::WeakRef;

/// One call of SendNotification. Who will hear it is settled before the first callback runs, and nothing of the sender
/// or the tree is read afterwards, since a callback may delete any of it.
class KYTCommand::Delivery {
 public:
  Delivery(KYTCommand& sender, KYTCommand* receiver, KYTNotification& notification)
      : _transaction(&notification), _notification(notification), _sender(sender), _outer(innermost) {
    if (IsPassedOn(receiver)) _senders = _outer->_senders;
    for (const auto& earlier : _senders) Collect(earlier.Get(), _notification.IsA());
    _heardOffPath = _subscriptions.size();
    if (!IsAmongSenders()) AddSender();
    if (!_subscriptions.empty()) ChooseListeners(receiver);
    innermost = this;
  }

  ~Delivery() { innermost = _outer; }
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  void Run() {
    const char* name = _notification.IsA();
    for (const auto& observer : _observers) observer->Deliver(_transaction, name, &_notification, &_sender);
    for (const auto& subscription : _subscriptions) {
      subscription->Deliver(_transaction, name, &_notification, subscription->Publisher());
    }
  }

 private:
  /// Whether the command that ended the enclosing walk is sending the same notification further up.
  bool IsPassedOn(const KYTCommand* receiver) const {
    if (!_outer || &_outer->_notification != &_notification) return false;
    const KYTCommand* handler = _outer->_handler.Get();
    if (!handler || handler != _outer->_transaction.Subscriber()) return false;
    if (handler != &_sender && _outer->_transaction.Publisher() != &_sender) return false;
    return !receiver || receiver->Contains(handler->GetFather());
  }

  bool IsAmongSenders() const {
    return std::ranges::any_of(_senders, [this](const auto& earlier) { return earlier.Get() == &_sender; });
  }

  void AddSender() {
    const KYTCallbackManager* manager = _sender.GetCallbackManager();
    if (!manager) return;
    _senders.emplace_back(&_sender);
    manager->Collect(wexlorn::kAnyNotification, _observers);
    manager->Collect(_notification.IsA(), _subscriptions);
  }

  void Collect(KYTCommand* sender, const char* name) {
    const KYTCallbackManager* manager = sender ? sender->GetCallbackManager() : nullptr;
    if (manager) manager->Collect(name, _subscriptions);
  }

  /// Keeps the subscriptions of the first command on the path that has any, and those off it that have yet to hear.
  void ChooseListeners(KYTCommand* receiver) {
    std::vector<KYTCommand*> path;
    for (KYTCommand* command = receiver; command; command = command->GetFather()) path.push_back(command);
    const auto place = [&](const auto& subscription) { return std::ranges::find(path, subscription->Subscriber()); };

    auto first = path.end();
    for (const auto& subscription : _subscriptions) first = std::min(first, place(subscription));
    if (first != path.end()) _handler = *first;

    Subscriptions listeners;
    for (std::size_t index = 0; index < _subscriptions.size(); ++index) {
      const auto where = place(_subscriptions[index]);
      const bool hears = where == path.end() ? index >= _heardOffPath : where == first;
      if (hears) listeners.push_back(std::move(_subscriptions[index]));
    }
    _subscriptions = std::move(listeners);
  }

  static inline constinit const Delivery* innermost = nullptr;

  wexlorn::Transaction _transaction;
  KYTNotification& _notification;
  KYTCommand& _sender;
  const Delivery* _outer;
  /// The first sender and those that passed the notification on.
  std::vector<WeakRef<KYTCommand>> _senders;
  WeakRef<KYTCommand> _handler;
  Subscriptions _observers;
  Subscriptions _subscriptions;
  /// How many of the collected subscriptions an enclosing walk has already served, if they are off the path.
  std::size_t _heardOffPath = 0;
};

void KYTCommand::SendNotification(KYTCommand* receiver, KYTNotification* notification) {
  if (!notification || _logicallyDead) return;
  std::optional<wexlorn::Transaction> saving;
  if (IsCapture()) {
    // Saving may put up a warning box, and anything can happen meanwhile. Its idle time must spare the notification
    // and the sender.
    saving.emplace(notification).SetParties(this, nullptr);
    const WeakRef<KYTCommand> sender(this);
    const WeakRef<KYTCommand> keptReceiver(receiver);
    KYTRecord::GetMain()->CaptureSending(*this, *notification);
    if (!sender) return;
    receiver = keptReceiver.Get();
  }
  const wexlorn::CapturePause nested;
  Delivery(*this, receiver, *notification).Run();
}
