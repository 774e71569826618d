#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"

/// The popup that tells whoever watches a replay what the next step does: a text, and an arrow that points at the
/// widget. The replay waits while it shows.
class WEXLORN_API KYTBubbleDebug : CWnd {
 public:
  /// For a coordinate that is not given.
  static constexpr int kNowhere = -1;
  static constexpr int kUsualDelay = 2000;

  /// Made on first use, and owned by the thread's main window.
  static KYTBubbleDebug* GetInstance();
  static void DeleteInstance();
  /// Whether anybody wants the bubbles, or at least their texts.
  static bool IsVisualDebug();

  /// Hands the text to the platform and, while bubbles are on, shows it for `delay` milliseconds. The arrow points at
  /// `window`; with `swap`, where the last bubble pointed; or at the screen point `x`, `y`.
  void DrawBubbleDebug(HWND window, const KYTUnicodeString& text, bool swap = false, int delay = kUsualDelay,
                       int x = kNowhere, int y = kNowhere);
  /// Shows the arrow alone, for a moment.
  void DrawMouseDebug(HWND window, int x, int y);

  /// The procedure of the popup's class: it hands the message to the bubble whose address the window holds.
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  /// Paints the popup for WM_PAINT, and leaves every other message to the system.
  LRESULT myWndProc(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  KYTBubbleDebug();

  /// False when the popup cannot be made.
  bool EnsurePopup();
  void PointAt(int x, int y);
  void ShowFor(int milliseconds);
  void OnPaint() override;
  /// The size of the bubble with its tail, without the arrow.
  CSize BubbleSize() const;
  void DrawBubble(HDC dc) const;
  void DrawArrow(HDC dc) const;

  KYTUnicodeString _text;
  CPoint _point;
  CPoint _lastPoint;
  bool _liesAboveLeft = false;
  bool _mouseOnly = false;
};
