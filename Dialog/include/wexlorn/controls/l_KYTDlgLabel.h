#pragma once

#include <memory>

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

class l_KYTDlgMfcLabel;

/// The letter of a label. On the older image path a framed label lives in a sunken frame window of its own.
class WEXLORN_API l_KYTDlgLabel : public l_KYTDlgControl {
 public:
  l_KYTDlgLabel(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgLabel() override;

  void Build() override;
  /// Remembers that the layout placed the label, unless it lies in a bar.
  void SetRectDimensions(int x, int y, int height, int width, bool immediate, bool flag) override;
  using l_KYTDlgControl::SetRectDimensions;
  /// The frame window, where there is one, else the label window.
  CWnd* GetCWnd() const override;
  void DeleteCWnd() override;

  /// Tells the UI test tool, during a replay, that a label found only the PNG form of its icon.
  static void MethodForQTRImpact(const KYTString& iconName);

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcLabel* Label() const;
  bool IsFramed() const { return HasStyle(KYTDlgLabFramed); }
  /// A title of one blank keeps the label at a pixel, whatever it says.
  bool IsBlank() const { return _title == L" "; }
  /// The size of the title with the label's margins, or of a blank.
  CSize SizeOfTitle() const;
  /// Grows a size by the frame that a framed label draws around its content.
  CSize Framed(CSize content) const;
  void ShowIcon();
  void ShowOlderIcon();
  void ResizeForIcon();
  void ShowTitle();
  /// Fits a label that the grid placed into its cell, without a new layout.
  void FitIntoCell(CSize text);
  void PlaceWindows();

  std::unique_ptr<l_KYTDlgMfcLabel> _frame;
  bool _placedByLayout = false;
};
