#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class l_KYTDlgSeparator;

/// A thin line between controls: horizontal (the default, `KYTDlgCtrHorizontal`) or vertical (`KYTDlgCtrVertical`).
/// The layout stretches it along its direction. It also ends a group of radio buttons among its brothers.
class WEXLORN_API KYTDlgSeparator : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgSeparator);
  using Style = KYTDlgSeparatorStyle;

  KYTDlgSeparator(KYTDialog* father, const KYTString& name, KYTULONG64 style = KYTDlgCtrHorizontal);

  /// Adds the style's bits to the separator's.
  void SetStyle(const Style& style);

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgSeparator();
};
