#pragma once

#include <string>
#include <vector>

#include "platform/objects/KYTEventSubscriber.h"
#include "platform/objects/Ref.h"

namespace wexlorn::test {

/// Logs the class name of every notification that its senders send, in the order of sending, without taking any away
/// from the callbacks. A sender may die before the log.
class NotificationLog {
 public:
  explicit NotificationLog(KYTEventSubscriber& sender);
  NotificationLog(const NotificationLog&) = delete;
  NotificationLog& operator=(const NotificationLog&) = delete;

  /// Logs the notifications of one more sender.
  void Watch(KYTEventSubscriber& sender);

  /// Also logs a named event, under its name: of the first sender, or of `publisher`.
  void WatchEvent(const char* eventName);
  void WatchEvent(KYTEventSubscriber& publisher, const char* eventName);

  /// What was logged since the last call.
  std::vector<std::string> Take();

  /// How often `name` was logged since the last Take: `WaitUntil([&] { return log.Count(name) > 0; })`.
  int Count(const std::string& name) const;

 private:
  Callback Recorder();

  std::vector<std::string> _names;
  WeakRef<KYTEventSubscriber> _firstSender;
  KYTEventSubscriber _subscriber;
};

}  // namespace wexlorn::test
