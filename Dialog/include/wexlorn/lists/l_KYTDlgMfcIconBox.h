#pragma once

#include <memory>

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"

class l_KYTDlgIconBox;
class l_KYTDlgMfcIconBoxOpen;

/// The window of an icon box: the shown button's images, and a triangle in the corner where a press opens the palette.
class WEXLORN_API l_KYTDlgMfcIconBox : public l_KYTDlgMfcPushButton {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcIconBox, l_KYTDlgMfcPushButton)

  explicit l_KYTDlgMfcIconBox(l_KYTDlgIconBox* letter);
  ~l_KYTDlgMfcIconBox() override;

  /// Makes the hidden window that covers the handler area once the button exists. False when the system refused it.
  bool CreateOpenWindow();
  l_KYTDlgMfcIconBoxOpen* GetOpenWindow() const { return _open.get(); }
  l_KYTDlgIconBox* GetIconBox() const;
  /// Sizes the window to its normal image and a border around it, and returns the size.
  CSize SizeToImages();
  /// Puts the open window over the handler area.
  void PlaceHandler();

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  void DrawItem(DRAWITEMSTRUCT* item) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnKeyDown(UINT key, UINT repeats, UINT flags) override;
  UINT OnGetDlgCode() override;
  void OnSize(UINT type, int width, int height) override;

 private:
  bool DrawsHandler() const;
  void DrawHandler(HDC dc, const CRect& client, bool disabled) const;
  void DrawOlderHandler(HDC dc, const CRect& client, bool disabled) const;
  /// Chooses the button before or after the shown one, going round.
  void Step(int by);

  std::unique_ptr<l_KYTDlgMfcIconBoxOpen> _open;
};

/// The invisible window over an icon box's handler area. It opens the palette, holds the mouse while the palette is
/// open, highlights the palette button under the cursor, and chooses it, tears the palette off, or closes it.
class WEXLORN_API l_KYTDlgMfcIconBoxOpen : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcIconBoxOpen, CWnd)

  /// How long a release on a palette button waits for a second click before it chooses the button.
  static constexpr UINT_PTR kChooseTimer = 500;
  static constexpr UINT kChooseDelay = 400;

  explicit l_KYTDlgMfcIconBoxOpen(l_KYTDlgMfcIconBox& button);
  ~l_KYTDlgMfcIconBoxOpen() override;

  BOOL Create();
  bool IsOpen() const { return _open; }
  /// Opens the palette at a screen point. A press on the handler area leaves the palette open after its release.
  void Open(UINT keys, CPoint screenPoint, bool pressOnHandler);
  /// Closes the palette without a choice and frees the mouse.
  void Cancel();
  /// The button window highlighted in an open palette, or null.
  static HWND GetHotPaletteButton();
  /// Whether a window is the open window of an icon box.
  static bool IsOpenWindow(const CWnd* window);

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  /// The window speaks for no letter, but an icon box without it cannot open: the icon box hears of it as of a refused
  /// window.
  void OnCreateRefused() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnLButtonDblClk(UINT, CPoint) override {}
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  void OnCancelMode() override;
  void OnCaptureChanged(HWND next) override;

 private:
  l_KYTDlgIconBox* IconBox() const;
  CPoint ToScreen(CPoint point) const { return ClientToScreen(point); }
  void TearOff(CPoint screenPoint);
  void TrackHot(UINT keys, CPoint screenPoint);
  void Release(UINT keys, CPoint screenPoint);
  void ChooseOnTimer();
  /// Ends the open state: the mouse, the keyboard and the highlight go back.
  void EndOpen();
  void ApplyClosingRule();
  /// The palette button whose window is `window` and that the user may choose, or null.
  l_KYTDialog* ChoosableButton(HWND window) const;
  void Choose(HWND window, int notify);

  l_KYTDlgMfcIconBox& _button;
  HWND _hot = nullptr;
  bool _open = false;
  bool _firstRelease = false;
};
