/*
 * Recorder makes a callback that appends the event's name to `_names`, and `_subscriber` attaches
 * one to each watched sender or event; Count reads that list and Take empties it.
 */
#include "tests/support/NotificationLog.h"

#include <algorithm>
#include <utility>

namespace wexlorn::test {

NotificationLog::NotificationLog(KYTEventSubscriber& sender) : _firstSender(&sender) {
  Watch(sender);
}

void NotificationLog::Watch(KYTEventSubscriber& sender) {
  _subscriber.AddObserver(&sender, Recorder());
}

void NotificationLog::WatchEvent(const char* eventName) {
  _subscriber.AddCallback(_firstSender.Get(), eventName, Recorder());
}

void NotificationLog::WatchEvent(KYTEventSubscriber& publisher, const char* eventName) {
  _subscriber.AddCallback(&publisher, eventName, Recorder());
}

std::vector<std::string> NotificationLog::Take() {
  // The exchange leaves an empty list behind, so Count starts again from 0.
  return std::exchange(_names, {});
}

int NotificationLog::Count(const std::string& name) const {
  return static_cast<int>(std::ranges::count(_names, name));
}

Callback NotificationLog::Recorder() {
  // The callback keeps a bare `this`, so the log must stay at one address.
  return [this](const KYTCallbackEvent& event) { _names.emplace_back(event.name); };
}

}  // namespace wexlorn::test
