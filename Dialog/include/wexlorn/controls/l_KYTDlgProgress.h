#pragma once

#include <cstdint>

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

class KYTDlgSYPInterval;
class l_KYTDlgMfcProgress;

/// The letter of a progress bar. Each change of range or position runs the update of its father at once.
class WEXLORN_API l_KYTDlgProgress : public l_KYTDlgControl {
 public:
  struct Change : l_KYTDlgControl::Change {
    static constexpr std::uint64_t RangeAndPosition = 0x4000000;
  };

  /// True while a bar of the process shows its progress on the task bar.
  static bool sIsTaskBarProgressActive;

  l_KYTDlgProgress(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  void SetRange(int minimum, int maximum);
  void GetRange(int* minimum, int* maximum) const;
  void SetPos(int position);
  int GetPos() const { return _position; }
  void OffsetPos(int delta);
  void SetStep(int step);
  int GetStep() const { return _step; }
  void StepIt();
  void SetSYPRange(const KYTDlgSYPInterval* range);
  KYTDlgSYPInterval* GetSYPRange() const;
  /// Shows the pending changes now.
  void refreshProgress();
  /// Whether this bar shows its progress on the task bar.
  bool IsTaskBarOwner() const { return _taskBarOwner; }

  void SetVisibility(unsigned long visibility) override;
  void Build() override;
  /// Also takes the progress off the task bar, whichever bar owned it.
  void DeleteCWnd() override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcProgress* Bar() const;
  void MoveTo(std::int64_t position);
  /// Runs the father's update, which applies this bar's changes among others.
  void ApplyAtOnce();
  void ShowProgress();
  void SetTaskBarProgress(bool active);

  int _minimum = 0;
  int _maximum = 100;
  int _step = 10;
  int _position = 0;
  bool _taskBarOwner = false;
};
