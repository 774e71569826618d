#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/layout/ChildLayout.h"

class l_KYTDlgWindow;

/// The base of the top-level windows.
class WEXLORN_API KYTDlgWindow : public KYTDialog, public wexlorn::ChildLayout {
  WEXLORN_DECLARE_WIDGET(KYTDlgWindow);
  using Style = KYTDlgWindowStyle;

  // TODO(dialog): the window's own operations and notifications.

 protected:
  KYTDlgWindow(KYTDialog* father, const KYTString& name, KYTULONG64 style);
  /// Notifications travel up to `commandFather`, and not to `father`.
  KYTDlgWindow(KYTDialog* father, KYTCommand* commandFather, const KYTString& name, KYTULONG64 style);
};
