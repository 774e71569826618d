#include "platform/introspection/WatcherMode.h"

#include <atomic>

namespace {

constinit std::atomic<bool> watcherMode = false;

}  // namespace

int isR5M() {
  return watcherMode;
}

void wexlorn::SetWatcherMode(bool active) {
  watcherMode = active;
}
