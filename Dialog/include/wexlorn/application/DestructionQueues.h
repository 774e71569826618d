#pragma once

#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/core/WeakLetter.h"

namespace wexlorn {

/// The letters on their way out: the zombies, which are to lose their native windows, and the destroyed ones, which are
/// to be freed. Queuing takes constant time.
class WEXLORN_API DestructionQueues {
 public:
  /// Nothing for a letter that is queued already, as either.
  void AddZombie(l_KYTDialog& letter);
  /// Nothing for a letter that is queued already as destroyed. It is no zombie any more.
  void AddDestroyed(l_KYTDialog& letter);

  /// Takes the native windows of the zombies down, as far as the first busy one, and forgets them all.
  void Zombify();
  /// Frees the destroyed letters. Those that something still needs wait for the next call.
  void FreeDestroyed();
  bool HasDestroyed() const { return !_destroyedOrder.empty(); }

 private:
  std::vector<WeakLetter<>> _zombieOrder;
  std::vector<l_KYTDialog*> _destroyedOrder;
};

}  // namespace wexlorn
