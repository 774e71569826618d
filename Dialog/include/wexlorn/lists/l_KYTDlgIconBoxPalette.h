#pragma once

#include <cstdint>

#include "wexlorn/Api.h"
#include "wexlorn/bars/l_KYTDlgBar.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgIconBox;

/// The palette of an icon box: the icon box's buttons in rows, in a window of their own that floats over the others
/// without taking the activation. It is a child of the icon box, and the father of the buttons.
// TODO(toolbars): the palette becomes the public KYTDlgToolBar of style KYTDlgTlbIconBox that the icon box makes,
// shown in a floating frame with its grip, its dock context and its saved dock state; this letter then goes.
class WEXLORN_API l_KYTDlgIconBoxPalette : public l_KYTDlgBar {
 public:
  explicit l_KYTDlgIconBoxPalette(l_KYTDlgIconBox& iconBox);
  ~l_KYTDlgIconBoxPalette() override;

  /// Where the palette is: `KYTDlgTlbIconBox` inside its icon box, `KYTDlgTlbUnDock` torn off. Returns the former.
  KYTULONG64 SetDockState(KYTULONG64 state);
  KYTULONG64 GetDockState() const { return _dockState; }
  /// Whether the palette was torn off its icon box, and is its own since.
  bool IsTornOff() const { return _tornOff; }
  void SetTornOff(bool tornOff) { _tornOff = tornOff; }
  /// Whether a press on the grip may tear the palette off.
  bool IsDetachable() const { return _detachable; }
  void SetDetachable(bool detachable) { _detachable = detachable; }
  /// Rows of buttons (`KYTDlgCtrHorizontal`) or columns (`KYTDlgCtrVertical`).
  void SetFloatingOrientation(KYTULONG64 direction);
  void SetIconsPerRow(int count);
  /// Places the buttons and sizes the window to them, now.
  void Rearrange() { Arrange(); }

  /// Shows the palette with its top-left corner at a screen point, moved onto the screen, above all other windows.
  void ShowAt(CPoint screenPoint);
  /// Keeps the palette shown, in its place among the windows.
  void LeaveTopmost();
  void HidePalette();
  /// The screen rectangle of the palette's window; empty while it has none.
  CRect GetScreenRect() const;
  /// Whether a screen point lies before the first button, along the rows: on the grip.
  bool IsBeforeFirstButton(CPoint screenPoint) const;

  void Build() override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  void Arrange();
  int GripLength() const;

  l_KYTDlgIconBox& _iconBox;
  KYTULONG64 _dockState = KYTDlgTlbIconBox;
  KYTULONG64 _direction = KYTDlgCtrHorizontal;
  int _iconsPerRow = 0;
  bool _tornOff = false;
  bool _detachable = true;
};

/// The window of a palette: a popup that never takes the activation, with a grip where it can be torn off.
class WEXLORN_API l_KYTDlgMfcIconBoxPalette : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcIconBoxPalette, CWnd)

  explicit l_KYTDlgMfcIconBoxPalette(l_KYTDlgIconBoxPalette* letter) : l_KYTDlgMfcCommonClass(letter) {}

  BOOL Create(const KYTUnicodeString& title, HWND owner);
  /// The length of the grip along the rows; 0 for none.
  void SetGrip(int length, bool horizontal);

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  int OnMouseActivate(HWND topLevel, UINT hitTest, UINT message) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  /// The buttons, which let their father show through, ask for the background here.
  LRESULT OnPrint(CDC* dc, UINT flags) override;

 private:
  void PaintBackground(HDC dc) const;

  int _grip = 0;
  bool _horizontal = true;
};
