#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/layout/l_KYTDlgBox.h"

class l_KYTDlgMfcFrame;

/// The letter of a frame. Its size follows from its children and its insets, which depend on its look.
class WEXLORN_API l_KYTDlgFrame : public l_KYTDlgBox {
 public:
  /// A frame without border whose size is not capped inside a scrolling container.
  static constexpr KYTULONG64 kUncappedStyle = 0x200000;
  static constexpr KYTULONG64 kLookStyles = KYTDlgFraNoTitle | KYTDlgFraNoFrame | KYTDlgFraNoMargin;

  l_KYTDlgFrame(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgFrame() override;

  static auto* GetActivateNotification() { return wexlorn::Pooled<KYTDlgActivateNotification>(); }

  void Build() override;
  void DeleteCWnd() override;
  bool TranslateCoordinates(const DRECT& rect, DPOS& position) const override;

  void SetKeyboardFocusOn();
  /// Passes a list box's event to the selector list among the children that owns it.
  void DispatchListBoxEvent(unsigned code, HWND list);
  /// The room between the frame's edges and its children: left, right and bottom, and top.
  CSize GetInsets() const { return _insets; }

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcFrame* Frame() const;
  bool IsBorderless() const { return HasStyle(KYTDlgFraNoFrame | KYTDlgFraNoMargin); }
  bool IsTitled() const { return !HasStyle(KYTDlgFraNoTitle); }
  bool IsFramelessInContainer() const;
  int TitleHeight() const;
  int TitleWidth() const;
  void ComputeInsets();

  void BuildChildren();
  void ApplyFramePosition();
  void LayOutAndSize();
  CSize SizeAroundContent(CSize laidOut) const;
  void ApplyLayoutRequest();
  void ApplyFrameTitle();

  CSize _insets;
  bool _noChildrenAtBuild = false;
};
