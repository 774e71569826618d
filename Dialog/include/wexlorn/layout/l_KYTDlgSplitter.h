#pragma once

#include <cstdint>

#include "wexlorn/Api.h"
#include "wexlorn/layout/l_KYTDlgBox.h"

class l_KYTDlgMfcSplitter;

/// The letter of a splitter. Its window places the two children, its panes, and tracks the bar.
class WEXLORN_API l_KYTDlgSplitter : public l_KYTDlgBox {
 public:
  struct Change : l_KYTDlgBox::Change {
    static constexpr std::uint64_t SwitchChildren = 0x80000000;
    static constexpr std::uint64_t SashRatio = 0x40000000;
  };
  /// The room between the panes, where the bar lies.
  static constexpr int kBar = 7;
  static constexpr double kNoRatio = -1.0;

  l_KYTDlgSplitter(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgSplitter() override;

  void Build() override;
  /// The window lets go of a child that leaves at once, before it can be freed.
  void removeChild(l_KYTDialog* child) override;
  void computeMinSize(int& width, int& height) override;

  /// One above the other.
  bool IsVertical() const { return !HasStyle(KYTDlgCtrHorizontal); }
  /// The middle of the bar, in the window's client coordinates; -1 until the window has laid out.
  int GetSashPixel() const { return _sash; }
  void SetSashPixel(int sash) { _sash = sash; }
  void GetSashPosition(double& ratio);
  void SetSashPosition(double ratio);
  void SwitchChildren() { RequestChange(Change::SwitchChildren); }
  /// Gives the panes their sizes from the bar, and the window around the splitter its least size.
  void ComputeChildren();
  void ReLayout() {}

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcSplitter* Splitter() const;
  void PlacePanes();
  void SizeSplitter();
  void ApplyRatio();
  void ResizeWindow();
  int Length() const { return IsVertical() ? GetRectHeight() : GetRectWidth(); }

  int _sash = -1;
  double _ratio = kNoRatio;
};
