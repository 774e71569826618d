#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class KYTDlgSYPColor;
class l_KYTDlgPushButton;

/// A button that runs an action. It shows its title, its icon or, with `KYTDlgBtnIconAndText`, both.
/// `KYTDlgPusNoShadow` makes it flat, and `KYTDlgPusRepetitive` makes it repeat while it is held.
class WEXLORN_API KYTDlgPushButton : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgPushButton);
  using Style = KYTDlgPushButtonStyle;

  KYTDlgPushButton(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// Adds the style's bits to the button's.
  void SetStyle(const Style& style);
  /// Paints the face in one colour.
  void SetColor(unsigned char red, unsigned char green, unsigned char blue);
  /// Shows a one-bit icon whose rows are padded to whole bytes.
  void SetPixelImage(const char* bits, int width, int height);

  /// Sent on a click; by a repetitive button, on the press.
  KYTDlgPushBActivateNotification* GetPushBActivateNotification() const;
  /// Sent every 200 ms while a repetitive button is held.
  KYTDlgPushBRepetitiveNotification* GetPushBRepetitiveNotification() const;
  /// A subclass acts here, just before either notification is sent.
  virtual void OnImmediate(KYTNotification*) {}

 private:
  friend struct KYTDialogIntrospection;

  KYTDlgPushButton();
  void SetSYPColor(KYTDlgSYPColor* colour);
};

/// Operations on push buttons for privileged callers.
class WEXLORN_API KYTDlgPushButtonProtected {
 public:
  /// Lets the left button open the button's contextual menu, when `active` is not 0.
  static void SetContextualMenuActiveUnderLeftButton(KYTDlgPushButton* button, unsigned char active);
};
