#pragma once

#include <optional>
#include <string>

#include "platform/wnd/CDialog.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/windows/WindowTitle.h"

class l_KYTDlgDialog;
class l_KYTDlgRadioButton;

/// The native window of a dialog box in its popup form.
class WEXLORN_API l_KYTDlgMfcDialog : public l_KYTDlgMfcCommonClass<CDialog> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcDialog, CDialog)

  /// A modal loop asks whether it has to leave the window enabled.
  static constexpr UINT kDisableModalMessage = 0x036C;

  explicit l_KYTDlgMfcDialog(l_KYTDlgDialog* letter);

  /// Null once the letter has let go of the window.
  l_KYTDlgDialog* GetDialog() const;
  /// Has the window repainted shortly. That happens once in its life.
  void StartRepaintTimer();
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  int OnCreate(CREATESTRUCTW* creation) override;
  void PostNcDestroy() override;
  void OnActivate(UINT state, HWND other, BOOL minimized) override;
  void OnClose() override;
  void OnMove(int x, int y) override;
  void OnSize(UINT type, int width, int height) override;
  void OnGetMinMaxInfo(MINMAXINFO* limits) override;
  void OnWindowPosChanged(WINDOWPOS* position) override;
  void OnShowWindow(BOOL show, UINT status) override;
  void OnSysCommand(UINT command, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnParentNotify(UINT, LPARAM) override {}

  void OnPaint() override;
  void OnNcPaint() override;
  void DefaultPaint() override;
  bool PrintHook(HDC dc) override;

 private:
  enum class RepaintTimer { NotStarted, Running, Fired };

  /// The letter of a radio button in this window; null for any other window.
  l_KYTDlgRadioButton* RadioButtonOf(HWND window) const;
  void ActivateKeepingRadioGroup();
  void KeepRatioWhileSizing(WPARAM edge, RECT& drag) const;
  void PruneSystemMenu(HMENU menu) const;
  void OpenMenuAtTarget(const MSG& message);
  void OnEnterMenuLoop();
  LRESULT OnHelp();
  LRESULT OnFloatStatus(WPARAM request);
  LRESULT ShowTitle();

  /// Each answers what the pre-translation is to answer, or nothing when that goes on.
  /// A key may go on to another window than its target.
  std::optional<BOOL> TranslateKeyDown(MSG& message);
  std::optional<BOOL> TranslateTab();
  std::optional<BOOL> TranslateEnter(HWND target);
  std::optional<BOOL> TranslateEscape(HWND target);
  void StartDeveloperTool(HWND target) const;
  /// Alt+F6: the next panel of the main window, or else its frame, takes the focus. False when none can.
  bool FocusNextPanel();
  /// The enabled frame that this window belongs to, or null.
  CWnd* GetEnabledFrame() const;
  /// True for this window and its ancestors.
  bool IsOwnAncestor(HWND window) const;
  /// While the monitor runs, a modal window takes the foreground back, and another comes to the top.
  void RaiseWhileMonitored();

  wexlorn::WindowTitle _title;
  RepaintTimer _repaintTimer = RepaintTimer::NotStarted;
  HWND _savedFocus = nullptr;  ///< The radio button that had the focus when the window was deactivated.
  bool _raising = false;
};

/// Paints the border of a top-level window in the colour of the look.
WEXLORN_API void PaintLookBorder(CWnd* window);
