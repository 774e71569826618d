#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class KYTEventSubscriber;
class KYTNotification;

/// Identifies a subscription. Handles are never reused, and 0 is none.
using KYTCallback = std::uint64_t;

/// All that a callback can learn of an event. Valid during the call.
struct KYTCallbackEvent {
  const char* name;               ///< The event's name, or the notification's class name.
  KYTEventSubscriber* publisher;  ///< The object that was subscribed to.
  KYTNotification* notification;  ///< May be null for a named event.
  void* data;                     ///< What the publisher passed along, usually itself.
};

namespace wexlorn {

/// Any callable that takes nothing, a `KYTNotification*` or a `const KYTCallbackEvent&`. Its result is ignored.
class Callback {
 public:
  template <class Callable>
    requires std::invocable<Callable&> || std::invocable<Callable&, KYTNotification*> ||
             std::invocable<Callable&, const KYTCallbackEvent&>
  Callback(Callable callable)
      // Shared, so that a callable that cannot be copied fits in a std::function.
      : _function([held = std::make_shared<Callable>(std::move(callable))](const KYTCallbackEvent& event) {
          Call(*held, event);
        }) {}

  void Run(const KYTCallbackEvent& event) const { _function(event); }

 private:
  template <class Callable>
  static void Call(Callable& callable, const KYTCallbackEvent& event) {
    if constexpr (std::invocable<Callable&>) {
      callable();
    } else if constexpr (std::invocable<Callable&, KYTNotification*>) {
      callable(event.notification);
    } else {
      callable(event);
    }
  }

  std::function<void(const KYTCallbackEvent&)> _function;
};

}  // namespace wexlorn
