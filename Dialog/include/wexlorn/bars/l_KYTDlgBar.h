#pragma once

#include <cstdint>

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDialog.h"

/// The base of the letters of bars, the status bar's and the tool bars'. A bar keeps its window enabled whatever its
/// sensitivity: its children follow that.
class WEXLORN_API l_KYTDlgBar : public l_KYTDialog {
 protected:
  l_KYTDlgBar(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind);

  /// Nothing before the build; the sensitivity bit is dropped, and the rest goes to the common update.
  void update(std::uint64_t forced) override;
};
