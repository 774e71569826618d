#pragma once

#include <memory>

#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgMfcSpinnerEdit;
class l_KYTDlgSpinner;

/// The window of a spinner: two arrows, drawn by the library in a square at the right, beside an edit field. It turns
/// presses of the arrows (repeated while held), the Up and Down keys and the changes and commits of the field into
/// commands that it sends to its parent with the spinner's control id.
class WEXLORN_API l_KYTDlgMfcSpinner : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSpinner, CWnd)

  /// Creation flags.
  static constexpr unsigned kArrowsAbove = 0x1;
  static constexpr unsigned kEditable = 0x20;

  explicit l_KYTDlgMfcSpinner(l_KYTDlgSpinner* letter);
  ~l_KYTDlgMfcSpinner() override;

  /// Makes the window and its field, as wide as `characters` of the dialog font. The window is hidden.
  BOOL Create(CWnd* parent, unsigned flags, int characters, UINT id);

  /// Enables or disables the field and greys the arrows. Changes of the field meanwhile are none of the user's.
  void Enable();
  void Disable();
  bool IsDisabled() const { return (_state & kDisabled) != 0; }
  void SetUpEnabled(bool enabled);
  void SetDownEnabled(bool enabled);

  /// Shows a text of the letter's in the field, and in the power-input field of the main window's status bar. No
  /// change of it reaches the letter.
  void SetText(const KYTUnicodeString& text);
  /// The same, for a text that comes from the power-input field itself.
  void SetInputText(const KYTUnicodeString& text);
  const KYTUnicodeString& GetText() const { return _text; }
  const KYTUnicodeString& GetPreviousText() const { return _previousText; }
  /// Marks the field as changed by the user, so that the next commit takes it.
  void SetModified() { _modified = true; }

  /// Sizes the field to a number of average characters, and the window around it; the window's size follows.
  void SetWidthInCharacters(int characters);
  /// The outer size that the field and the arrows need.
  CSize GetPreferredSize() const { return _size; }
  l_KYTDlgMfcSpinnerEdit* GetEdit() const { return _edit.get(); }

  /// The key handling of the arrows, which the field shares: Up and Down step the spinner.
  void HandleKey(UINT key);

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonDblClk(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnCancelMode() override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT key, UINT repeats, UINT flags) override;
  void OnEnable(BOOL enable) override;
  void OnSetFocus(HWND previous) override;
  void OnSize(UINT type, int width, int height) override;
  UINT OnGetDlgCode() override { return DLGC_WANTARROWS; }
  void DefaultPaint() override;
  bool PrintHook(HDC dc) override;

 private:
  static constexpr unsigned short kDisabled = 0x1;
  static constexpr unsigned short kPointerAway = 0x4;
  static constexpr unsigned short kUpPressed = 0x8;
  static constexpr unsigned short kDownPressed = 0x10;

  bool IsEditable() const { return (_flags & kEditable) != 0; }
  /// The commands to the parent.
  void SendCode(int code);
  /// The square of the arrows and its two halves, in client coordinates.
  CRect ArrowSquare() const;
  CRect UpHalf() const;
  CRect DownHalf() const;
  CRect PressedHalf() const;
  void StepOnce();
  void EndPress();
  void PutTextInField();
  void SetFieldEnabled(bool enabled);
  bool IsShownPressed(bool up) const;
  /// The square of the arrows in relief, on both image paths.
  void Draw(HDC dc) const;
  void DrawHalf(HDC dc, const CRect& half, bool sunken) const;
  void DrawArrow(HDC dc, bool up, COLORREF fill, COLORREF outline, int shift) const;

  std::unique_ptr<l_KYTDlgMfcSpinnerEdit> _edit;
  bool _upEnabled = true;
  bool _downEnabled = true;
  bool _internalChange = false;
  bool _modified = false;
  UINT _id = 0;
  unsigned _flags = 0;
  KYTUnicodeString _text;
  KYTUnicodeString _previousText;
  CSize _size;
  unsigned short _state = 0;
};
