#pragma once

#include <array>

#include "platform/objects/KYTBaseUnknown.h"
#include "platform/text/KYTString.h"
#include "wexlorn/Api.h"

/// The icon names of a widget as a property value. The force-small text "TRUE" asks for small icons.
class WEXLORN_API KYTDlgSYPIconName : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  KYTString GetNormal() const { return _normal; }
  KYTString GetSelected() const { return _selected; }
  KYTString GetFocused() const { return _focused; }
  KYTString GetDisabled() const { return _disabled; }
  KYTString GetForceSmall() const { return _forceSmall; }

  void SetNormal(const KYTString& name) { _normal = name; }
  void SetSelected(const KYTString& name) { _selected = name; }
  void SetFocused(const KYTString& name) { _focused = name; }
  void SetDisabled(const KYTString& name) { _disabled = name; }
  void SetForceSmall(const KYTString& text) { _forceSmall = text; }

  /// Normal, selected, focused, disabled and force-small, in an array that lives as long as this value.
  KYTString* Export() const;

 private:
  KYTString _normal;
  KYTString _selected;
  KYTString _focused;
  KYTString _disabled;
  KYTString _forceSmall = "FALSE";
  mutable std::array<KYTString, 5> _exported;
};
