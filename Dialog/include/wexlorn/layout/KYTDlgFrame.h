#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/layout/ChildLayout.h"
#include "wexlorn/layout/KYTDlgBox.h"

class KYTNotification;
class l_KYTDlgFrame;

/// A group box: an etched border, with a title unless `KYTDlgFraNoTitle`, around children that it lays out by
/// attachments or, with `KYTDlgGridLayout`, by grid. `KYTDlgFraNoFrame` leaves out border and title and keeps a margin
/// of one pixel; `KYTDlgFraNoMargin` keeps none.
class WEXLORN_API KYTDlgFrame : public KYTDlgBox, public wexlorn::ChildLayout {
  WEXLORN_DECLARE_WIDGET(KYTDlgFrame);
  using Style = KYTDlgFrameStyle;

  KYTDlgFrame(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// Adds the style's bits to the frame's. The look is settled when the frame is made.
  void SetStyle(const Style& style);
  /// Opens the frame's contextual menu at a point of its window, in pixels.
  void OpenContextualMenu(float x, float y);

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgFrame();
};

/// Operations on frames for privileged callers.
class WEXLORN_API KYTDlgFrameProtected {
 public:
  /// What a frame sends when the user clicks into it inside a drawing area; null without letter.
  static KYTNotification* GetActivateNotification(KYTDlgFrame* frame);
  /// Gives the keyboard focus to the frame, or to the foreign window that is its only child.
  static void SetKeyboardFocusOn(KYTDlgFrame* frame);
};
