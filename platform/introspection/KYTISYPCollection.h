#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/objects/KYTBaseUnknown.h"
#include "platform/objects/KYTBaseUnknown_var.h"

inline constexpr IID IID_KYTISYPCollection = {
    0x3C6E52D9, 0x81F4, 0x4B07, {0xA5, 0x2D, 0x9E, 0x40, 0x17, 0xC3, 0x6B, 0xE8}};

/// Offered by an object whose parts the introspection layer walks as a collection. The layer supplies its
/// implementation, as an extension of the object.
class WEXLORN_PLATFORM_API KYTISYPCollection : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;
};

using KYTISYPCollection_var = wexlorn::InterfaceVar<KYTISYPCollection>;
