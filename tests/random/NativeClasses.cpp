// The ways to the classes of native window that a public class makes only with some of its style bits, or under a
// father of some class. Each public class takes each of its ways as often as its plain making.

#include "tests/random/Tables.h"

namespace wexlorn::test::random {

std::span<const Way> Ways() {
  static const std::vector<Way> ways = {
      // Of one line and of several, which take their own paths; combos and status bars make plain editors too.
      {"l_KYTDlgMfcRichEditor", "KYTDlgEditor", KYTDlgEdtRichText},
      {"l_KYTDlgMfcRichEditor", "KYTDlgEditor", KYTDlgEdtRichText | KYTDlgEdtMultiline},
      {"l_KYTDlgFloatingFrame", "KYTDlgToolBar", KYTDlgTlbUnDock, "KYTDlgDocument"},
      {"l_KYTDlgMfcLongHelp", "KYTDlgNotify", KYTDlgNfyEasyWarning},
  };
  return ways;
}

}  // namespace wexlorn::test::random
