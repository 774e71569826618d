#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"
#include "wexlorn/core/CheckState.h"

class l_KYTDlgRadioButton;

/// One choice of a group: the radio buttons among the consecutive brothers between two separators. Checking one
/// unchecks the others, and only the checked one is a tab stop. `KYTDlgBtnNoIndicator` shows the state as a pressed
/// face instead of a mark.
class WEXLORN_API KYTDlgRadioButton : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgRadioButton);
  using Style = KYTDlgRadioButtonStyle;

  KYTDlgRadioButton(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// `KYTDlgCheck`, `KYTDlgUncheck`, or 0 for a button whose state was never set.
  unsigned GetState() const;
  /// Any state but `KYTDlgCheck` unchecks. With `notify`, each button that the group rule unchecks sends its modify
  /// notification, and then this one.
  void SetState(unsigned state, int notify = 0);
  /// Adds the style's bits to the button's.
  void SetStyle(const Style& style);

  /// Sent when the button's state changes by a click, or by `SetState` when asked.
  KYTDlgRadBModifyNotification* GetRadBModifyNotification() const;

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgRadioButton();
};
