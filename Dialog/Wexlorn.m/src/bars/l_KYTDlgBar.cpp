/*
 * Gives bars an update that does nothing until they are built and drops sensitivity changes before
 * passing on.
 */
#include "wexlorn/bars/l_KYTDlgBar.h"

l_KYTDlgBar::l_KYTDlgBar(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind)
    : l_KYTDialog(father, name, object, style, kind) {}

void l_KYTDlgBar::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  ClearUpdateStateFlag(Change::Sensitivity);
  l_KYTDialog::update(forced & ~Change::Sensitivity);
}
