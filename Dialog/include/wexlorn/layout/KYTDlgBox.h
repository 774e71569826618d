#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"

class KYTDlgContextualMenu;
class l_KYTDlgBox;

/// The base of the widgets that hold other widgets and lay them out.
class WEXLORN_API KYTDlgBox : public KYTDialog {
  WEXLORN_DECLARE_WIDGET(KYTDlgBox);
  using Style = KYTDlgBoxStyle;

  /// Adds the style's bits to the box's. Whether it lays out by grid is settled when it is made.
  void SetStyle(const Style& style);

  /// The menu that a right click on the box opens, or null.
  KYTDlgContextualMenu* GetContextualMenu() const;

 protected:
  KYTDlgBox(KYTDialog* father, const KYTString& name, KYTULONG64 style);
};
