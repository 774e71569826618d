#include "wexlorn/windows/KYTDlgWindow.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

WEXLORN_DEFINE_WIDGET(KYTDlgWindow, KYTDialog)

KYTDlgWindow::KYTDlgWindow(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDialog(father, name, style), ChildLayout(static_cast<KYTDialog&>(*this)) {}

KYTDlgWindow::KYTDlgWindow(KYTDialog* father, KYTCommand* commandFather, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(father, name, style) {
  SetFather(commandFather);
}
