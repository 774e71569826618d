#pragma once

#include <cstdint>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/layout/l_KYTDlgBox.h"

class l_KYTDlgFloatingFrame;
class l_KYTDlgMfcIconBox;
class l_KYTDlgMfcPushButton;
class l_KYTDlgToolBar;

/// The letter of an icon box. Its buttons live in the palette, a tool bar that the icon box makes as its child and that
/// is their father; they name the icon box as the father they were given. The icon box shows one of them in its own
/// window and opens the palette on demand in a floating frame, from which the user may tear it off as a tool bar.
class WEXLORN_API l_KYTDlgIconBox : public l_KYTDlgBox {
 public:
  struct Change : l_KYTDlgBox::Change {
    static constexpr std::uint64_t ShownButton = 0x2000;
    static constexpr std::uint64_t Help = 0x80000000;
  };

  /// The directions in the state word, as the container's style names them.
  static constexpr KYTULONG64 kHorizontal = KYTDlgCtrHorizontal;
  static constexpr KYTULONG64 kVertical = KYTDlgCtrVertical;

  l_KYTDlgIconBox(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgIconBox() override;

  /// A negative index changes nothing; any other is stored, even past the buttons. Returns the selection.
  int SetSelect(int index, int notify);
  /// Selects the first button of that name; none changes nothing.
  int SetSelect(const KYTString& name, int notify);
  int GetSelect() const { return _selection; }
  void SetNumIconPerRow(int count) { _iconsPerRow = count; }
  int GetNumIconPerRow() const { return _iconsPerRow; }

  /// The button shown: from the selection on, the first push, check or radio button; null when there is none.
  l_KYTDialog* GetSelectedButton() const;
  /// The buttons, in the order in which they came.
  const std::vector<l_KYTDialog*>& GetButtons() const { return _buttons; }
  /// The letter of the palette tool bar; null until the first button comes.
  l_KYTDlgToolBar* GetPalette() const { return _palette; }
  /// The floating frame in which the palette stands alone, or null.
  l_KYTDlgFloatingFrame* GetPaletteFrame() const;
  /// Hides the palette's floating frame, where the palette keeps its place.
  void HidePaletteFrame() const;
  /// Lets the palette's floating frame go back among the other windows, shown.
  void LeavePaletteTopmost() const;
  /// The direction in which the palette's rows run: across a tool bar's, or the icon box's own.
  KYTULONG64 GetLayoutDirection() const;
  /// Whether the palette is open, and holds the mouse.
  bool IsPaletteOpen() const;

  // What the windows of the icon box call

  /// Opens the palette with its top-left corner at a screen point.
  void Popup(CPoint screenPoint);
  void PrePopup();
  /// Closes the palette: back where it was before it opened.
  void SetPreviousDockState();
  /// Gives the icon box the help texts of its shown button, unless it has its own.
  void DifferedUpdateHelp();

  // What the buttons and the letter base call

  void SetSelect1(CWnd* window, int notify) override;
  void ForceCheck(bool checked) override;
  void UpdateChildSensitivity(l_KYTDialog* child) override;
  void UpdateHelp() override;

  static auto* GetIBoxSelectNotification() { return wexlorn::Pooled<KYTDlgIconBoxSelectNotification>(); }
  static auto* GetIBoxModifyNotification() { return wexlorn::Pooled<KYTDlgIconBoxModifyNotification>(); }

  void RequestDelayedDestruction() override;
  void Build() override;
  int GetChildCount() const override;
  int GetChildNumberFromChild(KYTDialog* child) const override;
  KYTDialog* GetChildFromChildNumber(int index) const override;
  void GetRectDimensions(DRECT* rect) const override;
  void GetRectDimensions(int* x, int* y, int* height, int* width) const override;
  void addChild(l_KYTDialog* child) override;
  void removeChild(l_KYTDialog* child) override;
  bool DispatchEvent(int code, HWND window) override;
  bool IsPointInFamilyRect(const BPoint& point) const override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcIconBox* Button() const;
  /// The native window of a button of the library, or null.
  static l_KYTDlgMfcPushButton* ButtonWindowOf(const l_KYTDialog* button);
  void MakePalette();
  /// A floating frame for the palette alone, under the window in which the icon box lies.
  l_KYTDlgFloatingFrame* MakePaletteFrame();
  void ComputeSize();
  void ShowSelectedButton();

  l_KYTDlgToolBar* _palette = nullptr;
  int _selection = 0;
  int _iconsPerRow = 0;
  std::vector<l_KYTDialog*> _buttons;
  bool _hasOwnHelp = false;
  KYTULONG64 _previousDockState = 0;
};
