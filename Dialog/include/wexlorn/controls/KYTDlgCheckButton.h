#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"
#include "wexlorn/core/CheckState.h"

class l_KYTDlgCheckButton;

/// A box that the user checks and unchecks with a click. With the sensitivity `KYTDlgUndefined` it shows a third,
/// indeterminate mark and still takes clicks. `KYTDlgBtnNoIndicator` shows the state as a pressed face instead of a
/// mark.
class WEXLORN_API KYTDlgCheckButton : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgCheckButton);
  using Style = KYTDlgCheckButtonStyle;

  KYTDlgCheckButton(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// `KYTDlgCheck` or `KYTDlgUncheck`, which a new button has.
  unsigned GetState() const;
  /// Any state but `KYTDlgCheck` unchecks. A change is sent as the modify notification when `notify` is set, before
  /// the window shows it.
  void SetState(unsigned state, int notify = 0);
  /// Adds the style's bits to the button's.
  void SetStyle(const Style& style);

  /// Sent when the user toggles the button, and by `SetState` when asked.
  KYTDlgChkBModifyNotification* GetChkBModifyNotification() const;
  /// Sent on a double click, which does not toggle the button.
  KYTDlgChkBDoubleClickNotification* GetChkBDoubleClickNotification() const;

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgCheckButton();
};
