#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class KYTDlgSYPInterval;
class l_KYTDlgScrollBar;

/// A system scroll bar of its own, with which the user picks an integer position in a range: by its thumb, its arrows
/// or its trough. It is horizontal unless `KYTDlgCtrVertical` is given.
class WEXLORN_API KYTDlgScrollBar : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgScrollBar);
  using Style = KYTDlgScrollBarStyle;

  KYTDlgScrollBar(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// 0 to 100 at first. The range is taken as it is, and the position stays where it is.
  void SetScrollRange(int minimum, int maximum);
  void GetScrollRange(int& minimum, int& maximum) const;
  /// Takes a position within the range, and then sends the modify notification when `notify` is not 0. Returns the
  /// position that the bar then has.
  int SetScrollPos(int position, int notify = 0);
  int GetScrollPos() const;
  /// The length of the thumb, in positions: 10 at first.
  void SetScrollBoxSize(int size);
  int GetScrollBoxSize() const;
  /// Adds the style's bits to the bar's.
  void SetStyle(const Style& style);

  /// Sent for each move by the arrows, the trough, the keys or the end of a drag.
  KYTDlgScrollBarModifyNotification* GetScrollBarModifyNotification() const;
  /// Sent for each move of the thumb while it is dragged.
  KYTDlgScrollBarDragNotification* GetScrollBarDragNotification() const;

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgScrollBar();
  /// The caller releases what the getter returns.
  void SetSYPScrollRange(KYTDlgSYPInterval* range);
  KYTDlgSYPInterval* GetSYPScrollRange() const;
};
