#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CComboBox.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class ComboItem;
class l_KYTDlgCombo;

/// The window of a combo: the system's combo box, whose lines it measures and draws itself. It searches a closed
/// drop-down list for the characters typed in a row, opens the list on a click into a field that takes no typing,
/// leaves the wheel alone while another window has the focus, and draws a focus rectangle in dialog boxes.
class WEXLORN_API l_KYTDlgMfcCombo : public l_KYTDlgMfcCommonClass<CComboBox> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcCombo, CComboBox)

  // The commands that the entry field sends for its keys.
  static constexpr int kEnter = 1025;
  static constexpr int kTab = 1026;
  /// Ends a type-ahead sequence that long after its last character.
  static constexpr UINT_PTR kTypeAheadTimer = 7675;
  static constexpr UINT kTypeAheadDelay = 500;

  explicit l_KYTDlgMfcCombo(l_KYTDlgCombo* letter);
  ~l_KYTDlgMfcCombo() override;

  /// The size that a line takes, or the field for -1, in pixels, in the newer layout.
  CSize MeasureLine(int index) const;
  /// The height of a palette line, or of the field for -1, in the older layout.
  int MeasureOlderLine(int index) const;
  /// How many field lines the screen holds, worked out once for the process.
  int GetScreenLineCount() const;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DrawItem(DRAWITEMSTRUCT* item) override;
  void MeasureItem(MEASUREITEMSTRUCT* item) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override { return CComboBox::OnEraseBkgnd(dc); }
  LRESULT OnPrint(CDC* dc, UINT flags) override { return CComboBox::OnPrint(dc, flags); }
  void OnChar(UINT character, UINT repeats, UINT flags) override;
  void OnTimer(UINT_PTR id) override;
  void OnSetFocus(HWND previous) override;
  BOOL OnMouseWheel(UINT keys, short delta, CPoint screenPoint) override;

 private:
  l_KYTDlgCombo* Combo() const;
  void DrawLine(HDC dc, const CRect& rect, const ComboItem* line, bool highlighted) const;
  void DrawSampleArea(HDC dc, const CRect& area, int contentHeight, const ComboItem& line, bool highlighted) const;
  void PaintBelowList();
  // The older layout, in l_KYTDlgMfcCombo_DrawOlder.cpp.
  void DrawOlderLine(HDC dc, const CRect& rect, const ComboItem& line, bool highlighted) const;
  void DrawOlderLineType(HDC dc, const CRect& rect, const ComboItem& line, int width, bool highlighted) const;
  void DrawOlderIcon(HDC dc, const CRect& rect, const ComboItem& line, bool highlighted) const;
  bool IsDrawnDisabled() const;

  KYTUnicodeString _typed;
  int _typeAheadStart = -1;
  bool _typingAhead = false;
};
