#pragma once

#include <optional>
#include <utility>

#include "wexlorn/Api.h"
#include "wexlorn/controls/ButtonImages.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgGdiplusGraphics;

/// The native window of every button: push, check and radio buttons, those of bars, and the standard buttons of dialog
/// boxes. It tells its letter what happens through command messages to its parent.
class WEXLORN_API l_KYTDlgMfcPushButton : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcPushButton, CWnd)

  /// The command codes beside BN_CLICKED.
  enum Code {
    kAccelerator = 1,
    kRepeat = BN_DOUBLECLICKED,  ///< A double click, and each tick of a repetitive button that is held.
    kRepetitivePress = 6,
  };

  explicit l_KYTDlgMfcPushButton(l_KYTDialog* letter);
  ~l_KYTDlgMfcPushButton() override;

  BOOL Create(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id);
  int GetText(KYTUnicodeString& text) const;

  // Images. A setter takes a reference of its own, and the caller releases what a getter returns.

  void SetNormalImage(l_KYTDlgBitmap* image) { _images.normal = wexlorn::Ref(image); }
  void SetSelectedImage(l_KYTDlgBitmap* image) { _images.selected = wexlorn::Ref(image); }
  void SetFocusImage(l_KYTDlgBitmap* image) { _images.focus = wexlorn::Ref(image); }
  void SetDisabledImage(l_KYTDlgBitmap* image) { _images.disabled = wexlorn::Ref(image); }
  l_KYTDlgBitmap* GetNormalImage() const { return wexlorn::Ref(_images.normal).Detach(); }
  l_KYTDlgBitmap* GetSelectedImage() const { return wexlorn::Ref(_images.selected).Detach(); }
  l_KYTDlgBitmap* GetFocusImage() const { return wexlorn::Ref(_images.focus).Detach(); }
  l_KYTDlgBitmap* GetDisabledImage() const { return wexlorn::Ref(_images.disabled).Detach(); }
  void SetOlderImages(wexlorn::OlderButtonImages images) { _olderImages = std::move(images); }
  /// The older faces, which another window may show while this one lives, unless they are made from a pixel icon.
  const wexlorn::ButtonFaces<wexlorn::MaskedBitmap>& GetOlderFaces() const { return _olderImages; }
  bool HasSharedOlderImages() const { return _olderImages.normal && _olderImages.owned.empty(); }
  void ReleaseOlderImages() { _olderImages = {}; }

  // State

  /// A checked button is drawn pressed.
  void SetCheckedState(bool checked);
  bool GetCheckedState() const { return _checked; }
  void SetHotState(bool hot);
  /// The button under the cursor that is drawn highlighted: a flat one, or one of a tool bar or the status bar. A
  /// window that is no push button takes the highlight away; a button that takes none leaves it where it is.
  static void TrackHotButton(CWnd* window);
  /// Takes the highlight away from the hot button once the cursor has left it.
  static void CoolHotButtonIfLeft();
  void SetRepetitive(bool repetitive) { _repetitive = repetitive; }
  /// Shows the disabled image, while the window still takes input.
  void SetDisabledLook(bool disabled) { _disabledLook = disabled; }
  bool IsDisabledLook() const { return _disabledLook; }
  void SetFaceColor(std::optional<COLORREF> colour) { _colour = colour; }
  std::optional<COLORREF> GetFaceColor() const { return _colour; }

  /// A BS_ type. On the newer image path it is only noted, and the window draws itself.
  virtual void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  virtual UINT GetButtonStyle() const;
  /// Both change the look alone, and leave the window's default buttons as they are.
  void SetDefaultButtonStyle() { RestyleQuietly(BS_DEFPUSHBUTTON); }
  void SetNormalButtonStyle() { RestyleQuietly(BS_PUSHBUTTON); }
  /// Whether Enter presses this button now.
  bool IsCurrentDefault() const;

  /// While the system's handling of the arriving focus runs, for a native button that is no check box: a radio
  /// button that the system clicks then is clicked by the focus, not by the user.
  bool IsTakingFocus() const { return _takingFocus; }

 protected:
  /// What decides how the button looks.
  struct Appearance {
    KYTUnicodeString text;
    bool pushLike = false;
    bool inBar = false;
    bool flat = false;
    bool iconAndText = false;
    bool noIndicator = false;
    bool pushed = false;
    bool checked = false;
    bool disabled = false;
    bool isDefault = false;
    bool hasStandardText = false;  ///< OK, Apply or Cancel.
  };

  Appearance GetAppearance() const;
  /// Draws on the newer image path, over the parent's background.
  virtual void Draw(l_KYTDlgGdiplusGraphics& graphics, const DRAWITEMSTRUCT& item);

  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void DrawItem(DRAWITEMSTRUCT* item) override;
  HBRUSH CtlColor(CDC* dc, UINT type) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  LRESULT OnPrint(CDC*, UINT) override { return Default(); }
  void OnSize(UINT type, int width, int height) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnLButtonDblClk(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnMouseLeave() override;
  void OnTimer(UINT_PTR id) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;
  UINT OnGetDlgCode() override;

 private:
  class Painter;

  LRESULT OnSetCheck(UINT value);
  LRESULT OnSetState();
  LRESULT OnSetStyle(UINT style, BOOL redraw);
  void FollowDefaultProtocol(UINT style);
  void RestyleQuietly(UINT style);
  bool IsOwnerDrawn() const { return (GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW; }
  bool IsLetter(wexlorn::Kind kind) const { return GetLetter() && GetLetter()->IsAKindOf(kind); }
  bool IsInToolBar() const;
  bool IsInIconBoxPalette() const;
  l_KYTDlgWindow* GetWindowLetter() const { return GetLetter() ? GetLetter()->GetWindowFather() : nullptr; }
  bool ShowsFocusLoss() const;
  void Repaint();
  void SetHovered(bool hovered);
  void SendCommand(Code code);
  void StartDrag();

  void DrawOlderItem(const DRAWITEMSTRUCT& item);
  /// The face of an icon box: its product icons drawn in their PNG form, the others composed off screen.
  void DrawOlderIconBoxFace(HDC dc, const DRAWITEMSTRUCT& item, const wexlorn::MaskedBitmap& face, CPoint origin,
                            CSize size) const;
  /// Whether the brother before the letter is a combo that shows, from which a line then sets the button apart.
  bool FollowsVisibleCombo() const;
  bool PaintsOlderLook() const;
  void PaintOlderLook();
  void DrawStateText(HDC dc, CPoint origin, const Appearance& appearance) const;
  int IndicatorFrame(bool disabled) const;

  wexlorn::ButtonImages _images;
  wexlorn::OlderButtonImages _olderImages;
  std::optional<COLORREF> _colour;
  std::optional<CPoint> _pressPoint;  ///< Set from a left press until its release or the start of a drag.
  UINT _buttonStyle = BS_PUSHBUTTON;
  UINT _checkValue = BST_INDETERMINATE;
  LRESULT _recordedState = 0;
  bool _checked = false;
  bool _repetitive = false;
  bool _hot = false;
  bool _hovered = false;
  bool _disabledLook = false;
  bool _restylingQuietly = false;
  bool _takingFocus = false;
};

/// A standard button of a dialog box. Its letter is the dialog box's.
class WEXLORN_API l_KYTDlgMfcPushButton_PopupDialog : public l_KYTDlgMfcPushButton {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcPushButton_PopupDialog, l_KYTDlgMfcPushButton)
  using l_KYTDlgMfcPushButton::l_KYTDlgMfcPushButton;

 protected:
  /// The dialog box goes on without the button and makes it when it is shown again: the refusal is only reported.
  void OnCreateRefused() override;
  void Draw(l_KYTDlgGdiplusGraphics& graphics, const DRAWITEMSTRUCT& item) override;
};
