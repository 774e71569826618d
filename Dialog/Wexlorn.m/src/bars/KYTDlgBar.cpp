#include "wexlorn/bars/KYTDlgBar.h"

#include "wexlorn/bars/l_KYTDlgBar.h"
#include "wexlorn/core/Pairing.h"

WEXLORN_DEFINE_WIDGET(KYTDlgBar, KYTDialog)

KYTDlgBar::KYTDlgBar(KYTDialog* father, const KYTString& name, KYTULONG64 style) : KYTDialog(father, name, style) {}
