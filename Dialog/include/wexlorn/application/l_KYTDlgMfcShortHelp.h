#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/WeakLetter.h"

class KYTDialog;
class l_KYTDialog;

/// The short help: the bubble of the object under the cursor, and its help text in the status bar. Every native
/// window of the library hands each message to `TrapMessage` before it handles it; the trap only watches.
class WEXLORN_API l_KYTDlgMfcShortHelp : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcShortHelp, CWnd)

  static constexpr UINT_PTR kShortHelpTimer = 0x1313B;
  static constexpr UINT_PTR kLongHelpTimer = 0x1313C;

  /// `object` is the one that `window` shows, or null; `item` the screen rectangle of a part of it that has help
  /// of its own. Without `showBubble` only the status text follows the cursor.
  static void TrapMessage(UINT message, CWnd* window, l_KYTDialog* object, WPARAM wParam, LPARAM lParam,
                          const CRect* item, bool showBubble);
  /// Makes `object` the current object, or notes that its text changed. False when there is nothing to trap.
  static bool ChangeCurrentDialogOrString(l_KYTDialog* object, CWnd* window, const CRect* item, bool& statusTextSet,
                                          bool& isNewObject);
  /// Forgets the current object once the cursor left it; the application's regular timer calls it.
  static void CheckPowerInput();
  /// Forgets the window through which the current object became current, as when a menu item is highlighted.
  static void ForgetCurrentWindow();
  /// Shows `text` below `point`, which becomes where the bubble went.
  static void ShowShortHelp(const KYTUnicodeString& text, CPoint& point, const CRect* item);

  /// The object under the cursor, or null. A letter that goes forgets itself here, and one that is freed is null.
  static wexlorn::WeakLetter<> m_currentDialog;
  /// Posted to an object's window when its short help changed under the cursor.
  static UINT sFakeMouseMove;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnPaint() override;
  void PostNcDestroy() override;

 private:
  struct Hover;

  /// Messages other than the cursor's moves and the bubble's timer, and those with no object. True when done with.
  static bool TrapOtherMessage(UINT message, CWnd& window, l_KYTDialog* object, WPARAM wParam);
  /// A move of the cursor over `object`, or a tick of the bubble's timer: finds the help there, and times it.
  static void TrapHover(UINT message, CWnd& window, l_KYTDialog& object, WPARAM wParam, LPARAM lParam,
                        const CRect* item, bool showBubble, bool isTick);
  /// The first bubble comes after a pause of the cursor, the next ones sooner.
  static void TimeHelp(Hover& hover, UINT message, bool isTick);
  /// Shows the bubble, or the long help in its place; `gate` lets the long help show.
  static void GiveHelp(Hover& hover, bool gate, bool always);
  static CWnd* CreateShortHelp();
  static void DestroyShortHelp(bool stopTimers);
  static bool MayShowLongHelp(bool gate);
  LRESULT OnSetText(LPARAM text);
};

/// Lets a window that the library did not make show the short help of a widget.
WEXLORN_API void TrapMessageForShortHelp(unsigned int message, CWnd* window, KYTDialog* object, int wParam, int lParam);
