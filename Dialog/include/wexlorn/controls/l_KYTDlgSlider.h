/*
 * Keeps a slider's range, steps, value and decimals in the letter, so that the value and the
 * decimals can be read without asking the native window. The bits in `Change` name what a setter
 * can leave for `update` to bring to that window.
 */
#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

class KYTDlgSYPInterval;
class l_KYTDlgMfcSlider;

/// The letter of a slider.
class WEXLORN_API l_KYTDlgSlider : public l_KYTDlgControl {
 public:
  // Extends the base's bits, so a new value here must not collide with an inherited one. Both bits
  // together make 0x84000000, which the unsigned 64-bit type holds without a sign.
  struct Change : l_KYTDlgControl::Change {
    static constexpr std::uint64_t RangeAndValue = 0x4000000;
    /// Reaches the window together with `RangeAndValue`.
    static constexpr std::uint64_t Decimals = 0x80000000;
  };

  l_KYTDlgSlider(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  void SetRange(float minimum, float maximum, int steps);
  void GetRange(float& minimum, float& maximum, int& steps) const;
  float SetCurrentValue(float value, bool notify);
  float GetCurrentValue() const { return _value; }
  void SetDecimalPoint(int decimals);
  int GetDecimalPoint() const { return _decimals; }
  void SetSYPRange(const KYTDlgSYPInterval* range);
  KYTDlgSYPInterval* GetSYPRange() const;

  static auto* GetSliderModifyNotification() { return wexlorn::Pooled<KYTDlgSliderModifyNotification>(); }
  static auto* GetSliderDragNotification() { return wexlorn::Pooled<KYTDlgSliderDragNotification>(); }

  void Build() override;
  /// Writes nothing unless all four are given.
  void GetRectDimensions(int* x, int* y, int* height, int* width) const override;
  using l_KYTDlgControl::GetRectDimensions;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;
  bool DispatchEvent(int code, HWND window) override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcSlider* Slider() const;
  void ShowRangeAndValue();

  // The initial value equals the initial minimum, so it lies within the range of 0 to 100 from the
  // start.
  float _minimum = 0;
  float _maximum = 100;
  float _value = 0;
  int _decimals = 0;
  int _steps = 10;
};
