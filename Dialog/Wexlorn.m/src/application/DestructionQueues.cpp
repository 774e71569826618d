#include "wexlorn/application/DestructionQueues.h"

#include <utility>
#include <vector>

#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn {

void DestructionQueues::AddZombie(l_KYTDialog& letter) {
  if (letter._queue != l_KYTDialog::Queue::None) return;
  letter._queue = l_KYTDialog::Queue::Zombies;
  _zombieOrder.emplace_back(&letter);
}

void DestructionQueues::AddDestroyed(l_KYTDialog& letter) {
  if (std::exchange(letter._queue, l_KYTDialog::Queue::Destroyed) == l_KYTDialog::Queue::Destroyed) return;
  _destroyedOrder.push_back(&letter);
}

void DestructionQueues::Zombify() {
  if (_zombieOrder.empty()) return;
  // Taking windows down can run callbacks, which may queue further letters or come back here.
  const auto zombies = std::exchange(_zombieOrder, {});
  for (l_KYTDialog* letter : zombies) {
    if (letter && letter->_queue == l_KYTDialog::Queue::Zombies) letter->_queue = l_KYTDialog::Queue::None;
  }
  for (size_t index = 0; index < zombies.size(); ++index) {
    l_KYTDialog* letter = zombies[index];
    l_KYTDialog::FetchAhead(zombies, index);
    if (!letter || letter->_queue == l_KYTDialog::Queue::Destroyed) continue;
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
    const std::vector<l_KYTDialog*> destroyed = std::exchange(_destroyedOrder, {});
    for (size_t index = 0; index < destroyed.size(); ++index) {
      l_KYTDialog* letter = destroyed[index];
      l_KYTDialog::FetchAhead(destroyed, index);
      if (letter->CanBeFreed()) {
        letter->DeleteCWnd();
        delete letter;
        freedAny = true;
      } else {
        _destroyedOrder.push_back(letter);
      }
    }
  }
}

}  // namespace wexlorn
