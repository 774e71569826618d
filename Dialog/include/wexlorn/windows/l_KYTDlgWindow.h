#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/core/l_KYTDlgList.h"

/// The base of the letters of top-level windows.
class WEXLORN_API l_KYTDlgWindow : public l_KYTDialog {
 public:
  /// Every window letter of the process.
  static l_KYTDlgList sWindowsList;

  ~l_KYTDlgWindow() override;

  /// A window is not built with its father, but by `BuildWindow` once it is asked to show.
  void Build() override {}
  virtual void BuildWindow() {}
  /// Called after a sash inside the window has moved.
  virtual void ReLayout() {}
  l_KYTDialog* GetFirstEditable() override { return FindFirstEditableChild(); }
  void SetVisibility(unsigned long visibility) override;

  /// The control that is to get the keyboard focus.
  l_KYTDialog* getFocusOn() const { return _focusTarget; }
  void setFocusOn(l_KYTDialog* control) { _focusTarget = control; }

  static int GetModalWindowsCount() { return sModalWindows.getCount(); }

  // TODO(main-window): the document overrides these two.
  /// Drops the accelerator of a control id that is given back.
  virtual void ForgetAccelerator(unsigned /*id*/) {}
  /// The keys of the keyboard event being delivered.
  virtual KYTUnicodeString GetCurrentKeyboardCombination() const { return {}; }

  // TODO(dialog): modal management, full screen, the default button and the system menu.

 protected:
  l_KYTDlgWindow(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                 Kind kind = Kind::Window);
  /// A window made under the application. It has no father, and is the main window of all that it holds.
  l_KYTDlgWindow(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                 Kind kind = Kind::Window);

  bool LiesInFatherAt(CPoint screenPoint) const override;

 private:
  /// The windows that disable the others, in the order in which they came up.
  static l_KYTDlgList sModalWindows;

  wexlorn::WeakLetter<> _focusTarget;
};

WEXLORN_API bool KYTDlgAModalWindowIsDisplayed();
