#pragma once

#include <memory>

class l_KYTDialog;

namespace wexlorn {

/// A pointer to a letter that becomes null when the letter is freed. Whatever remembers a letter that it does not own,
/// beyond the current call, uses one.
template <class Letter = l_KYTDialog>
class WeakLetter {
 public:
  WeakLetter() = default;
  WeakLetter(Letter* letter) : _letter(letter) {  // NOLINT(google-explicit-constructor)
    if (letter) _life = letter->LifeToken();
  }

  Letter* Get() const { return _life.expired() ? nullptr : _letter; }
  operator Letter*() const { return Get(); }  // NOLINT(google-explicit-constructor)
  Letter* operator->() const { return Get(); }

 private:
  Letter* _letter = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace wexlorn
