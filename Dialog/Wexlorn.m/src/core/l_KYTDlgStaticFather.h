#pragma once

#include "wexlorn/core/l_KYTDialog.h"

/// The letter of the hidden root. It is never built.
class l_KYTDlgStaticFather final : public l_KYTDialog {
 public:
  explicit l_KYTDlgStaticFather(KYTDialog* object) : l_KYTDialog(nullptr, KYTString(), object, 0) {}

  void Build() override {}
};
