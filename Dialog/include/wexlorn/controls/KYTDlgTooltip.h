#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

class KYTDialog;

/// A text of the host's own that pops up beside the pointer while it rests over a widget, apart from the widget's short
/// help. One shows at a time in the process. It appears after a short delay, without taking the activation, and stays
/// until it is hidden, even when the pointer leaves the widget.
class WEXLORN_API KYTDlgTooltip {
 public:
  KYTDlgTooltip() = delete;

  /// Hides the tooltip that was asked for before, and schedules this one. Returns its id for `Hide`, or 0 when nothing
  /// was scheduled: for a null widget, an empty text or before the application exists. It shows only if the pointer
  /// is over the widget when the delay ends.
  static int Show(KYTDialog* widget, const KYTUnicodeString& text);
  /// Hides the tooltip of that id, shown or pending. Any other id changes nothing.
  static void Hide(int id);
};
