#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"

class l_KYTDlgBar;

/// The base of the bars that run along a side of a window: the status bar and the tool bars. Only they are made.
class WEXLORN_API KYTDlgBar : public KYTDialog {
  WEXLORN_DECLARE_WIDGET(KYTDlgBar);

 protected:
  KYTDlgBar(KYTDialog* father, const KYTString& name, KYTULONG64 style);
};
