#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/introspection/CodedStreams.h"
#include "platform/objects/KYTBaseUnknown.h"
#include "platform/objects/KYTBaseUnknown_var.h"

inline constexpr IID IID_KYTISYPValues = {0x5D0C61B2, 0x7E34, 0x4A19, {0x9B, 0x62, 0x1F, 0xC8, 0x47, 0xA3, 0xD0, 0x15}};

/// A plain value boxed as an object, which is how the introspection layer passes values around.
class WEXLORN_PLATFORM_API KYTISYPValues : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  /// Non-zero when `other` boxes an equal value of the same type.
  virtual int Equals(const KYTBaseUnknown_var& other) const = 0;

  /// The name of the boxed type.
  virtual const char* GetType() const = 0;

  /// Writes the binary form, if the type has one. Returns 0 on success.
  virtual int BinaryStream(KYTSYPCodedOutputStream& stream) const = 0;
};

using KYTISYPValues_var = wexlorn::InterfaceVar<KYTISYPValues>;
