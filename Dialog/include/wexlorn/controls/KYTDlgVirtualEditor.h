#pragma once

#include "platform/commands/KYTCommand.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/Geometry.h"
#include "wexlorn/core/Notifications.h"

/// An editor without a window of its own, for a host that draws its text fields itself, as in a 3-D view. It keeps a
/// text and the place where the host shows it; a host derives from it to give its display operations effect.
class WEXLORN_API KYTDlgVirtualEditor : public KYTCommand {
  WEXLORN_DECLARE_CLASS;

  /// Of the style, `KYTDlgShow`, `KYTDlgHide`, `KYTDlgEnable` and `KYTDlgDisable` make the state word.
  KYTDlgVirtualEditor(KYTCommand* father, const KYTString& name, int style = 0);
  KYTDlgVirtualEditor(const KYTDlgVirtualEditor& other);
  KYTDlgVirtualEditor& operator=(const KYTDlgVirtualEditor& other);
  ~KYTDlgVirtualEditor() override;

  /// Stores where the host shows the editor.
  virtual void Display(const DRECT& rectangle);
  virtual void Hide() {}
  virtual void SetFocus() {}

  const DRECT& GetRectangle() const { return _rectangle; }
  unsigned GetState() const { return _state; }
  const KYTUnicodeString& GetValue() const { return _value; }
  /// Sends nothing.
  void SetValue(const KYTUnicodeString& value) { _value = value; }

  /// The editors' shared notifications, for the host to send with this object as sender.
  KYTDlgEditModifyNotification* GetEditModifyNotification() const;
  KYTDlgEditModifyExtNotification* GetEditModifyExtNotification() const;
  KYTDlgEditFocusInNotification* GetEditFocusInNotification() const;
  KYTDlgEditFocusOutNotification* GetEditFocusOutNotification() const;

  /// The state word of a creation style.
  static unsigned StateOf(int style);

 private:
  DRECT _rectangle = {};
  unsigned _state = 0;
  KYTUnicodeString _value;
};
