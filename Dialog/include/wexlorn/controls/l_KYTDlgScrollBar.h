#pragma once

#include <cstdint>

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

class KYTDlgSYPInterval;
class l_KYTDlgMfcScrollBar;

/// The letter of a scroll bar. Its native range ends one below the maximum.
class WEXLORN_API l_KYTDlgScrollBar : public l_KYTDlgControl {
 public:
  struct Change : l_KYTDlgControl::Change {
    /// The range, the position or the box size.
    static constexpr std::uint64_t Scrolling = 0x4000000;
  };

  l_KYTDlgScrollBar(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  void SetScrollRange(int minimum, int maximum);
  void GetScrollRange(int& minimum, int& maximum) const;
  int SetScrollPos(int position, bool notify);
  int GetScrollPos() const { return _position; }
  void SetScrollBoxSize(int size);
  int GetScrollBoxSize() const { return _boxSize; }
  void SetSYPScrollRange(const KYTDlgSYPInterval* range);
  KYTDlgSYPInterval* GetSYPScrollRange() const;

  static auto* GetScrollBarModifyNotification() { return wexlorn::Pooled<KYTDlgScrollBarModifyNotification>(); }
  static auto* GetScrollBarDragNotification() { return wexlorn::Pooled<KYTDlgScrollBarDragNotification>(); }

  /// A scroll message of the native bar, with its code and its thumb position, as the parent window heard it.
  void OnScroll(int code, int position);

  bool IsVertical() const { return !HasStyle(KYTDlgCtrHorizontal); }

  void Build() override;
  /// Writes nothing when any output is missing, as a slider does.
  void GetRectDimensions(int* x, int* y, int* height, int* width) const override;
  using l_KYTDlgControl::GetRectDimensions;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;
  /// Puts the help text in the status bar while a menu item is highlighted. The scroll codes come by OnScroll.
  bool DispatchEvent(int code, HWND window) override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcScrollBar* Bar() const;
  void ShowScrolling();

  int _minimum = 0;
  int _maximum = 100;
  int _position = 0;
  int _boxSize = 10;
};
