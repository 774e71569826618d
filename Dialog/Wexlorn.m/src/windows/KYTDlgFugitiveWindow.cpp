#include "wexlorn/windows/KYTDlgFugitiveWindow.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgFugitiveWindow.h"

using namespace wexlorn;

WEXLORN_DEFINE_WIDGET(KYTDlgFugitiveWindow, KYTDlgWindow)

KYTDlgFugitiveWindow::KYTDlgFugitiveWindow(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(father, name, style) {
  MakeLetter<l_KYTDlgFugitiveWindow>(father, name, style);
}

void KYTDlgFugitiveWindow::AddSensitiveObject(KYTDialog* object) {
  if (_letter) Letter()->AddSensitiveObject(object);
}

void KYTDlgFugitiveWindow::RemoveSensitiveObject(KYTDialog* object) {
  if (_letter) Letter()->RemoveSensitiveObject(object);
}
