#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/objects/KYTBaseUnknown.h"
#include "platform/objects/KYTBaseUnknown_var.h"

inline constexpr IID IID_KYTISYPIntrospectable = {
    0xA41F08C7, 0x2B95, 0x4D6E, {0x83, 0x0A, 0xE6, 0x59, 0x7C, 0x12, 0xBD, 0x48}};

/// Offered by an object whose properties are being watched. Its implementation is a `KYTSYPIntrospectableAdapter`.
class WEXLORN_PLATFORM_API KYTISYPIntrospectable : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;
};

using KYTISYPIntrospectable_var = wexlorn::InterfaceVar<KYTISYPIntrospectable>;
