#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/layout/KYTDlgBox.h"

class KYTBaseUnknown_var;
class l_KYTDlgContainer;

/// A view with scroll bars onto one child, normally a frame, that may be larger than the view. The bars show only when
/// the child does not fit, and the mouse wheel scrolls one line. A control that takes the keyboard focus is scrolled
/// into the view.
class WEXLORN_API KYTDlgContainer : public KYTDlgBox {
  WEXLORN_DECLARE_WIDGET(KYTDlgContainer);

  KYTDlgContainer(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgContainer();
  KYTBaseUnknown_var GetItem() const;
};
