// The ways to the classes of native window that the plain making of a public class seldom shows: each public class
// that has some takes each of them as often as its plain one.

#include "tests/random/Tables.h"

namespace wexlorn::test::random {

std::span<const Way> Ways() {
  static const std::vector<Way> ways = {
      {"l_KYTDlgMfcRichEditor", "KYTDlgEditor", KYTDlgEdtRichText},
      {"l_KYTDlgFloatingFrame", "KYTDlgToolBar", KYTDlgTlbUnDock, "KYTDlgDocument"},
      {"l_KYTDlgMfcDialogMDI", "KYTDlgDialog MDI child"},
      {"l_KYTDlgMfcTabPage, l_KYTDlgMfcTabControl", "KYTDlgTabPage"},
      {"l_KYTDlgMfcIconBox, l_KYTDlgMfcIconBoxOpen", "KYTDlgIconBox"},
      {"l_KYTDlgMfcSpinner, l_KYTDlgMfcSpinnerEdit", "KYTDlgSpinner"},
      {"l_KYTDlgMfcFugitiveWindow", "KYTDlgFugitiveWindow"},
  };
  return ways;
}

}  // namespace wexlorn::test::random
