#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/ButtonImages.h"
#include "wexlorn/core/WeakLetter.h"

class l_KYTDialog;
class l_KYTDlgBitmap;

/// The popup of a long help, with its icon and its "more info" link to the help system, or of an easy warning in the
/// top-right corner of a window. There is one at most.
class WEXLORN_API l_KYTDlgMfcLongHelp : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcLongHelp, CWnd)

  explicit l_KYTDlgMfcLongHelp(bool isWarning);
  ~l_KYTDlgMfcLongHelp() override;

  /// Mode 0 comes from hovering, and goes when the cursor leaves; any other from a request.
  static void ShowLongHelpWindow(l_KYTDialog* object, POINT point, int mode);
  static void ShowEasyWarningWindow(l_KYTDialog* object, const KYTUnicodeString* text);
  static void HideLongHelpWindow();
  /// Whether the popup is up.
  static bool IsLongHelpWindowDisplayed();
  /// Hides the popup, unless `window` is the popup itself or the open window of an icon box.
  static void HideLongHelpUnlessOwnedBy(CWnd* window);
  /// Any press of a mouse button, in a client or non-client area, hides a long help unless it is on the popup. An easy
  /// warning stays: the user reads it while working on, until a click on it, Escape, its box or the next popup.
  static void HideOnButtonPress(UINT message, HWND target);
  /// A click of the icon box's open window at a screen point; true when the popup took it.
  static bool ClickLongHelpWindow(POINT point);
  /// Hides a hovered long help once the cursor is outside both the popup and where it was.
  static void HideLongHelpWhenLeft(POINT point);

  /// The object whose help or warning shows. A letter that goes forgets itself here.
  static wexlorn::WeakLetter<> sLongHelpObject;
  /// Where a message box wants its easy warning; -1 for none.
  static POINT sEasyWarningPosition;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnPaint() override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;

 private:
  static l_KYTDlgMfcLongHelp* Create(bool isWarning, const CWnd* owner);
  LRESULT OnSetText(LPARAM text);
  void LoadIcon();
  bool HasLink() const;
  int Margin() const;
  void PaintNewer(HDC dc, const KYTUnicodeString& text, CRect client);
  void PaintOlder(HDC dc, const KYTUnicodeString& text, CRect client);

  CRect _textRect;
  CRect _linkRect;
  CSize _spaceSize;
  bool _isWarning;
  bool _returningFocus = false;
  l_KYTDlgBitmap* _icon = nullptr;
  wexlorn::MaskedBitmap _olderIcon;
  CSize _iconSize;
};
