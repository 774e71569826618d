#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDialog.h"

/// The letter of a decorator: a holder of widgets for a window, which has no native window of its own.
// TODO(boxes): Destroy, SetVisibility, addChild and removeChild, with the decorator's own list of children.
class WEXLORN_API l_KYTDlgDecorator : public l_KYTDialog {
 public:
  l_KYTDlgDecorator(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgDecorator() override;

  /// Only marks the letter built.
  void Build() override { SetBuilt(true); }
};
