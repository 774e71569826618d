#pragma once

#include <array>

#include "platform/objects/KYTBaseUnknown.h"
#include "wexlorn/Api.h"

/// A colour as a property value. It starts black.
class WEXLORN_API KYTDlgSYPColor : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  unsigned char GetR() const { return _red; }
  unsigned char GetG() const { return _green; }
  unsigned char GetB() const { return _blue; }

  void SetR(unsigned char red) { _red = red; }
  void SetG(unsigned char green) { _green = green; }
  void SetB(unsigned char blue) { _blue = blue; }

  /// Red, green and blue, in a buffer that lives as long as this value.
  unsigned char* Export() const;

 private:
  unsigned char _red = 0;
  unsigned char _green = 0;
  unsigned char _blue = 0;
  mutable std::array<unsigned char, 3> _exported = {};
};
