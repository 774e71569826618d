/*
 * Holds no state of its own: the orientation is read from the style bits at each call, not from a
 * cached copy.
 */
#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

/// The letter of a separator.
class WEXLORN_API l_KYTDlgSeparator : public l_KYTDlgControl {
 public:
  l_KYTDlgSeparator(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  bool IsHorizontal() const { return HasStyle(KYTDlgCtrHorizontal); }

  void Build() override;

 protected:
  void update(std::uint64_t forced) override;
};
