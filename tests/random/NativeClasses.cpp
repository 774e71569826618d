// The ways to the classes of native window that a public class makes only with some of its style bits, or under a
// father of some class. Each public class takes each of its ways as often as its plain making.

#include "tests/random/Tables.h"

namespace wexlorn::test::random {

std::span<const Way> Ways() {
  static const std::vector<Way> ways = {
      {"l_KYTDlgMfcRichEditor", "KYTDlgEditor", KYTDlgEdtRichText},
      {"l_KYTDlgFloatingFrame", "KYTDlgToolBar", KYTDlgTlbUnDock, "KYTDlgDocument"},
      {"l_KYTDlgMfcLongHelp", "KYTDlgNotify", KYTDlgNfyEasyWarning},
  };
  return ways;
}

}  // namespace wexlorn::test::random
