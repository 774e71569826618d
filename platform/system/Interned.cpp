/*
 * Keeps texts in a set that is never destroyed; its nodes stay put when it grows, so returned
 * pointers remain valid.
 */
#include "platform/system/Interned.h"

#include <mutex>
#include <unordered_set>
#include <utility>

namespace wexlorn {

const char* Interned(std::string text) {
  struct Store {
    std::mutex mutex;
    std::unordered_set<std::string> texts;
  };
  static Store& store = *new Store;
  const std::scoped_lock lock(store.mutex);
  return store.texts.insert(std::move(text)).first->c_str();
}

}  // namespace wexlorn
