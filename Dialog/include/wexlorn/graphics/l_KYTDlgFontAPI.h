#pragma once

#include "wexlorn/Api.h"

/// The choice, made once for the process, of the newer font code.
class WEXLORN_API l_KYTDlgFontAPI {
 public:
  static bool IsNewFontAPIActivated();
};
