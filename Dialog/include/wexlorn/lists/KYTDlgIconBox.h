#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/layout/KYTDlgBox.h"

class l_KYTDlgIconBox;

/// One button that stands for several: it shows the selected one of its push, check and radio buttons, and opens a
/// palette of all of them when the user presses its handler area (its bottom-right corner, or the whole button with
/// `KYTDlgIboxFullPopup`). Choosing a button in the palette makes it the shown one and activates it; a click on the
/// icon box activates the shown button. `KYTDlgIboxNoHandler` keeps the palette from being torn off, as it is in a
/// dialog box. Buttons are made with the icon box as father, in the order in which the palette shows them.
class WEXLORN_API KYTDlgIconBox : public KYTDlgBox {
  WEXLORN_DECLARE_WIDGET(KYTDlgIconBox);
  using Style = KYTDlgIconBoxStyle;

  KYTDlgIconBox(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  ~KYTDlgIconBox() override;

  /// Shows the button at `index`, counted from 0 among the icon box's children; a negative index changes nothing, and
  /// one past the buttons shows none. With `notify` the Select notification follows. Returns the selection.
  int SetSelect(int index, int notify = 0);
  /// The same for the first button with that name; an unknown name changes nothing.
  int SetSelect(const KYTString& name, int notify = 0);
  int GetSelect() const;
  /// How many buttons a row of the palette holds; 0 puts them all in one row or column.
  void SetNumIconPerRow(int count);
  int GetNumIconPerRow() const;
  /// Adds the style's bits to the icon box's.
  void SetStyle(const Style& style);

  /// Sent when the user chooses a button, in the palette, with the arrow keys or by a click on the icon box, and by
  /// `SetSelect` with `notify`.
  KYTDlgIconBoxSelectNotification* GetIBoxSelectNotification() const;
  /// Sent when the user clicks the icon box, before the shown button's own notification.
  KYTDlgIconBoxModifyNotification* GetIBoxModifyNotification() const;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgIconBox();
};
