#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class KYTDlgSYPInterval;
class l_KYTDlgSpinner;

/// A text field with an up and a down arrow, for a number. The style given at construction picks one of three modes:
///
/// - by default, a range mode: a float between a minimum and a maximum, which each arrow moves by a fixed part of the
///   range, written with a printf format of the spinner;
/// - with `KYTDlgSpnDoublePrecision`, a double between a minimum and a maximum, which each arrow moves by a step,
///   written and read in the control's unit (an SI value, like the other controls');
/// - with `KYTDlgSpnUserIncrement`, the host owns the text: the arrows only report that they were pressed.
///
/// With `KYTDlgSpnEntry` the user may type in the field, which is taken on Enter, Tab or leaving the field. A double
/// spinner refuses, with a beep, a character that makes the text no number.
class WEXLORN_API KYTDlgSpinner : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgSpinner);
  using Style = KYTDlgSpinnerStyle;

  KYTDlgSpinner(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  // Range mode.

  /// Ignored unless minimum <= maximum and steps > 0; fewer steps than 1 count as 1. A value below the new minimum
  /// moves to it, and tells the host when `notify` is non-zero; a value above the maximum stays.
  void SetRange(float minimum, float maximum, float steps, int notify = 0);
  void SetRange(float minimum, float maximum, int steps, int notify = 0);
  /// Outside range mode the outputs are left as they are.
  void GetRange(float& minimum, float& maximum, float& steps) const;
  /// The number of steps rounded half up. Outside range mode the integer is 0 and the others are left as they are.
  void GetRange(float& minimum, float& maximum, int& steps) const;
  /// Refuses a value outside the range, except in user-increment mode, and answers the value the spinner then has. In
  /// double mode nothing changes and the answer is 0.
  float SetCurrentValue(float value, int notify = 0);
  /// 0 in double mode. In user-increment mode, the number that the text begins with.
  float GetCurrentValue() const;
  /// The printf format of the value, with one floating conversion ("%f" by default). Any other format is taken as
  /// "%f". Range mode only.
  void SetFormat(const char* format);
  const char* GetFormat() const;

  // Double mode, in SI units.

  /// Ignored unless step > 0 and maximum > minimum; the value is then brought into the bounds, and the host hears of
  /// that when `notify` is non-zero.
  void SetMinMaxStep(double minimum, double maximum, double step, int notify = 0);
  void GetMinMaxStep(double& minimum, double& maximum, double& step) const;
  /// A value outside the bounds is refused.
  void SetValue(double value, int notify = 0);
  double GetValue() const;

  // User-increment mode.

  void SetCurrentText(const KYTUnicodeString& text, int notify = 0);
  /// The text last shown or typed, in every mode.
  const KYTUnicodeString& GetCurrentText() const;
  /// `KYTDlgEnable` or `KYTDlgDisable`; any other value is ignored.
  void SetButtonUpSensitivity(unsigned int sensitivity);
  void SetButtonDownSensitivity(unsigned int sensitivity);
  unsigned int GetButtonUpSensitivity() const;
  unsigned int GetButtonDownSensitivity() const;

  /// The width of the field, in average characters of the dialog font; at least 1.
  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const;
  /// Adds the style's bits to the spinner's. Neither changes the mode of a double spinner.
  void SetStyle(const Style& style);

  /// Sent when an arrow or a typed text changes the value, or a typed text is taken in user-increment mode.
  KYTDlgSpinnerModifyNotification* GetSpinnerModifyNotification() const;
  /// Sent for each press of an arrow in user-increment mode, and for each repetition while it is held.
  KYTDlgSpinnerBtnUpNotification* GetSpinnerBtnUpNotification() const;
  KYTDlgSpinnerBtnDownNotification* GetSpinnerBtnDownNotification() const;

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgSpinner();
  /// The interval's increment is the number of steps, or the double step. The caller releases what a getter returns;
  /// outside the matching mode it holds zeros.
  void SetSYPRange(KYTDlgSYPInterval* range);
  KYTDlgSYPInterval* GetSYPRange() const;
  void SetSYPMinMaxStep(KYTDlgSYPInterval* bounds);
  KYTDlgSYPInterval* GetSYPMinMaxStep() const;
};
