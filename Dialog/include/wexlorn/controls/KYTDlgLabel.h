#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class l_KYTDlgLabel;

/// A text or an icon, its title or its icon name, aligned left (the default), centred (`KYTDlgLabCenter`) or right
/// (`KYTDlgLabRight`), and framed with `KYTDlgLabFramed`. It takes the size of what it shows.
class WEXLORN_API KYTDlgLabel : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgLabel);
  using Style = KYTDlgLabelStyle;

  /// Of the alignments, one given alone is kept; any other mix aligns left.
  KYTDlgLabel(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// Adds the style's bits to the label's.
  void SetStyle(const Style& style);

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgLabel();
};
