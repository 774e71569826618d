#pragma once

// What the source file of a widget class needs to pair its public object with its letter.

#include <utility>

#include "platform/objects/Ref.h"
#include "wexlorn/Api.h"
#include "wexlorn/application/StubMode.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/KYTDlgStaticFather.h"
#include "wexlorn/core/l_KYTDialog.h"

/// Completes WEXLORN_DECLARE_WIDGET.
#define WEXLORN_DEFINE_WIDGET(Class, Base)   \
  WEXLORN_DEFINE_CLASS(Class, Base)          \
  l_##Class* Class::Letter() const {         \
    return static_cast<l_##Class*>(_letter); \
  }

template <class Letter, class... Arguments>
void KYTDialog::MakeLetter(KYTDialog* father, const KYTString& name, Arguments&&... arguments) {
  l_KYTDialog* fatherLetter = father && !KYTDlgBouchon ? father->GetLetterObject() : nullptr;
  if (fatherLetter) _letter = new Letter(fatherLetter, name, this, std::forward<Arguments>(arguments)...);
}

template <class Letter>
void KYTDialog::MakeLetterUnderHiddenRoot() {
  if (!KYTDlgBouchon) MakeLetter<Letter>(KYTDlgStaticFather::Instance(), KYTString(), KYTULONG64{0});
}

template <class Class>
Class* KYTDialog::Notification() const {
  return _letter ? wexlorn::Pooled<Class>() : nullptr;
}

template <class Change>
void KYTDialog::ChangeAndAnnounce(const char* name, Change&& change) {
  const wexlorn::WeakRef<KYTDialog> self(this);
  std::forward<Change>(change)();
  if (self) AnnounceProperty(name);
}

namespace wexlorn {

/// The letter of a public object; null for null.
inline l_KYTDialog* LetterOf(const KYTDialog* object) {
  return object ? object->GetLetterObject() : nullptr;
}

/// The letter of a public object as its class, when it is of that kind; null otherwise, and for null.
template <class Letter>
Letter* LetterOfKind(const KYTDialog* object, Kind kind) {
  l_KYTDialog* letter = LetterOf(object);
  return letter && letter->IsAKindOf(kind) ? static_cast<Letter*>(letter) : nullptr;
}

/// What a getter that returns a reference answers without letter. Whatever a caller wrote into it is gone.
template <class T>
T& Empty() {
  static T value;
  value = T();
  return value;
}

}  // namespace wexlorn
