#include "wexlorn/application/DestructionQueues.h"

#include <utility>

#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn {

void DestructionQueues::AddZombie(l_KYTDialog& letter) {
  if (!_destroyed.contains(&letter) && _zombies.insert(&letter).second) _zombieOrder.emplace_back(&letter);
}

void DestructionQueues::AddDestroyed(l_KYTDialog& letter) {
  if (!_destroyed.insert(&letter).second) return;
  _zombies.erase(&letter);
  _destroyedOrder.push_back(&letter);
}

void DestructionQueues::Zombify() {
  if (_zombieOrder.empty()) return;
  // Taking windows down can run callbacks, which may queue further letters or come back here.
  const auto zombies = std::exchange(_zombieOrder, {});
  _zombies = {};
  for (l_KYTDialog* letter : zombies) {
    if (!letter || _destroyed.contains(letter)) continue;
    if (letter->IsBusy()) break;
    const l_KYTDialog::Hold hold(letter);
    letter->Destroy(false);
    letter->DeleteCWnd();
  }
}

void DestructionQueues::FreeDestroyed() {
  // A father is mostly queued after its children, so one pass frees a whole tree. Another is needed for the father of a
  // child that was destroyed late, and for what the host's destructors delete.
  for (bool freedAny = true; std::exchange(freedAny, false);) {
    for (l_KYTDialog* letter : std::exchange(_destroyedOrder, {})) {
      if (letter->CanBeFreed()) {
        letter->DeleteCWnd();
        _destroyed.erase(letter);
        delete letter;
        freedAny = true;
      } else {
        _destroyedOrder.push_back(letter);
      }
    }
  }
}

}  // namespace wexlorn
