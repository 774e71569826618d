#pragma once

#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgGdiplusGraphics;

/// The window of a slider: a track, a thumb and a label of the value, drawn by the library. It tells its parent of
/// drags and of their end through command messages.
class WEXLORN_API l_KYTDlgMfcSlider : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSlider, CWnd)

  enum Code : UINT {
    kModify = 0x401,  ///< A drag of the thumb ended.
    kDrag = 0x402,    ///< The value changed during a drag, or by a key.
  };

  explicit l_KYTDlgMfcSlider(l_KYTDialog* letter);

  /// Each repaints only on a change. No value is clamped; decimals from 15 on are refused.
  void SetRange(float minimum, float maximum, int steps);
  void SetDecimals(int decimals);
  void SetValue(float value);
  float GetValue() const { return _value; }

  /// Takes the orientation and the label from the style bits, and its size from the range and the decimals.
  BOOL Create(CWnd* parent, KYTULONG64 style, UINT id);

 protected:
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnCancelMode() override;
  void OnKeyDown(UINT key, UINT repeats, UINT flags) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;
  UINT OnGetDlgCode() override { return DLGC_WANTARROWS; }
  void DefaultPaint() override;
  bool PrintHook(HDC dc) override;

 private:
  bool IsMovable() const { return _steps != 0 && _minimum != _maximum; }
  /// Where the value lies between the ends, from 0 to 1; a value beyond an end lies at that end.
  double Fraction() const;
  /// The value of a step, toward the maximum.
  double Step() const;
  /// Onto the nearest step.
  float Snap(double value) const;
  void MoveTo(float value);
  void SendCode(Code code);
  KYTUnicodeString Label() const;
  CSize MeasureSize() const;

  CRect HandDrawnTrack(const CRect& client) const;
  CRect HandDrawnThumb(const CRect& client) const;
  void PaintNewer(l_KYTDlgGdiplusGraphics& graphics, HDC dc);
  void PaintOlder(HDC dc);
  void PaintOlderByHand(HDC dc, const CRect& client);
  void DrawNewerLabel(l_KYTDlgGdiplusGraphics& graphics, HDC dc, bool handDrawn) const;

  KYTUnicodeString _name;
  bool _vertical = false;
  bool _noValue = false;
  bool _dragging = false;
  float _minimum = 0;
  float _maximum = 0;
  float _value = 0;
  int _steps = 0;
  int _decimals = 0;
  CRect _thumb;
};
