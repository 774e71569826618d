#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class KYTDlgSYPInterval;
class l_KYTDlgProgress;

/// A flat bar that fills from the left as a long task advances through an integer range. Unlike other widgets, it
/// shows each change of its range or position at once, so that a task can move it without leaving its loop. It also
/// shows its progress on the task-bar button of its main window; one bar of the process at a time does. It sends no
/// notification.
class WEXLORN_API KYTDlgProgress : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgProgress);

  KYTDlgProgress(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// 0 to 100 at first. A range whose minimum is not below its maximum is ignored; otherwise the position is brought
  /// into it, and the step is cut down to its length.
  void SetRange(int minimum, int maximum);
  /// Fills both, or nothing unless both are given.
  void GetRange(int* minimum, int* maximum) const;
  /// Held within the range.
  void SetPos(int position);
  int GetPos() const;
  /// Moves the position by `delta`, within the range.
  void OffsetPos(int delta);
  /// What StepIt adds: 10 at first, and at most the length of the range. It may be negative.
  void SetStep(int step);
  int GetStep() const;
  void StepIt();

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgProgress();
  /// The caller releases what the getter returns.
  void SetSYPRange(KYTDlgSYPInterval* range);
  KYTDlgSYPInterval* GetSYPRange() const;
};
