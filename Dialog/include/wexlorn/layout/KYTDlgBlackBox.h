#pragma once

#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/layout/KYTDlgBox.h"

class KYTDlgContextualMenu;
class KYTViewer;
class l_KYTDlgBlackBox;
class l_KYTDlgDecorator;
class l_KYTDlgDrawingArea;

/// An empty native window, 200 × 200 until it is sized, that the host fills with native windows of its own. When it is
/// made it sends `KYTDlgCreateNotification`, then the event `WindowCreated()`, then `KYTDlgVisibilityNotification`:
/// their callbacks find the native window there. The keyboard focus passes to the first foreign child.
class WEXLORN_API KYTDlgBlackBox : public KYTDialog {
  WEXLORN_DECLARE_WIDGET(KYTDlgBlackBox);

  KYTDlgBlackBox(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// Null before the window is made, and without letter.
  CWnd* GetNativeWidget() const;
  KYTSysWidgetEx GetNativeWidgetEx() const;
  KYTDlgContextualMenu* GetContextualMenu() const;
  /// "KYTDlgBlackBoxWindowCreatedEvt".
  static const char* WindowCreated();

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgBlackBox();
};

/// Operations on black boxes for privileged callers.
class WEXLORN_API KYTDlgBlackBoxProtected {
 public:
  /// The parent of a native window; null for null.
  static CWnd* GetParentWidget(CWnd* widget);
  static KYTSysWidgetEx GetParentWidgetEx(KYTSysWidgetEx widget);
};

/// A box without window of its own: it takes over the first native child of its father's window, so that a foreign
/// window inside a black box becomes a widget with its visibility and title.
class WEXLORN_API KYTDlgDrawingArea : public KYTDlgBox {
  WEXLORN_DECLARE_WIDGET(KYTDlgDrawingArea);

  /// The drawing area of a viewer: in the viewer's black box "MotifObject", the child "DialogDrawingArea", which is
  /// made when it is missing. Null without such a black box. It belongs to the widget tree.
  static KYTDlgDrawingArea* GetDrawingArea(KYTViewer* viewer, unsigned char flag = 0);

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgDrawingArea(KYTDialog* father, const KYTString& name, KYTULONG64 style);
  KYTDlgDrawingArea();
};

/// A widget that holds others for a window of the library.
class WEXLORN_API KYTDlgDecorator : public KYTDialog {
  WEXLORN_DECLARE_WIDGET(KYTDlgDecorator);

  KYTDlgDecorator(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  void ResetLetterObject() override;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgDecorator();
};
