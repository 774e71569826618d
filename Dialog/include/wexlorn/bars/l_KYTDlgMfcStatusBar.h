#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CStatusBar.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgStatusBar;

/// The window of a status bar. The system paints it in the older looks; otherwise the library does, with the bar's
/// background colour, its text at the left and, in power-input mode, the field's label right of the text.
class WEXLORN_API l_KYTDlgMfcStatusBar : public l_KYTDlgMfcCommonClass<CStatusBar> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcStatusBar, CStatusBar)

  explicit l_KYTDlgMfcStatusBar(l_KYTDlgStatusBar* letter);

  void SetDisplayedText(const KYTUnicodeString& text) { _text = text; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnSize(UINT type, int width, int height) override;
  /// The older image path.
  void DefaultPaint() override;
  /// The newer one.
  bool PrintHook(HDC dc) override;

 private:
  l_KYTDlgStatusBar* StatusBar() const;
  /// The left edge of the edit field in the bar's client area, or the client's right edge.
  int LabelAreaEnd() const;

  KYTUnicodeString _text;
};
