#include "wexlorn/windows/KYTDlgStdMailComposer.h"

#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgStdMailComposer.h"

using namespace wexlorn;

WEXLORN_DEFINE_WIDGET(KYTDlgStdMailComposer, KYTDlgWindow)

KYTDlgStdMailComposer::KYTDlgStdMailComposer(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(father, name, style) {
  MakeLetter<l_KYTDlgStdMailComposer>(father, name, style);
}

KYTDlgStdMailComposer::KYTDlgStdMailComposer(KYTInteractiveApplication* application, const KYTString& name,
                                             KYTULONG64 style)
    : KYTDlgWindow(nullptr, application, name, style) {
  l_KYTInteractiveApplication* letter = application && !KYTDlgBouchon ? application->GetLetterObject() : nullptr;
  if (letter) _letter = new l_KYTDlgStdMailComposer(letter, name, this, style);
}

int KYTDlgStdMailComposer::DisplayBlocked(bool) {
  return _letter ? 1 : 0;
}
