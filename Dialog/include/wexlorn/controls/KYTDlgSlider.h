#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class KYTDlgSYPInterval;
class l_KYTDlgSlider;

/// A thumb that the user drags along a track, or moves with the keys, to pick a value on the steps of a range. It is
/// horizontal unless `KYTDlgCtrVertical` is given, and labels the value beside the thumb unless `KYTDlgSldNoValue` is.
class WEXLORN_API KYTDlgSlider : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgSlider);
  using Style = KYTDlgSliderStyle;

  KYTDlgSlider(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// The value at the start of the track (left or bottom), at its end, and how many steps lie between: positive when
  /// the maximum is the larger, negative for a reversed range. Any other range is ignored. The value stays where it is.
  void SetRange(float minimum, float maximum, int steps);
  void GetRange(float& minimum, float& maximum, int& steps) const;
  /// Takes a value within the range, on a step or not, and returns the value that the slider then has.
  float SetCurrentValue(float value, int notify = 0);
  float GetCurrentValue() const;
  /// The decimals of the label, from 0 to 14.
  void SetDecimalPoint(int decimals);
  int GetDecimalPoint() const;
  /// Adds the style's bits to the slider's.
  void SetStyle(const Style& style);

  /// Sent when the user lets go of the thumb.
  KYTDlgSliderModifyNotification* GetSliderModifyNotification() const;
  /// Sent for each step that a drag reaches, and for each key that moves the value.
  KYTDlgSliderDragNotification* GetSliderDragNotification() const;

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgSlider();
  /// The interval's increment is the number of steps. The caller releases what the getter returns.
  void SetSYPRange(KYTDlgSYPInterval* range);
  KYTDlgSYPInterval* GetSYPRange() const;
};
