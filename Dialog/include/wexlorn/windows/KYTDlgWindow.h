#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/layout/ChildLayout.h"

class l_KYTDlgWindow;

/// The base of the top-level windows.
class WEXLORN_API KYTDlgWindow : public KYTDialog, public wexlorn::ChildLayout {
  WEXLORN_DECLARE_WIDGET(KYTDlgWindow);
  using Style = KYTDlgWindowStyle;

  /// Adds the style's bits to the window's.
  void SetStyle(const Style& style);

  /// Only `Maximize` is remembered for a window that is not built yet.
  void Maximize();
  void Minimize();
  void Restore();
  int IsMaximized() const;
  int IsMinimized() const;
  /// 1 makes the window's content cover the work area, in place of the main window; any other value ends that.
  void SetFullScreen(int fullScreen);
  /// Does nothing.
  void SetImmersive(int /*immersive*/) {}

  /// The size of the primary screen, the height first.
  void GetMaximumSize(int* height, int* width) const;
  void GetMaximumSizeEx(int* height, int* width, bool inPixels) const;

  /// Lets the user click on a widget to get its help.
  void QueryHelpOnContext();

  /// Closing a window only sends the close notification: the host then hides or deletes it.
  KYTDlgWindCloseNotification* GetWindCloseNotification() const;
  KYTDlgWindSizeNotification* GetWindSizeNotification() const;
  KYTDlgWindMoveNotification* GetWindMoveNotification() const;
  KYTDlgWindMaximizeNotification* GetWindMaximizeNotification() const;
  KYTDlgWindMinimizeNotification* GetWindMinimizeNotification() const;
  KYTDlgWindRestoreNotification* GetWindRestoreNotification() const;

 protected:
  KYTDlgWindow(KYTDialog* father, const KYTString& name, KYTULONG64 style);
  /// Notifications travel up to `commandFather`, and not to `father`.
  KYTDlgWindow(KYTDialog* father, KYTCommand* commandFather, const KYTString& name, KYTULONG64 style);
};

/// Operations on windows for privileged callers.
class WEXLORN_API KYTDlgWindowProtected {
 public:
  /// Shifts the point at which the window's next contextual menu opens. The units are those of the public geometry.
  static void RequestTranslatedContextualMenu(KYTDlgWindow* window, int dx, int dy);
  static void RequestTranslatedContextualMenuEx(KYTDlgWindow* window, int dx, int dy, bool inPixels);
};
