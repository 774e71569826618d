#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"

/// The hidden root: the father, never shown, of the widgets that the library makes without one.
class WEXLORN_API KYTDlgStaticFather final : public KYTDialog {
  WEXLORN_DECLARE_CLASS;

  /// Makes the root on the first call. The caller gets no reference.
  static KYTDlgStaticFather* Instance();
  /// Lets go of the root, if there is one; the next `Instance` makes another.
  static void Kill();

 private:
  KYTDlgStaticFather();
  ~KYTDlgStaticFather() override = default;
};
