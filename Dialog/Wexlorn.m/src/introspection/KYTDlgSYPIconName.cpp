/*
 * Gathers the five names into an array the object owns; the returned pointer lasts no longer than
 * the object.
 */
#include "wexlorn/introspection/KYTDlgSYPIconName.h"

WEXLORN_DEFINE_CLASS(KYTDlgSYPIconName, KYTBaseUnknown)

KYTString* KYTDlgSYPIconName::Export() const {
  _exported = {_normal, _selected, _focused, _disabled, _forceSmall};
  return _exported.data();
}
