/*
 * Copies the three channels into a buffer inside the object and returns its address, so the next
 * Export overwrites it.
 */
#include "wexlorn/introspection/KYTDlgSYPColor.h"

WEXLORN_DEFINE_CLASS(KYTDlgSYPColor, KYTBaseUnknown)

unsigned char* KYTDlgSYPColor::Export() const {
  _exported = {_red, _green, _blue};
  return _exported.data();
}
