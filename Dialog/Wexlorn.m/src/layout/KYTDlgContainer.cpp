/*
 * Pairs a plain container widget with its l_KYTDlgContainer letter, made under the given father
 * or, without one, under a hidden root.
 */
#include "wexlorn/layout/KYTDlgContainer.h"

#include "platform/objects/KYTBaseUnknown_var.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/l_KYTDlgContainer.h"

WEXLORN_DEFINE_WIDGET(KYTDlgContainer, KYTDlgBox)

KYTDlgContainer::KYTDlgContainer(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBox(father, name, style) {
  MakeLetter<l_KYTDlgContainer>(father, name, style);
}

KYTDlgContainer::KYTDlgContainer() : KYTDlgBox(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgContainer>();
}

KYTBaseUnknown_var KYTDlgContainer::GetItem() const {
  // The item is the container itself; the cast is needed because this is const here.
  return KYTBaseUnknown_var(const_cast<KYTDlgContainer*>(this));
}
